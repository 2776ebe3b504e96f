#pragma once

#include "vantorel/platform/toolkit/Painter.h"

#include <imgui.h>

#include <cstdint>
#include <vector>

namespace Vantorel::Adapters::ImGui {

/// What an element's paint routine drew, in the element's own pixels: anti-aliased polylines, convex
/// fills and the round ends and joints of thick lines. Recorded once, it is drawn at the element's
/// place every frame until the element asks for a repaint.
class PaintRecording {
public:
    void Clear();
    [[nodiscard]] bool IsEmpty() const { return shapes_.empty(); }
    /// Adds the shapes to `drawList`, moved by `origin` (the element's top left in screen pixels).
    void Replay(ImDrawList& drawList, ImVec2 origin) const;

private:
    friend class PaintRecorder;

    enum class ShapeKind : std::uint8_t { Polyline, ClosedPolyline, Fill, Dot };
    struct Shape {
        ShapeKind kind;
        ImU32 color;
        float size; // line width, or a dot's radius
        std::uint32_t first;
        std::uint32_t count;
    };

    std::vector<ImVec2> points_;
    std::vector<Shape> shapes_;
    mutable std::vector<ImVec2> moved_; // the points of one shape at their place, while replaying
};

/// The Painter2D that paint routines draw with: it records into a PaintRecording. Paths are kept as
/// subpaths (MoveTo starts one) until Stroke or Fill. Fills take each subpath as a convex polygon,
/// which is all the toolkit's routines fill (circles, boxes); both fill rules read the same.
class PaintRecorder final : public Platform::Toolkit::Painter2D {
public:
    /// Starts over with a cleared `recording` and the default state: black 1-pixel strokes, white fills.
    explicit PaintRecorder(PaintRecording& recording);

    void SetStrokeColor(const Platform::Color& color) override;
    void SetFillColor(const Platform::Color& color) override;
    void SetLineWidth(float width) override;
    void SetLineJoin(Platform::Toolkit::LineJoin join) override;
    void SetLineCap(Platform::Toolkit::LineCap cap) override;

    void BeginPath() override;
    void MoveTo(Platform::Vector2 point) override;
    void LineTo(Platform::Vector2 point) override;
    void Arc(Platform::Vector2 center, float radius, float startDegrees, float endDegrees) override;
    void Stroke() override;
    void Fill(Platform::Toolkit::FillRule rule) override;

private:
    struct Subpath {
        std::uint32_t first;
        std::uint32_t count;
    };

    void AddPoint(ImVec2 point);
    void StrokeSubpath(const Subpath& subpath);
    void AddDot(ImVec2 center, float radius);

    PaintRecording& recording_;
    std::vector<ImVec2> path_;
    std::vector<Subpath> subpaths_;
    ImU32 strokeColor_;
    ImU32 fillColor_;
    float lineWidth_ = 1.0f;
    Platform::Toolkit::LineJoin join_ = Platform::Toolkit::LineJoin::Miter;
    Platform::Toolkit::LineCap cap_ = Platform::Toolkit::LineCap::Butt;
};

} // namespace Vantorel::Adapters::ImGui
