#pragma once

#include "vantorel/common/containers/ItemContainerModel.h"
#include "vantorel/decision/actions/ActionTask.h"
#include "vantorel/decision/models/GenericModel.h"
#include "vantorel/decision/scoring/Input.h"
#include "vantorel/decision/scoring/InputContainer.h"
#include "vantorel/decision/scoring/InputNormalization.h"
#include "vantorel/decision/scoring/InputNormalizationContainer.h"
#include "vantorel/decision/scoring/TargetFilter.h"
#include "vantorel/platform/core/Handle.h"

#include <memory>
#include <string>
#include <string_view>

namespace Vantorel::Cognara {

class InputContainerModel;
class InputNormalizationContainerModel;
class TargetFilterContainerModel;

/// The model of one action of a decision. Its task is built on first use; once a decision's composite
/// has taken it (`TakeTask`), the composite owns it and `GetRuntime()` is a view that does not keep it
/// alive, so it must not be kept past the task's decision.
class ActionModel final : public GenericModelWithId<ActionTask> {
public:
    [[nodiscard]] const std::shared_ptr<ActionTask>& GetRuntime() override;
    /// The task for a composite to own: built when there is none, null when a composite holds it.
    [[nodiscard]] std::unique_ptr<ActionTask> TakeTask();
    /// Takes back the task that a composite gave up, so it outlives the composite.
    void ReturnTask(std::unique_ptr<ActionTask> task);

    void SetValueRuntime(std::string_view fieldName, const Platform::Value& value) override;
    [[nodiscard]] Platform::Value GetValueRuntime(std::string_view fieldName) override;

private:
    void BuildTask();

    std::unique_ptr<ActionTask> owned_; // the task while no composite owns it
    Platform::Handle<ActionTask> task_; // the task, whoever owns it
    std::shared_ptr<ActionTask> view_;  // a non-owning pointer to the task, for the model roles
};

/// The settings that input and input normalization models share, stored as field values. Writes go
/// to the runtime member's fields only: a container's list of no-target items stays as it is.
template <class TContainer, class TRuntime>
class ScoringMemberModel : public GenericModelItem<TContainer, TRuntime> {
public:
    [[nodiscard]] const std::string& GetCategory() const { return Detail::GetStoredText(*this, "Category"); }
    void SetCategory(std::string category) {
        this->SetValue("Category", Platform::Value::From(std::move(category)));
    }
    [[nodiscard]] bool HasNoTarget() const { return Detail::GetStoredBool(*this, "HasNoTarget"); }
    void SetHasNoTarget(bool hasNoTarget) {
        this->SetValue("HasNoTarget", Platform::Value::From(hasNoTarget));
    }
    [[nodiscard]] bool GetEnableCachePerTarget() const {
        return Detail::GetStoredBool(*this, "EnableCachePerTarget");
    }
    void SetEnableCachePerTarget(bool enable) {
        this->SetValue("EnableCachePerTarget", Platform::Value::From(enable));
    }
};

/// The model of an input of an intelligence.
class InputModel final : public ScoringMemberModel<InputContainerModel, Input>,
                         public virtual Common::IContainerItemValue {
public:
    /// The runtime input's value and value type; the input is built on demand. The type of an unbound
    /// model throws std::logic_error.
    [[nodiscard]] Platform::Value GetValueObject() const override;
    [[nodiscard]] const Platform::Type& GetValueType() const override;
};

/// The model of an input normalization; it refers to its input by name ("Input").
class InputNormalizationModel final
    : public ScoringMemberModel<InputNormalizationContainerModel, InputNormalization> {
public:
    [[nodiscard]] InputContainerModel* GetInputContainer() const { return inputContainer_.Get(); }
    /// Set by the document root after reading; the input is looked up in it by name.
    void SetInputContainer(InputContainerModel* container) { inputContainer_ = container; }

    [[nodiscard]] const std::string& GetInputName() const { return Detail::GetStoredText(*this, "Input"); }
    /// Stores the name (also in the runtime normalization). A name the input container holds links
    /// that input; an empty name unlinks; any other name is kept and the linked input stays.
    void SetInputName(const std::string& name);
    /// The linked input model, resolved by name while none is linked; null when none.
    [[nodiscard]] InputModel* GetInput();
    /// Links `input` and gives the runtime normalization its runtime input (none for null).
    void SetInput(InputModel* input);

    /// The class of the input that the runtime normalization reads; null without one.
    [[nodiscard]] const Platform::Type* GetInputType();
    /// The value type that the runtime normalization expects from its input; null while unbound.
    [[nodiscard]] const Platform::Type* GetInputValueType();

protected:
    [[nodiscard]] std::shared_ptr<InputNormalization> CreateRuntimeObject() override;

private:
    Platform::Handle<InputContainerModel> inputContainer_; // not persisted
    Platform::Handle<InputModel> input_;                   // not persisted
};

/// The model of a target filter.
class TargetFilterModel final : public GenericModelItem<TargetFilterContainerModel, TargetFilter> {
public:
    [[nodiscard]] const std::string& GetCategory() const { return Detail::GetStoredText(*this, "Category"); }
    void SetCategory(std::string category) {
        SetValue("Category", Platform::Value::From(std::move(category)));
    }
};

class InputContainerModel final
    : public Common::RuntimeItemContainerModel<InputModel, Input, InputContainer> {
public:
    InputContainerModel() = default;
};

class InputNormalizationContainerModel final
    : public Common::RuntimeItemContainerModel<InputNormalizationModel, InputNormalization,
                                               InputNormalizationContainer> {
public:
    InputNormalizationContainerModel() = default;
};

class TargetFilterContainerModel final
    : public Common::RuntimeItemContainerModel<TargetFilterModel, TargetFilter, TargetFilterContainer> {
public:
    TargetFilterContainerModel() = default;
};

} // namespace Vantorel::Cognara
