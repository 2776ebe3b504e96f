#pragma once

#include "vantorel/decision/models/CognaraAsset.h"
#include "vantorel/editor/root/CognaraView.h"
#include "vantorel/editor/root/CognaraViewModel.h"

#include <memory>

namespace Vantorel::Cognara::UI {

/// Owns the editor's one root view and switches it from one root view model to another, telling the
/// asset when an editor opens on it and when it closes. View models belong to the caller.
class CognaraViewController {
public:
    explicit CognaraViewController(bool isRuntimeUI);

    /// Never null; the caller may move it into an element tree and keep using it here.
    [[nodiscard]] CognaraView* GetView() const { return view_.Get(); }
    /// Null when nothing is shown.
    [[nodiscard]] CognaraViewModel* GetViewModel() const;
    /// The shown view model's asset; null without a view model or once the asset is gone.
    [[nodiscard]] CognaraAsset* GetAsset() const;
    [[nodiscard]] bool IsRuntimeUI() const;
    [[nodiscard]] bool IsVisible() const;

    /// A new view model initialised with `asset`'s model; for none, one that was never initialised.
    [[nodiscard]] std::unique_ptr<CognaraViewModel> CreateViewModel(CognaraAsset* asset) const;

    /// Closes the shown view model and opens `newViewModel`; the asset hears of both only when the
    /// two view models' assets differ. Nothing for the view model already shown.
    void UpdateView(CognaraViewModel* newViewModel);
    /// Builds the tabs, binds `viewModel`, counts an editor open on the asset when `openAsset`, and
    /// in edit mode lets the intelligence decide once.
    void OpenEditor(CognaraViewModel* viewModel, bool openAsset);
    /// Empties the tabs, drops the view model, tells the asset when `closeAsset` and it still exists,
    /// then clears the view model's model: a closed view model shows empty tabs.
    void CloseEditor(CognaraViewModel* viewModel, bool closeAsset);
    void CloseEditor();
    void SetVisibility(bool visible);

    /// The view until the caller takes it into its element tree.
    [[nodiscard]] std::unique_ptr<CognaraView> TakeView();

private:
    std::unique_ptr<CognaraView> ownedView_;
    Platform::Handle<CognaraView> view_;
};

} // namespace Vantorel::Cognara::UI
