// Paint routines draw through Dear ImGui's draw lists at their element's place.
#include "ImGuiHarness.h"

#include "vantorel/adapters/imgui/PaintRecording.h"

#include <cmath>

namespace Vantorel::Adapters::ImGui::Testing {
namespace {

constexpr Platform::Color kMarker{1.0f, 0.0f, 1.0f, 1.0f};

// The vertices of the frame's draw data in `color` (any alpha): the marker's shapes and their
// smoothed edges.
std::vector<ImVec2> VerticesIn(const Platform::Color& color) {
    const ImU32 rgb =
        ::ImGui::ColorConvertFloat4ToU32(ImVec4(color.r, color.g, color.b, 1.0f)) & ~IM_COL32_A_MASK;
    std::vector<ImVec2> found;
    const ImDrawData* data = ::ImGui::GetDrawData();
    for (int list = 0; list < data->CmdListsCount; ++list) {
        for (const ImDrawVert& vertex : data->CmdLists[list]->VtxBuffer) {
            if ((vertex.col & ~IM_COL32_A_MASK) == rgb) {
                found.push_back(vertex.pos);
            }
        }
    }
    return found;
}

// The routine learns the element's size from its layout, draws in the element's own pixels, and runs
// again only when the element asks for a repaint or its size changes.
TEST_F(ImGuiHarness, APaintRoutineDrawsAtItsElementInItsOwnPixels) {
    auto& spacer = Add(std::make_unique<Toolkit::Element>("Spacer"));
    spacer.GetStyle().height = 30.0f;
    auto& graph = Add(std::make_unique<Toolkit::Element>("Graph"));
    graph.GetStyle().height = 120.0f;
    graph.GetStyle().marginLeft = 16.0f;
    int paints = 0;
    Toolkit::Rect painted;
    graph.SetPaint([&](Toolkit::Painter2D& painter, const Toolkit::Rect& rect) {
        ++paints;
        painted = rect;
        painter.SetFillColor(kMarker);
        painter.BeginPath();
        painter.Arc({rect.width - 10.0f, 10.0f}, 6.0f, 0.0f, 360.0f);
        painter.Fill(Toolkit::FillRule::NonZero);
    });
    Frames(3);

    EXPECT_FLOAT_EQ(painted.height, 120.0f);
    EXPECT_FLOAT_EQ(painted.width, graph.GetLayout().width);
    EXPECT_GT(painted.width, 100.0f);
    const int settled = paints;
    Frames(3);
    EXPECT_EQ(paints, settled);
    graph.MarkDirtyRepaint();
    Frame();
    EXPECT_EQ(paints, settled + 1);

    const ImVec2 centre(GetOrigin().x + graph.GetLayout().x + painted.width - 10.0f,
                        GetOrigin().y + graph.GetLayout().y + 10.0f);
    const std::vector<ImVec2> vertices = VerticesIn(kMarker);
    ASSERT_GE(vertices.size(), 12u);
    for (const ImVec2& vertex : vertices) {
        EXPECT_NEAR(std::hypot(vertex.x - centre.x, vertex.y - centre.y), 6.0f, 1.0f);
    }
}

TEST_F(ImGuiHarness, ThickRoundLinesGetRoundEndsAndSubpathsStayApart) {
    PaintRecording recording;
    PaintRecorder recorder(recording);
    recorder.SetStrokeColor(kMarker);
    recorder.SetLineWidth(4.0f);
    recorder.SetLineCap(Toolkit::LineCap::Round);
    recorder.SetLineJoin(Toolkit::LineJoin::Round);
    recorder.BeginPath();
    recorder.MoveTo({0.0f, 0.0f});
    recorder.LineTo({20.0f, 0.0f});
    recorder.LineTo({20.0f, 20.0f}); // a right angle: a round joint
    recorder.MoveTo({40.0f, 0.0f});  // a second line, apart from the first
    recorder.LineTo({60.0f, 0.0f});
    recorder.Stroke();

    Frame(); // the draw lists' shared data, from the font atlas
    ImDrawList drawList(::ImGui::GetDrawListSharedData());
    drawList._ResetForNewFrame();
    drawList.PushClipRectFullScreen();
    recording.Replay(drawList, ImVec2(100.0f, 200.0f));
    float minX = 1e9f;
    float maxX = -1e9f;
    bool between = false;
    for (const ImDrawVert& vertex : drawList.VtxBuffer) {
        minX = std::min(minX, vertex.pos.x);
        maxX = std::max(maxX, vertex.pos.x);
        between = between || (vertex.pos.x > 124.0f && vertex.pos.x < 136.0f);
    }
    EXPECT_NEAR(minX, 98.0f, 1.0f); // the round end reaches half the width past the first point
    EXPECT_NEAR(maxX, 162.0f, 1.0f);
    EXPECT_FALSE(between); // nothing joins the two lines
}

} // namespace
} // namespace Vantorel::Adapters::ImGui::Testing
