#pragma once

#include "vantorel/editor/root/CognaraViewMember.h"
#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/core/Object.h"
#include "vantorel/ui/views/BaseView.h"

#include <span>

namespace Vantorel::Cognara::UI {

class CognaraView;

/// The detail pane of a list tab: one editor `TView` of the selected `TViewModel`, hidden while no
/// row is selected. The pane makes and owns the editor and hands it the root view.
template <class TView, class TViewModel>
class DetailSubView : public CognaraViewMember {
public:
    /// Null before the pane is built.
    [[nodiscard]] TView* GetEditorView() const { return editorView_.Get(); }

    /// Shows the editor, then binds it to `viewModel`.
    void ShowInputEditorView(TViewModel* viewModel) {
        if (TView* view = editorView_.Get()) {
            view->Show(true);
            view->UpdateView(viewModel);
        }
    }
    void HideInputEditorView() {
        if (TView* view = editorView_.Get()) {
            view->Show(false);
        }
    }
    /// A list's new selection: its first entry when it is a `TViewModel`, else the editor hides.
    void ShowSelection(std::span<Platform::Object* const> items) {
        auto* selected = items.empty() ? nullptr : dynamic_cast<TViewModel*>(items.front());
        if (selected != nullptr) {
            ShowInputEditorView(selected);
        } else {
            HideInputEditorView();
        }
    }

protected:
    void OnLoadVisualAssetFailed() override {
        CognaraViewMember::OnLoadVisualAssetFailed();
        TView& view = Add(Common::UI::CreateView<TView>());
        view.Show(false);
        editorView_ = &view;
    }
    void OnRootViewChanged(CognaraView* rootView) override {
        CognaraViewMember::OnRootViewChanged(rootView);
        if (TView* view = editorView_.Get()) {
            view->SetRootView(rootView);
        }
    }

private:
    Platform::Handle<TView> editorView_;
};

} // namespace Vantorel::Cognara::UI
