#pragma once

#include "vantorel/editor/root/CognaraViewMember.h"
#include "vantorel/editor/root/CognaraViewModel.h"
#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/toolkit/Containers.h"
#include "vantorel/ui/listviews/ListViewRoles.h"
#include "vantorel/ui/views/RootView.h"

#include <cstdint>

namespace Vantorel::Cognara::UI {

class BlackboardTabMainView;
class ConsiderationListView;
class ConsiderationTabMainView;
class DecisionListView;
class DecisionTabMainView;
class InputNormalizationTabMainView;
class InputTabMainView;
class IntelligenceTabMainView;
class TargetFilterListView;
class TargetFilterTabMainView;

/// The editor's root view: a tab host whose tabs are built anew at every opening (InitView) and
/// emptied at every closing (ClearView). Other views switch tabs through it.
class CognaraView final : public Common::UI::RootView<CognaraViewModel> {
public:
    CognaraView();
    explicit CognaraView(bool isRuntimeUI);

    /// Adds the light style sheet once, whatever the flag.
    void LoadStyleSheets(bool isRuntimeUI);

    /// Builds each tab's split view, gives it this root and keeps its main view.
    void InitView();
    /// Removes every tab's content; the main views read null until the next InitView.
    void ClearView();
    /// Drops the view model without refreshing or unbinding anything.
    void ClearViewModel();

    void SelectDecisionTab();
    /// Also selects that row of the Decision tab's list, under the list's own selection rules.
    void SelectDecisionTab(std::int32_t itemIndex);
    void SelectTargetFilterTab();
    void SelectTargetFilterTab(std::int32_t itemIndex);
    void SelectConsiderationTab();
    void SelectConsiderationTab(std::int32_t itemIndex);
    void SelectInputTab();
    void SelectInputNormalizationTab();
    void SelectBlackboardTab();

    /// True while the Intelligence tab is the one shown.
    [[nodiscard]] bool IsIntelligenceTabActive() const;

    /// Null before the first InitView and once the tab was cleared.
    [[nodiscard]] IntelligenceTabMainView* GetIntelligenceTabMainView() const {
        return intelligenceTabMainView_.Get();
    }
    [[nodiscard]] DecisionTabMainView* GetDecisionTabMainView() const { return decisionTabMainView_.Get(); }
    [[nodiscard]] TargetFilterTabMainView* GetTargetFilterTabMainView() const {
        return targetFilterTabMainView_.Get();
    }
    [[nodiscard]] ConsiderationTabMainView* GetConsiderationTabMainView() const {
        return considerationTabMainView_.Get();
    }
    [[nodiscard]] InputTabMainView* GetInputTabMainView() const { return inputTabMainView_.Get(); }
    [[nodiscard]] InputNormalizationTabMainView* GetInputNormalizationTabMainView() const {
        return inputNormalizationTabMainView_.Get();
    }
    [[nodiscard]] BlackboardTabMainView* GetBlackboardTabMainView() const {
        return blackboardTabMainView_.Get();
    }

    /// The lists whose rows SelectDecisionTab, SelectTargetFilterTab and SelectConsiderationTab
    /// select; null while their tab is empty.
    [[nodiscard]] DecisionListView* GetDecisionListView() const;
    [[nodiscard]] TargetFilterListView* GetTargetFilterListView() const;
    [[nodiscard]] ConsiderationListView* GetConsiderationListView() const;

    /// The tab host and its tabs, as found in the template; null when the template lacks them.
    [[nodiscard]] Platform::Toolkit::TabView* GetTabView() const { return tabView_.Get(); }
    [[nodiscard]] Platform::Toolkit::Tab* GetIntelligenceTab() const { return intelligenceTab_.Get(); }
    [[nodiscard]] Platform::Toolkit::Tab* GetDecisionTab() const { return decisionTab_.Get(); }
    [[nodiscard]] Platform::Toolkit::Tab* GetTargetFilterTab() const { return targetFilterTab_.Get(); }
    [[nodiscard]] Platform::Toolkit::Tab* GetConsiderationTab() const { return considerationTab_.Get(); }
    [[nodiscard]] Platform::Toolkit::Tab* GetInputTab() const { return inputTab_.Get(); }
    [[nodiscard]] Platform::Toolkit::Tab* GetInputNormalizationTab() const {
        return inputNormalizationTab_.Get();
    }
    [[nodiscard]] Platform::Toolkit::Tab* GetBlackboardTab() const { return blackboardTab_.Get(); }

protected:
    void OnLoadVisualAssetSuccess() override;
    void OnUpdateView(CognaraViewModel* viewModel) override;

private:
    void Activate(Platform::Toolkit::Tab* tab);
    static void SelectRow(Common::UI::IListView* listView, std::int32_t itemIndex);
    /// Makes a `TSplitView` in `tab` with this root and returns its main view.
    template <class TSplitView>
    auto* AddSplitView(Platform::Toolkit::Tab* tab);

    Platform::Handle<Platform::Toolkit::TabView> tabView_;
    Platform::Handle<Platform::Toolkit::Tab> intelligenceTab_;
    Platform::Handle<IntelligenceTabMainView> intelligenceTabMainView_;
    Platform::Handle<Platform::Toolkit::Tab> decisionTab_;
    Platform::Handle<DecisionTabMainView> decisionTabMainView_;
    Platform::Handle<Platform::Toolkit::Tab> targetFilterTab_;
    Platform::Handle<TargetFilterTabMainView> targetFilterTabMainView_;
    Platform::Handle<Platform::Toolkit::Tab> considerationTab_;
    Platform::Handle<ConsiderationTabMainView> considerationTabMainView_;
    Platform::Handle<Platform::Toolkit::Tab> inputTab_;
    Platform::Handle<InputTabMainView> inputTabMainView_;
    Platform::Handle<Platform::Toolkit::Tab> inputNormalizationTab_;
    Platform::Handle<InputNormalizationTabMainView> inputNormalizationTabMainView_;
    Platform::Handle<Platform::Toolkit::Tab> blackboardTab_;
    Platform::Handle<BlackboardTabMainView> blackboardTabMainView_;
    bool styleSheetsLoaded_ = false;
};

template <class TViewModel>
void CognaraViewMemberOf<TViewModel>::SelectionDecisionTab() {
    if (CognaraView* root = this->GetRootView()) {
        root->SelectDecisionTab();
    }
}

} // namespace Vantorel::Cognara::UI
