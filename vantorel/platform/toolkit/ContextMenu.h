#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace Vantorel::Platform::Toolkit {

/// The actions of one opening of an element's context menu, built afresh at each opening by the
/// element's builders in the order they were added. The drawing side shows them and calls Choose.
class ContextMenu {
public:
    struct Action {
        std::string text;
        std::function<void()> run;
        bool enabled = true;
    };

    void Append(std::string text, std::function<void()> run, bool enabled = true);
    /// Inserts before the action now at `index`; past the end it appends.
    void Insert(std::size_t index, std::string text, std::function<void()> run, bool enabled = true);

    [[nodiscard]] const std::vector<Action>& GetActions() const { return actions_; }
    /// Runs the action at `index` when it exists and is enabled. The menu may be destroyed by it.
    void Choose(std::size_t index);

private:
    std::vector<Action> actions_;
};

} // namespace Vantorel::Platform::Toolkit
