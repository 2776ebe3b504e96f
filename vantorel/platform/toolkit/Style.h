#pragma once

#include "vantorel/platform/core/Vectors.h"

#include <optional>

namespace Vantorel::Platform::Toolkit {

enum class Display { Flex, None };
enum class Visibility { Visible, Hidden };
enum class FlexDirection { Column, Row };
/// Placement along an axis: `alignItems` across the flex direction, `justifyContent` along it.
enum class Align { Start, Center, End, Stretch };
/// Where a text sits in its box, vertically then horizontally.
enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class FontStyle { Normal, Bold };

/// The styles set on one element by code. Each value is unset until written, and an unset value
/// leaves the choice to the style sheets and, failing them, to the drawing side's defaults. Lengths
/// are in pixels. Plain data: writing it raises nothing, the drawing side reads it every frame.
struct Style {
    std::optional<Display> display;
    std::optional<Visibility> visibility;
    std::optional<FlexDirection> flexDirection;
    std::optional<float> flexGrow;
    std::optional<Align> alignItems;
    std::optional<Align> justifyContent;
    std::optional<float> width;
    std::optional<float> minWidth;
    std::optional<float> maxWidth;
    std::optional<float> height;
    std::optional<float> minHeight;
    std::optional<float> marginLeft;
    std::optional<float> marginTop;
    std::optional<float> marginRight;
    std::optional<float> marginBottom;
    std::optional<TextAlign> textAlign;
    std::optional<FontStyle> fontStyle;
    std::optional<float> fontSize;
    std::optional<Color> color;
    std::optional<Color> backgroundColor;
    std::optional<Color> borderColor;
    std::optional<float> paddingLeft;
    std::optional<float> paddingTop;
    std::optional<float> paddingRight;
    std::optional<float> paddingBottom;

    /// Takes every value that `other` has set.
    void Overlay(const Style& other);
};

} // namespace Vantorel::Platform::Toolkit
