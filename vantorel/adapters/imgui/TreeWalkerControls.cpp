// Labels, buttons, text inputs and labelled fields.
#include "vantorel/adapters/imgui/DrawHelpers.h"
#include "vantorel/adapters/imgui/KeyInput.h"
#include "vantorel/adapters/imgui/TreeWalker.h"

#include <algorithm>
#include <string_view>

namespace Vantorel::Adapters::ImGui {

namespace Toolkit = Platform::Toolkit;

namespace {

// Horizontal and vertical share of the free room before a text: 0 start, 0.5 centre, 1 end.
ImVec2 AlignmentOf(Toolkit::TextAlign align) {
    switch (align) {
    case Toolkit::TextAlign::UpperLeft:
        return {0.0f, 0.0f};
    case Toolkit::TextAlign::UpperCenter:
        return {0.5f, 0.0f};
    case Toolkit::TextAlign::UpperRight:
        return {1.0f, 0.0f};
    case Toolkit::TextAlign::MiddleLeft:
        return {0.0f, 0.5f};
    case Toolkit::TextAlign::MiddleCenter:
        return {0.5f, 0.5f};
    case Toolkit::TextAlign::MiddleRight:
        return {1.0f, 0.5f};
    case Toolkit::TextAlign::LowerLeft:
        return {0.0f, 1.0f};
    case Toolkit::TextAlign::LowerCenter:
        return {0.5f, 1.0f};
    case Toolkit::TextAlign::LowerRight:
        return {1.0f, 1.0f};
    }
    return {0.0f, 0.0f};
}

// A text input's buffer is the drawer's string, grown as Dear ImGui asks; a maximum length counts
// characters (UTF-8 code points), not bytes.
struct TextBuffer {
    std::string* text;
    std::int32_t maxLength;
};

bool IsContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0u) == 0x80u;
}

int TextCallback(ImGuiInputTextCallbackData* data) {
    auto& buffer = *static_cast<TextBuffer*>(data->UserData);
    if (data->EventFlag == ImGuiInputTextFlags_CallbackResize) {
        buffer.text->reserve(static_cast<std::size_t>(data->BufSize));
        buffer.text->resize(static_cast<std::size_t>(data->BufTextLen));
        data->Buf = buffer.text->data();
        data->BufSize = static_cast<int>(buffer.text->capacity()) + 1;
    } else if (data->EventFlag == ImGuiInputTextFlags_CallbackEdit && buffer.maxLength >= 0) {
        std::int32_t characters = 0;
        for (int index = 0; index < data->BufTextLen; ++index) {
            if (!IsContinuationByte(data->Buf[index]) && ++characters > buffer.maxLength) {
                data->DeleteChars(index, data->BufTextLen - index);
                break;
            }
        }
    }
    return 0;
}

} // namespace

void TreeWalker::DrawLabel(const Toolkit::Label& label, const Style& style, const Box& box,
                           const Context& context) {
    const std::string& text = label.GetText();
    if (text.empty()) {
        return;
    }
    const ScopedTextStyle textStyle(style, options_.boldFont);
    const char* begin = text.data();
    const char* end = begin + text.size();
    const ImVec2 size = ::ImGui::CalcTextSize(begin, end);
    const float lineHeight = context.alignTextToFrame ? ::ImGui::GetFrameHeight() : size.y;
    if (size.x <= box.width) {
        const ImVec2 share = AlignmentOf(style.textAlign.value_or(Toolkit::TextAlign::UpperLeft));
        const float roomBelow = std::max(0.0f, box.height.value_or(lineHeight) - lineHeight);
        ::ImGui::SetCursorScreenPos(
            ImVec2(box.min.x + (box.width - size.x) * share.x, box.min.y + roomBelow * share.y));
        if (context.alignTextToFrame) {
            ::ImGui::AlignTextToFramePadding();
        }
        ::ImGui::TextUnformatted(begin, end);
        return;
    }
    // Too long for its box: it wraps there instead of running into its neighbours.
    const float wrapAt = box.min.x + box.width - ::ImGui::GetWindowPos().x + ::ImGui::GetScrollX();
    ::ImGui::PushTextWrapPos(std::max(wrapAt, 1.0f));
    if (context.alignTextToFrame) {
        ::ImGui::AlignTextToFramePadding();
    }
    ::ImGui::TextUnformatted(begin, end);
    ::ImGui::PopTextWrapPos();
}

void TreeWalker::DrawButton(Toolkit::Button& button, const Style& style, const Box& box) {
    const ScopedTextStyle textStyle(style, options_.boldFont);
    const ImVec2 share = AlignmentOf(style.textAlign.value_or(Toolkit::TextAlign::MiddleCenter));
    ::ImGui::PushStyleVar(ImGuiStyleVar_ButtonTextAlign, share);
    label_ = button.GetText();
    label_ += "###button";
    // A button with a colour of its own shows it, a little lighter under the mouse, darker when held.
    int colours = 0;
    if (style.backgroundColor) {
        const ImVec4 colour = ToImVec4(*style.backgroundColor);
        auto scaled = [&colour](float factor) {
            return ImVec4(std::min(colour.x * factor, 1.0f), std::min(colour.y * factor, 1.0f),
                          std::min(colour.z * factor, 1.0f), colour.w);
        };
        ::ImGui::PushStyleColor(ImGuiCol_Button, colour);
        ::ImGui::PushStyleColor(ImGuiCol_ButtonHovered, scaled(1.2f));
        ::ImGui::PushStyleColor(ImGuiCol_ButtonActive, scaled(0.8f));
        colours = 3;
    }
    const bool pressed =
        ::ImGui::Button(label_.c_str(), ImVec2(std::max(box.width, 1.0f), box.height.value_or(0.0f)));
    ::ImGui::PopStyleColor(colours);
    ::ImGui::PopStyleVar();
    if (pressed) {
        Later(button, [](Toolkit::Button& clicked) { clicked.Press(); });
    }
}

// Dear ImGui owns the text while its input is active and hands each edit over whole; the toolkit's
// focus follows the input's activation, and the edit ends (the field commits) when the input is
// deactivated, by a click elsewhere, Return or Escape (which commits as well). Focus moved in by code
// activates the input; focus taken away by code ends Dear ImGui's edit by giving the input a new id.
void TreeWalker::DrawTextInput(Toolkit::TextInput& input, ElementState& state, const Style& style,
                               const Box& box) {
    TextEditState& edit = state.text;
    const bool focused = input.IsFocused();
    if (!edit.active && edit.buffer != input.GetText()) {
        edit.buffer = input.GetText();
    }
    ::ImGui::PushID(static_cast<int>(edit.generation));
    if (focused && !edit.wasFocused && !edit.active) {
        ::ImGui::SetKeyboardFocusHere();
    }
    bool changed = false;
    {
        const ScopedTextStyle textStyle(style, options_.boldFont);
        ::ImGui::SetNextItemWidth(std::max(box.width, 1.0f));
        TextBuffer buffer{&edit.buffer, input.GetMaxLength()};
        ImGuiInputTextFlags flags = ImGuiInputTextFlags_CallbackResize;
        if (buffer.maxLength >= 0) {
            flags |= ImGuiInputTextFlags_CallbackEdit;
        }
        const std::string& placeholder = input.GetPlaceholder();
        char* data = edit.buffer.data();
        const std::size_t size = edit.buffer.capacity() + 1;
        changed = placeholder.empty()
                      ? ::ImGui::InputText("##text", data, size, flags, &TextCallback, &buffer)
                      : ::ImGui::InputTextWithHint("##text", placeholder.c_str(), data, size, flags,
                                                   &TextCallback, &buffer);
    }
    const bool activated = ::ImGui::IsItemActivated();
    const bool active = ::ImGui::IsItemActive();
    const bool deactivated = ::ImGui::IsItemDeactivated();
    ::ImGui::PopID();

    if (activated) {
        Later(input, [](Toolkit::TextInput& target) { target.Focus(); });
    }
    // Escape makes Dear ImGui put back the text the input had when it was activated, which may be
    // older than an edit already committed; the edit ends with the text as typed instead, so that
    // no keystroke of the designer's is lost.
    const bool reverted = deactivated && IsEscapePressed();
    if (changed && !reverted) {
        Later(input, [text = edit.buffer](Toolkit::TextInput& target) { target.EditText(text); });
    }
    if (deactivated) {
        if (IsReturnPressed()) {
            Later(input, [](Toolkit::TextInput& target) {
                Toolkit::KeyEvent event;
                event.key = Toolkit::Key::Return;
                target.SendKeyDown(event);
            });
        }
        Later(input, [](Toolkit::TextInput& target) { target.Blur(); });
    }
    edit.active = active;
    if (active && !activated && edit.wasFocused && !focused) {
        ++edit.generation;
        edit.active = false;
    }
    edit.wasFocused = focused;
}

// A labelled field: its label in a column of fixed width, then its input taking the rest, so that the
// inputs of fields one above the other line up.
void TreeWalker::DrawField(Toolkit::FieldBase& field, const ElementState& state, const Box& box,
                           const Context& context) {
    const ElementHandle label(&field.GetLabelElement());
    const ElementHandle input(&field.GetInputElement());
    Style labelStyle = label->ResolveStyle();
    Style inputStyle = input->ResolveStyle();
    const bool showLabel = labelStyle.display != Toolkit::Display::None && !field.GetLabel().empty();
    // Parts laid out side by side in a field's input (a vector's X, Y, Z) take only the room their
    // labels need; fields stacked in one (a curve's parameters) keep the label column, so they line up.
    const Toolkit::Element* parent = field.GetParent();
    const bool compact = context.inFieldInput && parent != nullptr &&
                         parent->ResolveStyle().flexDirection == Toolkit::FlexDirection::Row;
    const float labelWidth =
        showLabel ? LabelColumnWidth(field.GetLabelElement(), labelStyle, box.width, compact) : 0.0f;
    const float inputX = box.min.x + (showLabel ? labelWidth + ::ImGui::GetStyle().ItemSpacing.x : 0.0f);
    const float inputWidth = std::max(0.0f, box.min.x + box.width - inputX);
    const bool numericLabel = state.numericLabel;
    const FieldKind fieldKind = state.fieldKind;

    Context partContext = context;
    partContext.role = Role::Normal;
    if (showLabel) {
        partContext.alignTextToFrame = true;
        ::ImGui::SetCursorScreenPos(box.min);
        const Drawn drawn =
            DrawNode(label, labelStyle, Slot{box.min.x, labelWidth, std::nullopt}, partContext);
        if (numericLabel) {
            DrawLabelDragHandle(field, drawn);
        }
    }
    if (inputStyle.display != Toolkit::Display::None && input) {
        partContext.inFieldInput = true;
        partContext.role = fieldKind == FieldKind::Toggle   ? Role::ToggleInput
                           : fieldKind == FieldKind::Choice ? Role::ChoiceInput
                                                            : Role::Normal;
        ::ImGui::SetCursorScreenPos(ImVec2(inputX, box.min.y));
        DrawNode(input, inputStyle, Slot{inputX, inputWidth, box.height}, partContext);
    }
}

// Dragging across a number field's label changes its value by the pixels moved; the release reaches
// the label as a mouse up (sent by the drawer to the element pressed), which ends the drag.
void TreeWalker::DrawLabelDragHandle(Toolkit::FieldBase& field, const Drawn& label) {
    const ImVec2 size(label.max.x - label.min.x, label.max.y - label.min.y);
    if (size.x < 1.0f || size.y < 1.0f) {
        return;
    }
    ::ImGui::SetCursorScreenPos(label.min);
    ::ImGui::InvisibleButton("##drag", size);
    if (::ImGui::IsItemHovered() || ::ImGui::IsItemActive()) {
        ::ImGui::SetMouseCursor(ImGuiMouseCursor_ResizeEW);
    }
    const float pixels = ::ImGui::GetIO().MouseDelta.x;
    if (::ImGui::IsItemActive() && !::ImGui::IsItemActivated() && pixels != 0.0f) {
        Later(field, [pixels](Toolkit::FieldBase& dragged) {
            if (auto* numbers = dynamic_cast<Toolkit::TextValueFieldBase*>(&dragged)) {
                numbers->DragLabel(pixels);
            }
        });
    }
}

void TreeWalker::DrawToggleInput(const Element& input) {
    auto* toggle = dynamic_cast<Toolkit::Toggle*>(input.GetParent());
    if (toggle == nullptr) {
        return;
    }
    bool value = toggle->GetValue();
    if (::ImGui::Checkbox("##toggle", &value)) {
        Later(*toggle, [](Toolkit::Toggle& flipped) { flipped.Flip(); });
    }
}

void TreeWalker::DrawChoiceInput(const Element& input, const Box& box) {
    Element* fieldElement = input.GetParent();
    auto* field = dynamic_cast<Toolkit::PopupFieldBase*>(fieldElement);
    if (field == nullptr) {
        return;
    }
    std::string selected;
    Guarded([&] { selected = field->GetSelectedText(); });
    ::ImGui::SetNextItemWidth(std::max(box.width, 1.0f));
    if (!::ImGui::BeginCombo("##choice", selected.c_str())) {
        return;
    }
    choiceTexts_.clear();
    std::optional<std::size_t> selectedIndex;
    Guarded([&] {
        for (std::size_t index = 0; index < field->GetChoiceCount(); ++index) {
            choiceTexts_.push_back(field->GetChoiceText(index));
        }
        selectedIndex = field->GetSelectedIndex();
    });
    const std::int32_t chosen = DrawChoiceNodes(BuildChoiceTree(choiceTexts_), selectedIndex);
    ::ImGui::EndCombo();
    if (chosen >= 0) {
        Later(*fieldElement, [chosen](Element& target) {
            if (auto* choices = dynamic_cast<Toolkit::PopupFieldBase*>(&target)) {
                choices->Choose(static_cast<std::size_t>(chosen));
            }
        });
    }
}

std::int32_t TreeWalker::DrawChoiceNodes(const std::vector<ChoiceNode>& nodes,
                                         std::optional<std::size_t> selected) {
    std::int32_t chosen = -1;
    for (std::size_t index = 0; index < nodes.size(); ++index) {
        const ChoiceNode& node = nodes[index];
        ::ImGui::PushID(static_cast<int>(index));
        if (node.choice >= 0) {
            const bool isSelected = selected == static_cast<std::size_t>(node.choice);
            if (::ImGui::Selectable(node.text.c_str(), isSelected)) {
                chosen = node.choice;
            }
            if (isSelected && ::ImGui::IsWindowAppearing()) {
                ::ImGui::SetItemDefaultFocus();
            }
        } else if (::ImGui::BeginMenu(node.text.c_str())) {
            if (const std::int32_t inner = DrawChoiceNodes(node.children, selected); inner >= 0) {
                chosen = inner;
            }
            ::ImGui::EndMenu();
        }
        ::ImGui::PopID();
    }
    return chosen;
}

float TreeWalker::LabelColumnWidth(const Toolkit::Label& label, const Style& labelStyle, float fieldWidth,
                                   bool compact) const {
    float width = options_.fieldLabelWidth;
    if (labelStyle.width) {
        width = *labelStyle.width;
    } else if (compact) {
        width = TextWidth(label.GetText(), labelStyle) + labelStyle.paddingLeft.value_or(0.0f) +
                labelStyle.paddingRight.value_or(0.0f) + labelStyle.marginLeft.value_or(0.0f) +
                labelStyle.marginRight.value_or(0.0f);
    }
    if (labelStyle.minWidth) {
        width = std::max(width, *labelStyle.minWidth);
    }
    if (labelStyle.maxWidth) {
        width = std::min(width, *labelStyle.maxWidth);
    }
    return std::max(0.0f, std::min(width, fieldWidth * options_.maxLabelShare));
}

} // namespace Vantorel::Adapters::ImGui
