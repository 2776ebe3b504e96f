#pragma once

#include "vantorel/common/ui/ViewModelRoles.h"
#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/core/Object.h"
#include "vantorel/platform/reflection/Value.h"
#include "vantorel/platform/toolkit/DataBinding.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Vantorel::Common::UI {

/// What every view model has whatever its model: an identifier, the initialised flag, the change
/// events and the view hash code. Bindings read a view model's properties by name through
/// IPropertySource; this base knows none, subclasses add theirs.
///
/// The base takes neither the toolkit's change-notifier role nor its view-hash role: a subclass that
/// serves as a data source declares the role it needs and answers it with PropertyChanged() or
/// GetViewHashCode() below.
class ViewModelBase : public Platform::Object,
                      public Platform::Toolkit::IPropertySource,
                      public virtual IViewModel {
public:
    using PropertyChangedEvent =
        Platform::Event<Platform::Object&, const Platform::Toolkit::BindablePropertyChangedEventArgs&>;

    ViewModelBase(const ViewModelBase&) = delete;
    ViewModelBase& operator=(const ViewModelBase&) = delete;
    ~ViewModelBase() override;

    /// A random version-4 GUID in its 36-character hyphenated lower-case form, made at construction.
    [[nodiscard]] const std::string& GetId() const final { return id_; }
    [[nodiscard]] Platform::Event<IModel*>& ModelChanged() final { return modelChanged_; }
    /// True between Init and Deinit.
    [[nodiscard]] bool IsInitialized() const { return isInitialized_; }

    /// Counts changes that bindings watching through the view-hash role follow; starts at 0.
    [[nodiscard]] std::int64_t GetViewHashCode() const { return viewHashCode_; }
    /// Adds one to the view hash code, then raises ViewHashCodeChanged.
    void UpdateViewHashCode();
    [[nodiscard]] Platform::Event<>& ViewHashCodeChanged() { return viewHashCodeChanged_; }

    /// Raised by Notify, with this view model as sender and the property's name.
    [[nodiscard]] PropertyChangedEvent& PropertyChanged() { return propertyChanged_; }

    /// Empty: the base has no properties.
    [[nodiscard]] Platform::Value GetProperty(std::string_view name) const override;
    /// False: the base has no properties.
    bool SetProperty(std::string_view name, const Platform::Value& value) override;

protected:
    ViewModelBase();

    void RaiseModelChanged(IModel* newModel) { modelChanged_.Raise(newModel); }
    void SetInitialized(bool initialized) { isInitialized_ = initialized; }
    /// Tells bindings that `property` changed (empty: any may have). Costs one test without subscribers.
    void Notify(std::string_view property = {});

private:
    std::string id_;
    bool isInitialized_ = false;
    std::int64_t viewHashCode_ = 0;
    Platform::Event<IModel*> modelChanged_;
    Platform::Event<> viewHashCodeChanged_;
    PropertyChangedEvent propertyChanged_;
};

} // namespace Vantorel::Common::UI
