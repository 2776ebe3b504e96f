#pragma once

#include "vantorel/common/models/ModelRoles.h"
#include "vantorel/common/ui/ViewModelRoles.h"
#include "vantorel/common/ui/ViewRoles.h"
#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/core/Handle.h"
#include "vantorel/ui/views/BaseView.h"

#include <concepts>
#include <string>

namespace Vantorel::Common::UI {

namespace Detail {
/// The object behind a view model handed over through one of its roles.
template <class T>
[[nodiscard]] Platform::Object* AsObject(T* object) {
    if constexpr (std::derived_from<T, Platform::Object>) {
        return object;
    } else {
        return dynamic_cast<Platform::Object*>(object);
    }
}
} // namespace Detail

/// A view bound to a view model, which it refers to by handle and never owns: a view model that is
/// gone reads as none and is never touched. Binding makes the view model the data source of the
/// view's bindings and of its descendants'.
template <class TViewModel>
class BaseViewOf : public BaseView, public virtual IViewOf<TViewModel> {
public:
    [[nodiscard]] TViewModel* GetViewModel() const final { return viewModel_.Get(); }
    [[nodiscard]] Platform::Event<TViewModel*>& ViewModelChanged() final { return viewModelChanged_; }

    /// Binds `viewModel` (null unbinds): the view model is replaced, then the view is refreshed
    /// (OnRefreshView) or reset (OnResetView), then OnUpdateView runs. Refreshing runs at every
    /// call, also for the view model already bound.
    void UpdateView(TViewModel* viewModel) override {
        SetViewModel(viewModel);
        if (viewModel != nullptr) {
            SetDataSource(Detail::AsObject(viewModel));
            OnRefreshView(viewModel);
        } else {
            SetDataSource(nullptr);
            OnResetView();
        }
        OnUpdateView(viewModel);
    }

protected:
    explicit BaseViewOf(std::string visualAssetPath)
        : BaseView(std::move(visualAssetPath)) {}

    /// The last step of every UpdateView; views hand child view models to child views here.
    virtual void OnUpdateView(TViewModel* /*viewModel*/) {}
    /// Views set their bindings here, and clear them in OnResetView.
    virtual void OnRefreshView(TViewModel* /*viewModel*/) {}
    virtual void OnResetView() {}
    virtual void OnRegisterViewModelEvents(TViewModel* /*viewModel*/) {}
    virtual void OnUnregisterViewModelEvents(TViewModel* /*viewModel*/) {}
    virtual void OnViewModelChanged(TViewModel* /*viewModel*/) {}
    /// The bound view model's model was replaced.
    virtual void OnModelChanged(IModel* /*newModel*/) {}

    /// Nothing for the view model already bound. Otherwise the old one's events are let go, the new
    /// one's taken up, then OnViewModelChanged and ViewModelChanged (also for none).
    void SetViewModel(TViewModel* value) {
        TViewModel* old = viewModel_.Get();
        if (value == old) {
            return;
        }
        modelChanged_.Reset();
        if (old != nullptr) {
            OnUnregisterViewModelEvents(old);
        }
        viewModel_ = value;
        if (value != nullptr) {
            modelChanged_ = value->ModelChanged().Subscribe([this](IModel* model) { OnModelChanged(model); });
            OnRegisterViewModelEvents(value);
        }
        OnViewModelChanged(value);
        viewModelChanged_.Raise(value);
    }

private:
    Platform::Handle<TViewModel> viewModel_;
    Platform::Event<TViewModel*> viewModelChanged_;
    Platform::Subscription modelChanged_;
};

} // namespace Vantorel::Common::UI
