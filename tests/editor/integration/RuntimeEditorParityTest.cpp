// Looking does not touch: a skirmish run with the editor open on its agents, the Intelligence tab's
// panes selected so that every pass is recorded and shown, decides frame for frame as the same run
// without the editor, and samples its inputs as often.
#include "editor/integration/Monkey.h"
#include "editor/integration/SkirmishWorld.h"

#include "vantorel/editor/root/CognaraRuntimeEditor.h"
#include "vantorel/editor/root/CognaraView.h"
#include "vantorel/platform/scene/SceneObject.h"
#include "vantorel/platform/toolkit/Containers.h"
#include "vantorel/platform/toolkit/ListControls.h"
#include "vantorel/platform/toolkit/PanelComponent.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Vantorel::Cognara::UI {
namespace {

using Fixtures::CountedDistanceInput;
using Fixtures::Monkey;
using Fixtures::SkirmishWorld;

constexpr std::uint32_t Seed = 20261230;
constexpr int Frames = 400;
constexpr float FrameSeconds = 0.05f; // two frames per pass at the world's interval of 0.1 s
constexpr int FramesPerOpening = 100; // then the editor moves to the next agent
constexpr int FramesPerTour = 50;     // the last frames of each tour visit the other tabs

struct Outcome {
    std::vector<std::vector<std::string>> decisions; // per frame, per agent
    std::vector<std::int64_t> samples;               // the distance samples so far, per frame
};

/// Selects, as a click would, one row of one list the editor shows, a different one each frame; the
/// Intelligence tab is shown except in the last frames of each tour, which visit the other tabs.
void LookAround(CognaraView& view, int frame) {
    const std::array<Platform::Toolkit::Tab*, 6> others{
        view.GetDecisionTab(), view.GetTargetFilterTab(),       view.GetConsiderationTab(),
        view.GetInputTab(),    view.GetInputNormalizationTab(), view.GetBlackboardTab()};
    const int other = frame % FramesPerTour - (FramesPerTour - static_cast<int>(others.size()));
    Platform::Toolkit::Tab* tab =
        other >= 0 ? others[static_cast<std::size_t>(other)] : view.GetIntelligenceTab();
    ASSERT_NE(tab, nullptr);
    ASSERT_NE(view.GetTabView(), nullptr);
    view.GetTabView()->Activate(*tab);
    std::vector<Platform::Toolkit::BaseListControl*> lists;
    for (const Monkey::Control& control : Monkey::FindControls(view)) {
        if (control.kind == Monkey::Kind::List) {
            lists.push_back(static_cast<Platform::Toolkit::BaseListControl*>(control.element.Get()));
        }
    }
    if (lists.empty()) {
        return;
    }
    const auto turn = static_cast<std::size_t>(frame);
    Platform::Toolkit::BaseListControl& list = *lists[turn % lists.size()];
    list.ClickRow(turn / lists.size() % list.GetItemCount());
}

Outcome RunSkirmish(bool withEditor) {
    CountedDistanceInput::samples = 0;
    SkirmishWorld world(Seed, 4, 3);
    // Made in both runs, so that both scenes hold the same objects.
    Platform::SceneObject& host = world.GetScene().CreateObject("Editor");
    auto& panel = host.AddComponent<Platform::Toolkit::PanelComponent>();
    auto& editor = host.AddComponent<CognaraRuntimeEditor>();
    std::unique_ptr<CognaraViewModel> shown;

    Outcome run;
    for (int frame = 0; frame < Frames; ++frame) {
        if (withEditor && frame % FramesPerOpening == 0) {
            const std::vector<UtilityAgentController*> agents = world.GetAgents();
            CognaraAsset* runningCopy =
                agents[static_cast<std::size_t>(frame / FramesPerOpening) % agents.size()]->GetAsset().get();
            auto next = editor.CreateViewModel(runningCopy);
            editor.ShowView(next.get());
            shown = std::move(next); // the one shown before goes once the editor has closed it
            EXPECT_TRUE(runningCopy->IsRuntimeEditorOpening()); // so the passes are recorded
        }
        world.Step(FrameSeconds);
        if (withEditor) {
            panel.GetPanel().Update();
            CognaraView* view = editor.GetViewController().GetView();
            EXPECT_NE(view, nullptr) << "the editor stays open";
            if (view != nullptr) {
                LookAround(*view, frame);
            }
            panel.GetPanel().Update();
        }
        run.decisions.push_back(world.Decisions());
        run.samples.push_back(CountedDistanceInput::samples);
    }
    if (withEditor) {
        editor.HideView();
    }
    return run;
}

TEST(RuntimeEditorParity, AnOpenEditorChangesNoDecisionNoTargetNoScoreAndNoSample) {
    const Outcome alone = RunSkirmish(false);
    const Outcome watched = RunSkirmish(true);

    // The run is worth comparing: the agents change their minds and sample as they go.
    std::set<std::string> seen;
    for (const auto& frame : alone.decisions) {
        seen.insert(frame.begin(), frame.end());
    }
    EXPECT_GT(seen.size(), 20u);
    EXPECT_GT(alone.samples.back(), 1000);

    ASSERT_EQ(watched.decisions.size(), alone.decisions.size());
    for (std::size_t frame = 0; frame < alone.decisions.size(); ++frame) {
        ASSERT_EQ(watched.decisions[frame], alone.decisions[frame]) << "seed " << Seed << ", frame " << frame;
        ASSERT_EQ(watched.samples[frame], alone.samples[frame]) << "seed " << Seed << ", frame " << frame;
    }
}

} // namespace
} // namespace Vantorel::Cognara::UI
