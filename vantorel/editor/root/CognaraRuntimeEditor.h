#pragma once

#include "vantorel/decision/models/CognaraAsset.h"
#include "vantorel/editor/root/CognaraViewController.h"
#include "vantorel/editor/root/CognaraViewModel.h"
#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/scene/Component.h"

#include <memory>

namespace Vantorel::Platform::Toolkit {
class Element;
class PanelComponent;
} // namespace Vantorel::Platform::Toolkit

namespace Vantorel::Cognara::UI {

/// Hosts the in-game editor in the panel of the `Platform::Toolkit::PanelComponent` on its scene
/// object. The host game decides when and on which agent it opens:
///
///     auto viewModel = editor.CreateViewModel(agent.GetAsset().get()); // the running copy
///     editor.ShowView(viewModel.get());
///     ...
///     editor.HideView(); // or Escape; the view model is empty from then on
///
/// The view models belong to the host game; one that was shown and hidden shows empty tabs, so each
/// opening takes a new one. The view is built on first use, opaque white and hidden, as the last
/// child of the panel's root element. Destroying the component closes what it shows and takes its
/// view out of the panel.
class CognaraRuntimeEditor final : public Platform::Component {
public:
    CognaraRuntimeEditor();
    ~CognaraRuntimeEditor() override;

    /// Built by CreateViewController on first use.
    [[nodiscard]] CognaraViewController& GetViewController();
    /// Builds the controller and its runtime view, and puts the view, hidden, in the panel.
    CognaraViewController& CreateViewController();

    /// A view model initialised with `asset`'s model (never initialised for none); the view is left
    /// as it is. Builds the controller when there is none yet.
    [[nodiscard]] std::unique_ptr<CognaraViewModel> CreateViewModel(CognaraAsset* asset);
    /// Opens the editor on `viewModel`, closing the one shown, and makes it visible. Nothing before
    /// the controller exists.
    void ShowView(CognaraViewModel* viewModel);
    /// Closes the shown view model, telling its asset, and hides the view; a field being edited
    /// commits first. Nothing before the controller exists.
    void HideView();
    /// Builds the controller when there is none yet.
    [[nodiscard]] bool IsVisible();

protected:
    /// Takes the panel of the object's PanelComponent; without one the editor has nowhere to show.
    void Awake() override;
    /// Escape hides the editor.
    void Update() override;
    void OnDestroy() override;

private:
    Platform::Handle<Platform::Toolkit::PanelComponent> panelComponent_;
    Platform::Handle<Platform::Toolkit::Element> root_;
    std::unique_ptr<CognaraViewController> viewController_;
};

/// Marks an agent whose intelligence the host game may open in the editor. It has no behaviour, and
/// belongs only on a scene object that carries a `UtilityAgentController`: waking anywhere else is an
/// error (std::logic_error, which the scene logs).
class CognaraRuntimeEditorPresenter final : public Platform::Component {
protected:
    void Awake() override;
};

} // namespace Vantorel::Cognara::UI
