/*
 * Checks how an influence curve and an input become pixels, strokes, a marker and label text, and
 * how the view keeps these in step with its two properties. The first tests call the graph
 * directly and hand its draw methods a recorder that stores finished paths instead of pixels, so
 * order, geometry and pen can be compared. The fixture tests create the view, give both layers a
 * size and then watch label text and repaint versions. The grid and curve form one layer and the
 * marker another, which lets an input change leave the curve layer untouched.
 */
#include "vantorel/ui/curves/InfluenceCurveGraph.h"
#include "vantorel/common/Registration.h"
#include "vantorel/common/curves/InfluenceCurveUtils.h"
#include "vantorel/platform/toolkit/Painter.h"
#include "vantorel/ui/curves/InfluenceCurveGraphView.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace Vantorel::Common::UI {
namespace {

using Platform::Color;
using Platform::Value;
using Platform::Vector2;
namespace Toolkit = Platform::Toolkit;

/// The paths a paint routine draws, each with the pen it was drawn with.
class PathRecorder final : public Toolkit::Painter2D {
public:
    struct Arc {
        Vector2 center;
        float radius = 0.0f;
        float startDegrees = 0.0f;
        float endDegrees = 0.0f;
    };
    // A snapshot taken at Stroke or Fill. The defaults matter only until Finish overwrites them
    // with the pen state of that moment.
    struct Path {
        std::vector<Vector2> points; // the MoveTo, then every LineTo
        std::vector<Arc> arcs;
        Color color;
        float lineWidth = 0.0f;
        Toolkit::LineJoin join = Toolkit::LineJoin::Miter;
        Toolkit::LineCap cap = Toolkit::LineCap::Butt;
        bool filled = false;
        // Says nothing about a stroked path, where Stroke passes a fixed rule; check filled first.
        Toolkit::FillRule fillRule = Toolkit::FillRule::OddEven;
    };
    std::vector<Path> paths; // in the order they were stroked or filled

    // The setters only remember the pen. Finish stamps it on the path, so a colour set after the
    // last LineTo but before Stroke still counts for that path.
    void SetStrokeColor(const Color& color) override { strokeColor_ = color; }
    void SetFillColor(const Color& color) override { fillColor_ = color; }
    void SetLineWidth(float width) override { lineWidth_ = width; }
    void SetLineJoin(Toolkit::LineJoin join) override { join_ = join; }
    void SetLineCap(Toolkit::LineCap cap) override { cap_ = cap; }
    // Drops the collected points and arcs but leaves the pen alone, so width, join, cap and
    // colours carry over from one path to the next.
    void BeginPath() override { current_ = {}; }
    void MoveTo(Vector2 point) override { current_.points.push_back(point); }
    void LineTo(Vector2 point) override { current_.points.push_back(point); }
    void Arc(Vector2 center, float radius, float startDegrees, float endDegrees) override {
        current_.arcs.push_back({center, radius, startDegrees, endDegrees});
    }
    void Stroke() override { Finish(strokeColor_, false, Toolkit::FillRule::OddEven); }
    void Fill(Toolkit::FillRule rule) override { Finish(fillColor_, true, rule); }

private:
    // Stores a copy and keeps current_ as it is: a second Stroke or Fill without a BeginPath in
    // between records the same geometry again.
    void Finish(Color color, bool filled, Toolkit::FillRule rule) {
        current_.color = color;
        current_.lineWidth = lineWidth_;
        current_.join = join_;
        current_.cap = cap_;
        current_.filled = filled;
        current_.fillRule = rule;
        paths.push_back(current_);
    }

    Path current_;
    Color strokeColor_;
    Color fillColor_;
    float lineWidth_ = 0.0f;
    Toolkit::LineJoin join_ = Toolkit::LineJoin::Miter;
    Toolkit::LineCap cap_ = Toolkit::LineCap::Butt;
};

// Width and height differ so that a mix-up of the two axes changes the expected pixels.
constexpr Vector2 LayerSize{200.0f, 100.0f};
const Color Grey{0.5f, 0.5f, 0.5f, 1.0f};
const Color Green{0.0f, 1.0f, 0.0f, 1.0f};

// Graph y grows upwards and pixel y downwards, so y is flipped: with a layer of 200 by 100, (0.25,
// 0.5) becomes x = 0.25 * 200 = 50 and y = (1 - 0.5) * 100 = 50. The way back from pixel (50, 25)
// gives 50 / 200 = 0.25 and 1 - 25 / 100 = 0.75.
TEST(InfluenceCurveGraphTest, MapsGraphPointsToPixelsAndBack) {
    const InfluenceCurveGraph graph;
    EXPECT_EQ(graph.ToPixel({0.25f, 0.5f}, LayerSize), (Vector2{50.0f, 50.0f}));
    EXPECT_EQ(graph.ToPixel({0.0f, 0.0f}, LayerSize), (Vector2{0.0f, 100.0f}));
    EXPECT_EQ(graph.ToPixel({1.0f, 1.0f}, LayerSize), (Vector2{200.0f, 0.0f}));
    EXPECT_EQ(graph.ToPixel({-1.0f, 2.0f}, LayerSize), (Vector2{0.0f, 0.0f})); // clamped into the layer
    EXPECT_EQ(graph.ToPixel({3.0f, -2.0f}, LayerSize), (Vector2{200.0f, 100.0f}));
    EXPECT_EQ(graph.ToGraph({50.0f, 25.0f}, LayerSize), (Vector2{0.25f, 0.75f}));
}

TEST(InfluenceCurveGraphTest, TheGridHasALineEveryTenthFromZeroUpToNineTenths) {
    const InfluenceCurveGraph graph;
    PathRecorder painter;
    graph.DrawCurveLayer(painter, InfluenceCurve::BasicLinear(), LayerSize);
    // A wrong count has to end the test here, because the loop below indexes the paths up to 19.
    ASSERT_EQ(painter.paths.size(), 21u); // ten lines each way, then the curve

    float y = 0.0f;
    for (std::size_t line = 0; line < 10; ++line, y += 0.1f) {
        const PathRecorder::Path& horizontal = painter.paths[line];
        const float pixelY = 100.0f - y * 100.0f;
        EXPECT_EQ(horizontal.points, (std::vector<Vector2>{{0.0f, pixelY}, {200.0f, pixelY}})) << line;
        // The verticals come after all ten horizontals, so the partner of paths[3] is paths[13].
        const PathRecorder::Path& vertical = painter.paths[10 + line];
        const float pixelX = y * 200.0f;
        EXPECT_EQ(vertical.points, (std::vector<Vector2>{{pixelX, 100.0f}, {pixelX, 0.0f}})) << line;
        for (const PathRecorder::Path* path : {&horizontal, &vertical}) {
            EXPECT_EQ(path->color, Grey);
            EXPECT_EQ(path->lineWidth, 0.5f);
            EXPECT_FALSE(path->filled);
            EXPECT_EQ(path->join, Toolkit::LineJoin::Round);
            EXPECT_EQ(path->cap, Toolkit::LineCap::Round);
        }
    }
}

TEST(InfluenceCurveGraphTest, TheCurveRunsThroughEveryColumnAndOnceMoreAtTheRightEdge) {
    const InfluenceCurveGraph graph;
    const InfluenceCurve curve = InfluenceCurve::BasicQuadricLowerRight();
    // At width 200 the last column and the right edge fall together; at 200.5 the columns still
    // end at 200 and the closing point lies half a pixel further on. Both give 1 + 201 + 1 = 203
    // points.
    for (const Vector2 size : {Vector2{200.0f, 100.0f}, Vector2{200.5f, 80.0f}}) {
        SCOPED_TRACE(size.x);
        PathRecorder painter;
        graph.DrawCurveLayer(painter, curve, size);
        // The curve is stroked after the grid, which makes it the last path and puts it on top of
        // the lines.
        const PathRecorder::Path& drawn = painter.paths.back();
        ASSERT_EQ(drawn.points.size(), 203u); // the start, columns 0 to 200, the right edge
        EXPECT_EQ(drawn.color, Green);
        EXPECT_EQ(drawn.lineWidth, 2.0f);
        EXPECT_EQ(drawn.join, Toolkit::LineJoin::Round);
        EXPECT_EQ(drawn.cap, Toolkit::LineCap::Round);
        // The MoveTo and the first LineTo share column 0, hence the offset of one below: column n
        // is found at index n + 1.
        EXPECT_EQ(drawn.points[0], drawn.points[1]);
        for (std::size_t column = 0; column <= 200; ++column) {
            const Vector2 point = drawn.points[column + 1];
            ASSERT_EQ(point.x, static_cast<float>(column));
            // The expected height comes from the graph's own mapping: pixel to graph x, x through
            // Evaluate, and the score back to a pixel. This pins down where the curve is sampled,
            // while the mapping itself is covered by its own test.
            const float x = graph.ToGraph(point, size).x;
            EXPECT_EQ(point.y, graph.ToPixel({x, InfluenceCurveUtils::Evaluate(x, curve)}, size).y);
        }
        EXPECT_EQ(drawn.points.back().x, size.x);
        EXPECT_EQ(drawn.points.back().y, 0.0f); // the curve reaches 1 at the right edge
    }
}

TEST(InfluenceCurveGraphTest, TheMarkerIsAFilledCircleOnTheCurveAtTheInput) {
    const InfluenceCurveGraph graph;
    PathRecorder painter;
    graph.DrawInputLayer(painter, InfluenceCurve::BasicLinear(), 0.25f, LayerSize);
    ASSERT_EQ(painter.paths.size(), 1u);
    const PathRecorder::Path& marker = painter.paths[0];
    ASSERT_EQ(marker.arcs.size(), 1u);
    // The linear curve scores 0.25 at input 0.25, so the centre is x = 0.25 * 200 = 50 and y = 100
    // - 0.25 * 100 = 75.
    EXPECT_EQ(marker.arcs[0].center, (Vector2{50.0f, 75.0f}));
    EXPECT_EQ(marker.arcs[0].radius, 5.0f);
    EXPECT_EQ(marker.arcs[0].startDegrees, 0.0f);
    EXPECT_EQ(marker.arcs[0].endDegrees, 360.0f);
    EXPECT_TRUE(marker.filled);
    EXPECT_EQ(marker.fillRule, Toolkit::FillRule::NonZero);
    EXPECT_EQ(marker.color, Green);
}

// One side of zero is enough: the second call has a width of 200 but no height. The recorder stays
// empty, so not even an empty path may be stroked or filled.
TEST(InfluenceCurveGraphTest, ALayerWithoutAreaDrawsNothing) {
    const InfluenceCurveGraph graph;
    PathRecorder painter;
    graph.DrawCurveLayer(painter, InfluenceCurve::BasicLinear(), {0.0f, 0.0f});
    graph.DrawInputLayer(painter, InfluenceCurve::BasicLinear(), 0.5f, {200.0f, 0.0f});
    EXPECT_TRUE(painter.paths.empty());
}

TEST(InfluenceCurveGraphTest, LabelsShowAtMostTwoDecimals) {
    struct Case {
        float value;
        const char* text;
    };
    // Trailing zeros and the sign of a zero result are dropped, so 0.999 reads "1" and -0.001
    // reads "0". Halves round away from zero: 0.125 is exact in binary and gives "0.13". The float
    // nearest 0.285 lies slightly below it and must still give "0.29", so rounding the exact
    // binary value would fail. The last row shows that large numbers keep only seven significant
    // digits.
    const Case cases[] = {
        {0.25f, "0.25"},  {1.0f / 3.0f, "0.33"}, {0.5f, "0.5"},      {1.0f, "1"},
        {0.0f, "0"},      {-0.0f, "0"},          {0.999f, "1"},      {0.125f, "0.13"},
        {0.285f, "0.29"}, {0.994f, "0.99"},      {12.345f, "12.35"}, {-0.5f, "-0.5"},
        {-0.001f, "0"},   {1e-7f, "0"},          {99.999f, "100"},   {123456789.0f, "123456800"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InfluenceCurveGraph::FormatLabel(c.value), c.text) << c.value;
    }
}

/// A graph view built from its template, its curve layer laid out at 200 by 100.
class InfluenceCurveGraphViewTest : public ::testing::Test {
protected:
    // A failed ASSERT in SetUp keeps the test body from running, so the tests can use the layers
    // and labels without checking them for null.
    void SetUp() override {
        RegisterFoundationTypes();
        view_ = CreateView<InfluenceCurveGraphView>();
        ASSERT_NE(view_->GetInfluenceCurveView(), nullptr);
        ASSERT_NE(view_->GetInputView(), nullptr);
        ASSERT_NE(view_->GetInputLabel(), nullptr);
        ASSERT_NE(view_->GetScoreLabel(), nullptr);
        view_->GetInfluenceCurveView()->SetLayout({0.0f, 0.0f, 200.0f, 100.0f});
        // The same size as the curve layer, so that an input maps to the same pixel column in
        // both.
        view_->GetInputView()->SetLayout({0.0f, 0.0f, 200.0f, 100.0f});
    }

    // Input first, then score, parted by a space: "0.25 0.5" means input 0.25 and score 0.5.
    [[nodiscard]] std::string Labels() const {
        return view_->GetInputLabel()->GetText() + " " + view_->GetScoreLabel()->GetText();
    }
    // Only comparisons between two readings count: a higher version means that the layer was asked
    // to repaint in between.
    [[nodiscard]] std::uint64_t InputVersion() const { return view_->GetInputView()->GetRepaintVersion(); }
    [[nodiscard]] std::uint64_t CurveVersion() const {
        return view_->GetInfluenceCurveView()->GetRepaintVersion();
    }

    std::unique_ptr<InfluenceCurveGraphView> view_;
};

TEST_F(InfluenceCurveGraphViewTest, StartsWithAFlatCurveAndBothLayersPainted) {
    EXPECT_EQ(view_->GetInput(), 0.0f);
    EXPECT_EQ(view_->GetInfluenceCurve(), InfluenceCurve());
    EXPECT_EQ(Labels(), "0 0");
    EXPECT_EQ(view_->GetInfluenceCurveView()->GetStyle().backgroundColor, (Color{0.0f, 0.0f, 0.0f, 1.0f}));
    // Fully transparent, since an opaque child would hide the grid and curve beneath it.
    EXPECT_EQ(view_->GetInputView()->GetStyle().backgroundColor, (Color{0.0f, 0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(view_->GetInputView()->GetParent(), view_->GetInfluenceCurveView()); // lies over it

    PathRecorder painter;
    view_->GetInfluenceCurveView()->Paint(painter);
    EXPECT_EQ(painter.paths.size(), 21u);
    // The recorder is reused without clearing, so the marker adds one to the 21 paths and is the
    // last. Input 0 with score 0 puts it in the bottom left corner, pixel (0, 100).
    view_->GetInputView()->Paint(painter);
    ASSERT_EQ(painter.paths.size(), 22u);
    EXPECT_EQ(painter.paths.back().arcs.at(0).center, (Vector2{0.0f, 100.0f}));
}

TEST_F(InfluenceCurveGraphViewTest, LabelsShowTheInputAndItsScore) {
    view_->SetInfluenceCurve(InfluenceCurve::BasicLinear());
    view_->SetInput(0.25f);
    EXPECT_EQ(Labels(), "0.25 0.25");
    view_->SetInput(1.0f / 3.0f);
    EXPECT_EQ(Labels(), "0.33 0.33");
    // Changing only the curve keeps the input and works out the score again: 1 - 1/3 = 0.667,
    // shown as "0.67".
    view_->SetInfluenceCurve(InfluenceCurve::InverseLinear());
    EXPECT_EQ(Labels(), "0.33 0.67");
}

TEST_F(InfluenceCurveGraphViewTest, AnInputWithinTheToleranceChangesNothing) {
    view_->SetInfluenceCurve(InfluenceCurve::BasicLinear());
    view_->SetInput(0.5f);
    const std::uint64_t input = InputVersion();
    const std::uint64_t curve = CurveVersion();

    // This sum is a different float from 0.5f, so it is the tolerance that absorbs it. The old
    // value stays stored, not the new one.
    view_->SetInput(0.5f + 1e-6f);
    EXPECT_EQ(view_->GetInput(), 0.5f);
    EXPECT_EQ(InputVersion(), input);

    view_->SetInput(0.6f);
    EXPECT_EQ(view_->GetInput(), 0.6f);
    EXPECT_GT(InputVersion(), input);
    EXPECT_EQ(CurveVersion(), curve); // the curve layer stays as it is
    EXPECT_EQ(Labels(), "0.6 0.6");
}

TEST_F(InfluenceCurveGraphViewTest, ACurveRedrawsBothLayersUnlessItIsEqual) {
    view_->SetInfluenceCurve(InfluenceCurve::BasicLinear());
    const std::uint64_t input = InputVersion();
    const std::uint64_t curve = CurveVersion();
    InfluenceCurve nearly = InfluenceCurve::BasicLinear();
    // Still a distinct float next to 1.0f, so the curves count as equal by tolerance rather than
    // bit for bit, and the view keeps the curve it had.
    nearly.slope += 1e-6f;
    view_->SetInfluenceCurve(nearly);
    EXPECT_EQ(CurveVersion(), curve);
    EXPECT_EQ(view_->GetInfluenceCurve().slope, 1.0f);

    view_->SetInfluenceCurve(InfluenceCurve::BasicSine());
    EXPECT_GT(CurveVersion(), curve);
    // The marker sits on the curve, so a new curve moves it even though the input is the same.
    EXPECT_GT(InputVersion(), input);
}

TEST_F(InfluenceCurveGraphViewTest, InputAndCurveAreBindableProperties) {
    // Declared before the subscription so that it outlives it; the handler writes through a
    // reference.
    std::vector<std::string> changed;
    auto subscription = view_->BindablePropertyChanged().Subscribe(
        [&changed](std::string_view name) { changed.emplace_back(name); });
    EXPECT_TRUE(view_->SetProperty("InfluenceCurve", Value::From(InfluenceCurve::Constant())));
    EXPECT_TRUE(view_->SetProperty("Input", Value::From(0.75f)));
    EXPECT_TRUE(view_->SetProperty("Input", Value::From(0.75f))); // unchanged: no notification
    // Skips the notification but not the update, as the labels at the end show the 0.25.
    EXPECT_TRUE(view_->SetPropertyWithoutNotify("Input", Value::From(0.25f)));
    // An int is refused for the float property, not converted. The result tells whether the value
    // was accepted, not whether it changed: the repeated 0.75 above returns true as well.
    EXPECT_FALSE(view_->SetProperty("Input", Value::From(1)));
    EXPECT_EQ(changed, (std::vector<std::string>{"InfluenceCurve", "Input"}));
    EXPECT_EQ(view_->GetProperty("Input").Get<float>(), 0.25f);
    EXPECT_EQ(view_->GetProperty("InfluenceCurve").Get<InfluenceCurve>(), InfluenceCurve::Constant());
    EXPECT_EQ(Labels(), "0.25 0.5");
}

} // namespace
} // namespace Vantorel::Common::UI
