/*
 * Builds the panes that edit one consideration and keeps them in step with its view model.
 * ConsiderationView finds its controls in a loaded template, while the panes inside it create
 * theirs in code. A view model or root view given to a container reaches its nested panes only
 * because the container forwards it in OnUpdateView and OnRootViewChanged. Values flow to the
 * controls through one-way bindings by property name, and edits come back through subscriptions
 * that call the view model. Bindings made on refresh or in edit mode are cleared again on reset.
 */
#include "vantorel/editor/considerations/ConsiderationEditorViews.h"

#include "vantorel/editor/common/DetailPanes.h"
#include "vantorel/editor/common/EditorResourcePaths.h"
#include "vantorel/editor/root/CognaraView.h"
#include "vantorel/platform/toolkit/Containers.h"
#include "vantorel/ui/views/ElementExtension.h"

#include <memory>
#include <string>

namespace Vantorel::Cognara::UI {

using Common::UI::Extensions::ElementExtension;
using Platform::Toolkit::BindingMode;
using Platform::Toolkit::ChangeEvent;

// InputViewConsiderationTab

void InputViewConsiderationTab::OnLoadVisualAssetFailed() {
    // The controls are made here in code, and the two handles filled below are what the later
    // callbacks work through.
    CognaraViewMemberOf::OnLoadVisualAssetFailed();
    auto& foldout = Add(std::make_unique<Platform::Toolkit::Foldout>("Input"));
    inputField_ = &AddReadOnlyTextField(foldout, "Name");
    inputValueView_ = &foldout.Add(Common::UI::CreateView<InputValueViewConsiderationTab>());
}

// One-way, because the name is derived: the view model reads it through its linked normalization
// and offers no setter. Without a link the field reads "None".
void InputViewConsiderationTab::OnRefreshView(ConsiderationItemViewModel* viewModel) {
    CognaraViewMemberOf::OnRefreshView(viewModel);
    if (Platform::Toolkit::TextField* inputField = inputField_.Get()) {
        ElementExtension::SetDataBinding(*inputField, "value", "InputName", BindingMode::ToTarget);
    }
}

void InputViewConsiderationTab::OnResetView() {
    CognaraViewMemberOf::OnResetView();
    if (Platform::Toolkit::TextField* inputField = inputField_.Get()) {
        inputField->ClearBindings();
    }
}

// The nested value view gets the same consideration, not the input; it finds the input itself
// through GetInput. A null view model is passed on too.
void InputViewConsiderationTab::OnUpdateView(ConsiderationItemViewModel* viewModel) {
    CognaraViewMemberOf::OnUpdateView(viewModel);
    if (InputValueViewConsiderationTab* valueView = inputValueView_.Get()) {
        valueView->UpdateView(viewModel);
    }
}

// A null root is forwarded as well, so the nested view does not keep a root this one has left.
void InputViewConsiderationTab::OnRootViewChanged(CognaraView* rootView) {
    CognaraViewMemberOf::OnRootViewChanged(rootView);
    if (InputValueViewConsiderationTab* valueView = inputValueView_.Get()) {
        valueView->SetRootView(rootView);
    }
}

// InputNormalizationViewConsiderationTab

InputNormalizationItemViewModel* InputNormalizationViewConsiderationTab::CreateNewInputNormalization() {
    // A function-local static is built on the first call and keeps its address until the program
    // ends, so a popup can hold the plain pointer without owning the item.
    static InputNormalizationItemViewModel createNew;
    return &createNew;
}

// The field is configured and subscribed to while the local pointer still owns it. After the move
// into the foldout that pointer is null, so later access goes through the handle.
void InputNormalizationViewConsiderationTab::OnLoadVisualAssetFailed() {
    CognaraViewMemberOf::OnLoadVisualAssetFailed();
    auto& foldout = Add(std::make_unique<Platform::Toolkit::Foldout>("Input Normalization"));
    // Normalizations without category sort and show by the name of the input they read.
    ItemChoiceKeys<InputNormalizationItemViewModel> keys{
        [](const InputNormalizationItemViewModel& item) { return item.GetCategory(); },
        [](const InputNormalizationItemViewModel& item) {
            // A normalization may have no input yet; it then sorts under an empty name.
            const InputItemViewModel* input = item.GetInputViewModel();
            return input != nullptr ? input->GetName() : std::string();
        }};
    auto field = std::make_unique<NormalizationField>("Name", std::move(keys), CreateNewInputNormalization());
    // Only the new choice matters. Null stands for None and becomes an empty name in
    // OnChoiceChanged.
    choiceChanged_ = field->ChoiceChanged().Subscribe(
        [this](InputNormalizationItemViewModel* /*previous*/, InputNormalizationItemViewModel* chosen) {
            OnChoiceChanged(chosen);
        });
    // "CREATE NEW" makes nothing here, it only leads to the tab where normalizations are made. The
    // root is looked up at the moment of choosing, so a view without a root ignores it.
    createNewChosen_ = field->CreateNewChosen().Subscribe([this] {
        if (CognaraView* rootView = GetRootView()) {
            rootView->SelectInputNormalizationTab();
        }
    });
    inputNormalizationField_ = &foldout.Add(std::move(field));
    normalizedInputField_ = &AddNormalizedInputField(foldout);
    auto& inputView = Add(Common::UI::CreateView<InputViewConsiderationTab>());
    inputView.GetStyle().marginTop = 5.0f;
    inputView_ = &inputView;
}

void InputNormalizationViewConsiderationTab::OnUpdateView(ConsiderationItemViewModel* viewModel) {
    CognaraViewMemberOf::OnUpdateView(viewModel);
    if (InputViewConsiderationTab* inputView = inputView_.Get()) {
        inputView->UpdateView(viewModel);
    }
}

// The view model is dereferenced here and must not be null; the list it returns may be, which the
// refill tolerates.
void InputNormalizationViewConsiderationTab::OnRefreshView(ConsiderationItemViewModel* viewModel) {
    CognaraViewMemberOf::OnRefreshView(viewModel);
    UpdateInputNormalizationFieldChoices(viewModel->GetInputNormalizationListViewModel());
    // Needed besides the refill: a consideration without a linked normalization raises no choice
    // change, and the field would keep the visibility it had for the previous consideration.
    ShowNormalizedInput();
}

void InputNormalizationViewConsiderationTab::OnResetView() {
    CognaraViewMemberOf::OnResetView();
    if (Platform::Toolkit::FloatField* normalizedInputField = normalizedInputField_.Get()) {
        normalizedInputField->ClearBindings();
    }
}

// A replaced model can name another normalization while the view model stays the same, so the
// choice is worked out again. A null model leaves the popup as it is.
void InputNormalizationViewConsiderationTab::OnModelChanged(Common::IModel* newModel) {
    CognaraViewMemberOf::OnModelChanged(newModel);
    ConsiderationItemViewModel* viewModel = GetViewModel();
    if (newModel != nullptr && viewModel != nullptr) {
        UpdateInputNormalizationFieldChoices(viewModel->GetInputNormalizationListViewModel());
    }
}

void InputNormalizationViewConsiderationTab::OnEnableEditMode() {
    CognaraViewMemberOf::OnEnableEditMode();
    // This class binds the number in edit mode only, and one-way, since the value is computed from
    // the input and not entered.
    if (Platform::Toolkit::FloatField* normalizedInputField = normalizedInputField_.Get()) {
        ElementExtension::SetDataBinding(*normalizedInputField, "value", "NormalizedInput",
                                         BindingMode::ToTarget);
    }
}

// The popup is disabled rather than emptied, so the normalization in use stays readable.
void InputNormalizationViewConsiderationTab::OnEnableRuntimeMode() {
    CognaraViewMemberOf::OnEnableRuntimeMode();
    if (NormalizationField* field = inputNormalizationField_.Get()) {
        field->SetEnabled(false);
    }
}

void InputNormalizationViewConsiderationTab::OnRootViewChanged(CognaraView* rootView) {
    CognaraViewMemberOf::OnRootViewChanged(rootView);
    if (InputViewConsiderationTab* inputView = inputView_.Get()) {
        inputView->SetRootView(rootView);
    }
}

// The popup listens to the consideration, not to the list of normalizations: the view model relays
// list changes after bringing its own link and name up to date.
void InputNormalizationViewConsiderationTab::OnRegisterViewModelEvents(
    ConsiderationItemViewModel* viewModel) {
    CognaraViewMemberOf::OnRegisterViewModelEvents(viewModel);
    normalizationAdded_ =
        viewModel->InputNormalizationAdded().Subscribe([this](InputNormalizationItemViewModel* added) {
            // Inserts the one new entry instead of refilling, which would clear the choice and set
            // it again.
            if (NormalizationField* field = inputNormalizationField_.Get()) {
                field->InsertBeforeSentinel(added);
            }
        });
    normalizationRemoved_ = viewModel->InputNormalizationRemoved().Subscribe(
        [this](InputNormalizationItemViewModel* removed) { OnInputNormalizationRemoved(removed); });
    normalizationRenamed_ = viewModel->InputNormalizationNameChanged().Subscribe(
        [this](InputNormalizationItemViewModel* renamed, const std::string& /*oldName*/,
               const std::string& /*newName*/) {
            // The view model raises this for its linked normalization only, after it has taken
            // over the new name. The comparison skips the redraw when the popup shows something
            // else.
            NormalizationField* field = inputNormalizationField_.Get();
            if (field != nullptr && field->GetChosen() == renamed) {
                field->ShowAgain();
            }
        });
}

void InputNormalizationViewConsiderationTab::OnUnregisterViewModelEvents(
    ConsiderationItemViewModel* viewModel) {
    // The handlers belong to the outgoing view model. Left in place, changes reported by a former
    // consideration would still alter the popup.
    CognaraViewMemberOf::OnUnregisterViewModelEvents(viewModel);
    normalizationAdded_.Reset();
    normalizationRemoved_.Reset();
    normalizationRenamed_.Reset();
}

void InputNormalizationViewConsiderationTab::UpdateInputNormalizationFieldChoices(
    const InputNormalizationListViewModel* list) {
    NormalizationField* field = inputNormalizationField_.Get();
    const ConsiderationItemViewModel* viewModel = GetViewModel();
    // With any of the three missing, the entries and the choice stay as they were.
    if (list == nullptr || field == nullptr || viewModel == nullptr) {
        return;
    }
    // The clearing must be silent. With a notification, OnChoiceChanged(nullptr) would write an
    // empty name into the consideration, and the lookup below would no longer find its
    // normalization.
    field->SetChosenWithoutNotify(nullptr);
    field->Refill(list->GetItems(), true);
    // The handler of this change finds the name unchanged and records nothing.
    const ConsiderationModel* model = viewModel->GetModel().get();
    // For a model that names "Distance", the item found under "Distance" is chosen. A name the
    // list does not know leaves the popup on None and the name in the model untouched.
    if (InputNormalizationItemViewModel* linked =
            model != nullptr ? list->GetItemByName(model->GetInputNormalizationName()) : nullptr) {
        field->SetChosen(linked);
    }
}

void InputNormalizationViewConsiderationTab::OnChoiceChanged(InputNormalizationItemViewModel* chosen) {
    if (ConsiderationItemViewModel* viewModel = GetViewModel()) {
        // This call records the change and moves the link, so it has to come before the input view
        // is updated: that view reads its input through the link.
        viewModel->SetInputNormalizationName(chosen != nullptr ? chosen->GetName() : std::string());
        if (InputViewConsiderationTab* inputView = inputView_.Get()) {
            inputView->UpdateView(viewModel);
        }
    }
    // Also runs without a view model, which hides the field.
    ShowNormalizedInput();
}

void InputNormalizationViewConsiderationTab::OnInputNormalizationRemoved(
    InputNormalizationItemViewModel* inputNormalization) {
    NormalizationField* field = inputNormalizationField_.Get();
    if (field == nullptr) {
        return;
    }
    // The choice is dropped before the entry, so the popup never has a chosen item that is missing
    // from its entries. The resulting OnChoiceChanged(nullptr) records nothing, as the view model
    // has already emptied the name before it reports the removal.
    if (field->GetChosen() == inputNormalization) {
        field->SetChosen(nullptr);
    }
    field->RemoveChoice(inputNormalization);
}

// Without a linked normalization the view model reports 0, which would look like a real result, so
// the field is hidden instead.
void InputNormalizationViewConsiderationTab::ShowNormalizedInput() {
    const ConsiderationItemViewModel* viewModel = GetViewModel();
    if (Platform::Toolkit::FloatField* normalizedInputField = normalizedInputField_.Get()) {
        ElementExtension::SetDisplay(*normalizedInputField,
                                     viewModel != nullptr &&
                                         viewModel->GetInputNormalizationViewModel() != nullptr);
    }
}

// ResponseCurveView

void ResponseCurveView::OnLoadVisualAssetFailed() {
    CognaraViewMemberOf::OnLoadVisualAssetFailed();
    // The field spans the pane: its parameters need the width, and its graph centres itself.
    auto& foldout = Add(std::make_unique<Platform::Toolkit::Foldout>("Response Curve"));
    auto& curveField = foldout.Add(Common::UI::CreateView<Common::UI::InfluenceCurveField>());
    // The binding only writes into the field; a committed edit comes back through this event.
    curveApplied_ = curveField.InputApplied().Subscribe([this] { RecordResponseCurve(); });
    responseCurveField_ = &curveField;
}

void ResponseCurveView::OnRefreshView(ConsiderationItemViewModel* viewModel) {
    CognaraViewMemberOf::OnRefreshView(viewModel);
    if (Common::UI::InfluenceCurveField* curveField = responseCurveField_.Get()) {
        ElementExtension::SetDataBinding(*curveField, "value", "ResponseCurve", BindingMode::ToTarget);
    }
}

void ResponseCurveView::OnResetView() {
    CognaraViewMemberOf::OnResetView();
    if (Common::UI::InfluenceCurveField* curveField = responseCurveField_.Get()) {
        curveField->ClearBindings();
    }
}

void ResponseCurveView::OnEnableEditMode() {
    CognaraViewMemberOf::OnEnableEditMode();
    // Feeds the field's "Input" from the normalized input, in edit mode only. The curve itself is
    // bound on every refresh, whatever the mode.
    if (Common::UI::InfluenceCurveField* curveField = responseCurveField_.Get()) {
        ElementExtension::SetDataBinding(*curveField, "Input", "NormalizedInput", BindingMode::ToTarget);
    }
}

void ResponseCurveView::OnRootViewChanged(CognaraView* rootView) {
    CognaraViewMemberOf::OnRootViewChanged(rootView);
    if (Common::UI::InfluenceCurveField* curveField = responseCurveField_.Get()) {
        // A missing root counts as not running.
        curveField->UpdateView(rootView != nullptr && rootView->IsRuntimeUI());
    }
}

void ResponseCurveView::RecordResponseCurve() {
    ConsiderationItemViewModel* viewModel = GetViewModel();
    const Common::UI::InfluenceCurveField* curveField = responseCurveField_.Get();
    if (viewModel == nullptr || curveField == nullptr) {
        return;
    }
    // Taken by value: the recorded action below keeps its own copy and does not depend on what the
    // field shows when it runs.
    const Common::InfluenceCurve curve = curveField->GetValue();
    // The field commits again when it shows a curve of another type, also the curve it was just
    // bound to: a commit that changes nothing is no edit, and would record and decide for nothing.
    if (curve == viewModel->GetResponseCurve()) {
        return;
    }
    // SetResponseCurve itself records nothing, so the undo step has to be opened here.
    viewModel->Record("ResponseCurveView ResponseCurve Changed: " + curve.ToString(),
                      [viewModel, curve] { viewModel->SetResponseCurve(curve); });
}

// ConsiderationView

ConsiderationView::ConsiderationView()
    : NameView(std::string(LoomworkResourcePaths::ConsiderationView)) {
}

void ConsiderationView::OnLoadVisualAssetSuccess() {
    // An element the template lacks leaves its handle empty, and the later callbacks then skip
    // that part.
    NameView::OnLoadVisualAssetSuccess();
    if (auto* categoryField = Query<Platform::Toolkit::TextField>("CategoryField")) {
        category_.Adopt(*categoryField, CategoryField::SetterOf(*this));
    }
    if (auto* toggle = Query<Platform::Toolkit::Toggle>("HasNoTargetToggle")) {
        // The cache toggle is looked up when the value changes, not now, so it does not matter
        // that its handle is filled further down. Ticking "no target" hides it, unticking shows it
        // again, even without a view model.
        hasNoTargetChanged_ = toggle->ValueChanged().Subscribe([this](const ChangeEvent<bool>& change) {
            if (ConsiderationItemViewModel* viewModel = GetViewModel()) {
                viewModel->SetHasNoTarget(change.newValue);
            }
            // Caching per target means nothing for a consideration that has no target.
            if (Platform::Toolkit::Toggle* cacheToggle = enableCachePerTargetToggle_.Get()) {
                ElementExtension::SetDisplay(*cacheToggle, !change.newValue);
            }
        });
        hasNoTargetToggle_ = toggle;
    }
    if (auto* toggle = Query<Platform::Toolkit::Toggle>("EnableCachePerTargetToggle")) {
        enableCachePerTargetChanged_ =
            toggle->ValueChanged().Subscribe([this](const ChangeEvent<bool>& change) {
                if (ConsiderationItemViewModel* viewModel = GetViewModel()) {
                    viewModel->SetEnableCachePerTarget(change.newValue);
                }
            });
        enableCachePerTargetToggle_ = toggle;
    }
    // Both panes are part of the template and are found by type; they are not created here.
    inputNormalizationView_ = Query<InputNormalizationViewConsiderationTab>();
    responseCurveView_ = Query<ResponseCurveView>();
}

// The template panes get the consideration from here, including null.
void ConsiderationView::OnUpdateView(ConsiderationItemViewModel* viewModel) {
    NameView::OnUpdateView(viewModel);
    if (InputNormalizationViewConsiderationTab* view = inputNormalizationView_.Get()) {
        view->UpdateView(viewModel);
    }
    if (ResponseCurveView* view = responseCurveView_.Get()) {
        view->UpdateView(viewModel);
    }
}

void ConsiderationView::OnRefreshView(ConsiderationItemViewModel* viewModel) {
    NameView::OnRefreshView(viewModel);
    // The view model is dereferenced, so a refresh needs one. The toggles are bound one-way, and
    // their clicks return through the subscriptions made at load.
    category_.Refresh(*viewModel);
    if (Platform::Toolkit::Toggle* toggle = hasNoTargetToggle_.Get()) {
        ElementExtension::SetDataBinding(*toggle, "value", "HasNoTarget", BindingMode::ToTarget);
    }
    if (Platform::Toolkit::Toggle* toggle = enableCachePerTargetToggle_.Get()) {
        ElementExtension::SetDataBinding(*toggle, "value", "EnableCachePerTarget", BindingMode::ToTarget);
    }
}

void ConsiderationView::OnResetView() {
    NameView::OnResetView();
    category_.ClearBindings();
    // Either toggle may be missing from the template, hence the test inside the loop.
    for (Platform::Toolkit::Toggle* toggle : {hasNoTargetToggle_.Get(), enableCachePerTargetToggle_.Get()}) {
        if (toggle != nullptr) {
            toggle->ClearBindings();
        }
    }
}

// Each pane forwards the root further to its own nested views.
void ConsiderationView::OnRootViewChanged(CognaraView* rootView) {
    NameView::OnRootViewChanged(rootView);
    if (InputNormalizationViewConsiderationTab* view = inputNormalizationView_.Get()) {
        view->SetRootView(rootView);
    }
    if (ResponseCurveView* view = responseCurveView_.Get()) {
        view->SetRootView(rootView);
    }
}

void ConsiderationView::OnEnableRuntimeMode() {
    NameView::OnEnableRuntimeMode();
    // Only the category is locked at this level; the normalization pane disables its popup in its
    // own override.
    category_.Disable();
}

} // namespace Vantorel::Cognara::UI
