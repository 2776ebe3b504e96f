// The category field of the Blackboard, Target Filter and Consideration details: it shows the selected
// item's category without committing it back, and only the bound fields follow a later change.
#include "editor/EditorFixture.h"

#include "vantorel/editor/blackboard/BlackboardTabViews.h"
#include "vantorel/editor/considerations/ConsiderationEditorViews.h"
#include "vantorel/editor/considerations/ConsiderationTabViews.h"
#include "vantorel/editor/targetfilters/TargetFilterTabViews.h"
#include "vantorel/platform/toolkit/Controls.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vantorel::Cognara::UI {
namespace {

enum class Tab { Blackboard, TargetFilters, Considerations };

struct CategoryCase {
    Tab tab;
    const char* item;
    const char* recordPrefix;
    bool followsLaterChanges;
};

void PrintTo(const CategoryCase& row, std::ostream* out) {
    *out << row.item;
}

const CategoryCase categoryCases[] = {
    {Tab::Blackboard, "Health", "VariableViewModel Category Changed: ", false},
    {Tab::TargetFilters, "Agents", "TargetFilterItemViewModel Category Changed: ", true},
    {Tab::Considerations, "IsNear", "ConsiderationItemViewModel Category Changed: ", true},
};

template <class T>
T& Must(T* pointer) {
    if (pointer == nullptr) {
        throw std::logic_error("missing element");
    }
    return *pointer;
}

class CategoryFieldTest : public Fixtures::EditorFixture, public ::testing::WithParamInterface<CategoryCase> {
protected:
    void SetCategory(const std::string& category) {
        const CategoryCase& row = GetParam();
        switch (row.tab) {
        case Tab::Blackboard:
            Must(ViewModel().GetBlackboardViewModel().GetItemByName(row.item)).SetCategory(category);
            break;
        case Tab::TargetFilters:
            Must(ViewModel().GetTargetFilterListViewModel().GetItemByName(row.item)).SetCategory(category);
            break;
        case Tab::Considerations:
            Must(ViewModel().GetConsiderationListViewModel().GetItemByName(row.item)).SetCategory(category);
            break;
        }
        panel_.Update();
    }

    /// Clicks the item's row in its tab and gives the category field of the detail that shows it.
    Platform::Toolkit::TextField& SelectItem() {
        switch (GetParam().tab) {
        case Tab::Blackboard:
            View().SelectBlackboardTab();
            return SelectIn(View().GetBlackboardTabMainView(), ViewModel().GetBlackboardViewModel(),
                            [](auto& detail) { return detail.GetVariableView(); });
        case Tab::TargetFilters:
            View().SelectTargetFilterTab();
            return SelectIn(View().GetTargetFilterTabMainView(), ViewModel().GetTargetFilterListViewModel(),
                            [](auto& detail) { return detail.GetTargetFilterView(); });
        case Tab::Considerations:
            View().SelectConsiderationTab();
            return SelectIn(View().GetConsiderationTabMainView(), ViewModel().GetConsiderationListViewModel(),
                            [](auto& detail) { return detail.GetConsiderationView(); });
        }
        throw std::logic_error("unknown tab");
    }

private:
    /// Clicks the item's row in the shown `tab` and reads the category field of its detail view.
    template <class TTab, class TListViewModel, class TDetailOf>
    Platform::Toolkit::TextField& SelectIn(TTab* tab, TListViewModel& list, TDetailOf detailOf) {
        TTab& shown = Must(tab);
        Click(Must(Must(shown.GetListView()).GetListView()),
              Must(list.GetItemByName(GetParam().item)).GetIndex());
        return Must(Must(detailOf(Must(shown.GetSubView()))).GetCategoryField());
    }

    void Click(auto& list, auto index) {
        list.ClickRow(static_cast<std::size_t>(index));
        panel_.Update();
    }
};

TEST_P(CategoryFieldTest, ShowsTheSelectedItemsCategoryAndOnlyABoundFieldFollowsIt) {
    const CategoryCase& row = GetParam();
    OpenSkirmish();
    SetCategory("Before");
    Platform::Toolkit::TextField& field = SelectItem();
    EXPECT_EQ(field.GetValue(), "Before");

    SetCategory("After");
    EXPECT_EQ(field.GetValue(), row.followsLaterChanges ? "After" : "Before");
    // Showing the category commits nothing back: the two changes above are all that is recorded.
    const std::string prefix = row.recordPrefix;
    EXPECT_EQ(asset_.records, (std::vector<std::string>{prefix + "Before", prefix + "After"}));
}

INSTANTIATE_TEST_SUITE_P(Details, CategoryFieldTest, ::testing::ValuesIn(categoryCases));

} // namespace
} // namespace Vantorel::Cognara::UI
