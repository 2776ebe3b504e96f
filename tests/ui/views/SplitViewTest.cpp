/*
 * Checks how SplitView pairs its panes, passes a root view on and reports size and visibility,
 * then how NameView binds an item's name. MainPane, SubPane and Split count the callbacks they
 * receive, and the tests compare those counters after each step. Pairing and the root view are
 * tried on a split outside any panel, while attaching, layout and binding are tried on a view
 * added to a Panel's root.
 */
#include "vantorel/ui/views/SplitView.h"
#include "ui/views/ViewFakes.h"
#include "vantorel/platform/toolkit/Panel.h"
#include "vantorel/platform/toolkit/Templates.h"
#include "vantorel/ui/views/MainView.h"
#include "vantorel/ui/views/NameView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vantorel::Common::UI {
namespace {

using Platform::Toolkit::Panel;
using Tests::UiFakes::FakeItem;
using Tests::UiFakes::FakeRootView;

class SubPane : public RootViewMember<FakeRootView> {
public:
    SubPane()
        : RootViewMember({}) {}
    int rootChanges = 0;

protected:
    void OnRootViewChanged(FakeRootView* /*rootView*/) override { ++rootChanges; }
};

class MainPane : public MainView<FakeItem, SubPane, FakeRootView> {
public:
    MainPane()
        : MainView({}) {}
    int initSubViews = 0;
    // Starts true, so the test's EXPECT_FALSE passes only if OnInitSubView ran and found no
    // parent.
    bool hadParentAtInit = true;
    int rootChanges = 0;

protected:
    void OnInitSubView(SubPane* /*subView*/) override {
        ++initSubViews;
        hadParentAtInit = GetParent() != nullptr;
    }
    void OnRootViewChanged(FakeRootView* /*rootView*/) override { ++rootChanges; }
};

class Split : public SplitView<MainPane, SubPane, FakeRootView> {
public:
    int rootChanges = 0;
    int attached = 0;
    std::vector<float> fixedPaneWidths;

protected:
    void OnRootViewChanged(FakeRootView* /*rootView*/) override { ++rootChanges; }
    void OnAttachToPanel(const Platform::Toolkit::PanelEvent& /*event*/) override { ++attached; }
    void FixedPane_OnGeometryChanged(const Platform::Toolkit::GeometryChangedEvent& event) override {
        fixedPaneWidths.push_back(event.newRect.width);
    }
};

TEST(SplitView, PairsItsPanesOnceBeforeAddingThemAndPassesTheRootViewOn) {
    auto split = CreateView<Split>();
    MainPane* main = &Tests::UiFakes::Require(split->GetMainView());
    EXPECT_EQ(main->GetSubView(), split->GetSubView());
    EXPECT_EQ(main->initSubViews, 1);
    EXPECT_FALSE(main->hadParentAtInit);
    ASSERT_EQ(split->GetChildCount(), 2u);
    EXPECT_EQ(&split->GetChild(0), main);
    EXPECT_EQ(&split->GetChild(1), split->GetSubView());
    EXPECT_EQ(main->GetStyle().minWidth, 100.0f);
    // Index 0 is the first child, so the main pane is the one of fixed size and the sub pane takes
    // the other place.
    EXPECT_EQ(split->GetFixedPaneIndex(), 0u);
    EXPECT_EQ(split->GetFixedPaneInitialDimension(), 300.0f);
    EXPECT_EQ(split->GetFixedPane(), main);

    auto root = CreateView<FakeRootView>(true);
    split->SetRootView(root.get());
    // The same root a second time: the counters below must still read 1, so a repeated root may
    // not notify the split or its panes again.
    split->SetRootView(root.get());
    EXPECT_EQ(split->rootChanges, 1);
    EXPECT_EQ(main->rootChanges, 1);
    SubPane& sub = Tests::UiFakes::Require(split->GetSubView());
    EXPECT_EQ(sub.rootChanges, 1);
    EXPECT_EQ(sub.GetRootView(), root.get());
    // The true given to FakeRootView shows up in IsRuntimeUI alone; IsRuntime is a separate answer
    // and stays false here.
    EXPECT_TRUE(split->IsRuntimeUI());
    EXPECT_FALSE(split->IsRuntime());
}

TEST(SplitView, ReportsAttachingAndTheFixedPaneSizeAndShowsLikeAView) {
    Panel panel;
    Split& split = panel.GetRoot().Add(CreateView<Split>());
    EXPECT_EQ(split.attached, 1);
    // The main pane is the fixed one, so its layout width of 280, not the split's own, must arrive
    // in FixedPane_OnGeometryChanged.
    Tests::UiFakes::Require(split.GetMainView()).SetLayout({0, 0, 280, 400});
    EXPECT_EQ(split.fixedPaneWidths, (std::vector<float>{280}));

    int hidden = 0;
    auto counter = split.Hidden().Subscribe([&] { ++hidden; });
    split.Show(false);
    // Hiding a view already hidden still raises Hidden, hence 2 and not 1.
    split.Show(false);
    EXPECT_EQ(hidden, 2);
    EXPECT_EQ(split.GetStyle().display, Platform::Toolkit::Display::None);
    split.RaiseHiddenEvent();
    EXPECT_EQ(hidden, 3);
}

class ItemNameView : public NameView<FakeItem, FakeRootView> {
public:
    ItemNameView()
        : NameView("Tests/Views/NameView") {}
};

TEST(NameView, ShowsTheNameInADisabledFieldWhileBound) {
    // The layout has to be registered under the path that ItemNameView's constructor passes on,
    // before the view is created.
    Platform::Toolkit::Resources::Add("Tests/Views/NameView", R"({"elements": [
        {"type": "Label", "name": "TitleLabel"},
        {"type": "TextField", "name": "NameField"},
        {"type": "ScrollView", "name": "Container"}]})");
    Panel panel;
    ItemNameView& view = panel.GetRoot().Add(CreateView<ItemNameView>());
    EXPECT_NE(view.GetTitleLabel(), nullptr);
    EXPECT_NE(view.GetContainer(), nullptr);
    Platform::Toolkit::TextField& nameField = Tests::UiFakes::Require(view.GetNameField());
    EXPECT_FALSE(nameField.IsEnabledSelf());
    EXPECT_EQ(nameField.GetTextInput().GetPlaceholder(), "Name...");

    FakeItem item("Hunger");
    view.UpdateView(&item);
    panel.Update();
    EXPECT_EQ(nameField.GetValue(), "Hunger");
    item.SetName("Thirst");
    panel.Update();
    EXPECT_EQ(nameField.GetValue(), "Thirst");

    // Unbinding keeps the last text shown: the later rename to Sleep must not reach the field,
    // which still reads Thirst.
    view.UpdateView(nullptr);
    EXPECT_FALSE(nameField.HasBindings());
    item.SetName("Sleep");
    panel.Update();
    EXPECT_EQ(nameField.GetValue(), "Thirst");
}

} // namespace
} // namespace Vantorel::Common::UI
