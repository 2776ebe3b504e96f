/*
 * Keeps one state per element between frames, keyed by address, and works out once per state how
 * the element is to be shown. Get compares the stored handle with the element; on a mismatch it
 * resets the entry and reads the class, otherwise it only stamps the frame. Find makes the same
 * check but neither creates nor stamps, and Prune drops entries by that stamp.
 */
#include "vantorel/adapters/imgui/ElementStates.h"

#include "vantorel/platform/toolkit/ChoiceFields.h"
#include "vantorel/platform/toolkit/Containers.h"
#include "vantorel/platform/toolkit/Controls.h"
#include "vantorel/platform/toolkit/ListControls.h"

namespace Vantorel::Adapters::ImGui {

namespace Toolkit = Platform::Toolkit;

namespace {

template <class T>
bool Is(const Toolkit::Element& element) {
    return dynamic_cast<const T*>(&element) != nullptr;
}

// Most derived classes first: a foldout is a field, a table is a list.
ElementKind KindOf(const Toolkit::Element& element) {
    if (Is<Toolkit::MultiColumnListControl>(element)) {
        return ElementKind::Table;
    }
    if (Is<Toolkit::BaseListControl>(element)) {
        return ElementKind::List;
    }
    if (Is<Toolkit::Foldout>(element)) {
        return ElementKind::Foldout;
    }
    if (Is<Toolkit::FieldBase>(element)) {
        return ElementKind::Field;
    }
    if (Is<Toolkit::TextInput>(element)) {
        return ElementKind::TextInput;
    }
    if (Is<Toolkit::Button>(element)) {
        return ElementKind::Button;
    }
    if (Is<Toolkit::Label>(element)) {
        return ElementKind::Label;
    }
    if (Is<Toolkit::GroupBox>(element)) {
        return ElementKind::GroupBox;
    }
    if (Is<Toolkit::ScrollView>(element)) {
        return ElementKind::ScrollView;
    }
    if (Is<Toolkit::TabView>(element)) {
        return ElementKind::TabView;
    }
    if (Is<Toolkit::TwoPaneSplitView>(element)) {
        return ElementKind::SplitView;
    }
    return ElementKind::Generic;
}

// Runs for elements of every kind, so Plain is also the answer for those that are no field at all.
FieldKind FieldKindOf(const Toolkit::Element& element) {
    if (Is<Toolkit::Toggle>(element)) {
        return FieldKind::Toggle;
    }
    if (Is<Toolkit::PopupFieldBase>(element)) {
        return FieldKind::Choice;
    }
    return FieldKind::Plain;
}

bool HasNumericLabel(const Toolkit::Element& element) {
    const auto* field = dynamic_cast<const Toolkit::TextValueFieldBase*>(&element);
    return field != nullptr && field->IsNumeric();
}

} // namespace

// The reference stays valid while other elements are added, since unordered_map does not move its
// entries, but not past a Prune that drops this one.
ElementState& ElementStates::Get(Toolkit::Element& element, std::uint64_t frame) {
    ElementState& state = states_[&element];
    // A new entry holds an empty handle, so the first use and a reused address both land here.
    if (state.element.Get() != &element) {
        state = ElementState{};
        state.element = Platform::Handle<Toolkit::Element>(&element);
        // Counting up from 1 instead of reusing the old id keeps what Dear ImGui remembers for a
        // dead element away from its successor.
        state.id = ++lastId_;
        state.kind = KindOf(element);
        state.fieldKind = FieldKindOf(element);
        state.numericLabel = HasNumericLabel(element);
    }
    state.lastFrame = frame;
    return state;
}

const ElementState* ElementStates::Find(const Toolkit::Element& element) const {
    auto found = states_.find(&element);
    if (found == states_.end() || found->second.element.Get() != &element) {
        return nullptr;
    }
    return &found->second;
}

void ElementStates::Prune(std::uint64_t oldestFrame) {
    std::erase_if(states_, [oldestFrame](const auto& entry) {
        // The oldest frame itself is kept: with oldestFrame 64, a state last seen in frame 64
        // stays and one from 63 goes.
        return entry.second.lastFrame < oldestFrame || !entry.second.element;
    });
}

} // namespace Vantorel::Adapters::ImGui
