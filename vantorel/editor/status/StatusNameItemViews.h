#pragma once

#include "vantorel/editor/common/EditorGenerics.h"
#include "vantorel/editor/status/CellProperty.h"
#include "vantorel/editor/status/StatusClasses.h"
#include "vantorel/editor/status/StatusRoles.h"
#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/toolkit/Controls.h"
#include "vantorel/ui/viewmodels/ViewModelRoles.h"
#include "vantorel/ui/views/ElementExtension.h"

#include <concepts>
#include <string_view>

namespace Vantorel::Cognara::UI {

/// A name cell whose row is coloured by the status of the item's task (see StatusClasses). The
/// status belongs to the cell: a cell bound to another item switches the row's classes to that
/// item's status at once, and an unbound cell leaves the last classes until it is bound again.
template <class TItemViewModel>
requires std::derived_from<TItemViewModel, IStatusViewModel>
class StatusBaseNameItemView : public BaseNameItemView<TItemViewModel> {
public:
    static constexpr std::string_view RunningClassName = StatusClasses::RunningClassName;
    static constexpr std::string_view SuccessClassName = StatusClasses::SuccessClassName;
    static constexpr std::string_view FailureClassName = StatusClasses::FailureClassName;
    static constexpr std::string_view AbortedClassName = StatusClasses::AbortedClassName;

    /// `enableStatus` false: the cell never reads nor follows a status.
    StatusBaseNameItemView(bool enableStatus, bool enableRename, bool enableRemove)
        : BaseNameItemView<TItemViewModel>(enableRename, enableRemove)
        , statusClasses_(
              *this, [this] { return this->GetItemContainerView(); }, enableStatus) {}

    [[nodiscard]] Status GetCurrentStatus() const { return statusClasses_.GetCurrentStatus(); }
    void SetCurrentStatus(Status status) { statusClasses_.SetCurrentStatus(status); }
    void UpdateStatus(Status newStatus, bool immediate) { statusClasses_.UpdateStatus(newStatus, immediate); }
    /// The finer operations on the row's status classes.
    [[nodiscard]] StatusClasses& GetStatusClasses() { return statusClasses_; }

protected:
    void OnRegisterViewModelEvents(TItemViewModel* viewModel) override {
        BaseNameItemView<TItemViewModel>::OnRegisterViewModelEvents(viewModel);
        if (statusClasses_.IsEnabled()) {
            UpdateStatus(viewModel->GetCurrentStatus(), true);
            statusChanged_ =
                viewModel->StatusChanged().Subscribe([this](Status status) { OnStatusChanged(status); });
        }
    }
    void OnUnregisterViewModelEvents(TItemViewModel* viewModel) override {
        BaseNameItemView<TItemViewModel>::OnUnregisterViewModelEvents(viewModel);
        statusChanged_.Reset();
    }

    void OnStatusChanged(Status newStatus) { SetCurrentStatus(newStatus); }

private:
    StatusClasses statusClasses_;
    Platform::Subscription statusChanged_;
};

/// A status cell whose label follows the item's "Name".
template <class TItemViewModel>
class StatusBasicNameItemView : public StatusBaseNameItemView<TItemViewModel> {
public:
    StatusBasicNameItemView(bool enableStatus, bool enableRename, bool enableRemove)
        : StatusBaseNameItemView<TItemViewModel>(enableStatus, enableRename, enableRemove) {}

protected:
    void OnRefreshView(TItemViewModel* viewModel) override {
        StatusBaseNameItemView<TItemViewModel>::OnRefreshView(viewModel);
        if (Platform::Toolkit::Label* label = this->GetNameLabel()) {
            Common::UI::Extensions::ElementExtension::SetDataBinding(
                *label, "text", "Name", Platform::Toolkit::BindingMode::ToTarget);
        }
    }
    void OnResetView() override {
        StatusBaseNameItemView<TItemViewModel>::OnResetView();
        if (Platform::Toolkit::Label* label = this->GetNameLabel()) {
            label->ClearBindings();
        }
    }
};

/// A status cell that shows the name of the item's type, written once per binding. It never renames.
template <class TItemViewModel>
requires std::derived_from<TItemViewModel, Common::UI::ITypeNameViewModel>
class StatusTypeNameItemView : public StatusBaseNameItemView<TItemViewModel> {
public:
    StatusTypeNameItemView(bool enableStatus, bool enableRemove)
        : StatusBaseNameItemView<TItemViewModel>(enableStatus, false, enableRemove) {}

protected:
    void OnRefreshView(TItemViewModel* viewModel) override {
        StatusBaseNameItemView<TItemViewModel>::OnRefreshView(viewModel);
        if (Platform::Toolkit::Label* label = this->GetNameLabel()) {
            label->SetText(viewModel->GetTypeName());
        }
    }
};

/// A status name cell that can mark its row as the winner of the last decision pass. The mark is
/// an edit-mode mark: entering runtime mode clears it.
template <class TItemViewModel>
class WinnerStatusNameItemView : public StatusBasicNameItemView<TItemViewModel> {
public:
    static constexpr std::string_view WinnerClassName = "winner";
    static constexpr std::string_view IsWinnerPropertyName = "IsWinner";

    WinnerStatusNameItemView(bool enableStatus, bool enableRename, bool enableRemove)
        : StatusBasicNameItemView<TItemViewModel>(enableStatus, enableRename, enableRemove) {}

    [[nodiscard]] bool IsWinner() const { return isWinner_; }
    /// Nothing for the mark shown; otherwise the row gains or loses "winner".
    void SetIsWinner(bool isWinner) {
        if (isWinner == isWinner_) {
            return;
        }
        isWinner_ = isWinner;
        if (Platform::Toolkit::Element* row = this->GetItemContainerView()) {
            row->EnableClass(WinnerClassName, isWinner);
        }
    }

    [[nodiscard]] Platform::Value GetProperty(std::string_view name) const override {
        return name == IsWinnerPropertyName ? Platform::Value::From(isWinner_)
                                            : StatusBasicNameItemView<TItemViewModel>::GetProperty(name);
    }
    bool SetProperty(std::string_view name, const Platform::Value& value) override {
        return WriteIsWinner(name, value, true) ||
               StatusBasicNameItemView<TItemViewModel>::SetProperty(name, value);
    }
    bool SetPropertyWithoutNotify(std::string_view name, const Platform::Value& value) override {
        return WriteIsWinner(name, value, false) ||
               StatusBasicNameItemView<TItemViewModel>::SetPropertyWithoutNotify(name, value);
    }

protected:
    void OnEnableRuntimeMode() override {
        StatusBasicNameItemView<TItemViewModel>::OnEnableRuntimeMode();
        SetIsWinner(false);
    }

private:
    bool WriteIsWinner(std::string_view name, const Platform::Value& value, bool notify) {
        return Detail::WriteCellProperty(*this, name, IsWinnerPropertyName, value, notify,
                                         &WinnerStatusNameItemView::IsWinner,
                                         &WinnerStatusNameItemView::SetIsWinner);
    }

    bool isWinner_ = false;
};

} // namespace Vantorel::Cognara::UI
