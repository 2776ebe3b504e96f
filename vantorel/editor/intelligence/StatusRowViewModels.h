#pragma once

#include "vantorel/decision/tasks/TaskStatus.h"
#include "vantorel/editor/common/EditorGenerics.h"
#include "vantorel/editor/common/ItemProperties.h"
#include "vantorel/editor/common/NamedItemViewModels.h"
#include "vantorel/editor/status/StatusRoles.h"
#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/reflection/Value.h"
#include "vantorel/platform/toolkit/DataBinding.h"
#include "vantorel/ui/viewmodels/ViewModelRoles.h"

#include <string>
#include <string_view>

// What the Intelligence tab's rows (a decision maker, its decisions, their actions and
// considerations) have in common: a live status whose changes they raise, property changes that
// bindings follow, and properties served by name from a table. Each row says what its status is and
// when it changes; the shared part is written once here.
namespace Vantorel::Cognara::UI {

/// A row with a live status. Properties are served by name: the shared ones, then the row's own
/// (GetOwnProperties). A property no table serves reads empty and is not written.
template <class TItemModel, class TListViewModel>
class StatusRowViewModel : public BaseItemViewModel<TItemModel, TListViewModel>,
                           public IStatusViewModel,
                           public Platform::Toolkit::INotifyBindablePropertyChanged {
    using Base = BaseItemViewModel<TItemModel, TListViewModel>;

public:
    using typename Base::ModelPtr;
    using typename Base::PropertyChangedEvent;

    /// Raised with what GetCurrentStatus() tells, when the row says it changed.
    [[nodiscard]] Platform::Event<Status>& StatusChanged() override { return statusChanged_; }

    [[nodiscard]] Platform::Value GetProperty(std::string_view name) const override {
        return ReadItemProperty(*this, name, {GetSharedProperties(), GetOwnProperties()});
    }
    bool SetProperty(std::string_view name, const Platform::Value& value) override {
        return WriteItemProperty(*this, name, value, {GetSharedProperties(), GetOwnProperties()});
    }
    [[nodiscard]] PropertyChangedEvent& PropertyChanged() override {
        return Common::UI::ViewModelBase::PropertyChanged();
    }

protected:
    StatusRowViewModel() = default;

    void RaiseStatusChanged(Status status) { statusChanged_.Raise(status); }

    /// Notifies every property that `source` (the other tab's item this row mirrors) notifies, until
    /// the subscription ends.
    template <class TSource>
    [[nodiscard]] Platform::Subscription ForwardPropertyChanges(TSource& source) {
        return source.PropertyChanged().Subscribe(
            [this](Platform::Object&, const Platform::Toolkit::BindablePropertyChangedEventArgs& args) {
                this->Notify(args.propertyName);
            });
    }

    /// The properties of every row of a kind, served first; none here.
    [[nodiscard]] virtual ItemPropertyTable GetSharedProperties() const { return {}; }
    /// The properties of the row's own class, served after the shared ones.
    [[nodiscard]] virtual ItemPropertyTable GetOwnProperties() const { return {}; }

private:
    Platform::Event<Status> statusChanged_;
};

/// A row with a name besides its status, served as "Name". What a rename does is the row's own.
template <class TItemModel, class TListViewModel>
class NamedStatusRowViewModel : public StatusRowViewModel<TItemModel, TListViewModel>,
                                public virtual Common::UI::INameViewModel {
    using Base = StatusRowViewModel<TItemModel, TListViewModel>;

public:
    using typename Base::ModelPtr;

    /// The model's name; "None" without a model or name.
    [[nodiscard]] const std::string& GetName() const override {
        const ModelPtr& model = this->GetModel();
        return NameOrNone(model ? model->GetName() : Detail::EmptyText());
    }
    void SetName(const std::string& name) override = 0;

protected:
    NamedStatusRowViewModel() = default;

    /// "Name".
    [[nodiscard]] ItemPropertyTable GetSharedProperties() const override {
        using Self = NamedStatusRowViewModel;
        static constexpr ItemProperty properties[] = {
            ServeProperty<&Self::GetName, &Self::SetName>("Name"),
        };
        return properties;
    }
};

} // namespace Vantorel::Cognara::UI
