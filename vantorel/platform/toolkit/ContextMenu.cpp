#include "vantorel/platform/toolkit/ContextMenu.h"

#include "vantorel/platform/toolkit/DeliveryScope.h"

#include <algorithm>
#include <utility>

namespace Vantorel::Platform::Toolkit {

void ContextMenu::Append(std::string text, std::function<void()> run, bool enabled) {
    actions_.push_back(Action{std::move(text), std::move(run), enabled});
}

void ContextMenu::Insert(std::size_t index, std::string text, std::function<void()> run, bool enabled) {
    const auto at = actions_.begin() + static_cast<std::ptrdiff_t>(std::min(index, actions_.size()));
    actions_.insert(at, Action{std::move(text), std::move(run), enabled});
}

void ContextMenu::Choose(std::size_t index) {
    if (index >= actions_.size() || !actions_[index].enabled || !actions_[index].run) {
        return;
    }
    // The action may destroy this menu, or the element that built it: run a copy, inside a delivery.
    std::function<void()> run = actions_[index].run;
    DeliveryScope scope;
    run();
}

} // namespace Vantorel::Platform::Toolkit
