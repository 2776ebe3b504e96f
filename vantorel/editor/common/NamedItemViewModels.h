#pragma once

#include "vantorel/editor/common/EditorGenerics.h"
#include "vantorel/editor/common/ItemProperties.h"
#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/reflection/Value.h"
#include "vantorel/platform/toolkit/DataBinding.h"
#include "vantorel/ui/viewmodels/ViewModelRoles.h"

#include <functional>
#include <string>
#include <string_view>

// The settings that the editor's items share: a name and a category for every item of a named model,
// the two caching flags for the members of the scoring chain (inputs, normalizations,
// considerations, decisions), and the value of the items whose value is edited in their list. Each
// is written once here; an item class gives only the texts of its undo records and the properties of
// its own.
namespace Vantorel::Cognara::UI {

/// What the undo record of each shared setting is called: the text before the new value's ("{0}" of
/// a record name, RecordText). Every item class names its own records, and not always after itself
/// (a decision's name is "DecisionViewModel Name Changed: ", its category "DecisionItemViewModel
/// Category Changed: "), so each gives them whole. The items keep a reference: give one that lives
/// as long as the program.
struct SettingRecordNames {
    std::string_view name;
    std::string_view category;
    std::string_view hasNoTarget = {};          // scoring members only
    std::string_view enableCachePerTarget = {}; // scoring members only
};

namespace Detail {
/// `prefix` followed by `valueText`.
[[nodiscard]] std::string SettingRecordName(std::string_view prefix, std::string_view valueText);
[[nodiscard]] const std::string& EmptyText();
} // namespace Detail

/// An item of a model with a name and a category (a blackboard variable, a target filter, and the
/// scoring members below). Every setter does nothing without a model or for the value the model
/// holds; otherwise it makes one undo record whose action changes the model, then notifies the
/// property of its name. The name is stored in the model only: renames that re-key a container go
/// through the list. Properties are served by name: these, then the item's own (GetOwnProperties).
template <class TItemModel, class TListViewModel>
class NamedItemViewModel : public BaseItemViewModel<TItemModel, TListViewModel>,
                           public virtual Common::UI::INameViewModel,
                           public Platform::Toolkit::INotifyBindablePropertyChanged {
    using Base = BaseItemViewModel<TItemModel, TListViewModel>;

public:
    using typename Base::ModelPtr;
    using typename Base::PropertyChangedEvent;

    /// The model's name; "None" without a model or name.
    [[nodiscard]] const std::string& GetName() const override {
        const ModelPtr& model = this->GetModel();
        return NameOrNone(model ? model->GetName() : Detail::EmptyText());
    }
    void SetName(const std::string& name) override {
        RecordSetting(records_.name, "Name", name, &TItemModel::GetName, &TItemModel::SetName);
    }

    /// Empty without a model.
    [[nodiscard]] const std::string& GetCategory() const {
        const ModelPtr& model = this->GetModel();
        return model ? model->GetCategory() : Detail::EmptyText();
    }
    void SetCategory(const std::string& category) {
        RecordSetting(records_.category, "Category", category, &TItemModel::GetCategory,
                      &TItemModel::SetCategory);
    }

    [[nodiscard]] Platform::Value GetProperty(std::string_view name) const override {
        return ReadItemProperty(*this, name, {NameProperties(), GetFlagProperties(), GetOwnProperties()});
    }
    bool SetProperty(std::string_view name, const Platform::Value& value) override {
        return WriteItemProperty(*this, name, value,
                                 {NameProperties(), GetFlagProperties(), GetOwnProperties()});
    }
    [[nodiscard]] PropertyChangedEvent& PropertyChanged() override {
        return Common::UI::ViewModelBase::PropertyChanged();
    }

protected:
    explicit NamedItemViewModel(const SettingRecordNames& records)
        : records_(records) {}

    [[nodiscard]] const SettingRecordNames& GetRecordNames() const { return records_; }

    /// The setter of a shared setting: nothing without a model or for the value `get` reads from
    /// it; otherwise one undo record, `recordName` followed by the value's text, whose action hands
    /// the value to `set`, then `property` is notified.
    template <class TValue, class TGet, class TSet>
    void RecordSetting(std::string_view recordName, std::string_view property, const TValue& value, TGet get,
                       TSet set) {
        const ModelPtr model = this->GetModel();
        this->RecordChange(
            !model || value == std::invoke(get, *model),
            Detail::SettingRecordName(recordName, RecordText(value)),
            [model, value, set] { std::invoke(set, *model, value); }, property);
    }

    /// The flags of a scoring member, served after "Name" and "Category"; none here.
    [[nodiscard]] virtual ItemPropertyTable GetFlagProperties() const { return {}; }
    /// The properties of the item's own class, served after the shared ones.
    [[nodiscard]] virtual ItemPropertyTable GetOwnProperties() const { return {}; }

private:
    [[nodiscard]] static ItemPropertyTable NameProperties() {
        static constexpr ItemProperty properties[] = {
            ServeProperty<&NamedItemViewModel::GetName, &NamedItemViewModel::SetName>("Name"),
            ServeProperty<&NamedItemViewModel::GetCategory, &NamedItemViewModel::SetCategory>("Category"),
        };
        return properties;
    }

    const SettingRecordNames& records_;
};

/// A member of the scoring chain: besides name and category, the flags HasNoTarget and
/// EnableCachePerTarget, recorded and notified in the same way. The model passes them on to its
/// running object; no setter here rescores or asks for a decision.
template <class TItemModel, class TListViewModel>
class ScoringMemberItemViewModel : public NamedItemViewModel<TItemModel, TListViewModel> {
    using Base = NamedItemViewModel<TItemModel, TListViewModel>;

public:
    using typename Base::ModelPtr;

    /// False without a model.
    [[nodiscard]] bool HasNoTarget() const {
        const ModelPtr& model = this->GetModel();
        return model && model->HasNoTarget();
    }
    void SetHasNoTarget(bool hasNoTarget) {
        this->RecordSetting(this->GetRecordNames().hasNoTarget, "HasNoTarget", hasNoTarget,
                            &TItemModel::HasNoTarget, &TItemModel::SetHasNoTarget);
    }

    /// False without a model.
    [[nodiscard]] bool GetEnableCachePerTarget() const {
        const ModelPtr& model = this->GetModel();
        return model && model->GetEnableCachePerTarget();
    }
    void SetEnableCachePerTarget(bool enable) {
        this->RecordSetting(this->GetRecordNames().enableCachePerTarget, "EnableCachePerTarget", enable,
                            &TItemModel::GetEnableCachePerTarget, &TItemModel::SetEnableCachePerTarget);
    }

protected:
    using Base::Base;

    /// "HasNoTarget" and "EnableCachePerTarget".
    [[nodiscard]] ItemPropertyTable GetFlagProperties() const override {
        using Self = ScoringMemberItemViewModel;
        static constexpr ItemProperty properties[] = {
            ServeProperty<&Self::HasNoTarget, &Self::SetHasNoTarget>("HasNoTarget"),
            ServeProperty<&Self::GetEnableCachePerTarget, &Self::SetEnableCachePerTarget>(
                "EnableCachePerTarget"),
        };
        return properties;
    }
};

/// An item whose value the list's Value column edits (a blackboard variable; an input, whose value
/// is previewed in edit mode). Besides the shared settings of `TNamedItemViewModel` (one of the two
/// classes above) it serves "ValueObject" and "TypeName" by name, and raises ValueChanged after a
/// value was written.
template <class TNamedItemViewModel>
class ValueItemViewModel : public TNamedItemViewModel,
                           public virtual Common::UI::IValueViewModel,
                           public virtual Common::UI::ITypeNameViewModel {
public:
    [[nodiscard]] Platform::Value GetValueObject() const override = 0;
    void SetValueObject(const Platform::Value& value) override = 0;
    [[nodiscard]] std::string GetTypeName() const override = 0;

    /// Raised after a value was written through SetValueObject.
    [[nodiscard]] Platform::Event<>& ValueChanged() { return valueChanged_; }

protected:
    using TNamedItemViewModel::TNamedItemViewModel;

    /// "ValueObject" and "TypeName".
    [[nodiscard]] ItemPropertyTable GetOwnProperties() const override {
        using Self = ValueItemViewModel;
        static constexpr ItemProperty properties[] = {
            ServeProperty<&Self::GetValueObject, &Self::SetValueObject>("ValueObject"),
            ServeProperty<&Self::GetTypeName>("TypeName"),
        };
        return properties;
    }

private:
    Platform::Event<> valueChanged_;
};

} // namespace Vantorel::Cognara::UI
