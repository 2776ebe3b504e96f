#pragma once

namespace Vantorel::Platform::Toolkit {

/// While one lives, elements removed from the tree and bindings replaced or cleared are kept alive,
/// and destroyed once the outermost scope ends. Every delivery of the toolkit's events and user-level
/// operations opens one, so a handler may remove the very element (or binding) whose code is still
/// running further up the stack. The drawing side may open one around a frame's input. Main thread
/// only.
class DeliveryScope {
public:
    DeliveryScope();
    DeliveryScope(const DeliveryScope&) = delete;
    DeliveryScope& operator=(const DeliveryScope&) = delete;
    ~DeliveryScope();
};

} // namespace Vantorel::Platform::Toolkit
