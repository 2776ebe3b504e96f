#pragma once

#include "vantorel/platform/toolkit/Controls.h"

#include <string_view>

namespace Vantorel::Common::UI {

/// A button without text that removes the item of its cell; its size and colours come from its style
/// sheet, its cross is painted over them. Templates may hold one under its class name.
class RemoveButton : public Platform::Toolkit::Button {
public:
    static constexpr std::string_view TypeName = "RemoveButton";
    static constexpr std::string_view StyleClass = "remove-button";

    RemoveButton();

    /// Registers the element type with the templates; done once before the first template loads.
    static void RegisterElementType();

    [[nodiscard]] std::string_view GetTypeName() const override { return TypeName; }

    /// The first call adds the button's style sheet and style class; later calls do nothing. The
    /// same sheet serves in and out of the game.
    void UpdateView(bool isRuntimeUI);

protected:
    void LoadStyleSheet(std::string_view styleSheetPath);

private:
    bool styleSheetsLoaded_ = false;
};

} // namespace Vantorel::Common::UI
