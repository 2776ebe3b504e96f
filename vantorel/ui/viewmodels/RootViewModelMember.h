#pragma once

#include "vantorel/common/ui/ViewModelRoles.h"
#include "vantorel/platform/core/Handle.h"
#include "vantorel/ui/viewmodels/ViewModel.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Vantorel::Common::UI {

/// A view model of a tree below its root. It reaches the asset's flags and undo record through its
/// root view model, which it does not own: a root that is gone reads as none, and then Record does
/// not run its action and the flags read 0 and false.
///
/// `TRootViewModel` may still be incomplete where this class is named (a root view model that holds
/// its members by value); it must be complete where the members are used.
template <class TModel, class TRootViewModel>
class RootViewModelMember : public ViewModel<TModel>, public virtual IRootViewModelMemberOf<TRootViewModel> {
public:
    [[nodiscard]] TRootViewModel* GetRootViewModel() const final { return rootViewModel_.Get(); }

    /// Nothing for the root already held. Otherwise: OnUnregisterRootViewModelEvents(old) when there
    /// was one, store, OnRegisterRootViewModelEvents(new) when not null, then
    /// HandleRootViewModelChanged(new) (also for null).
    void SetRootViewModel(TRootViewModel* rootViewModel) final {
        TRootViewModel* old = rootViewModel_.Get();
        if (rootViewModel == old) {
            return;
        }
        if (old != nullptr) {
            OnUnregisterRootViewModelEvents(old);
        }
        rootViewModel_ = rootViewModel;
        if (rootViewModel != nullptr) {
            OnRegisterRootViewModelEvents(rootViewModel);
        }
        HandleRootViewModelChanged(rootViewModel);
    }

    [[nodiscard]] std::int32_t GetDataVersion() const final {
        const TRootViewModel* root = rootViewModel_.Get();
        return root != nullptr ? root->GetDataVersion() : 0;
    }
    [[nodiscard]] bool IsEditorOpening() const final {
        const TRootViewModel* root = rootViewModel_.Get();
        return root != nullptr && root->IsEditorOpening();
    }
    [[nodiscard]] bool IsRuntime() const final {
        const TRootViewModel* root = rootViewModel_.Get();
        return root != nullptr && root->IsRuntime();
    }
    /// The root's Record; without a root the action does not run.
    void Record(const std::string& name, const std::function<void()>& action, bool save = false) final {
        if (TRootViewModel* root = rootViewModel_.Get()) {
            root->Record(name, action, save);
        }
    }

protected:
    RootViewModelMember() = default;

    /// Calls OnRootViewModelChanged. Lists hand the root to their items first.
    virtual void HandleRootViewModelChanged(TRootViewModel* rootViewModel) {
        OnRootViewModelChanged(rootViewModel);
    }
    virtual void OnRootViewModelChanged(TRootViewModel* /*rootViewModel*/) {}
    virtual void OnUnregisterRootViewModelEvents(TRootViewModel* /*rootViewModel*/) {}
    virtual void OnRegisterRootViewModelEvents(TRootViewModel* /*rootViewModel*/) {}

private:
    Platform::Handle<TRootViewModel> rootViewModel_;
};

} // namespace Vantorel::Common::UI
