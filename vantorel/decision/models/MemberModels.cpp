/*
 * Turns stored field values into live runtime objects and keeps the links between them. An action
 * model builds its task on first use, replays its stored fields into it and may hand the ownership
 * away, while its handle keeps pointing to the task. An input normalization model looks its input
 * up by name in the container and passes that input's runtime object to its own runtime
 * normalization, either when the link changes or when the normalization is created.
 */
#include "vantorel/decision/models/MemberModels.h"

#include "vantorel/platform/reflection/TypeRegistry.h"

#include <stdexcept>
#include <typeinfo>

namespace Vantorel::Cognara {

// ---- ActionModel

void ActionModel::BuildTask() {
    // Without a runtime type, or when the created object is no ActionTask, the handle stays unset,
    // so the next GetRuntime or TakeTask tries again.
    const Platform::Type* type = GetRuntimeType();
    if (type == nullptr) {
        return;
    }
    std::unique_ptr<Platform::Object> object = type->CreateOwnedObject();
    auto* task = dynamic_cast<ActionTask*>(object.get());
    if (task == nullptr) {
        return;
    }
    // Released only after the cast has succeeded: until then `object` still frees an instance of
    // the wrong class on return.
    object.release(); // NOLINT(bugprone-unused-return-value): now owned as the task
    owned_.reset(task);
    for (const StoredField& entry : GetFieldValues()) {
        Common::GenericModel::SetValue(entry.GetName(), entry.value, task);
    }
    task_ = task;
}

const std::shared_ptr<ActionTask>& ActionModel::GetRuntime() {
    if (task_.Get() == nullptr) {
        BuildTask();
    }
    ActionTask* task = task_.Get();
    // The aliasing constructor with an empty owner gives a pointer that deletes nothing. It is
    // rebuilt only when the task's address has changed.
    if (view_.get() != task) {
        view_ = std::shared_ptr<ActionTask>(std::shared_ptr<ActionTask>(), task);
    }
    return view_;
}

std::unique_ptr<ActionTask> ActionModel::TakeTask() {
    if (task_.Get() == nullptr) {
        BuildTask();
    }
    // The move leaves `owned_` null while `task_` still points to the task, so a second call
    // builds nothing and returns null.
    return std::move(owned_);
}

void ActionModel::ReturnTask(std::unique_ptr<ActionTask> task) {
    // Only the task that this model tracks is accepted back; any other one is destroyed when the
    // parameter goes out of scope.
    if (task != nullptr && task.get() == task_.Get()) {
        owned_ = std::move(task);
    }
}

void ActionModel::SetValueRuntime(std::string_view fieldName, const Platform::Value& value) {
    // Dropped while uninitialized; a task built later takes its values from the stored fields in
    // BuildTask.
    if (IsInitialized()) {
        Common::GenericModel::SetValue(fieldName, value, task_.Get());
    }
}

Platform::Value ActionModel::GetValueRuntime(std::string_view fieldName) {
    return IsInitialized() ? Common::GenericModel::GetValue(fieldName, task_.Get()) : Platform::Value{};
}

// ---- InputModel

Platform::Value InputModel::GetValueObject() const {
    const auto& runtime = const_cast<InputModel*>(this)->GetRuntime(); // NOLINT: built on demand
    return runtime ? runtime->GetValueObject() : Platform::Value{};
}

const Platform::Type& InputModel::GetValueType() const {
    const auto& runtime = const_cast<InputModel*>(this)->GetRuntime(); // NOLINT: built on demand
    if (!runtime) {
        throw std::logic_error("an input model has no value type before it is bound to an input class");
    }
    return runtime->GetValueType();
}

// ---- InputNormalizationModel

void InputNormalizationModel::SetInputName(const std::string& name) {
    // Stored before the lookup, so GetInput can still resolve a name that the container gets
    // later, as long as no input is linked.
    SetValue("Input", Platform::Value::From(name));
    if (name.empty()) {
        SetInput(nullptr);
        return;
    }
    InputContainerModel* container = inputContainer_.Get();
    if (InputModel* found = container == nullptr ? nullptr : container->GetItemByName(name)) {
        SetInput(found);
    }
}

InputModel* InputNormalizationModel::GetInput() {
    if (input_.Get() == nullptr && !GetInputName().empty()) {
        if (InputContainerModel* container = inputContainer_.Get()) {
            if (InputModel* found = container->GetItemByName(GetInputName())) {
                input_ = found;
                // Found after the normalization was built: it reads that input from now on.
                if (HasRuntime()) {
                    // Reached only with a runtime already built; CreateRuntimeObject calls
                    // GetInput too and passes the input on itself.
                    GetRuntime()->SetInput(found->GetRuntime().get());
                }
            }
        }
    }
    return input_.Get();
}

void InputNormalizationModel::SetInput(InputModel* input) {
    // Linking the same input again is skipped, but null goes through, so unlinking also clears the
    // runtime's input.
    if (input != nullptr && input == input_.Get()) {
        return;
    }
    // Set before GetRuntime, which may create the normalization and then reads this link through
    // GetInput.
    input_ = input;
    if (const auto& runtime = GetRuntime()) {
        runtime->SetInput(input == nullptr ? nullptr : input->GetRuntime().get());
    }
}

const Platform::Type* InputNormalizationModel::GetInputType() {
    const auto& runtime = GetRuntime();
    const Input* input = runtime ? runtime->GetInput() : nullptr;
    // `typeid` on the dereferenced input gives its concrete class rather than Input.
    return input == nullptr ? nullptr
                            : &Platform::TypeRegistry::Instance().GetOrCreate(typeid(*input), nullptr);
}

const Platform::Type* InputNormalizationModel::GetInputValueType() {
    const auto& runtime = GetRuntime();
    return runtime ? &runtime->GetInputValueType() : nullptr;
}

std::shared_ptr<InputNormalization> InputNormalizationModel::CreateRuntimeObject() {
    auto runtime = GenericModelWithId<InputNormalization>::CreateRuntimeObject();
    if (runtime) {
        InputModel* input = GetInput();
        runtime->SetInput(input == nullptr ? nullptr : input->GetRuntime().get());
    }
    return runtime;
}

} // namespace Vantorel::Cognara
