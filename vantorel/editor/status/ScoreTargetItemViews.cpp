#include "vantorel/editor/status/ScoreTargetItemViews.h"

#include <array>
#include <charconv>

namespace Vantorel::Cognara::UI {

std::string FormatScore(float score) {
    // Enough for any float in fixed point with three decimals.
    std::array<char, 64> text{};
    const auto result =
        std::to_chars(text.data(), text.data() + text.size(), score, std::chars_format::fixed, 3);
    return {text.data(), result.ptr};
}

} // namespace Vantorel::Cognara::UI
