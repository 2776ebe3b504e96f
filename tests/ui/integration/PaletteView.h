/*
 * Builds an editing view over the palette's view model, with child controls made in code and held
 * by raw pointers. The children are created first, then given the root view, and then updated with
 * the variables' list; the hooks use the pointers unchecked, so that order must hold. Offset and
 * Cell travel both ways through bindings. The curve is bound towards the control alone and comes
 * back through StoreCurve when an input is applied.
 */
#pragma once

#include "ui/integration/PaletteViewModels.h"
#include "vantorel/platform/toolkit/DataBinding.h"
#include "vantorel/ui/creators/NameTypeItemCreatorView.h"
#include "vantorel/ui/curves/InfluenceCurveField.h"
#include "vantorel/ui/curves/InfluenceCurvePresetView.h"
#include "vantorel/ui/fields/ValueField.h"
#include "vantorel/ui/items/NameItemViews.h"
#include "vantorel/ui/items/ValueItemView.h"
#include "vantorel/ui/listviews/NameValueListView.h"
#include "vantorel/ui/views/BaseView.h"
#include "vantorel/ui/views/RootView.h"

#include <memory>
#include <string>

namespace Vantorel::Common::Fixtures {

// Declared early because the cell, list and creator templates take the root view as an argument,
// while the root view itself holds the list and the creator.
class PaletteView;

/// A value cell that edits its variable in edit mode, as the blackboard's cells do.
class VariableValueCell final : public UI::ValueItemView<VariableItemViewModel, PaletteView> {
protected:
    // The field is enabled before it is bound, so the binding finds a control that accepts edits.
    void OnEnableEditMode() override {
        EnableValueField();
        SetValueFieldBinding();
    }
};

/// The variables: Name (renamed in place), Value and a remove button per row; rows can be dragged.
class VariableListView final
    : public UI::NameValueListView<VariableListViewModel, VariableItemViewModel, PaletteView> {
protected:
    std::unique_ptr<NameCell> MakeCellName() override {
        return UI::CreateView<UI::BasicNameItemView<VariableItemViewModel, PaletteView>>(true);
    }
    std::unique_ptr<Platform::Toolkit::Element> MakeCellValue() override {
        return UI::CreateView<VariableValueCell>();
    }
    void OnInitialize() override {
        NameValueListView::OnInitialize();
        SetReorderable(true);
    }
};

/// Creates a variable of any registered variable type under a typed name.
class VariableCreatorView final
    : public UI::NameTypeItemCreatorView<VariableListViewModel, VariableItemViewModel, PaletteView> {
public:
    // Set during construction, so the base type is known before any later step reads it to offer
    // types.
    VariableCreatorView() { baseType_ = &Platform::TypeOf<Variable>(); }
};

/// The palette's root view: the variables with their creator, the two vectors and the curve.
class PaletteView final : public UI::RootView<PaletteViewModel> {
public:
    PaletteView()
        : RootView(false, {}) {}

    // These accessors dereference pointers that OnLoadVisualAssetFailed sets, so they may be
    // called just after the children have been built.
    [[nodiscard]] VariableListView& GetVariables() const { return *variables_; }
    [[nodiscard]] VariableCreatorView& GetCreator() const { return *creator_; }
    [[nodiscard]] UI::ValueField& GetOffsetField() const { return *offset_; }
    [[nodiscard]] UI::ValueField& GetCellField() const { return *cell_; }
    [[nodiscard]] UI::InfluenceCurveField& GetCurveField() const { return *curve_; }

protected:
    // Add takes ownership and returns a reference, so the stored pointers do not own the children.
    // The order of the calls is the order of the children.
    void OnLoadVisualAssetFailed() override {
        variables_ = &Add(UI::CreateView<VariableListView>());
        variables_->GetStyle().flexGrow = 1.0f;
        creator_ = &Add(UI::CreateView<VariableCreatorView>());
        offset_ = &Add(UI::CreateView<UI::ValueField>(&Platform::TypeOf<Float2>(), true, "Offset"));
        cell_ = &Add(UI::CreateView<UI::ValueField>(&Platform::TypeOf<Int3>(), true, "Cell"));
        curve_ = &Add(UI::CreateView<UI::InfluenceCurveField>("Curve"));
        // The handler captures this, so the subscription is a member and ends with the view.
        curveApplied_ = curve_->InputApplied().Subscribe([this] { StoreCurve(); });
    }
    void OnInitialize() override {
        RootView::OnInitialize();
        variables_->SetRootView(this);
        creator_->SetRootView(this);
    }
    void OnRefreshView(PaletteViewModel* viewModel) override {
        RootView::OnRefreshView(viewModel);
        // The names must match the strings in PaletteViewModel::GetProperty and SetProperty; an
        // unknown name reads as an empty value and refuses writes.
        offset_->SetValueDataBinding("Offset", Platform::Toolkit::BindingMode::TwoWay);
        cell_->SetValueDataBinding("Cell", Platform::Toolkit::BindingMode::TwoWay);
        curve_->SetBinding("value", std::make_unique<Platform::Toolkit::DataBinding>(
                                        "Curve", Platform::Toolkit::BindingMode::ToTarget));
    }
    void OnUpdateView(PaletteViewModel* viewModel) override {
        RootView::OnUpdateView(viewModel);
        // A null view model is passed on as a null list, so both children let go of the old one.
        // The scene's destructor detaches the view this way.
        VariableListViewModel* list = viewModel != nullptr ? &viewModel->GetVariables() : nullptr;
        variables_->UpdateView(list);
        creator_->UpdateView(list);
    }

private:
    // The curve is stored when an edit is committed, not at every keystroke of its fields.
    void StoreCurve() {
        // Without a view model the edit is dropped. Applying an unchanged curve records nothing,
        // because the view model compares first.
        if (PaletteViewModel* viewModel = GetViewModel()) {
            viewModel->SetProperty("Curve", Platform::Value::From(curve_->GetValue()));
        }
    }

    VariableListView* variables_ = nullptr;
    VariableCreatorView* creator_ = nullptr;
    UI::ValueField* offset_ = nullptr;
    UI::ValueField* cell_ = nullptr;
    UI::InfluenceCurveField* curve_ = nullptr;
    Platform::Subscription curveApplied_;
};

} // namespace Vantorel::Common::Fixtures
