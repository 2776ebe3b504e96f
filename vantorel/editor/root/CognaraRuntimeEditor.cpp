/*
 * Puts the editor's view into a game panel, then opens, hides and tears it down through one lazily
 * built controller. Awake records handles to the panel and its root element; the controller
 * appears when GetViewController, CreateViewModel or IsVisible first needs it. ShowView and
 * HideView work on that controller and return quietly while it is missing, so a caller normally
 * goes through CreateViewModel before ShowView. Escape takes the same path as HideView.
 */
#include "vantorel/editor/root/CognaraRuntimeEditor.h"

#include "vantorel/decision/components/UtilityAgentController.h"
#include "vantorel/platform/core/Log.h"
#include "vantorel/platform/scene/Keyboard.h"
#include "vantorel/platform/scene/Scene.h"
#include "vantorel/platform/scene/SceneObject.h"
#include "vantorel/platform/toolkit/PanelComponent.h"

#include <stdexcept>

namespace Vantorel::Cognara::UI {

namespace {

// Channels above 1 are clamped by the drawing side: the editor's background is opaque white.
constexpr Platform::Color ViewBackground{200.0f, 200.0f, 200.0f, 1.0f};

} // namespace

CognaraRuntimeEditor::CognaraRuntimeEditor() = default;
CognaraRuntimeEditor::~CognaraRuntimeEditor() = default;

void CognaraRuntimeEditor::Awake() {
    auto* panelComponent = GetComponent<Platform::Toolkit::PanelComponent>();
    if (panelComponent == nullptr) {
        Platform::Log::Error("scene object '" + GetSceneObject().GetName() +
                             "' has a runtime editor but no panel component to show it in");
        return;
    }
    panelComponent_ = Platform::Handle<Platform::Toolkit::PanelComponent>(panelComponent);
    root_ = Platform::Handle<Platform::Toolkit::Element>(&panelComponent->GetRootElement());
}

CognaraViewController& CognaraRuntimeEditor::GetViewController() {
    return viewController_ != nullptr ? *viewController_ : CreateViewController();
}

CognaraViewController& CognaraRuntimeEditor::CreateViewController() {
    // True marks the view as runtime UI; the controller later passes that flag to the asset when
    // it opens or closes an editor on it.
    viewController_ = std::make_unique<CognaraViewController>(true);
    if (CognaraView* view = viewController_->GetView()) {
        view->GetStyle().backgroundColor = ViewBackground;
    }
    viewController_->SetVisibility(false);
    if (Platform::Toolkit::Element* root = root_.Get()) {
        // TakeView passes ownership to the panel's element tree, while the controller keeps a
        // handle and goes on using the view. Without a root element, as after an Awake that found
        // no panel, the view stays owned by the controller.
        root->Add(viewController_->TakeView());
    }
    return *viewController_;
}

std::unique_ptr<CognaraViewModel> CognaraRuntimeEditor::CreateViewModel(CognaraAsset* asset) {
    return GetViewController().CreateViewModel(asset);
}

void CognaraRuntimeEditor::ShowView(CognaraViewModel* viewModel) {
    if (viewController_ == nullptr) {
        return;
    }
    viewController_->UpdateView(viewModel);
    // UpdateView ignores a null view model and the one already shown, but the view becomes visible
    // in either case.
    viewController_->SetVisibility(true);
}

void CognaraRuntimeEditor::HideView() {
    if (viewController_ == nullptr) {
        return;
    }
    // A field being edited commits while its view model still has the model.
    if (Platform::Toolkit::PanelComponent* panelComponent = panelComponent_.Get()) {
        panelComponent->GetPanel().ClearFocus();
    }
    // With nothing open, as on a second Escape, this finds no view model and changes nothing.
    viewController_->CloseEditor();
    viewController_->SetVisibility(false);
}

bool CognaraRuntimeEditor::IsVisible() {
    return GetViewController().IsVisible();
}

void CognaraRuntimeEditor::Update() {
    const Platform::Keyboard* keyboard = GetScene().GetKeyboard();
    if (keyboard != nullptr && keyboard->WasPressedThisFrame(Platform::KeyCode::Escape)) {
        HideView();
    }
}

void CognaraRuntimeEditor::OnDestroy() {
    if (viewController_ == nullptr) {
        return;
    }
    // The asset would otherwise count an editor open on it for good, and the view would stay in the
    // panel bound to a view model that nothing closes.
    viewController_->CloseEditor();
    // The handle reads null if the view has already been destroyed with its panel, so there may be
    // nothing left to detach.
    if (CognaraView* view = viewController_->GetView()) {
        view->RemoveFromParent();
    }
}

void CognaraRuntimeEditorPresenter::Awake() {
    if (GetComponent<UtilityAgentController>() == nullptr) {
        throw std::logic_error("scene object '" + GetSceneObject().GetName() +
                               "' has a runtime editor presenter but no utility agent controller");
    }
}

} // namespace Vantorel::Cognara::UI
