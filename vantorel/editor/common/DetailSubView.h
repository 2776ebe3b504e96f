#pragma once

#include "vantorel/editor/root/CognaraViewMember.h"
#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/core/Object.h"
#include "vantorel/ui/views/BaseView.h"

#include <span>

namespace Vantorel::Cognara::UI {

class CognaraView;

/// The detail pane of a list tab: one editor `TView` of the selected `TViewModel`, hidden while no
/// row is selected. The pane makes and owns the editor and hands it the root view. Each tab names
/// the showing and hiding in its own words, through ShowEditor and HideEditor.
template <class TView, class TViewModel>
class DetailSubView : public CognaraViewMember {
public:
    /// Null before the pane is built.
    [[nodiscard]] TView* GetEditorView() const { return editorView_.Get(); }

    /// A list's new selection: its first entry when it is a `TViewModel`, else the editor hides.
    void ShowSelection(std::span<Platform::Object* const> items) {
        auto* selected = items.empty() ? nullptr : dynamic_cast<TViewModel*>(items.front());
        if (selected != nullptr) {
            ShowEditor(selected);
        } else {
            HideEditor();
        }
    }

protected:
    /// Shows the editor, then binds it to `viewModel`.
    void ShowEditor(TViewModel* viewModel) {
        if (TView* view = editorView_.Get()) {
            view->Show(true);
            view->UpdateView(viewModel);
        }
    }
    void HideEditor() {
        if (TView* view = editorView_.Get()) {
            view->Show(false);
        }
    }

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
