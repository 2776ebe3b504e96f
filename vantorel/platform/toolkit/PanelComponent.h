#pragma once

#include "vantorel/platform/scene/Component.h"
#include "vantorel/platform/toolkit/Panel.h"

namespace Vantorel::Platform::Toolkit {

/// A scene object's panel of UI: the component owns one toolkit panel, and views hang what they
/// show under its root element. It draws and updates nothing itself: the host's drawing side runs the
/// panel's update and draws it once a frame. The panel lives as long as the component.
class PanelComponent final : public Component {
public:
    [[nodiscard]] Panel& GetPanel() { return panel_; }
    [[nodiscard]] Element& GetRootElement() { return panel_.GetRoot(); }

private:
    Panel panel_;
};

} // namespace Vantorel::Platform::Toolkit
