#pragma once

#include "vantorel/platform/toolkit/Controls.h"

#include <memory>
#include <string>
#include <string_view>

namespace Vantorel::Common::UI {

/// Elements that several views make alike.
class ElementFactory {
public:
    static constexpr std::string_view TitleLabelClass = "title-label";

    ElementFactory() = delete;

    /// A label with the text and the style class "title-label".
    [[nodiscard]] static std::unique_ptr<Platform::Toolkit::Label> CreateTitleLabel(std::string title = {});
};

} // namespace Vantorel::Common::UI
