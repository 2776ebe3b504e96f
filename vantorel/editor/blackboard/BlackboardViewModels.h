#pragma once

#include "vantorel/common/blackboard/BlackboardModel.h"
#include "vantorel/editor/common/NamedItemViewModels.h"
#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/reflection/Type.h"
#include "vantorel/platform/reflection/Value.h"
#include "vantorel/platform/toolkit/DataBinding.h"
#include "vantorel/ui/viewmodels/ViewModelRoles.h"

#include <functional>
#include <string>
#include <string_view>

namespace Vantorel::Cognara::UI {

class BlackboardViewModel;

/// One variable of the Blackboard tab. Its model is the blackboard's runtime variable itself, so a
/// value set here reaches a running agent at once. ValueChanged follows every recorded change of the
/// value.
class VariableViewModel final
    : public ValueItemViewModel<NamedItemViewModel<Common::Variable, BlackboardViewModel>> {
public:
    VariableViewModel();

    /// The variable's value, boxed. The same box is handed out while the value stays what it was, so
    /// that writing back the box read is no change; empty without a model.
    [[nodiscard]] Platform::Value GetValueObject() const override;
    /// Nothing for the very box the variable's value is held in (see GetValueObject); any other box,
    /// an equal value included, is recorded, then "ValueObject" is notified, ValueChanged raised and
    /// the intelligence decides once in edit mode.
    void SetValueObject(const Platform::Value& value) override;
    /// The variable's value type; null without a model.
    [[nodiscard]] const Platform::Type* GetValueType() const override;
    /// The variable's own class ("FloatVariable"); "None" without a model.
    [[nodiscard]] std::string GetTypeName() const override;

protected:
    /// An undo or redo replaced the variable: its name and value are shown anew.
    void OnModelChanged(const ModelPtr& newModel) override;

private:
    void OnValueChanged();

    mutable Platform::Value shownValue_; // the box last handed out or taken in
};

/// The intelligence's blackboard, in the designer's order. Every editor part that names variables
/// follows its additions, removals and renames.
class BlackboardViewModel final
    : public ContainerViewModel<Common::BlackboardModel, Common::Variable, VariableViewModel> {};

/// Keeps the variable references of an item's parameters in step with the blackboard: after a
/// variable took a new name `follow(oldName, newName)` runs, and after one left the blackboard
/// `follow(itsName, "")`. Ends with Stop, or with the follower.
class VariableFollower {
public:
    using Follow = std::function<void(const std::string& oldName, const std::string& newName)>;

    void Start(BlackboardViewModel& blackboard, Follow follow);
    /// Start for an item whose model renames its parameters' references itself, without a record:
    /// the variable's own change is the undo step.
    template <class TItemViewModel>
    void StartForModelOf(BlackboardViewModel& blackboard, const TItemViewModel& item) {
        Start(blackboard, [&item](const std::string& oldName, const std::string& newName) {
            if (const auto& model = item.GetModel()) {
                model->SetVariableReference(oldName, newName);
            }
        });
    }
    void Stop();

private:
    Platform::Subscription removed_;
    Platform::Subscription renamed_;
};

} // namespace Vantorel::Cognara::UI
