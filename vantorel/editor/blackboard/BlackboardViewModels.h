#pragma once

#include "vantorel/common/blackboard/BlackboardModel.h"
#include "vantorel/editor/common/EditorGenerics.h"
#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/reflection/Type.h"
#include "vantorel/platform/reflection/Value.h"
#include "vantorel/platform/toolkit/DataBinding.h"
#include "vantorel/ui/viewmodels/ViewModelRoles.h"

#include <string>
#include <string_view>

namespace Vantorel::Cognara::UI {

class BlackboardViewModel;

/// One variable of the Blackboard tab. Its model is the blackboard's runtime variable itself, so a
/// value set here reaches a running agent at once.
class VariableViewModel final : public BaseItemViewModel<Common::Variable, BlackboardViewModel>,
                                public virtual Common::UI::INameViewModel,
                                public virtual Common::UI::IValueViewModel,
                                public virtual Common::UI::ITypeNameViewModel,
                                public Platform::Toolkit::INotifyBindablePropertyChanged {
public:
    /// The variable's name; "None" without a model or name.
    [[nodiscard]] const std::string& GetName() const override;
    /// Recorded; stores the name in the variable only: the blackboard's key changes through the list.
    void SetName(const std::string& name) override;

    /// Empty without a model.
    [[nodiscard]] const std::string& GetCategory() const;
    void SetCategory(const std::string& category);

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

    /// Raised after every recorded change of the value.
    [[nodiscard]] Platform::Event<>& ValueChanged() { return valueChanged_; }

    [[nodiscard]] Platform::Value GetProperty(std::string_view name) const override;
    bool SetProperty(std::string_view name, const Platform::Value& value) override;
    [[nodiscard]] PropertyChangedEvent& PropertyChanged() override {
        return ViewModelBase::PropertyChanged();
    }

protected:
    /// An undo or redo replaced the variable: its name and value are shown anew.
    void OnModelChanged(const ModelPtr& newModel) override;

private:
    void OnValueChanged();

    mutable Platform::Value shownValue_; // the box last handed out or taken in
    Platform::Event<> valueChanged_;
};

/// The intelligence's blackboard, in the designer's order. Every editor part that names variables
/// follows its additions, removals and renames.
class BlackboardViewModel final
    : public ContainerViewModel<Common::BlackboardModel, Common::Variable, VariableViewModel> {};

} // namespace Vantorel::Cognara::UI
