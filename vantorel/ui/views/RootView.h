#pragma once

#include "vantorel/common/ui/ViewRoles.h"
#include "vantorel/ui/views/BaseViewOf.h"

#include <string>

namespace Vantorel::Common::UI {

/// The root of a view tree. Its view model is the root view model, whose IsRuntime says whether the
/// data shown is a running copy; IsRuntimeUI says whether the tree is the in-game editor.
template <class TRootViewModel>
class RootView : public BaseViewOf<TRootViewModel>, public virtual IRootView {
public:
    /// The flag is stored after the template is loaded: the load hooks read false.
    RootView(bool isRuntimeUI, std::string visualAssetPath)
        : BaseViewOf<TRootViewModel>(std::move(visualAssetPath))
        , requestedIsRuntimeUI_(isRuntimeUI) {}

    /// The view model's IsRuntime; false without one.
    [[nodiscard]] bool IsRuntime() const final {
        const TRootViewModel* viewModel = this->GetViewModel();
        return viewModel != nullptr && viewModel->IsRuntime();
    }
    [[nodiscard]] bool IsRuntimeUI() const final { return isRuntimeUI_; }
    void SetIsRuntimeUI(bool isRuntimeUI) { isRuntimeUI_ = isRuntimeUI; }

protected:
    void OnInitialize() override {
        BaseViewOf<TRootViewModel>::OnInitialize();
        isRuntimeUI_ = requestedIsRuntimeUI_;
    }

private:
    bool requestedIsRuntimeUI_;
    bool isRuntimeUI_ = false;
};

} // namespace Vantorel::Common::UI
