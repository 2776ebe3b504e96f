// A list view over the view framework's own container list view model: what the user does in the
// list reaches the container model once, under the list view model's undo records.

#include "ui/lists/ListFixtures.h"
#include "vantorel/platform/toolkit/Panel.h"
#include "vantorel/ui/items/NameItemViews.h"
#include "vantorel/ui/listviews/BasicListView.h"
#include "vantorel/ui/views/RootView.h"
#include "vantorel/ui/views/RootViewMember.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vantorel::Common::UI::Fixtures {
namespace {

class PartRootView : public RootView<TestRootViewModel> {
public:
    // The first argument is the in-game flag that IsRuntimeUI() reports, so these views act as
    // they do in the editor; the empty path means there is no visual asset to load.
    PartRootView()
        : RootView(false, {}) {}
};

class PartSubView : public RootViewMember<PartRootView> {
public:
    PartSubView()
        : RootViewMember({}) {}
};

using PartNameCell = BasicNameItemView<PartItemViewModel, PartRootView>;

class PartListView
    : public MainBasicListView<PartListViewModel, PartItemViewModel, PartSubView, PartRootView> {
protected:
    std::unique_ptr<NameCell> MakeCellName() override { return CreateView<PartNameCell>(true); }
};

template <class T>
T& Require(T* found) {
    // Throws because ASSERT_* works only in functions returning void; the exception still ends the
    // test as failed before a null is dereferenced.
    if (found == nullptr) {
        throw std::logic_error("an expected element or view is missing");
    }
    return *found;
}

TEST(ListViewOverAContainer, DragRemoveAndRenameReachTheContainerModelOnce) {
    RegisterListFixtureTypes();
    RecordingAsset asset;
    TestRootViewModel rootViewModel;
    rootViewModel.Init(&asset);
    auto parts = NewParts({"A", "B", "C"});
    PartListViewModel list;
    list.SetRootViewModel(&rootViewModel);
    list.Init(parts);
    // Drops whatever the setup above recorded, so the comparison further down sees the drag and
    // the removal alone.
    asset.records.clear();

    Platform::Toolkit::Panel panel;
    auto root = CreateView<PartRootView>();
    root->UpdateView(&rootViewModel);
    PartListView& view = panel.GetRoot().Add(CreateView<PartListView>());
    view.SetRootView(root.get());
    view.UpdateView(&list);
    Platform::Toolkit::MultiColumnListControl& control = Require(view.GetListView());
    control.SetViewport(0.0f, 1000.0f);
    panel.Update();
    panel.Update();
    ASSERT_EQ(control.GetRows().size(), 3u);

    view.SetReorderable(true);
    // Takes C from row 2 to row 0, giving C A B. Were the same move applied a second time, by the
    // control as well as by the model, the result would be B C A.
    control.DragRow(2, 0);
    EXPECT_EQ(NamesOf(*parts), "C A B");
    EXPECT_EQ(NamesOf(list), "C A B");

    auto cellAt = [&](std::size_t row) -> PartNameCell& {
        return Require(dynamic_cast<PartNameCell*>(control.GetCell(Require(control.GetRow(row)), "Name")));
    };
    panel.Update();
    Platform::Toolkit::ContextMenu menu =
        Require(cellAt(1).Query<Platform::Toolkit::Label>()).BuildContextMenu();
    // An ASSERT, since Choose(1) below needs a second entry to exist.
    ASSERT_EQ(menu.GetActions().size(), 2u);
    menu.Choose(1); // Remove A
    EXPECT_EQ(NamesOf(*parts), "C B");
    const std::string partType(Platform::TypeOf<PartModel>().GetName());
    // Comparing the whole vector also catches a record made twice or a nested one, not just a
    // missing one.
    EXPECT_EQ(asset.records,
              (std::vector<std::string>{"Move Item: " + partType, "Remove Item: " + partType}));

    panel.Update();
    panel.Update();
    // Row 1 held A when the menu was built and holds B now, so the cell is looked up again instead
    // of being kept across the removal.
    PartNameCell& renamed = cellAt(1);
    ASSERT_EQ(renamed.GetViewModel(), list.GetItems()[1].get());
    Platform::Toolkit::MouseEvent doubleClick;
    doubleClick.clickCount = 2;
    Require(renamed.Query<Platform::Toolkit::Label>()).SendMouseDown(doubleClick);
    // The input is checked for focus only after the panel's scheduler has moved on by 100 ms.
    panel.GetScheduler().Advance(Platform::Toolkit::Milliseconds(100));
    Platform::Toolkit::TextInput& input = Require(renamed.GetRenameField()).GetTextInput();
    ASSERT_TRUE(input.IsFocused());
    input.EditText("Bolt");
    // Taking the focus away is what ends the edit; the new name is then expected in the container,
    // both in the item and in the lookup by name.
    panel.ClearFocus();
    EXPECT_EQ(NamesOf(*parts), "C Bolt");
    EXPECT_TRUE(parts->Contains("Bolt"));
}

} // namespace
} // namespace Vantorel::Common::UI::Fixtures
