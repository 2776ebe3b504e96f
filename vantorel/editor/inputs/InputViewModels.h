#pragma once

#include "vantorel/decision/models/MemberModels.h"
#include "vantorel/editor/blackboard/BlackboardViewModels.h"
#include "vantorel/editor/common/NamedItemViewModels.h"
#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/reflection/Type.h"
#include "vantorel/platform/reflection/Value.h"
#include "vantorel/platform/toolkit/DataBinding.h"
#include "vantorel/ui/viewmodels/ViewModelRoles.h"

#include <string>
#include <string_view>

namespace Vantorel::Cognara::UI {

class InputListViewModel;

/// One input of the Input tab. Its name, category and flags are recorded changes of the model; its
/// value is the running input's own, written without a record: in edit mode it is what the input
/// hands to every normalization, so typing it previews the decision. The normalizations linked to it
/// evaluate again at every ValueChanged.
class InputItemViewModel final
    : public ValueItemViewModel<ScoringMemberItemViewModel<InputModel, InputListViewModel>> {
public:
    InputItemViewModel();

    /// The running input's value; empty without a model.
    [[nodiscard]] Platform::Value GetValueObject() const override;
    /// Writes the running input's value (one of another type is ignored by the input), keeps it for
    /// a model that replaces this one during an undo or redo, notifies "ValueObject" and raises
    /// ValueChanged. Nothing without a model. No record: the value is not part of the document.
    void SetValueObject(const Platform::Value& value) override;
    /// The type of the input's value; null without a model or while it is bound to no input class.
    [[nodiscard]] const Platform::Type* GetValueType() const override;
    /// The short name of the input's class; "None" without a model or class.
    [[nodiscard]] std::string GetTypeName() const override;

protected:
    /// "Name", "HasNoTarget" and "EnableCachePerTarget" are notified; during an undo or redo the
    /// value last written here goes into the new running input.
    void OnModelChanged(const ModelPtr& newModel) override;
    /// A fresh sample of the running input is shown: "ValueObject" is notified.
    void OnRegisterModelEvents(const ModelPtr& model) override;
    void OnUnregisterModelEvents(const ModelPtr& model) override;
    /// A blackboard variable removed or renamed is followed by the references of the parameters.
    void OnRegisterRootViewModelEvents(CognaraViewModel* root) override;
    void OnUnregisterRootViewModelEvents(CognaraViewModel* root) override;

private:
    Platform::Value valueObject_; // the last value written through SetValueObject
    Platform::Subscription runtimeValueChanged_;
    VariableFollower variables_;
};

/// The intelligence's inputs, in the designer's order. New inputs are bound to the intelligence's
/// blackboard.
class InputListViewModel final
    : public ContainerViewModel<InputContainerModel, InputModel, InputItemViewModel> {
protected:
    [[nodiscard]] ItemModelPtr CreateModel(const Platform::Type* runtimeType) override;
};

} // namespace Vantorel::Cognara::UI
