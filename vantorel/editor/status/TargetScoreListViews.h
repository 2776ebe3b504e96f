/*
 * Adds Target and Score columns to the editor's basic list by routing each cell request on its
 * column name. RegisterColumns declares both columns under two constants, and the make, bind and
 * unbind overrides compare the name they receive with those same constants, passing other names on
 * to the base. Binding looks up the row's item by index and hands it to the cell; unbinding hands
 * the cell null. The type variants change the name column's title and nothing else.
 */
#pragma once

#include "vantorel/editor/common/EditorGenerics.h"
#include "vantorel/editor/status/ScoreTargetItemViews.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Vantorel::Cognara::UI {

/// The editor's main list with the columns Name, Target, Score and Controls: what each item was last
/// scored for, and how well. Subclasses make their own score and target cells where removal differs.
template <class TListViewModel, class TItemViewModel, class TSubView>
class MainTargetScoreListView : public MainBasicListView<TListViewModel, TItemViewModel, TSubView> {
    using Base = MainBasicListView<TListViewModel, TItemViewModel, TSubView>;

public:
    using ScoreCell = ScoreItemView<TItemViewModel>;
    using TargetCell = TargetNameItemView<TItemViewModel>;
    // This is the key that the three cell overrides match on as well as the default title. To show
    // another title, override GetScoreColumnTitle and leave the key alone, or the cells are no
    // longer routed here.
    static constexpr std::string_view ScoreColumnName = "Score";
    static constexpr std::string_view TargetColumnName = "Target";

protected:
    // Protected, so the class can be built as the base of a concrete list but not by itself.
    MainTargetScoreListView() = default;

    [[nodiscard]] virtual std::string GetScoreColumnTitle() const { return std::string(ScoreColumnName); }
    /// Pixels: room for "0.000".
    [[nodiscard]] virtual float GetScoreColumnWidth() const { return 50.0f; }
    // An override may build a class derived from ScoreCell but must keep this return type, since
    // unique_ptr results are not covariant. BindCellScore then updates the element as a ScoreCell.
    virtual std::unique_ptr<ScoreCell> MakeScoreCell() { return Common::UI::CreateView<ScoreCell>(true); }
    virtual void BindCellScore(Platform::Toolkit::Element& element, std::int32_t index) {
        // An index without an item leaves the cell as it is; clearing is left to UnbindCellScore.
        if (TItemViewModel* item = this->GetItemAt(index)) {
            Common::UI::Detail::UpdateCell<ScoreCell>(element, item);
        }
    }
    virtual void UnbindCellScore(Platform::Toolkit::Element& element, std::int32_t /*index*/) {
        // The cast gives the null the same pointer type that BindCellScore passes. The index is
        // not used, so clearing a cell does not depend on its item still being in the list.
        Common::UI::Detail::UpdateCell<ScoreCell>(element, static_cast<TItemViewModel*>(nullptr));
    }

    [[nodiscard]] virtual std::string GetTargetColumnTitle() const { return std::string(TargetColumnName); }
    virtual std::unique_ptr<TargetCell> MakeTargetCell() { return Common::UI::CreateView<TargetCell>(true); }
    virtual void BindCellTarget(Platform::Toolkit::Element& element, std::int32_t index) {
        if (TItemViewModel* item = this->GetItemAt(index)) {
            Common::UI::Detail::UpdateCell<TargetCell>(element, item);
        }
    }
    virtual void UnbindCellTarget(Platform::Toolkit::Element& element, std::int32_t /*index*/) {
        Common::UI::Detail::UpdateCell<TargetCell>(element, static_cast<TItemViewModel*>(nullptr));
    }

    // The order of these calls is the order in which the columns are registered. The Target and
    // Score helpers are not virtual, so a subclass that wants other columns overrides this method
    // and calls the helpers it needs.
    void RegisterColumns(Platform::Toolkit::MultiColumnListControl& listView) override {
        this->RegisterNameColumn(listView);
        RegisterTargetColumn(listView);
        RegisterScoreColumn(listView);
        this->RegisterControlsColumn(listView);
    }
    void RegisterTargetColumn(Platform::Toolkit::MultiColumnListControl& listView) {
        // Target is marked stretchable and gets no width here, whereas Score takes its width from
        // GetScoreColumnWidth, 50 pixels by default.
        this->RegisterColumn(listView, TargetColumnName, GetTargetColumnTitle()).stretchable = true;
    }
    void RegisterScoreColumn(Platform::Toolkit::MultiColumnListControl& listView) {
        this->RegisterColumn(listView, ScoreColumnName, GetScoreColumnTitle()).width = GetScoreColumnWidth();
    }

    std::unique_ptr<Platform::Toolkit::Element> OnMakeCell(std::string_view columnName) override {
        if (columnName == ScoreColumnName) {
            return MakeScoreCell();
        }
        if (columnName == TargetColumnName) {
            return MakeTargetCell();
        }
        return Base::OnMakeCell(columnName);
    }
    // The names must be split just as in OnMakeCell: a cell made here but bound by the base, or
    // the reverse, would be updated as the wrong kind of view.
    void OnBindCell(std::string_view columnName, Platform::Toolkit::Element& element,
                    std::int32_t index) override {
        if (columnName == ScoreColumnName) {
            BindCellScore(element, index);
        } else if (columnName == TargetColumnName) {
            BindCellTarget(element, index);
        } else {
            Base::OnBindCell(columnName, element, index);
        }
    }
    void OnUnbindCell(std::string_view columnName, Platform::Toolkit::Element& element,
                      std::int32_t index) override {
        if (columnName == ScoreColumnName) {
            UnbindCellScore(element, index);
        } else if (columnName == TargetColumnName) {
            UnbindCellTarget(element, index);
        } else {
            Base::OnUnbindCell(columnName, element, index);
        }
    }
};

/// The editor's main list whose items are told apart by their type: the name column is titled "Type".
template <class TListViewModel, class TItemViewModel, class TSubView>
class MainTypeListView : public MainBasicListView<TListViewModel, TItemViewModel, TSubView> {
protected:
    MainTypeListView() = default;

    [[nodiscard]] std::string GetNameColumnTitle() const override { return "Type"; }
};

/// The target and score list whose name column is titled "Type".
template <class TListViewModel, class TItemViewModel, class TSubView>
class MainTypeTargetScoreListView : public MainTargetScoreListView<TListViewModel, TItemViewModel, TSubView> {
protected:
    MainTypeTargetScoreListView() = default;

    // Repeated from MainTypeListView because this class derives from the target and score list
    // instead.
    [[nodiscard]] std::string GetNameColumnTitle() const override { return "Type"; }
};

} // namespace Vantorel::Cognara::UI
