#pragma once

#include "vantorel/adapters/imgui/PaintRecording.h"
#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/toolkit/Element.h"

#include <imgui.h>

#include <cstdint>
#include <limits>
#include <string>
#include <unordered_map>

namespace Vantorel::Adapters::ImGui {

/// How the drawer shows an element, read once from its class.
enum class ElementKind : std::uint8_t {
    Generic,
    Label,
    Button,
    TextInput,
    Field,
    Foldout,
    GroupBox,
    ScrollView,
    TabView,
    SplitView,
    List,
    Table,
};

/// What a labelled field's input area shows besides its children.
enum class FieldKind : std::uint8_t { Plain, Toggle, Choice };

/// A text input as Dear ImGui edits it.
struct TextEditState {
    /// The text being edited; Dear ImGui writes into it while the input is active.
    std::string buffer;
    /// Part of the input's ImGui id: moving it on ends an edit that the toolkit ended from code.
    std::uint32_t generation = 0;
    bool active = false;
    bool wasFocused = false;
};

/// A scrolled region's offset as last reported to the toolkit, to tell the user's scrolling from code's.
struct ScrollState {
    float reported = 0.0f;
};

struct PaintCache {
    std::uint64_t version = std::numeric_limits<std::uint64_t>::max();
    ImVec2 size{-1.0f, -1.0f};
    PaintRecording recording;
};

/// What the drawer keeps of one element between frames.
struct ElementState {
    /// The element the state is for: a new element at a dead one's address gets a fresh state.
    Platform::Handle<Platform::Toolkit::Element> element;
    /// The element's ImGui id, unique for the drawer's life.
    std::uint32_t id = 0;
    std::uint64_t lastFrame = 0;
    ElementKind kind = ElementKind::Generic;
    FieldKind fieldKind = FieldKind::Plain;
    /// A number field: dragging its label changes the value.
    bool numericLabel = false;
    /// The border box drawn last time, in pixels.
    ImVec2 size{0.0f, 0.0f};
    TextEditState text;
    ScrollState scroll;
    PaintCache paint;
};

/// The drawer's states by element, checked against the element's handle on every look-up.
class ElementStates {
public:
    /// The element's state, made afresh the first time or when the address belonged to an element that
    /// is gone; marked as seen in `frame`.
    ElementState& Get(Platform::Toolkit::Element& element, std::uint64_t frame);
    /// The element's state from an earlier frame, or null.
    [[nodiscard]] const ElementState* Find(const Platform::Toolkit::Element& element) const;
    /// Forgets the states of elements that are gone or were not drawn since `oldestFrame`.
    void Prune(std::uint64_t oldestFrame);

private:
    std::unordered_map<const Platform::Toolkit::Element*, ElementState> states_;
    std::uint32_t lastId_ = 0;
};

} // namespace Vantorel::Adapters::ImGui
