#pragma once

#include "vantorel/decision/models/MemberModels.h"
#include "vantorel/editor/common/EditorGenerics.h"
#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/toolkit/DataBinding.h"
#include "vantorel/ui/viewmodels/ViewModelRoles.h"

#include <string>
#include <string_view>

namespace Vantorel::Cognara::UI {

class TargetFilterListViewModel;

/// One target filter of the Target Filter tab. Decisions find it by name. It follows the blackboard:
/// a variable removed or renamed there is cleared or renamed in the filter's parameters.
class TargetFilterItemViewModel final
    : public BaseItemViewModel<TargetFilterModel, TargetFilterListViewModel>,
      public virtual Common::UI::INameViewModel,
      public Common::UI::ITypeNameViewModel,
      public Platform::Toolkit::INotifyBindablePropertyChanged {
public:
    /// The model's name; "None" without a model or name.
    [[nodiscard]] const std::string& GetName() const override;
    void SetName(const std::string& name) override;

    /// The model's category; empty without a model.
    [[nodiscard]] const std::string& GetCategory() const;
    void SetCategory(const std::string& category);

    /// The short name of the filter's class; "None" without a model or class.
    [[nodiscard]] std::string GetTypeName() const override;

    [[nodiscard]] Platform::Value GetProperty(std::string_view name) const override;
    bool SetProperty(std::string_view name, const Platform::Value& value) override;
    [[nodiscard]] PropertyChangedEvent& PropertyChanged() override {
        return ViewModelBase::PropertyChanged();
    }

protected:
    /// An undo or a reload replaced the model: only the name is shown afresh.
    void OnModelChanged(const ModelPtr& newModel) override;
    void OnUnregisterRootViewModelEvents(CognaraViewModel* root) override;
    void OnRegisterRootViewModelEvents(CognaraViewModel* root) override;

private:
    Platform::Subscription variableRemoved_;
    Platform::Subscription variableRenamed_;
};

/// The intelligence's target filters, in the designer's order. New filters are bound to the
/// intelligence's blackboard and get an identifier of their own.
class TargetFilterListViewModel final
    : public ContainerViewModel<TargetFilterContainerModel, TargetFilterModel, TargetFilterItemViewModel> {
protected:
    [[nodiscard]] ItemModelPtr CreateModel(const Platform::Type* runtimeType) override;
};

} // namespace Vantorel::Cognara::UI
