#pragma once

#include "vantorel/platform/scene/Component.h"

#include <string>
#include <string_view>

namespace Vantorel::Platform {

/// A line of text that the host draws at its object.
class TextLabel : public Component {
public:
    [[nodiscard]] const std::string& GetText() const { return text_; }
    /// Reuses the text's storage, so a text of steady length allocates nothing.
    void SetText(std::string_view text) { text_.assign(text); }

private:
    std::string text_;

    friend void RegisterSceneTypes();
};

} // namespace Vantorel::Platform
