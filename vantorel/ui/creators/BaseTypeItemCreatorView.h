#pragma once

#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/reflection/Type.h"
#include "vantorel/platform/toolkit/ChoiceFields.h"
#include "vantorel/ui/creators/BaseItemCreatorView.h"
#include "vantorel/ui/creators/TypeChoices.h"
#include "vantorel/ui/views/LoomworkResourcePaths.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

namespace Vantorel::Common::UI {

/// A creator whose type popup offers the concrete types derived from BaseType (a subclass supplies
/// it; without one the popup offers nothing and shows "None"). The choices are refreshed at every
/// binding: types registered since (a game's own) are appended, none is listed twice, and all are
/// sorted with CompareChoices.
template <class TListViewModel, class TItemViewModel, class TRootView>
class BaseTypeItemCreatorView : public BaseItemCreatorView<TListViewModel, TItemViewModel, TRootView> {
    using Base = BaseItemCreatorView<TListViewModel, TItemViewModel, TRootView>;

public:
    using TypeField = Platform::Toolkit::PopupField<const Platform::Type*>;

    static constexpr std::string_view TypeFieldContainerName = "TypeFieldContainer";

    [[nodiscard]] virtual std::string GetTypeFieldLabel() const { return typeFieldLabel_; }
    /// The base class of the creatable types; subclasses set the field in their constructor, before
    /// the template loads, or override the getter.
    [[nodiscard]] virtual const Platform::Type* GetBaseType() const { return baseType_; }
    /// Types never offered; null for none.
    [[nodiscard]] virtual const TypeSet* GetExcludedTypes() const { return nullptr; }
    /// "None" for none, else the type's short name.
    [[nodiscard]] virtual std::string FormatListItem(const Platform::Type* itemType) const {
        return ShortName(itemType);
    }
    [[nodiscard]] virtual std::string FormatSelectedItem(const Platform::Type* itemType) const {
        return ShortName(itemType);
    }
    /// Negative, zero or positive as the first choice sorts before, with or after the second: the
    /// ordinal order of the short names.
    [[nodiscard]] virtual int CompareChoices(const Platform::Type* choice1,
                                             const Platform::Type* choice2) const {
        return ShortName(choice1).compare(ShortName(choice2));
    }

protected:
    explicit BaseTypeItemCreatorView(
        std::string visualAssetPath = std::string(LoomworkResourcePaths::TypeItemCreatorView))
        : Base(std::move(visualAssetPath)) {}

    /// Null before the template loaded.
    [[nodiscard]] TypeField* GetTypeField() const { return typeField_.Get(); }

    virtual void OnTypeFieldValueChanged(const Platform::Type* /*newType*/) {}

    /// The type popup goes into "TypeFieldContainer" (into the view itself when the template lacks it).
    void OnLoadVisualAssetSuccess() override {
        Base::OnLoadVisualAssetSuccess();
        Platform::Toolkit::Element* container = this->Query(TypeFieldContainerName);
        auto field = std::make_unique<TypeField>(GetTypeFieldLabel());
        // The formatters live in the field, a child of this view.
        field->SetFormatListItem([this](const Platform::Type* type) { return FormatListItem(type); });
        field->SetFormatSelectedValue(
            [this](const Platform::Type* type) { return FormatSelectedItem(type); });
        typeChanged_ = field->ValueChanged().Subscribe(
            [this](const Platform::Toolkit::ChangeEvent<const Platform::Type*>& change) {
                OnTypeFieldValueChanged(change.newValue);
            });
        typeField_ = container != nullptr ? &container->Add(std::move(field)) : &this->Add(std::move(field));
    }

    void OnRefreshView(TListViewModel* viewModel) override {
        Base::OnRefreshView(viewModel);
        UpdateTypeFieldChoices(GetBaseType(), GetExcludedTypes());
    }

    /// An item of the chosen type; nothing while no type is chosen.
    void CreateNewItem() override { CreateItemOfChosenType({}); }

    void CreateItemOfChosenType(const ItemInfo& itemInfo) {
        const TypeField* field = typeField_.Get();
        TListViewModel* viewModel = this->GetViewModel();
        if (field != nullptr && field->GetValue() != nullptr && viewModel != nullptr) {
            viewModel->CreateItem(field->GetValue(), itemInfo);
        }
    }

    void UpdateTypeFieldChoices(const Platform::Type* baseType, const TypeSet* excludedTypes) {
        TypeField* field = typeField_.Get();
        if (baseType == nullptr || field == nullptr) {
            return;
        }
        std::vector<const Platform::Type*>& choices = field->GetChoices();
        TypeChoices::AppendCandidates(choices, *baseType, excludedTypes);
        std::stable_sort(choices.begin(), choices.end(),
                         [this](const Platform::Type* first, const Platform::Type* second) {
                             return CompareChoices(first, second) < 0;
                         });
    }

    std::string typeFieldLabel_ = "Type";
    const Platform::Type* baseType_ = nullptr;

private:
    [[nodiscard]] static std::string ShortName(const Platform::Type* type) {
        return type != nullptr ? std::string(type->GetName()) : std::string("None");
    }

    Platform::Handle<TypeField> typeField_;
    Platform::Subscription typeChanged_;
};

/// A type creator whose button is enabled once a type is chosen, in edit mode.
template <class TListViewModel, class TItemViewModel, class TRootView>
class BasicTypeItemCreatorView : public BaseTypeItemCreatorView<TListViewModel, TItemViewModel, TRootView> {
public:
    BasicTypeItemCreatorView()
        : BaseTypeItemCreatorView<TListViewModel, TItemViewModel, TRootView>(
              std::string(LoomworkResourcePaths::TypeItemCreatorView)) {}

protected:
    void OnTypeFieldValueChanged(const Platform::Type* newType) override {
        this->SetCreateButtonEnabled(!this->IsRuntime() && newType != nullptr &&
                                     this->GetViewModel() != nullptr);
    }
};

} // namespace Vantorel::Common::UI
