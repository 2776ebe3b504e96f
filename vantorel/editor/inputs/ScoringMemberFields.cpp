/*
 * Builds three editing controls into a container and keeps two paths apart: the user's changes
 * leave through the subscriptions made in Build and end in the setters, while Bind lets values
 * come in one way from the data source. Build has to run first, since the other methods reach the
 * controls through the handles it fills and skip a control whose handle is null. Bind and
 * ClearBindings leave the subscriptions alone.
 */
#include "vantorel/editor/inputs/ScoringMemberFields.h"

#include "vantorel/platform/toolkit/DataBinding.h"
#include "vantorel/ui/views/ElementExtension.h"

#include <memory>
#include <utility>

namespace Vantorel::Cognara::UI {

namespace {
using Common::UI::Extensions::ElementExtension;
using Platform::Toolkit::BindingMode;
using Platform::Toolkit::ChangeEvent;
} // namespace

void ScoringMemberFields::Build(Platform::Toolkit::Element& container, Setters setters) {
    // A second call keeps the controls and the first setters; without this check the container
    // would get the same controls twice.
    if (categoryField_.Get() != nullptr) {
        return;
    }
    setters_ = std::move(setters);
    auto& category = container.Add(std::make_unique<Platform::Toolkit::TextField>("Category"));
    category.SetDelayed(true);
    categoryField_ = &category;
    auto& hasNoTarget = container.Add(std::make_unique<Platform::Toolkit::Toggle>("Has No Target"));
    hasNoTargetToggle_ = &hasNoTarget;
    auto& cachePerTarget =
        container.Add(std::make_unique<Platform::Toolkit::Toggle>("Enable Cache Per Target"));
    enableCachePerTargetToggle_ = &cachePerTarget;

    // The callbacks capture this and read setters_ at the time of the change, so the object must
    // stay at its address while they are subscribed. No setter may be empty: calling an empty
    // std::function throws.
    changed_.push_back(category.ValueChanged().Subscribe(
        [this](const ChangeEvent<std::string>& change) { setters_.category(change.newValue); }));
    changed_.push_back(hasNoTarget.ValueChanged().Subscribe([this](const ChangeEvent<bool>& change) {
        // The setter runs before the display follows: a change to true is handed on first, then
        // SetDisplay gets false and hides the cache toggle.
        setters_.hasNoTarget(change.newValue);
        // A no-target member answers once per pass, whatever the target: a cache per target means
        // nothing then.
        if (Platform::Toolkit::Toggle* toggle = enableCachePerTargetToggle_.Get()) {
            ElementExtension::SetDisplay(*toggle, !change.newValue);
        }
    }));
    changed_.push_back(cachePerTarget.ValueChanged().Subscribe(
        [this](const ChangeEvent<bool>& change) { setters_.enableCachePerTarget(change.newValue); }));
}

void ScoringMemberFields::Bind() {
    if (Platform::Toolkit::TextField* category = categoryField_.Get()) {
        ElementExtension::SetDataBinding(*category, "value", "Category", BindingMode::ToTarget);
    }
    if (Platform::Toolkit::Toggle* toggle = hasNoTargetToggle_.Get()) {
        ElementExtension::SetDataBinding(*toggle, "value", "HasNoTarget", BindingMode::ToTarget);
    }
    if (Platform::Toolkit::Toggle* toggle = enableCachePerTargetToggle_.Get()) {
        ElementExtension::SetDataBinding(*toggle, "value", "EnableCachePerTarget", BindingMode::ToTarget);
    }
}

void ScoringMemberFields::ClearBindings() {
    if (Platform::Toolkit::TextField* category = categoryField_.Get()) {
        category->ClearBindings();
    }
    if (Platform::Toolkit::Toggle* toggle = hasNoTargetToggle_.Get()) {
        toggle->ClearBindings();
    }
    if (Platform::Toolkit::Toggle* toggle = enableCachePerTargetToggle_.Get()) {
        toggle->ClearBindings();
    }
}

// No method of this class enables the field again.
void ScoringMemberFields::DisableCategory() {
    if (Platform::Toolkit::TextField* category = categoryField_.Get()) {
        category->SetEnabled(false);
    }
}

} // namespace Vantorel::Cognara::UI
