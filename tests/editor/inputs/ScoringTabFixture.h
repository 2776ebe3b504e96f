#pragma once

#include "editor/EditorFixture.h"
#include "vantorel/common/reflection/TypeUtils.h"
#include "vantorel/decision/models/CognaraAsset.h"
#include "vantorel/editor/blackboard/BlackboardViewModels.h"
#include "vantorel/editor/inputs/InputTabViews.h"
#include "vantorel/editor/inputs/InputViewModels.h"
#include "vantorel/editor/normalizations/InputNormalizationTabViews.h"
#include "vantorel/editor/normalizations/InputNormalizationViewModels.h"
#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/toolkit/DataBinding.h"
#include "vantorel/platform/toolkit/ListControls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// The editor opened on the skirmish document, with the inputs and normalizations at hand by name.
// Inputs: Distance (float, per target) and MyHealth (float, no target, read from the blackboard's
// Health). Normalizations: DistanceOverSight (Distance / 40), WithinReach (Distance <= 3),
// HealthOverFull (MyHealth / 60, no target).

namespace Vantorel::Cognara::UI::Fixtures {

/// The names a view model notifies, in order.
class NotifiedNames {
public:
    explicit NotifiedNames(Common::UI::ViewModelBase& viewModel)
        : subscription_(viewModel.PropertyChanged().Subscribe(
              [this](Platform::Object&, const Platform::Toolkit::BindablePropertyChangedEventArgs& args) {
                  names_.emplace_back(args.propertyName);
              })) {}

    [[nodiscard]] const std::vector<std::string>& Get() const { return names_; }
    [[nodiscard]] bool Has(const std::string& name) const {
        return std::find(names_.begin(), names_.end(), name) != names_.end();
    }
    void Clear() { names_.clear(); }

private:
    std::vector<std::string> names_;
    Platform::Subscription subscription_;
};

/// `*pointer`; a test that reaches a missing element fails there instead of crashing.
template <class T>
[[nodiscard]] T& Existing(T* pointer) {
    if (pointer == nullptr) {
        throw std::logic_error("an element the test needs is missing");
    }
    return *pointer;
}

class ScoringTabFixture : public EditorFixture {
protected:
    [[nodiscard]] InputListViewModel& Inputs() { return ViewModel().GetInputListViewModel(); }
    [[nodiscard]] InputNormalizationListViewModel& Normalizations() {
        return ViewModel().GetInputNormalizationListViewModel();
    }
    [[nodiscard]] InputItemViewModel& Input(const std::string& name) {
        return Existing(Inputs().GetItemByName(name));
    }
    [[nodiscard]] InputNormalizationItemViewModel& Normalization(const std::string& name) {
        return Existing(Normalizations().GetItemByName(name));
    }

    /// Decision passes run since the editor opened.
    [[nodiscard]] int Passes() const { return passes_; }
    void OpenCountingPasses(bool runtime = false) {
        OpenSkirmish(runtime);
        passCounter_ = ViewModel().GetContextViewModel().ContextChanged().Subscribe(
            [this](const CognaraContext&) { ++passes_; });
    }

    /// The editor's root view, checked.
    [[nodiscard]] CognaraView& RootView() { return Existing(controller_.GetView()); }

    /// The list controls of the two tabs, and their detail editors.
    [[nodiscard]] Platform::Toolkit::MultiColumnListControl& InputRows() {
        return Existing(Existing(Existing(RootView().GetInputTabMainView()).GetListView()).GetListView());
    }
    [[nodiscard]] Platform::Toolkit::MultiColumnListControl& NormalizationRows() {
        return Existing(
            Existing(Existing(RootView().GetInputNormalizationTabMainView()).GetListView()).GetListView());
    }
    [[nodiscard]] InputView& InputEditor() {
        return Existing(Existing(Existing(RootView().GetInputTabMainView()).GetSubView()).GetInputView());
    }
    [[nodiscard]] InputNormalizationView& NormalizationEditor() {
        return Existing(Existing(Existing(RootView().GetInputNormalizationTabMainView()).GetSubView())
                            .GetInputNormalizationView());
    }
    [[nodiscard]] Platform::Toolkit::Element& Cell(Platform::Toolkit::MultiColumnListControl& rows,
                                                   std::size_t row, std::string_view column) {
        return Existing(rows.GetCell(Existing(rows.GetRow(row)), column));
    }
    /// The user clicks the row, and a frame runs.
    void Select(Platform::Toolkit::MultiColumnListControl& rows, std::size_t row) {
        rows.ClickRow(row);
        panel_.Update();
    }
    /// The user types `text` into a text input and then clicks elsewhere; a frame runs.
    void Type(Platform::Toolkit::TextInput& input, const std::string& text) {
        input.Focus();
        input.EditText(text);
        panel_.ClearFocus();
        panel_.Update();
    }

    /// A model read afresh from the stored text.
    [[nodiscard]] std::shared_ptr<CognaraModel> Reread() {
        reread_ = std::make_unique<CognaraAsset>();
        reread_->ImportModel(StoredText());
        return reread_->GetModel();
    }

private:
    int passes_ = 0;
    Platform::Subscription passCounter_;
    std::unique_ptr<CognaraAsset> reread_;
};

} // namespace Vantorel::Cognara::UI::Fixtures
