#pragma once

#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/core/Vectors.h"

#include <cstdint>

namespace Vantorel::Platform::Toolkit {

class Element;
class Panel;

/// A box in panel pixels, origin at the panel's top left, y down.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    friend bool operator==(const Rect&, const Rect&) = default;
};

enum class MouseButton { Left, Right, Middle };

/// The keys that elements react to; the drawing side maps its own key codes on to these.
enum class Key { Unknown, Return, Escape, Tab, F2 };

/// An input event that runs from its target up through the target's ancestors. The path is fixed
/// when the event is sent, so a handler that moves or removes elements does not change who else
/// hears it; an element destroyed on the way is skipped.
class PropagatingEvent {
public:
    /// The element the event was sent to; null once it is gone.
    [[nodiscard]] Element* GetTarget() const { return target_.Get(); }
    /// The element whose handlers are running now.
    [[nodiscard]] Element* GetCurrentTarget() const { return currentTarget_; }

    /// The handlers of the current element still run; its ancestors hear nothing.
    void StopPropagation() { propagationStopped_ = true; }
    [[nodiscard]] bool IsPropagationStopped() const { return propagationStopped_; }

private:
    friend class Element;

    Handle<Element> target_;
    Element* currentTarget_ = nullptr;
    bool propagationStopped_ = false;
};

struct MouseEvent : PropagatingEvent {
    MouseButton button = MouseButton::Left;
    std::int32_t clickCount = 1; // 2 for the second press of a double click
    Vector2 position;            // panel pixels
};

struct KeyEvent : PropagatingEvent {
    Key key = Key::Unknown;
};

struct GeometryChangedEvent {
    Rect oldRect;
    Rect newRect;
};

/// Sent to each element of a subtree that joins or leaves a panel.
struct PanelEvent {
    Panel* panel = nullptr;
};

} // namespace Vantorel::Platform::Toolkit
