/*
 * Sends mouse, key, focus, layout and panel events through a small tree and checks who hears them,
 * and in which order. An input event starts at its target and rises along a path fixed at the
 * start, so ancestors still hear it after a handler has taken the target out. Focus is state of
 * the panel: at most one element holds it, and its loss is announced before the next gain.
 */
#include "vantorel/platform/toolkit/Element.h"
#include "vantorel/platform/toolkit/Panel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vantorel::Platform::Toolkit {
namespace {

// root > list > row > label, all in a panel; `log` records who heard what.
class ElementEvents : public testing::Test {
protected:
    // Each member is built from the one above it, so the declaration order of the panel and the
    // three references matters. The tree owns the elements, and a reference is no longer usable
    // once its element has been removed and destroyed.
    ElementEvents()
        : list_(panel_.GetRoot().Add(std::make_unique<Element>("list")))
        , row_(list_.Add(std::make_unique<Element>("row")))
        , label_(row_.Add(std::make_unique<Element>("label"))) {}

    void LogClicks(Element& element) {
        subscriptions_.push_back(element.Click().Subscribe([this, &element](MouseEvent& event) {
            EXPECT_EQ(event.GetCurrentTarget(), &element);
            log_.push_back(element.GetName());
        }));
    }

    void LogFocus(Element& element) {
        element.SetFocusable(true);
        subscriptions_.push_back(
            element.FocusIn().Subscribe([this, &element] { log_.push_back("in " + element.GetName()); }));
        subscriptions_.push_back(
            element.FocusOut().Subscribe([this, &element] { log_.push_back("out " + element.GetName()); }));
    }

    Panel panel_;
    Element& list_;
    Element& row_;
    Element& label_;
    std::vector<std::string> log_;
    // Keeps the handlers subscribed for the whole test; as the last member it goes before the
    // panel and its elements.
    std::vector<Subscription> subscriptions_;
};

TEST_F(ElementEvents, MouseEventsRiseFromTheTargetUntilStopped) {
    LogClicks(label_);
    LogClicks(row_);
    LogClicks(list_);
    auto stop = row_.Click().Subscribe([](MouseEvent& event) { event.StopPropagation(); });
    // The target stays the label while the current target moves up.
    auto target = list_.Click().Subscribe([&](MouseEvent& event) { EXPECT_EQ(event.GetTarget(), &label_); });

    label_.SendClick({});
    EXPECT_EQ(log_, (std::vector<std::string>{"label", "row"})); // the row's other handler still ran

    log_.clear();
    stop.Reset();
    label_.SendClick({});
    EXPECT_EQ(log_, (std::vector<std::string>{"label", "row", "list"}));
}

TEST_F(ElementEvents, ADisabledElementHearsNoInput) {
    int heard = 0;
    auto down = label_.MouseDown().Subscribe([&](MouseEvent&) { ++heard; });
    auto key = label_.KeyDown().Subscribe([&](KeyEvent&) { ++heard; });
    row_.SetEnabled(false);
    label_.SendMouseDown({});
    label_.SendKeyDown({});
    EXPECT_EQ(heard, 0);
}

TEST_F(ElementEvents, AHandlerMayRemoveTheTargetAndTheEventStillArrives) {
    Handle<Element> label(&label_);
    LogClicks(label_);
    auto remove = label_.Click().Subscribe([&](MouseEvent& event) {
        label_.RemoveFromParent();
        EXPECT_TRUE(label); // out of the tree, destroyed once the click is over
        EXPECT_EQ(event.GetTarget(), &label_);
    });
    // Subscribed after the handler that removes the label: the label's later handlers still run
    // although it has left the tree, hence "label" twice.
    LogClicks(label_);
    LogClicks(row_);

    label_.SendClick({});
    EXPECT_EQ(log_, (std::vector<std::string>{"label", "label", "row"}));
    EXPECT_FALSE(label);
    EXPECT_EQ(row_.GetChildCount(), 0u);
}

TEST_F(ElementEvents, AHandlerMayRebuildTheListThatHoldsTheTarget) {
    Handle<Element> oldRow(&row_);
    MouseEvent seen;
    LogClicks(list_);
    auto rebuild = label_.MouseUp().Subscribe([&](MouseEvent& event) {
        list_.Clear();
        // Add returns the new row, so the label goes into it. From here `row_` and `label_` name
        // the old elements; the new ones are reached through `list_`.
        list_.Add(std::make_unique<Element>("row")).Add(std::make_unique<Element>("label"));
        seen = event;
    });
    auto reachesList = list_.MouseUp().Subscribe([&](MouseEvent&) { log_.push_back("list"); });

    label_.SendMouseUp({});
    EXPECT_EQ(log_, (std::vector<std::string>{"list"}));
    EXPECT_FALSE(oldRow);
    EXPECT_EQ(seen.GetTarget(), nullptr); // a copy of the event no longer reaches the old label
    EXPECT_EQ(list_.Query("label")->GetParent()->GetParent(), &list_);
}

TEST_F(ElementEvents, ATakenTargetMayBeDestroyedMidEvent) {
    LogClicks(row_);
    auto destroy = label_.Click().Subscribe([&](MouseEvent& event) {
        (void)row_.Take(label_); // dropped at once
        // Unlike RemoveFromParent, Take hands over ownership, and the discarded result destroys
        // the label inside its own handler. The target is null at once, and the row still hears
        // the click.
        EXPECT_EQ(event.GetTarget(), nullptr);
    });
    label_.SendClick({});
    EXPECT_EQ(log_, (std::vector<std::string>{"row"}));
}

TEST_F(ElementEvents, GeometryChangesOnlyWhenTheBoxDoes) {
    std::vector<GeometryChangedEvent> changes;
    auto watch =
        row_.GeometryChanged().Subscribe([&](const GeometryChangedEvent& e) { changes.push_back(e); });
    const Rect box{0.0f, 0.0f, 300.0f, 38.0f};
    row_.SetLayout(box);
    // The same box again raises no event, so three layouts give two changes.
    row_.SetLayout(box);
    row_.SetLayout({0.0f, 0.0f, 320.0f, 38.0f});
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[1].oldRect, box);
    EXPECT_EQ(changes[1].newRect.width, 320.0f);
}

TEST_F(ElementEvents, FocusGoesOnlyWhereItCanBeTaken) {
    Element detached;
    detached.SetFocusable(true);
    detached.Focus();
    EXPECT_FALSE(detached.IsFocused());

    label_.Focus(); // not focusable
    EXPECT_EQ(panel_.GetFocused(), nullptr);

    label_.SetFocusable(true);
    // The label could take the focus by itself now, but a hidden parent prevents it, and so does a
    // disabled one below.
    row_.GetStyle().display = Display::None;
    label_.Focus();
    EXPECT_EQ(panel_.GetFocused(), nullptr);

    row_.GetStyle().display = Display::Flex;
    row_.SetEnabled(false);
    label_.Focus();
    EXPECT_EQ(panel_.GetFocused(), nullptr);

    row_.SetEnabled(true);
    label_.Focus();
    EXPECT_TRUE(label_.IsFocused());
    row_.SetEnabled(false); // a disabled branch gives the focus up
    EXPECT_EQ(panel_.GetFocused(), nullptr);
}

TEST_F(ElementEvents, FocusLeavesOneElementBeforeTheNextGainsIt) {
    Element& field = row_.Add(std::make_unique<Element>("field"));
    LogFocus(label_);
    LogFocus(field);
    label_.Focus();
    label_.Focus();
    field.Focus();
    field.Blur();
    EXPECT_EQ(log_, (std::vector<std::string>{"in label", "out label", "in field", "out field"}));
}

TEST_F(ElementEvents, AFocusHandlerMayMoveTheFocusOn) {
    Element& field = row_.Add(std::make_unique<Element>("field"));
    Element& other = row_.Add(std::make_unique<Element>("other"));
    LogFocus(label_);
    LogFocus(field);
    LogFocus(other);
    // Losing the focus sends it elsewhere: the element asked for meanwhile never hears of it.
    auto redirect = label_.FocusOut().Subscribe([&] { other.Focus(); });
    label_.Focus();
    // The label loses the focus first, and its handler gives it to `other`. The pending move to
    // `field` is dropped, so neither "in field" nor "out field" is logged.
    field.Focus();
    EXPECT_EQ(log_, (std::vector<std::string>{"in label", "out label", "in other"}));
    EXPECT_TRUE(other.IsFocused());
}

TEST_F(ElementEvents, ARemovedElementLosesTheFocusBeforeItLeavesThePanel) {
    LogFocus(label_);
    auto detached =
        label_.DetachedFromPanel().Subscribe([&](const PanelEvent&) { log_.push_back("detached"); });
    label_.Focus();
    // Clearing the list takes away the row and with it the label, so the focus has to be released
    // for a descendant too, before the detach event.
    list_.Clear();
    EXPECT_EQ(log_, (std::vector<std::string>{"in label", "out label", "detached"}));
    EXPECT_EQ(panel_.GetFocused(), nullptr);
}

TEST_F(ElementEvents, KeysGoToTheFocusedElementAndRise) {
    std::vector<Key> keys;
    // Heard on the row, which shows that the key rises from the focused label.
    auto onRow = row_.KeyDown().Subscribe([&](KeyEvent& event) { keys.push_back(event.key); });
    panel_.SendKeyDown({}); // no focus: nobody hears it
    label_.SetFocusable(true);
    label_.Focus();
    KeyEvent f2;
    f2.key = Key::F2;
    panel_.SendKeyDown(f2);
    EXPECT_EQ(keys, (std::vector<Key>{Key::F2}));
}

} // namespace
} // namespace Vantorel::Platform::Toolkit
