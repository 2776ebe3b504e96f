#pragma once

#include "vantorel/platform/core/Vectors.h"

namespace Vantorel::Platform::Toolkit {

enum class LineJoin { Miter, Bevel, Round };
enum class LineCap { Butt, Round };
enum class FillRule { NonZero, OddEven };

/// The 2D vector painter an element's paint routine draws with, in the element's own pixels (origin
/// at its top left, y down). The drawing side implements it; tests record the calls.
class Painter2D {
public:
    virtual ~Painter2D() = default;

    virtual void SetStrokeColor(const Color& color) = 0;
    virtual void SetFillColor(const Color& color) = 0;
    virtual void SetLineWidth(float width) = 0;
    virtual void SetLineJoin(LineJoin join) = 0;
    virtual void SetLineCap(LineCap cap) = 0;

    virtual void BeginPath() = 0;
    virtual void MoveTo(Vector2 point) = 0;
    virtual void LineTo(Vector2 point) = 0;
    /// An arc around `center` from `startDegrees` to `endDegrees`, clockwise on screen.
    virtual void Arc(Vector2 center, float radius, float startDegrees, float endDegrees) = 0;
    virtual void Stroke() = 0;
    virtual void Fill(FillRule rule = FillRule::NonZero) = 0;
};

} // namespace Vantorel::Platform::Toolkit
