#pragma once

#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/toolkit/Controls.h"
#include "vantorel/ui/creators/NameValidator.h"
#include "vantorel/ui/lists/ListViewModelRoles.h"

#include <concepts>
#include <string>
#include <string_view>

namespace Vantorel::Common::UI {

/// The name field that the name creators share: the text is checked as the user types, and the
/// create button is enabled exactly for a free name in edit mode. It re-validates when the bound
/// list gains or loses an item, since a name then becomes taken or free.
/// `TCreatorBase` is the creator it adds the field to, with or without a type popup.
template <class TCreatorBase>
requires std::derived_from<typename TCreatorBase::ListViewModel, INameListViewModel>
class NameFieldCreator : public TCreatorBase {
    using Base = TCreatorBase;
    using TListViewModel = typename TCreatorBase::ListViewModel;
    using TItemViewModel = typename TCreatorBase::ItemViewModel;

public:
    static constexpr std::string_view NameFieldName = "NameField";

    /// Null when the template lacks it.
    [[nodiscard]] Platform::Toolkit::TextField* GetNameField() const { return nameField_.Get(); }
    /// The name field's text; empty without the field.
    [[nodiscard]] std::string GetNameText() const {
        const Platform::Toolkit::TextField* field = nameField_.Get();
        return field != nullptr ? field->GetValue() : std::string();
    }

protected:
    using Base::Base;

    /// Finds the name field and checks each change of it.
    void FindNameField() {
        Platform::Toolkit::TextField* field =
            this->template Query<Platform::Toolkit::TextField>(NameFieldName);
        nameField_ = field;
        if (field != nullptr) {
            nameChanged_ = field->ValueChanged().Subscribe(
                [this](const Platform::Toolkit::ChangeEvent<std::string>& change) {
                    HandleNameChanged(change);
                });
        }
    }

    void ValidateCreateButtonByName(const std::string& name) {
        this->SetCreateButtonEnabled(
            NameCreatorRules::CanCreate(this->IsRuntime(), name, this->GetViewModel()));
    }

    void OnRegisterViewModelEvents(TListViewModel* viewModel) override {
        Base::OnRegisterViewModelEvents(viewModel);
        itemAdded_ =
            viewModel->ItemAdded().Subscribe([this](TItemViewModel* item) { HandleItemAdded(item); });
        itemRemoved_ =
            viewModel->ItemRemoved().Subscribe([this](TItemViewModel* item) { HandleItemRemoved(item); });
    }
    void OnUnregisterViewModelEvents(TListViewModel* viewModel) override {
        itemAdded_.Reset();
        itemRemoved_.Reset();
        Base::OnUnregisterViewModelEvents(viewModel);
    }

    virtual void HandleItemAdded(TItemViewModel* /*item*/) { ValidateCreateButtonByName(GetNameText()); }
    virtual void HandleItemRemoved(TItemViewModel* /*item*/) { ValidateCreateButtonByName(GetNameText()); }

private:
    void HandleNameChanged(const Platform::Toolkit::ChangeEvent<std::string>& change) {
        if (Platform::Toolkit::TextField* field = nameField_.Get()) {
            ValidateCreateButtonByName(NameCreatorRules::TakeBackInvalidName(*field, change));
        }
    }

    Platform::Handle<Platform::Toolkit::TextField> nameField_;
    Platform::Subscription nameChanged_;
    Platform::Subscription itemAdded_;
    Platform::Subscription itemRemoved_;
};

} // namespace Vantorel::Common::UI
