#pragma once

// The views and items these tests reach through getters are looked up, not made, so GCC's
// null-dereference analysis sees pointers that may be null. The tests build on what they opened: a
// missing view is a failed test, and the warning says nothing the tests do not check already.
#pragma GCC diagnostic ignored "-Wnull-dereference"

#include "editor/EditorFixture.h"

#include "vantorel/editor/intelligence/DecisionMakerViewModels.h"
#include "vantorel/editor/intelligence/DecisionViewModelsIntelligenceTab.h"
#include "vantorel/editor/intelligence/IntelligenceContextViewModels.h"
#include "vantorel/editor/intelligence/IntelligenceTabViews.h"
#include "vantorel/editor/prefs/FrameworkEditorPrefs.h"
#include "vantorel/platform/core/KeyValueStore.h"

#include <string>

namespace Vantorel::Cognara::UI::Fixtures {

/// The editor on the test intelligence with the Intelligence tab at hand, the editor's preferences
/// in a store of its own, and the intelligence's passes counted.
class IntelligenceTabFixture : public EditorFixture {
protected:
    IntelligenceTabFixture() {
        Platform::KeyValueStore::SetDefault(&store_);
        Editor::FrameworkEditorPrefs::Unload();
    }
    ~IntelligenceTabFixture() override {
        Editor::FrameworkEditorPrefs::Unload();
        Platform::KeyValueStore::SetDefault(nullptr);
    }

    /// Counts the intelligence's passes from now on.
    void CountPasses() {
        passes_ = 0;
        counting_ =
            asset_.GetRuntime()->ContextChanged.Subscribe([this](const CognaraContext&) { ++passes_; });
    }

    [[nodiscard]] IntelligenceTabMainView& MainView() { return *View().GetIntelligenceTabMainView(); }
    [[nodiscard]] DecisionMakerContainerView& MakerContainer() {
        return *MainView().GetDecisionMakerContainerView();
    }
    [[nodiscard]] DecisionMakerListViewModel& Makers() { return ViewModel().GetDecisionMakerListViewModel(); }
    [[nodiscard]] DecisionMakerItemViewModel& Maker(const std::string& name) {
        return *Makers().GetItemByName(name);
    }

    /// The pane of the selected decision maker.
    [[nodiscard]] DecisionMakerSplitView& MakerPane() {
        return *MainView().GetSubView()->GetDecisionMakerView();
    }
    [[nodiscard]] DecisionContainerViewIntelligenceTab& DecisionContainer() {
        return *MakerPane().GetMainView()->GetContainerView();
    }

    /// Selects the row of the decision maker called `name` as a click would.
    void SelectMaker(const std::string& name) {
        MakerContainer().GetListView()->GetListView()->ClickRow(Maker(name).GetIndex());
        panel_.Update();
    }

    Platform::MemoryKeyValueStore store_;
    int passes_ = 0;
    Platform::Subscription counting_;
};

} // namespace Vantorel::Cognara::UI::Fixtures
