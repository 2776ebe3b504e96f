#pragma once

#include "vantorel/common/models/GenericModel.h"
#include "vantorel/editor/objecteditor/GenericField.h"
#include "vantorel/editor/objecteditor/ObjectEditor.h"
#include "vantorel/editor/root/CognaraView.h"
#include "vantorel/editor/root/CognaraViewMember.h"
#include "vantorel/platform/core/Event.h"

#include <string>

namespace Vantorel::Cognara::UI {

/// The editor of a generic model (an action, input, normalization or target filter): one control per
/// public field of the model's running object, grouped and shown by the fields' attributes. It is
/// built anew whenever it is handed a view model whose model is a generic model, and whenever that
/// model is replaced; any other view model leaves what it shows. A change reaches the running object
/// at once; a commit is stored in the model under one undo record of the view model.
///
/// It does not tell edit mode from runtime mode: its owners disable it where it is read-only.
template <class TViewModel>
class ObjectEditorView : public CognaraViewMemberOf<TViewModel> {
public:
    ObjectEditorView()
        : editor_(*this, [this](const std::string& name, const std::function<void()>& action) {
            if (TViewModel* viewModel = this->GetViewModel()) {
                viewModel->Record(name, action, false);
            }
        }) {}

    /// Raised after a control's new value was written into the running object.
    [[nodiscard]] Platform::Event<GenericField&>& FieldValueChanged() { return editor_.FieldValueChanged(); }

    using CognaraViewMemberOf<TViewModel>::UpdateView;
    /// Builds the controls for `model`.
    void UpdateView(Common::GenericModel& model) { editor_.Build(model, this->GetRootView()); }

    [[nodiscard]] ObjectEditor& GetEditor() { return editor_; }

protected:
    void OnUpdateView(TViewModel* viewModel) override {
        CognaraViewMemberOf<TViewModel>::OnUpdateView(viewModel);
        if (viewModel != nullptr) {
            BuildFor(viewModel->GetModelObject());
        }
    }
    /// An undo or redo replaced the model.
    void OnModelChanged(Common::IModel* newModel) override {
        CognaraViewMemberOf<TViewModel>::OnModelChanged(newModel);
        BuildFor(newModel);
    }

private:
    void BuildFor(Common::IModel* model) {
        if (auto* generic = dynamic_cast<Common::GenericModel*>(model)) {
            UpdateView(*generic);
        }
    }

    ObjectEditor editor_;
};

} // namespace Vantorel::Cognara::UI
