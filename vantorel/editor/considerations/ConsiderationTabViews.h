#pragma once

#include "vantorel/editor/common/EditorGenerics.h"
#include "vantorel/editor/common/ListTabMainView.h"
#include "vantorel/editor/considerations/ConsiderationEditorViews.h"
#include "vantorel/editor/considerations/ConsiderationViewModels.h"
#include "vantorel/editor/root/CognaraView.h"
#include "vantorel/editor/root/CognaraViewMember.h"
#include "vantorel/platform/core/Handle.h"

#include <memory>
#include <span>

namespace Vantorel::Cognara::UI {

class ConsiderationTabSubView;

/// A consideration's row: its name, renamed by a double click and removed from its menu, in edit
/// mode.
class ConsiderationNameItemView final : public BasicNameItemView<ConsiderationItemViewModel> {
public:
    ConsiderationNameItemView()
        : BasicNameItemView(true, true) {}
};

/// The considerations, Name and Controls; the selected one is edited in the sub view.
class ConsiderationListView final
    : public MainBasicListView<ConsiderationListViewModel, ConsiderationItemViewModel,
                               ConsiderationTabSubView> {
protected:
    std::unique_ptr<NameCell> MakeCellName() override;
    void OnSelectionChanged(std::span<Platform::Object* const> items) override;
};

/// Creates a consideration under a new name. The intelligence does not decide afresh for it.
class ConsiderationItemCreatorView final
    : public NameItemCreatorView<ConsiderationListViewModel, ConsiderationItemViewModel> {};

/// The detail pane of the Consideration tab: the selected consideration's editor, hidden while none
/// is.
class ConsiderationTabSubView final : public CognaraViewMember {
public:
    void ShowEditorView(ConsiderationItemViewModel* viewModel);
    void HideEditorView();
    [[nodiscard]] ConsiderationView* GetConsiderationView() const { return considerationView_.Get(); }

protected:
    void OnLoadVisualAssetFailed() override;
    void OnRootViewChanged(CognaraView* rootView) override;

private:
    Platform::Handle<ConsiderationView> considerationView_;
};

/// The list pane of the Consideration tab.
class ConsiderationTabMainView final
    : public ListTabMainView<ConsiderationListViewModel, ConsiderationTabSubView, ConsiderationListView,
                             ConsiderationItemCreatorView> {
public:
    ConsiderationTabMainView()
        : ListTabMainView("Considerations") {}
};

/// The Consideration tab: its list beside the selected consideration's editor.
class ConsiderationTabSplitView final : public SplitView<ConsiderationTabMainView, ConsiderationTabSubView> {
public:
    ConsiderationTabSplitView();
};

} // namespace Vantorel::Cognara::UI
