#pragma once

#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/toolkit/Element.h"
#include "vantorel/platform/toolkit/ElementEvents.h"
#include "vantorel/platform/toolkit/Scheduler.h"

#include <cstdint>
#include <memory>

namespace Vantorel::Platform::Toolkit {

/// The top of one element tree: what hangs under its root is attached to it. It keeps the keyboard
/// focus and the scheduler of its elements. Main thread only.
class Panel {
public:
    Panel();
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;
    /// Detaches the tree first, so its elements hear that they leave.
    ~Panel();

    [[nodiscard]] Element& GetRoot() { return *root_; }
    [[nodiscard]] Scheduler& GetScheduler() { return scheduler_; }

    /// The element with the keyboard focus, or null.
    [[nodiscard]] Element* GetFocused() const { return focused_.Get(); }
    /// Sends the key to the focused element; nothing without one.
    void SendKeyDown(KeyEvent event);
    /// Takes the focus from whichever element has it.
    void ClearFocus() { SetFocus(nullptr); }

    /// The frame's update: every due binding of every element, then each element's OnUpdate, parents
    /// before children, then the bindings of the elements that an OnUpdate made (a list's new rows),
    /// so that they show their data in the same frame. Removed elements are skipped.
    void Update();

private:
    friend class Element;

    /// Moves the focus to `element` (null: nowhere), raising FocusOut on the element that loses it
    /// and then FocusIn on the one that gains it. A request made by one of those handlers is taken
    /// up when it returns, so no element hears FocusIn and FocusOut out of order.
    void SetFocus(Element* element);
    void UpdateBindingsOfTree();

    Scheduler scheduler_;
    Handle<Element> focused_;
    Handle<Element> requested_;
    bool changingFocus_ = false;
    std::uint64_t frame_ = 0;
    std::unique_ptr<Element> root_;
};

} // namespace Vantorel::Platform::Toolkit
