#pragma once

#include "vantorel/decision/decisions/Cognara.h"
#include "vantorel/decision/models/CognaraAsset.h"
#include "vantorel/decision/models/CognaraModel.h"
#include "vantorel/platform/toolkit/DataBinding.h"
#include "vantorel/ui/viewmodels/RootViewModel.h"
#include "vantorel/ui/viewmodels/RootViewModelMember.h"
#include "vantorel/ui/viewmodels/ViewModelRoles.h"

#include <memory>
#include <string>
#include <string_view>

namespace Vantorel::Cognara::UI {

class CognaraViewModel;
class BlackboardViewModel;
class InputListViewModel;
class InputNormalizationListViewModel;
class ConsiderationListViewModel;
class TargetFilterListViewModel;
class DecisionListViewModel;
class DecisionMakerListViewModel;

/// A view model that belongs to the editor's root but is no list item.
template <class TModel>
class CognaraViewModelMember : public Common::UI::RootViewModelMember<TModel, CognaraViewModel> {
protected:
    CognaraViewModelMember() = default;
};

/// The running intelligence's last pass record, copied when it arrives. Bindings follow it through
/// its view hash code.
class CognaraContextViewModel final : public CognaraViewModelMember<CognaraModel>,
                                      public Platform::Toolkit::IDataSourceViewHashProvider {
public:
    [[nodiscard]] CognaraContext GetContext() const { return context_; }
    [[nodiscard]] Platform::Event<const CognaraContext&>& ContextChanged() { return contextChanged_; }

    [[nodiscard]] std::int64_t GetViewHashCode() const override { return ViewModelBase::GetViewHashCode(); }

protected:
    void OnRegisterModelEvents(const ModelPtr& model) override;
    void OnUnregisterModelEvents(const ModelPtr& model) override;
    /// The empty record until the next pass; Init does not come here, so a first model keeps its copy.
    void OnModelChanged(const ModelPtr& newModel) override;

private:
    void OnContextChanged(const CognaraContext& context);

    CognaraContext context_;
    Platform::Event<const CognaraContext&> contextChanged_;
    Platform::Subscription runtimeContextChanged_;
};

/// The editor's root: the model of one intelligence asset, the view models of its parts, and the two
/// intelligence settings. Its IsRuntime (the asset is an agent's running copy) selects runtime mode
/// over edit mode everywhere in the editor. The host game owns it; a new one serves every opening.
class CognaraViewModel final : public Common::UI::RootViewModel<CognaraModel, CognaraAsset>,
                               public virtual Common::UI::INameViewModel,
                               public Platform::Toolkit::INotifyBindablePropertyChanged {
public:
    CognaraViewModel();
    ~CognaraViewModel() override;

    [[nodiscard]] CognaraContextViewModel& GetContextViewModel() const { return *contextViewModel_; }
    [[nodiscard]] BlackboardViewModel& GetBlackboardViewModel() const { return *blackboardViewModel_; }
    [[nodiscard]] DecisionMakerListViewModel& GetDecisionMakerListViewModel() const {
        return *decisionMakerListViewModel_;
    }
    [[nodiscard]] DecisionListViewModel& GetDecisionListViewModel() const { return *decisionListViewModel_; }
    [[nodiscard]] TargetFilterListViewModel& GetTargetFilterListViewModel() const {
        return *targetFilterListViewModel_;
    }
    [[nodiscard]] ConsiderationListViewModel& GetConsiderationListViewModel() const {
        return *considerationListViewModel_;
    }
    [[nodiscard]] InputListViewModel& GetInputListViewModel() const { return *inputListViewModel_; }
    [[nodiscard]] InputNormalizationListViewModel& GetInputNormalizationListViewModel() const {
        return *inputNormalizationListViewModel_;
    }

    /// "None" for every intelligence: nothing in the editor sets it.
    [[nodiscard]] const std::string& GetName() const override { return name_; }
    void SetName(const std::string& name) override;

    /// False without a model.
    [[nodiscard]] bool GetEnableCompensationFactor() const;
    /// Recorded and followed by a pass (edit mode) only when the value changes.
    void SetEnableCompensationFactor(bool enable);
    /// 0 without a model.
    [[nodiscard]] float GetMomentumBonus() const;
    /// Recorded and followed by a pass (edit mode) at every call, also for the same value.
    void SetMomentumBonus(float bonus);

    /// In edit mode, one decision pass of the intelligence over no targets; it ends by raising the
    /// intelligence's ContextChanged. Nothing in runtime mode or without a model.
    void MakeDecision();

    [[nodiscard]] Platform::Value GetProperty(std::string_view name) const override;
    bool SetProperty(std::string_view name, const Platform::Value& value) override;
    [[nodiscard]] PropertyChangedEvent& PropertyChanged() override {
        return ViewModelBase::PropertyChanged();
    }

protected:
    /// Gives every member its root, then its part of the model, in the order in which later lists
    /// look up earlier ones by name: context, blackboard, inputs, normalizations, considerations,
    /// target filters, decisions, decision makers.
    void OnInit(const ModelPtr& model) override;
    void OnDeinit() override;
    /// Every member follows; for a model that is not none, "Name", "EnableCompensationFactor" and
    /// "MomentumBonus" are notified and the intelligence decides once.
    void OnModelChanged(const ModelPtr& newModel) override;

private:
    std::unique_ptr<CognaraContextViewModel> contextViewModel_;
    std::unique_ptr<BlackboardViewModel> blackboardViewModel_;
    std::unique_ptr<DecisionMakerListViewModel> decisionMakerListViewModel_;
    std::unique_ptr<DecisionListViewModel> decisionListViewModel_;
    std::unique_ptr<TargetFilterListViewModel> targetFilterListViewModel_;
    std::unique_ptr<ConsiderationListViewModel> considerationListViewModel_;
    std::unique_ptr<InputListViewModel> inputListViewModel_;
    std::unique_ptr<InputNormalizationListViewModel> inputNormalizationListViewModel_;
    std::string name_ = "None";
};

} // namespace Vantorel::Cognara::UI
