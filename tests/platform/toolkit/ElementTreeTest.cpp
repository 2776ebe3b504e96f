#include "vantorel/platform/toolkit/Element.h"
#include "vantorel/platform/toolkit/Panel.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vantorel::Platform::Toolkit {
namespace {

std::unique_ptr<Element> Make(std::string name) {
    return std::make_unique<Element>(std::move(name));
}

std::vector<std::string> NamesOf(const std::vector<Element*>& elements) {
    std::vector<std::string> names;
    names.reserve(elements.size());
    for (const Element* element : elements) {
        names.push_back(element->GetName());
    }
    return names;
}

std::vector<std::string> ChildNames(const Element& parent) {
    std::vector<std::string> names;
    names.reserve(parent.GetChildCount());
    for (std::size_t i = 0; i < parent.GetChildCount(); ++i) {
        names.push_back(parent.GetChild(i).GetName());
    }
    return names;
}

struct Label : Element {
    using Element::Element;
};

TEST(Element, KeepsChildrenInOrderAndKnowsTheirParent) {
    Element parent("parent");
    Element& b = parent.Add(Make("b"));
    parent.Insert(0, Make("a"));
    parent.Insert(2, Make("c"));
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(b.GetParent(), &parent);
    EXPECT_EQ(parent.IndexOf(b), 1u);

    parent.Remove(b);
    parent.RemoveAt(0);
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"c"}));

    std::unique_ptr<Element> taken = parent.Take(parent.GetChild(0));
    EXPECT_EQ(taken->GetParent(), nullptr);
    EXPECT_EQ(parent.GetChildCount(), 0u);
}

TEST(Element, RefusesWhatIsNotItsOwn) {
    Element parent;
    Element stranger;
    parent.Add(Make("a"));
    EXPECT_THROW(parent.Add(std::unique_ptr<Element>()), std::invalid_argument);
    EXPECT_THROW(parent.Insert(2, Make("x")), std::out_of_range);
    EXPECT_THROW(parent.Remove(stranger), std::invalid_argument);
    EXPECT_THROW((void)parent.Take(stranger), std::invalid_argument);
    EXPECT_THROW(parent.RemoveAt(1), std::out_of_range);
    EXPECT_THROW((void)parent.GetChild(1), std::out_of_range);
    stranger.RemoveFromParent(); // no parent: nothing to do
    EXPECT_EQ(parent.GetChildCount(), 1u);
}

TEST(Element, HoldsEachStyleClassOnce) {
    Element element;
    element.AddClass("row");
    element.AddClass("row");
    element.AddClass("");
    element.ToggleClass("selected");
    element.EnableClass("winner", true);
    EXPECT_EQ(std::vector<std::string>(element.GetClasses().begin(), element.GetClasses().end()),
              (std::vector<std::string>{"row", "selected", "winner"}));
    element.ToggleClass("selected");
    element.EnableClass("winner", false);
    element.RemoveClass("absent");
    EXPECT_TRUE(element.HasClass("row"));
    EXPECT_FALSE(element.HasClass("selected"));
    EXPECT_EQ(element.GetClasses().size(), 1u);
}

TEST(Element, IsEnabledInTheHierarchyOnlyWhenEveryAncestorIs) {
    Element root;
    Element& middle = root.Add(Make("middle"));
    Element& leaf = middle.Add(Make("leaf"));
    root.SetEnabled(false);
    EXPECT_TRUE(leaf.IsEnabledSelf());
    EXPECT_FALSE(leaf.IsEnabledInHierarchy());
    root.SetEnabled(true);
    EXPECT_TRUE(leaf.IsEnabledInHierarchy());
}

class ElementQuery : public testing::Test {
protected:
    void SetUp() override {
        root_.SetName("root");
        Element& header = root_.Add(Make("header"));
        header.AddClass("title-label");
        Element& list = root_.Add(Make("list"));
        list.Add(std::make_unique<Label>("name")).AddClass("row");
        list.Add(Make("name")).AddClass("row");
        list.Add(std::make_unique<Label>("value"));
    }

    Element root_;
};

TEST_F(ElementQuery, FindsByNameClassAndTypeDepthFirst) {
    EXPECT_EQ(root_.Query("root"), &root_);
    EXPECT_EQ(root_.Query("missing"), nullptr);
    EXPECT_EQ(root_.Query({}, "title-label")->GetName(), "header");
    EXPECT_EQ(root_.Query<Label>()->GetName(), "name");
    EXPECT_EQ(root_.Query<Label>("value")->GetName(), "value");
    EXPECT_EQ(root_.Query<Label>({}, "title-label"), nullptr);
    EXPECT_EQ(NamesOf(root_.QueryAll({}, "row")), (std::vector<std::string>{"name", "name"}));
    EXPECT_EQ(root_.QueryAll<Label>().size(), 2u);
    EXPECT_EQ(NamesOf(root_.QueryAll({})),
              (std::vector<std::string>{"root", "header", "list", "name", "name", "value"}));
}

TEST_F(ElementQuery, FindsTheNearestAncestorWithAClassFromTheElementItself) {
    Element& cell = *root_.Query("value");
    root_.Query("list")->AddClass("row");
    EXPECT_EQ(cell.GetFirstAncestorWithClass("row")->GetName(), "list");
    cell.AddClass("row");
    EXPECT_EQ(cell.GetFirstAncestorWithClass("row"), &cell);
    EXPECT_EQ(cell.GetFirstAncestorWithClass("tab"), nullptr);
}

// Writes "+name" on each attach and "-name" on each detach.
struct PanelProbe {
    std::vector<std::string> log;
    std::vector<Subscription> subscriptions;

    void Watch(Element& element) {
        subscriptions.push_back(
            element.AttachedToPanel().Subscribe([this, &element](const PanelEvent& event) {
                EXPECT_EQ(element.GetPanel(), event.panel);
                log.push_back("+" + element.GetName());
            }));
        subscriptions.push_back(
            element.DetachedFromPanel().Subscribe([this, &element](const PanelEvent& event) {
                EXPECT_EQ(element.GetPanel(), nullptr);
                EXPECT_NE(event.panel, nullptr);
                log.push_back("-" + element.GetName());
            }));
    }
};

TEST(Panel, AttachesAndDetachesWholeSubtreesParentsFirst) {
    PanelProbe probe;
    auto view = Make("view");
    Element& pane = view->Add(Make("pane"));
    Element& cell = pane.Add(Make("cell"));
    probe.Watch(*view);
    probe.Watch(pane);
    probe.Watch(cell);
    EXPECT_EQ(view->GetPanel(), nullptr);

    {
        Panel panel;
        Element& shown = panel.GetRoot().Add(std::move(view));
        EXPECT_EQ(cell.GetPanel(), &panel);
        EXPECT_EQ(probe.log, (std::vector<std::string>{"+view", "+pane", "+cell"}));

        probe.log.clear();
        view = shown.GetParent()->Take(shown);
        EXPECT_EQ(probe.log, (std::vector<std::string>{"-view", "-pane", "-cell"}));
        EXPECT_EQ(cell.GetPanel(), nullptr);

        // Growing a tree out of any panel raises nothing; it attaches when it joins one.
        probe.log.clear();
        Element& late = pane.Add(Make("late"));
        probe.Watch(late);
        panel.GetRoot().Add(std::move(view));
        EXPECT_EQ(probe.log, (std::vector<std::string>{"+view", "+pane", "+cell", "+late"}));
        probe.log.clear();
    }
    // A panel that goes takes its tree down with it, and says so first.
    EXPECT_EQ(probe.log, (std::vector<std::string>{"-view", "-pane", "-cell", "-late"}));
}

TEST(Panel, AttachHandlersMayGrowOrRemoveTheTreeBeingAttached) {
    Panel panel;
    PanelProbe probe;
    auto view = Make("view");
    Element& doomed = view->Add(Make("doomed"));
    doomed.Add(Make("orphan"));
    probe.Watch(*view);
    probe.Watch(doomed);
    probe.Watch(*doomed.Query("orphan"));
    Handle<Element> watched(&doomed);
    // The view builds its content on attach; the new child joins the panel once.
    Element& content = *view;
    auto grow = view->AttachedToPanel().Subscribe([&](const PanelEvent&) {
        auto built = Make("built");
        probe.Watch(*built);
        content.Add(std::move(built));
    });
    auto removeSelf =
        doomed.AttachedToPanel().Subscribe([&](const PanelEvent&) { doomed.RemoveFromParent(); });

    Element& shown = panel.GetRoot().Add(std::move(view));
    EXPECT_EQ(probe.log, (std::vector<std::string>{"+view", "+built", "+doomed", "-doomed"}));
    EXPECT_FALSE(watched);
    EXPECT_EQ(ChildNames(shown), (std::vector<std::string>{"built"}));
}

} // namespace
} // namespace Vantorel::Platform::Toolkit
