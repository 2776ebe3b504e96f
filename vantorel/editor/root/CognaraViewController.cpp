/*
 * Moves the editor's single view between view models and keeps the asset's notice of open editors
 * in step. UpdateView is the usual way in: it closes the current view model, then opens the new
 * one. Both halves act only when there is a view model and the view still exists. The view is
 * reached through a handle, so these methods keep working after TakeView has given its ownership
 * away.
 */
#include "vantorel/editor/root/CognaraViewController.h"

#include "vantorel/ui/views/BaseView.h"
#include "vantorel/ui/views/ElementExtension.h"

namespace Vantorel::Cognara::UI {

CognaraViewController::CognaraViewController(bool isRuntimeUI)
    : ownedView_(Common::UI::CreateView<CognaraView>(isRuntimeUI))
    , view_(ownedView_.get()) {
}

CognaraViewModel* CognaraViewController::GetViewModel() const {
    const CognaraView* view = view_.Get();
    return view != nullptr ? view->GetViewModel() : nullptr;
}

CognaraAsset* CognaraViewController::GetAsset() const {
    const CognaraViewModel* viewModel = GetViewModel();
    return viewModel != nullptr ? viewModel->GetAsset() : nullptr;
}

bool CognaraViewController::IsRuntimeUI() const {
    const CognaraView* view = view_.Get();
    return view != nullptr && view->IsRuntimeUI();
}

bool CognaraViewController::IsVisible() const {
    const CognaraView* view = view_.Get();
    // An unset style counts as visible, so a new view reports visible until SetVisibility(false)
    // is called.
    return view != nullptr && view->GetStyle().visibility.value_or(Platform::Toolkit::Visibility::Visible) ==
                                  Platform::Toolkit::Visibility::Visible;
}

std::unique_ptr<CognaraViewModel> CognaraViewController::CreateViewModel(CognaraAsset* asset) const {
    auto viewModel = std::make_unique<CognaraViewModel>();
    viewModel->Init(asset);
    return viewModel;
}

void CognaraViewController::UpdateView(CognaraViewModel* newViewModel) {
    CognaraViewModel* current = GetViewModel();
    if (newViewModel == current || newViewModel == nullptr) {
        return;
    }
    const CognaraAsset* currentAsset = current != nullptr ? current->GetAsset() : nullptr;
    // Two view models over the same asset give false, so the asset hears neither a close nor an
    // open; going from nothing shown to a view model with an asset gives true.
    const bool assetChanged = currentAsset != newViewModel->GetAsset();
    CloseEditor(current, assetChanged);
    OpenEditor(newViewModel, assetChanged);
}

void CognaraViewController::OpenEditor(CognaraViewModel* viewModel, bool openAsset) {
    CognaraView* view = view_.Get();
    if (viewModel == nullptr || view == nullptr) {
        return;
    }
    view->InitView();
    view->UpdateView(viewModel);
    if (CognaraAsset* asset = viewModel->GetAsset(); openAsset && asset != nullptr) {
        asset->OpenEditor(view->IsRuntimeUI());
    }
    viewModel->MakeDecision();
}

void CognaraViewController::CloseEditor(CognaraViewModel* viewModel, bool closeAsset) {
    CognaraView* view = view_.Get();
    if (viewModel == nullptr || view == nullptr) {
        return;
    }
    view->ClearView();
    view->ClearViewModel();
    if (CognaraAsset* asset = viewModel->GetAsset(); closeAsset && asset != nullptr) {
        asset->CloseEditor(view->IsRuntimeUI());
    }
    // Comes last, after the view has let go of the view model, so clearing the model cannot reach
    // the tabs.
    viewModel->ClearModel();
}

void CognaraViewController::CloseEditor() {
    CloseEditor(GetViewModel(), true);
}

void CognaraViewController::SetVisibility(bool visible) {
    if (CognaraView* view = view_.Get()) {
        view->GetStyle().visibility =
            visible ? Platform::Toolkit::Visibility::Visible : Platform::Toolkit::Visibility::Hidden;
    }
}

std::unique_ptr<CognaraView> CognaraViewController::TakeView() {
    return std::move(ownedView_);
}

} // namespace Vantorel::Cognara::UI
