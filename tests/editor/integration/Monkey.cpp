/*
 * Plays a random user on a tree of interface elements, one operation per call. Act walks the tree
 * afresh, lists the controls that can be reached, draws a kind by weight and then a control of
 * that kind, and hands it to Operate. Operate performs the gesture and returns a line of text
 * describing it. An operation may destroy the element it works on, so controls are kept as handles
 * and the description is begun before anything is sent. All choices draw on one random engine, so
 * adding, removing or reordering a draw changes everything that follows for a given seed.
 */
#include "editor/integration/Monkey.h"

#include "vantorel/platform/toolkit/ChoiceFields.h"
#include "vantorel/platform/toolkit/Containers.h"
#include "vantorel/platform/toolkit/Controls.h"
#include "vantorel/platform/toolkit/ListControls.h"
#include "vantorel/platform/toolkit/Panel.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace Vantorel::Cognara::UI::Fixtures {

namespace {

using namespace Platform::Toolkit;

// Names the document uses already (so that renames collide), blanks, separators, a long one and one
// outside ASCII.
constexpr std::array<std::string_view, 18> Names{
    "Health", "Distance", "MyHealth", "Chase", "Attack", "Fight",       "Survive",    "IsNear", "Agents",
    "Others", "",         " ",        "New",   "a/b",    "Grüße Ωmega", "CREATE NEW", "None",   "x"};
// Numbers, limits, the special floats and junk.
constexpr std::array<std::string_view, 16> Numbers{"0",   "1",     "-1",         "0.5",  "2",   "60",
                                                   "-0",  "1e-45", "3.4e38",     "1e39", "NaN", "-Infinity",
                                                   "abc", "",      "2147483648", "0x10"};

// Sends just the mouse-down. What the control then does, such as a flip or a choice, is triggered
// separately by Operate, and handlers of this event may already have destroyed the element.
void Press(Element& element, MouseButton button = MouseButton::Left) {
    MouseEvent event;
    event.button = button;
    element.SendMouseDown(event);
}

// Looks at the element's own state alone. Hidden or disabled ancestors are covered by Collect,
// which does not descend below an unreachable element.
bool Reachable(const Element& element) {
    const Style& style = element.GetStyle();
    return style.display != Display::None && style.visibility != Visibility::Hidden &&
           element.IsEnabledSelf();
}

// Walks depth first. One element can be added under several kinds, for example a button with a
// context menu as both Menu and Button.
void Collect(Element& element, std::vector<Monkey::Control>& found) {
    if (!Reachable(element)) {
        return;
    }
    const auto add = [&](Monkey::Kind kind) { found.push_back({Platform::Handle<Element>(&element), kind}); };
    if (auto* tabs = dynamic_cast<TabView*>(&element)) {
        for (std::size_t i = 0; i < tabs->GetChildCount(); ++i) {
            found.push_back({Platform::Handle<Element>(&tabs->GetChild(i)), Monkey::Kind::Tab});
        }
        if (Tab* active = tabs->GetActiveTab()) {
            Collect(*active, found);
        }
        // Returning here keeps the general child loop from entering the inactive tabs, whose
        // contents the user cannot see.
        return;
    }
    if (element.HasContextMenu()) {
        add(Monkey::Kind::Menu);
    }
    // Set to the content of a closed foldout, which the child loop then skips; the foldout's other
    // children are still visited.
    Element* closedContent = nullptr;
    if (auto* foldout = dynamic_cast<Foldout*>(&element)) {
        add(Monkey::Kind::Foldout);
        closedContent = foldout->GetValue() ? nullptr : &foldout->GetContent();
    } else if (dynamic_cast<Button*>(&element) != nullptr) {
        add(Monkey::Kind::Button);
    } else if (dynamic_cast<Toggle*>(&element) != nullptr) {
        add(Monkey::Kind::Toggle);
    } else if (auto* popup = dynamic_cast<PopupFieldBase*>(&element);
               popup != nullptr && popup->GetChoiceCount() > 0) {
        add(Monkey::Kind::Popup);
    } else if (dynamic_cast<TextInput*>(&element) != nullptr) {
        add(Monkey::Kind::Text);
    } else if (auto* list = dynamic_cast<BaseListControl*>(&element);
               list != nullptr && list->GetItemCount() > 0) {
        add(Monkey::Kind::List);
    } else if (dynamic_cast<TwoPaneSplitView*>(&element) != nullptr) {
        add(Monkey::Kind::Split);
    }
    // Kept outside the chain above, so a numeric field gets its label drag whatever else it
    // matched, while the text input inside it is found by the descent.
    if (auto* numbers = dynamic_cast<TextValueFieldBase*>(&element);
        numbers != nullptr && numbers->IsNumeric()) {
        add(Monkey::Kind::NumberDrag);
    }
    for (std::size_t i = 0; i < element.GetChildCount(); ++i) {
        Element& child = element.GetChild(i);
        if (&child != closedContent) {
            Collect(child, found);
        }
    }
}

} // namespace

std::vector<Monkey::Control> Monkey::FindControls(Element& root) {
    std::vector<Control> found;
    Collect(root, found);
    return found;
}

// Returns 0 to bound - 1. The zero case is needed because bound - 1 would wrap to the largest
// size; the 0 it returns is not a valid index into an empty container, so callers must rule that
// out.
std::size_t Monkey::Draw(std::size_t bound) {
    return bound == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, bound - 1)(random_);
}

// The standard leaves the algorithms of these distributions open, so a seed repeats a run with the
// same standard library but not necessarily with another.
bool Monkey::Chance(double chance) {
    return std::bernoulli_distribution(chance)(random_);
}

// Numeric fields draw from Numbers alone. For other fields, 10% of texts come from Numbers, 4.5%
// (0.9 * 0.05) are the long one, and the remaining 85.5% are names, some with a digit added.
std::string Monkey::PickText(bool numeric) {
    if (numeric || Chance(0.1)) {
        return std::string(Numbers[Draw(Numbers.size())]);
    }
    if (Chance(0.05)) {
        return std::string(300, 'L');
    }
    std::string text(Names[Draw(Names.size())]);
    if (Chance(0.3)) {
        text += std::to_string(Draw(3)); // near-collisions: "Chase1", "Health0"
    }
    return text;
}

std::string Monkey::Act(Element& root) {
    const std::vector<Control> controls = FindControls(root);
    if (controls.empty()) {
        return "nothing to do";
    }
    // A kind first, then a control of that kind, so that the few lists and tabs are not drowned by
    // the many fields; rows are clicked most, since a selection opens the detail a tab shows.
    const auto weightOf = [](Kind kind) -> std::size_t {
        switch (kind) {
        case Kind::List:
            return 8;
        case Kind::Button:
        case Kind::Text:
        case Kind::Menu:
            return 4;
        case Kind::Popup:
        case Kind::Toggle:
        case Kind::Tab:
            return 3;
        case Kind::Foldout:
        case Kind::NumberDrag:
            return 2;
        case Kind::Split:
            return 1;
        }
        return 1;
    };
    std::vector<Kind> kinds;
    std::size_t total = 0;
    for (const Control& control : controls) {
        // A kind adds its weight once, however many controls it has: fifty text fields still count
        // 4.
        if (std::find(kinds.begin(), kinds.end(), control.kind) == kinds.end()) {
            kinds.push_back(control.kind);
            total += weightOf(control.kind);
        }
    }
    // With Button, List and Split found in that order, the total is 4 + 8 + 1 = 13. A roll of 5 is
    // not below 4, so 4 is taken off; the remaining 1 is below 8, and List is chosen.
    std::size_t roll = Draw(total);
    Kind kind = kinds.back();
    for (Kind candidate : kinds) {
        if (roll < weightOf(candidate)) {
            kind = candidate;
            break;
        }
        roll -= weightOf(candidate);
    }
    // The pointers refer into controls, which stays unchanged until the operation returns. The
    // list cannot be empty, since the kind was taken from those same controls.
    std::vector<const Control*> ofKind;
    for (const Control& control : controls) {
        if (control.kind == kind) {
            ofKind.push_back(&control);
        }
    }
    return Operate(*ofKind[Draw(ofKind.size())]);
}

std::string Monkey::Operate(const Control& control) {
    Element* element = control.element.Get();
    if (element == nullptr) {
        return "gone";
    }
    // Described before acting: the operation may destroy the element.
    std::string what = std::string(element->GetTypeName()) + " '" + element->GetName() + "'";
    if (const auto* button = dynamic_cast<const Button*>(element)) {
        what += " " + button->GetText();
    } else if (const auto* tab = dynamic_cast<const Tab*>(element)) {
        what += " " + tab->GetLabel();
    }
    // Turns false once the element is destroyed. After that the raw pointer and the references
    // cast from it must not be used, so test this after any step that can run handlers.
    const Platform::Handle<Element> alive(element);
    switch (control.kind) {
    case Kind::Tab:
        Press(*element);
        if (auto* tabs = dynamic_cast<TabView*>(element->GetParent()); alive && tabs != nullptr) {
            tabs->Activate(static_cast<Tab&>(*element));
        }
        return "activate " + what;
    case Kind::Foldout: {
        // Collect gives this kind only after a dynamic_cast to Foldout succeeded, so the
        // static_cast holds; Button, Toggle, List and Split rely on the same.
        auto& foldout = static_cast<Foldout&>(*element);
        Press(foldout);
        if (alive) {
            foldout.SetValue(!foldout.GetValue());
        }
        return "fold " + what;
    }
    case Kind::Button:
        Press(*element);
        if (alive) {
            static_cast<Button&>(*element).Press();
        }
        return "press " + what;
    case Kind::Toggle:
        Press(*element);
        if (alive) {
            static_cast<Toggle&>(*element).Flip();
        }
        return "flip " + what;
    case Kind::Popup: {
        auto& popup = dynamic_cast<PopupFieldBase&>(*element);
        const std::size_t index = Draw(popup.GetChoiceCount());
        // Copied before the press, since the popup may be gone by the time the description is put
        // together.
        const std::string text = popup.GetChoiceText(index);
        Press(*element);
        if (alive) {
            popup.Choose(index);
        }
        return "choose " + what + " " + text;
    }
    case Kind::Text:
        return TypeInto(*element) + " into " + what;
    case Kind::NumberDrag: {
        auto& field = dynamic_cast<FieldBase&>(*element);
        // Gives -40 to 40. The draw is made an int before the subtraction, because an unsigned 10
        // - 40 would wrap instead of giving -30.
        const float pixels = static_cast<float>(static_cast<int>(Draw(81)) - 40);
        Press(field.GetLabelElement());
        if (alive) {
            dynamic_cast<TextValueFieldBase&>(field).DragLabel(pixels);
        }
        if (alive) {
            field.GetLabelElement().SendMouseUp(MouseEvent{});
        }
        return "drag " + what + " by " + std::to_string(pixels);
    }
    case Kind::List: {
        auto& list = static_cast<BaseListControl&>(*element);
        const std::size_t count = list.GetItemCount();
        const std::size_t index = Draw(count);
        // The destination may equal the index, so a row dropped onto itself is tried too.
        if (list.IsReorderable() && Chance(0.25)) {
            const std::size_t destination = Draw(count);
            list.DragRow(index, destination);
            return "drag row " + std::to_string(index) + " to " + std::to_string(destination) + " of " + what;
        }
        if (Chance(0.1)) {
            constexpr std::array<Key, 4> keys{Key::F2, Key::Return, Key::Escape, Key::Tab};
            KeyEvent event;
            event.key = keys[Draw(keys.size())];
            // A negative index, meaning no selection, is raised to row 0. If there is no such row
            // element, the key goes to the list itself.
            Element* row = list.GetRow(static_cast<std::size_t>(std::max(0, list.GetSelectedIndex())));
            (row != nullptr ? *row : list).SendKeyDown(event);
            return "key " + std::to_string(static_cast<int>(event.key)) + " on " + what;
        }
        if (Element* row = list.GetRow(index)) {
            Press(*row);
        }
        // The press may have shortened the list, so the index is checked against the current
        // count, not the one it was drawn from.
        if (alive && index < list.GetItemCount()) {
            list.ClickRow(index);
        }
        return "click row " + std::to_string(index) + " of " + what;
    }
    case Kind::Split: {
        auto& split = static_cast<TwoPaneSplitView&>(*element);
        const float pixels = static_cast<float>(static_cast<int>(Draw(201)) - 100);
        split.DragDivider(pixels);
        // Skipped when the drag destroyed the split view; otherwise the fixed pane gets a layout
        // built from the dimension the drag left.
        if (Element* pane = alive ? split.GetFixedPane() : nullptr) {
            pane->SetLayout({0.0f, 0.0f, split.GetFixedPaneDimension(), 100.0f});
        }
        return "split " + what + " by " + std::to_string(pixels);
    }
    case Kind::Menu: {
        Press(*element, MouseButton::Right);
        if (!alive) {
            return "menu on " + what + " (gone)";
        }
        ContextMenu menu = element->BuildContextMenu();
        // Without this check, Draw(0) would return 0 and the first action of an empty list would
        // be read.
        if (menu.GetActions().empty()) {
            return "empty menu on " + what;
        }
        const std::size_t index = Draw(menu.GetActions().size());
        // Copied before choosing, as the action may remove the element the menu belongs to.
        const std::string text = menu.GetActions()[index].text;
        menu.Choose(index);
        return "menu " + text + " on " + what;
    }
    }
    return "unknown";
}

std::string Monkey::TypeInto(Element& input) {
    auto& text = static_cast<TextInput&>(input);
    const auto* field = dynamic_cast<const TextValueFieldBase*>(input.GetParent());
    // The parent field decides the kind of text, and it is asked before the press, while the input
    // is known to exist.
    const std::string typed = PickText(field != nullptr && field->IsNumeric());
    const Platform::Handle<Element> alive(&input);
    Press(input);
    if (alive) {
        text.Focus();
    }
    if (alive) {
        text.EditText(typed);
    }
    // For an input that is still there, 40% of edits end in a blur, 24% in Return (0.6 * 0.5 *
    // 0.8), 6% in Escape, and 30% stay focused with the edit open for the next operation to
    // interrupt.
    std::string how = "left focused";
    if (!alive) {
        how = "gone";
    } else if (Chance(0.4)) {
        text.Blur();
        how = "blur";
    } else if (Chance(0.5)) {
        KeyEvent event;
        event.key = Chance(0.8) ? Key::Return : Key::Escape;
        text.SendKeyDown(event);
        how = event.key == Key::Return ? "return" : "escape";
    }
    // Shortens the 300-letter text for the log. The cut counts bytes, but the longest name is
    // under 20 bytes in UTF-8 even with a digit added, so no character is split.
    return "type '" + typed.substr(0, 20) + "' (" + how + ")";
}

} // namespace Vantorel::Cognara::UI::Fixtures
