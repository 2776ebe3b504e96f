/*
 * Puts a title label above a scroll view that holds an object editor, and feeds both from one view
 * model. An update passes the view model on to the nested editor, which builds the controls; a
 * refresh renews the title's text; a change of root view is handed on as well.
 */
#pragma once

#include "vantorel/editor/objecteditor/ObjectEditorView.h"
#include "vantorel/editor/root/CognaraViewMember.h"
#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/toolkit/Containers.h"
#include "vantorel/platform/toolkit/Controls.h"
#include "vantorel/ui/views/BaseView.h"
#include "vantorel/ui/views/ElementFactory.h"

namespace Vantorel::Cognara::UI {

/// An object editor under a title that names the edited item's type, in a scroll view.
/// `TViewModel` also names its type (ITypeNameViewModel).
template <class TViewModel>
class ObjectNameEditorView : public CognaraViewMemberOf<TViewModel> {
public:
    ObjectNameEditorView() {
        nameLabel_ = &this->Add(Common::UI::ElementFactory::CreateTitleLabel());
        auto& scrollView = this->Add(std::make_unique<Platform::Toolkit::ScrollView>());
        editorView_ = &scrollView.GetContent().Add(Common::UI::CreateView<ObjectEditorView<TViewModel>>());
    }

    [[nodiscard]] Platform::Toolkit::Label* GetNameLabel() const { return nameLabel_.Get(); }
    [[nodiscard]] ObjectEditorView<TViewModel>* GetEditorView() const { return editorView_.Get(); }

protected:
    void OnUpdateView(TViewModel* viewModel) override {
        CognaraViewMemberOf<TViewModel>::OnUpdateView(viewModel);
        if (ObjectEditorView<TViewModel>* editor = GetEditorView()) {
            // Picks the overload for view models, not the one for a GenericModel: the editor's
            // undo recorder asks the editor's own view model to record.
            editor->UpdateView(viewModel);
        }
    }
    void OnRefreshView(TViewModel* viewModel) override {
        CognaraViewMemberOf<TViewModel>::OnRefreshView(viewModel);
        if (Platform::Toolkit::Label* label = GetNameLabel()) {
            label->SetText(viewModel->GetTypeName());
        }
    }
    void OnRootViewChanged(CognaraView* rootView) override {
        CognaraViewMemberOf<TViewModel>::OnRootViewChanged(rootView);
        if (ObjectEditorView<TViewModel>* editor = GetEditorView()) {
            // The nested editor builds its controls with its own GetRootView(), so it has to be
            // told of the new root too.
            editor->SetRootView(rootView);
        }
    }

private:
    // Both elements belong to the element tree; the handles only watch them, hence the null checks
    // before use.
    Platform::Handle<Platform::Toolkit::Label> nameLabel_;
    Platform::Handle<ObjectEditorView<TViewModel>> editorView_;
};

} // namespace Vantorel::Cognara::UI
