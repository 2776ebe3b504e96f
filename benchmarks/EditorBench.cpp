// An idle frame of the in-game editor, drawn with Dear ImGui without a window, open on a running
// agent whose document lists many considerations, with the Consideration tab in front.
#include "BenchWorkloads.h"
#include "SkirmishScene.h"
#include "adapters/imgui/HeadlessContext.h"

#include "vantorel/adapters/imgui/PanelDrawer.h"
#include "vantorel/editor/considerations/ConsiderationTabViews.h"
#include "vantorel/editor/root/CognaraRuntimeEditor.h"
#include "vantorel/editor/root/CognaraView.h"
#include "vantorel/platform/scene/SceneObject.h"
#include "vantorel/platform/toolkit/ListControls.h"
#include "vantorel/platform/toolkit/PanelComponent.h"

#include <benchmark/benchmark.h>
#include <imgui.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace Vantorel::Cognara::Bench {
namespace {

const ImVec2 Display(1280.0f, 800.0f);
constexpr ImGuiWindowFlags WindowFlags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                         ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                                         ImGuiWindowFlags_NoCollapse;

/// The skirmish document with copies of its last consideration appended, under new names and
/// identifiers, until it lists `count`.
std::string DocumentWithConsiderations(int count) {
    nlohmann::ordered_json document = nlohmann::ordered_json::parse(SkirmishDocument());
    auto& considerations = document.at("Considerations");
    const nlohmann::ordered_json pattern = considerations.back();
    for (int index = static_cast<int>(considerations.size()); index < count; ++index) {
        nlohmann::ordered_json copy = pattern;
        char id[40];
        std::snprintf(id, sizeof(id), "00000000-0000-4000-8000-%012d", index);
        copy["Id"] = id;
        copy["Name"] = "Extra" + std::to_string(index);
        considerations.push_back(std::move(copy));
    }
    return document.dump();
}

/// A running agent of the document, the runtime editor open on its running copy, and a Dear ImGui
/// context with a built font atlas and the mouse away from the window.
class EditorWorkload {
public:
    explicit EditorWorkload(int considerationCount)
        : scene_(SkirmishSize{1, 0}, DefaultSeed, DocumentWithConsiderations(considerationCount)) {
        context_ = Adapters::ImGui::Testing::CreateHeadlessContext(Display);
        ImGui::GetIO().MousePos = ImVec2(-100.0f, -100.0f); // idle: the mouse is off the editor

        Platform::SceneObject& object = scene_.GetScene().CreateObject("Editor");
        auto& panel = object.AddComponent<Platform::Toolkit::PanelComponent>();
        editor_ = &object.AddComponent<UI::CognaraRuntimeEditor>();
        drawer_ = std::make_unique<Adapters::ImGui::PanelDrawer>(panel.GetPanel());
        CognaraAsset& runningCopy = *scene_.GetAgents().front()->GetAsset();
        viewModel_ = editor_->CreateViewModel(&runningCopy);
        editor_->ShowView(viewModel_.get());
        UI::CognaraView* view = editor_->GetViewController().GetView();
        if (view == nullptr) {
            std::fprintf(stderr, "vantorel_bench: the runtime editor has no view\n");
            std::abort();
        }
        view->SelectConsiderationTab();
        for (int frame = 0; frame < 5; ++frame) {
            Frame();
        }
        // What is measured is a frame with every consideration in the tab's list.
        const UI::ConsiderationTabMainView* mainView = view->GetConsiderationTabMainView();
        const auto* listView = mainView != nullptr ? mainView->GetListView() : nullptr;
        const Platform::Toolkit::IItemsList* rows = listView != nullptr ? listView->GetItems() : nullptr;
        const std::size_t listed = rows != nullptr ? rows->GetCount() : 0;
        if (listed != static_cast<std::size_t>(considerationCount)) {
            std::fprintf(stderr, "vantorel_bench: the Consideration tab lists %zu considerations, not %d\n",
                         listed, considerationCount);
            std::abort();
        }
    }

    ~EditorWorkload() {
        editor_->HideView();
        drawer_.reset();
        ImGui::DestroyContext(context_);
    }

    EditorWorkload(const EditorWorkload&) = delete;
    EditorWorkload& operator=(const EditorWorkload&) = delete;

    /// The game's frame as far as the editor goes: the scene steps, the drawer draws the panel.
    void Frame() {
        scene_.GetScene().Step(1.0f / 60.0f);
        ImGui::NewFrame();
        ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
        ImGui::SetNextWindowSize(Display);
        drawer_->Draw("Editor", nullptr, WindowFlags);
        ImGui::Render();
    }

private:
    SkirmishScene scene_;
    ImGuiContext* context_ = nullptr;
    UI::CognaraRuntimeEditor* editor_ = nullptr;
    std::unique_ptr<Adapters::ImGui::PanelDrawer> drawer_;
    std::unique_ptr<UI::CognaraViewModel> viewModel_;
};

void EditorFrame(benchmark::State& state) {
    EditorWorkload workload(static_cast<int>(state.range(0)));
    while (state.KeepRunning()) {
        workload.Frame();
    }
}

BENCHMARK(EditorFrame)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Vantorel::Cognara::Bench
