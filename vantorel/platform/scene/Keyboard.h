#pragma once

namespace Vantorel::Platform {

/// The keys that components read.
enum class KeyCode { Escape };

/// The host's keyboard as components read it in their frame callbacks. A host implements it over
/// its own input and installs it with `Scene::SetKeyboard`.
class Keyboard {
public:
    Keyboard() = default;
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;
    virtual ~Keyboard() = default;

    /// Whether `key` went down since the previous frame: true for one frame per press.
    [[nodiscard]] virtual bool WasPressedThisFrame(KeyCode key) const = 0;
};

} // namespace Vantorel::Platform
