/*
 * Turns path drawing calls into a list of shapes and draws that list again at a given offset.
 * PaintRecorder gathers points in path_, divided by subpaths_; Stroke and Fill copy them into the
 * recording's shared points_ and add shapes that name their range and carry the colour set at that
 * moment. Replay goes through the shapes in recorded order, so later ones cover earlier ones.
 * Neither Stroke nor Fill drops the path, so one path can be filled and then stroked until
 * BeginPath clears it.
 */
#include "vantorel/adapters/imgui/PaintRecording.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Vantorel::Adapters::ImGui {

namespace Toolkit = Platform::Toolkit;

namespace {

// The polygon drawn for a circle strays at most this far, in pixels, from the true curve.
constexpr float kArcTolerance = 0.3f;
// Joints that turn by less than this (cosine of about 15 degrees) need no round patch.
constexpr float kStraightJointCosine = 0.966f;
// Lines this thin show no ends or joints worth rounding.
constexpr float kThinLine = 1.5f;

ImU32 ToColor(const Platform::Color& color) {
    return ::ImGui::ColorConvertFloat4ToU32(
        ImVec4(std::clamp(color.r, 0.0f, 1.0f), std::clamp(color.g, 0.0f, 1.0f),
               std::clamp(color.b, 0.0f, 1.0f), std::clamp(color.a, 0.0f, 1.0f)));
}

int SegmentsPerCircle(float radius) {
    // For radii this small the acos argument below would be 0 or less, and below 0.15 it would
    // leave the range of acos.
    if (radius <= kArcTolerance) {
        return 12;
    }
    // A chord over the angle 2s strays radius * (1 - cos s) from its arc, so this is the largest
    // half step allowed, and a circle takes pi / s chords. Radius 10 gives acos(0.97), about
    // 0.245, hence 13 segments.
    const float step = std::acos(1.0f - kArcTolerance / radius);
    return std::clamp(static_cast<int>(std::ceil(std::numbers::pi_v<float> / step)), 12, 512);
}

bool SamePoint(ImVec2 a, ImVec2 b) {
    return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f;
}

// Twice the signed area; positive when the points run clockwise on screen (y down).
float SignedArea(const ImVec2* points, std::uint32_t count) {
    // The shoelace sum: the square (0,0), (1,0), (1,1), (0,1) gives 2.
    float area = 0.0f;
    for (std::uint32_t index = 0; index < count; ++index) {
        const ImVec2 a = points[index];
        const ImVec2 b = points[(index + 1) % count];
        area += a.x * b.y - b.x * a.y;
    }
    return area;
}

} // namespace

// Recording.

void PaintRecording::Clear() {
    points_.clear();
    shapes_.clear();
}

void PaintRecording::Replay(ImDrawList& drawList, ImVec2 origin) const {
    for (const Shape& shape : shapes_) {
        // The scratch buffer keeps its capacity from shape to shape. As it belongs to the
        // recording, replays of one recording must not overlap.
        moved_.resize(shape.count);
        for (std::uint32_t index = 0; index < shape.count; ++index) {
            const ImVec2 point = points_[shape.first + index];
            moved_[index] = ImVec2(point.x + origin.x, point.y + origin.y);
        }
        const int count = static_cast<int>(shape.count);
        switch (shape.kind) {
        case ShapeKind::Polyline:
            drawList.AddPolyline(moved_.data(), count, shape.color, ImDrawFlags_None, shape.size);
            break;
        case ShapeKind::ClosedPolyline:
            drawList.AddPolyline(moved_.data(), count, shape.color, ImDrawFlags_Closed, shape.size);
            break;
        case ShapeKind::Fill:
            drawList.AddConvexPolyFilled(moved_.data(), count, shape.color);
            break;
        case ShapeKind::Dot:
            drawList.AddCircleFilled(moved_[0], shape.size, shape.color);
            break;
        }
    }
}

// Recorder.

PaintRecorder::PaintRecorder(PaintRecording& recording)
    : recording_(recording)
    , strokeColor_(ToColor({0.0f, 0.0f, 0.0f, 1.0f}))
    , fillColor_(ToColor(Platform::Color::White())) {
    recording_.Clear();
}

void PaintRecorder::SetStrokeColor(const Platform::Color& color) {
    strokeColor_ = ToColor(color);
}

void PaintRecorder::SetFillColor(const Platform::Color& color) {
    fillColor_ = ToColor(color);
}

void PaintRecorder::SetLineWidth(float width) {
    // A negative width becomes 0, which Stroke draws as nothing.
    lineWidth_ = std::max(0.0f, width);
}

void PaintRecorder::SetLineJoin(Toolkit::LineJoin join) {
    join_ = join;
}

void PaintRecorder::SetLineCap(Toolkit::LineCap cap) {
    cap_ = cap;
}

void PaintRecorder::BeginPath() {
    // Only the geometry goes; colours, width, join and cap carry over to the next path.
    path_.clear();
    subpaths_.clear();
}

void PaintRecorder::MoveTo(Platform::Vector2 point) {
    // The subpath is opened before the point is added, so its first point is kept even where the
    // previous subpath ended on the same spot.
    subpaths_.push_back(Subpath{static_cast<std::uint32_t>(path_.size()), 0});
    AddPoint(ImVec2(point.x, point.y));
}

void PaintRecorder::LineTo(Platform::Vector2 point) {
    AddPoint(ImVec2(point.x, point.y));
}

// Angles grow clockwise on screen, as y points down; the arc always runs that way, so an end before
// the start goes round past 360.
void PaintRecorder::Arc(Platform::Vector2 center, float radius, float startDegrees, float endDegrees) {
    float sweep = endDegrees - startDegrees;
    if (sweep < 0.0f) {
        // From 90 to 0 degrees the sweep of -90 becomes 270; a sweep of -360 becomes a full turn.
        sweep = std::fmod(sweep, 360.0f) + 360.0f;
    }
    sweep = std::min(sweep, 360.0f);
    radius = std::max(0.0f, radius);
    // At least one segment, so an empty sweep does not divide by zero below. A quarter turn at
    // radius 10 takes ceil(0.25 * 13) = 4 segments, hence 5 points.
    const int segments = std::max(
        1, static_cast<int>(std::ceil(sweep / 360.0f * static_cast<float>(SegmentsPerCircle(radius)))));
    constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;
    for (int step = 0; step <= segments; ++step) {
        const float degrees = startDegrees + sweep * static_cast<float>(step) / static_cast<float>(segments);
        const float radians = degrees * kRadiansPerDegree;
        // The points join the current subpath, so an arc that follows other points is linked to
        // them by a straight line.
        AddPoint(ImVec2(center.x + radius * std::cos(radians), center.y + radius * std::sin(radians)));
    }
}

void PaintRecorder::Stroke() {
    for (const Subpath& subpath : subpaths_) {
        if (subpath.count >= 2 && lineWidth_ > 0.0f) {
            StrokeSubpath(subpath);
        }
    }
}

void PaintRecorder::Fill(Toolkit::FillRule /*rule*/) {
    for (const Subpath& subpath : subpaths_) {
        std::uint32_t count = subpath.count;
        // A closing point that repeats the first adds no corner: a full circle of radius 10
        // arrives as 14 points and is filled as 13.
        if (count >= 2 && SamePoint(path_[subpath.first], path_[subpath.first + count - 1])) {
            --count;
        }
        if (count < 3) {
            continue;
        }
        // Taken before the insert, this marks where the copy begins. Only the copy is reversed
        // below, so a later Stroke still sees the path in its own order.
        const auto first = static_cast<std::uint32_t>(recording_.points_.size());
        recording_.points_.insert(recording_.points_.end(), path_.begin() + subpath.first,
                                  path_.begin() + subpath.first + count);
        // Dear ImGui smooths the edges of clockwise polygons only.
        if (SignedArea(recording_.points_.data() + first, count) < 0.0f) {
            std::reverse(recording_.points_.begin() + first, recording_.points_.end());
        }
        recording_.shapes_.push_back({PaintRecording::ShapeKind::Fill, fillColor_, 0.0f, first, count});
    }
}

void PaintRecorder::AddPoint(ImVec2 point) {
    // LineTo or Arc without a MoveTo before it starts a subpath of its own.
    if (subpaths_.empty()) {
        subpaths_.push_back(Subpath{static_cast<std::uint32_t>(path_.size()), 0});
    }
    Subpath& current = subpaths_.back();
    // Repeated points make no segment and would spoil the line's joints.
    if (current.count > 0 && SamePoint(path_.back(), point)) {
        return;
    }
    path_.push_back(point);
    ++current.count;
}

void PaintRecorder::StrokeSubpath(const Subpath& subpath) {
    const ImVec2* points = path_.data() + subpath.first;
    std::uint32_t count = subpath.count;
    // There is no call to close a path; one counts as closed when it returns to its start. A
    // square given as five points is stored as four, and Dear ImGui draws the last side.
    const bool closed = count >= 3 && SamePoint(points[0], points[count - 1]);
    if (closed) {
        --count;
    }
    const auto first = static_cast<std::uint32_t>(recording_.points_.size());
    recording_.points_.insert(recording_.points_.end(), points, points + count);
    const auto kind =
        closed ? PaintRecording::ShapeKind::ClosedPolyline : PaintRecording::ShapeKind::Polyline;
    recording_.shapes_.push_back({kind, strokeColor_, lineWidth_, first, count});

    if (lineWidth_ <= kThinLine) {
        return;
    }
    const float radius = lineWidth_ * 0.5f;
    if (join_ == Toolkit::LineJoin::Round) {
        // An open line has no joint at its two ends, a closed one has a joint at each point: with
        // 4 points the index runs over 1 and 2, or over 0 to 3 with neighbours wrapping round.
        for (std::uint32_t index = closed ? 0 : 1; index < (closed ? count : count - 1); ++index) {
            const ImVec2 previous = points[(index + count - 1) % count];
            const ImVec2 point = points[index];
            const ImVec2 next = points[(index + 1) % count];
            const ImVec2 in(point.x - previous.x, point.y - previous.y);
            const ImVec2 out(next.x - point.x, next.y - point.y);
            const float lengths = std::sqrt((in.x * in.x + in.y * in.y) * (out.x * out.x + out.y * out.y));
            // The dot product over both lengths is the cosine of the turn: straight on gives 1 and
            // no patch, a right angle gives 0 and gets one.
            if (lengths > 0.0f && (in.x * out.x + in.y * out.y) / lengths < kStraightJointCosine) {
                AddDot(point, radius);
            }
        }
    }
    // A full dot centred on the end point lets half of it stand out past the line, which forms the
    // round cap.
    if (cap_ == Toolkit::LineCap::Round && !closed) {
        AddDot(points[0], radius);
        AddDot(points[count - 1], radius);
    }
}

void PaintRecorder::AddDot(ImVec2 center, float radius) {
    const auto first = static_cast<std::uint32_t>(recording_.points_.size());
    recording_.points_.push_back(center);
    recording_.shapes_.push_back({PaintRecording::ShapeKind::Dot, strokeColor_, radius, first, 1});
}

} // namespace Vantorel::Adapters::ImGui
