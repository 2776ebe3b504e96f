/*
 * Offers the palette's document to the views as named properties and turns edits into recorded
 * changes. A setter compares the new value with the current one, records the assignment and then
 * notifies under the property's name, so writing an equal value has no effect and a two-way
 * binding comes to rest. The root view model hands the document's variables to the list view model
 * on init and again when the model changes, and releases them on deinit. Property names are plain
 * strings shared with the bindings, so both sides must change together.
 */
#pragma once

#include "ui/integration/PaletteModel.h"
#include "vantorel/common/blackboard/Variable.h"
#include "vantorel/platform/toolkit/DataBinding.h"
#include "vantorel/ui/lists/BaseItemViewModel.h"
#include "vantorel/ui/lists/ContainerViewModel.h"
#include "vantorel/ui/viewmodels/RootViewModel.h"
#include "vantorel/ui/viewmodels/ViewModelRoles.h"

#include <memory>
#include <string>

namespace Vantorel::Common::Fixtures {

// The item names the list and the root as template arguments, the list names the item and the
// root, and the root holds the list, so two of the three must be declared ahead.
class PaletteViewModel;
class VariableListViewModel;

/// One variable of the palette: its name, its type's name and its value, each a bindable property
/// whose setter records the change, as the editor's own item view models do.
class VariableItemViewModel final
    : public UI::BaseItemViewModel<Variable, VariableListViewModel, PaletteViewModel>,
      public virtual UI::INameViewModel,
      public virtual UI::IValueViewModel,
      public virtual UI::ITypeNameViewModel,
      public Platform::Toolkit::INotifyBindablePropertyChanged {
public:
    // The result is a reference, so the case without a model needs a string that outlives the
    // call.
    [[nodiscard]] const std::string& GetName() const override {
        static const std::string none;
        return GetModel() != nullptr ? GetModel()->GetName() : none;
    }
    void SetName(const std::string& name) override {
        if (GetModel() == nullptr || name == GetName()) {
            return;
        }
        // The action holds its own copy of the name, so it does not depend on the caller's string.
        // Notify comes after Record, so that listeners find the new name.
        Record("VariableItemViewModel Name Changed: " + name, [this, name] { GetModel()->SetName(name); });
        Notify("Name");
    }
    [[nodiscard]] std::string GetTypeName() const override {
        return GetModel() != nullptr ? std::string(GetModel()->GetVariableType().GetName()) : std::string();
    }
    [[nodiscard]] Platform::Value GetValueObject() const override {
        return GetModel() != nullptr ? GetModel()->GetValueObject() : Platform::Value();
    }
    void SetValueObject(const Platform::Value& value) override {
        // Setting 2.5 over 2.5 stops here, with no record and no notification.
        if (GetModel() == nullptr || value.Equals(GetValueObject())) {
            return;
        }
        Record("VariableItemViewModel Value Changed: " + value.ToString(),
               [this, value] { GetModel()->SetValueObject(value); });
        Notify("ValueObject");
    }
    [[nodiscard]] const Platform::Type* GetValueType() const override {
        return GetModel() != nullptr ? &GetModel()->GetValueType() : nullptr;
    }

    // The names here must equal those passed to Notify, or a listener would be told of a property
    // it cannot read.
    [[nodiscard]] Platform::Value GetProperty(std::string_view name) const override {
        if (name == "Name") {
            return Platform::Value::From(GetName());
        }
        if (name == "ValueObject") {
            return GetValueObject();
        }
        return {};
    }
    // True means that the property took the value, even if it was equal and nothing was recorded.
    // A Name that is not a string falls through to false.
    bool SetProperty(std::string_view name, const Platform::Value& value) override {
        if (name == "Name" && value.Is<std::string>()) {
            SetName(value.Get<std::string>());
            return true;
        }
        if (name == "ValueObject") {
            SetValueObject(value);
            return true;
        }
        return false;
    }
    // Bindings get the view model base's own event, so there is one event to subscribe to instead
    // of two.
    [[nodiscard]] PropertyChangedEvent& PropertyChanged() override {
        return ViewModelBase::PropertyChanged();
    }
};

// A class of its own, although empty, because it can be declared ahead by name, which an alias
// cannot.
class VariableListViewModel final
    : public UI::ContainerViewModel<BlackboardModel, Variable, VariableItemViewModel, PaletteViewModel> {};

/// The palette's root: the variables' list, and the document's vectors and curve as properties.
class PaletteViewModel final : public UI::RootViewModel<PaletteModel, PaletteAsset>,
                               public Platform::Toolkit::INotifyBindablePropertyChanged {
public:
    [[nodiscard]] VariableListViewModel& GetVariables() { return variables_; }

    [[nodiscard]] Platform::Value GetProperty(std::string_view name) const override {
        const PaletteModel* model = GetModel().get();
        if (model == nullptr) {
            return {};
        }
        if (name == "Offset") {
            return Platform::Value::From(model->offset);
        }
        if (name == "Cell") {
            return Platform::Value::From(model->cell);
        }
        if (name == "Curve") {
            return Platform::Value::From(model->curve);
        }
        return {};
    }
    // The chosen field fixes the type Store expects: Offset takes a Float2, Cell an Int3 and Curve
    // an InfluenceCurve.
    bool SetProperty(std::string_view name, const Platform::Value& value) override {
        PaletteModel* model = GetModel().get();
        if (model == nullptr) {
            return false;
        }
        if (name == "Offset") {
            return Store(name, value, model->offset);
        }
        if (name == "Cell") {
            return Store(name, value, model->cell);
        }
        if (name == "Curve") {
            return Store(name, value, model->curve);
        }
        return false;
    }
    [[nodiscard]] PropertyChangedEvent& PropertyChanged() override {
        return ViewModelBase::PropertyChanged();
    }

protected:
    void OnInit(const std::shared_ptr<PaletteModel>& model) override {
        // The root is set before Init, so it is already in place when the list starts to work with
        // its items.
        variables_.SetRootViewModel(this);
        variables_.Init(model->variables);
    }
    void OnDeinit() override { variables_.Deinit(); }
    void OnModelChanged(const std::shared_ptr<PaletteModel>& model) override {
        // Without this the list would go on showing and editing the previous document's variables.
        variables_.SetModel(model != nullptr ? model->variables : nullptr);
    }

private:
    // Returns false when the value holds another type, and true when it fits, changed or not. With
    // the field at {0, 0}, storing {2.5, 0} records one change; storing it again records none.
    template <class T>
    bool Store(std::string_view name, const Platform::Value& value, T& field) {
        const T* typed = value.TryGet<T>();
        if (typed == nullptr) {
            return false;
        }
        if (!(*typed == field)) {
            // The typed pointer leads into the passed value, so the action keeps a copy. The field
            // itself is captured by reference and must be alive whenever the action runs.
            const T stored = *typed;
            Record("PaletteViewModel " + std::string(name) + " Changed: " + value.ToString(),
                   [&field, stored] { field = stored; });
            Notify(name);
        }
        return true;
    }

    VariableListViewModel variables_;
};

} // namespace Vantorel::Common::Fixtures
