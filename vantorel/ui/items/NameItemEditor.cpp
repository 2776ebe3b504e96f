#include "vantorel/ui/items/NameItemEditor.h"

#include "vantorel/platform/toolkit/ContextMenu.h"
#include "vantorel/ui/views/ElementExtension.h"

#include <memory>
#include <string>

namespace Vantorel::Common::UI {

using Extensions::ElementExtension;
using Platform::Handle;
using Platform::Toolkit::ContextMenu;
using Platform::Toolkit::Element;
using Platform::Toolkit::TextField;

NameItemEditor::NameItemEditor(Element& cell, Platform::Toolkit::Label& label, ItemGetter item,
                               EditableTest isEditable)
    : cell_(&cell)
    , label_(&label)
    , item_(std::move(item))
    , isEditable_(std::move(isEditable)) {
}

void NameItemEditor::AddRemoveFunction() {
    Platform::Toolkit::Label* label = label_.Get();
    if (removeAdded_ || label == nullptr) {
        return;
    }
    removeAdded_ = true;
    // The builder lives in the label, a child of the cell: the cell and this editor outlive it.
    label->AddContextMenuBuilder([this](ContextMenu& menu) {
        IItemViewModel* item = item_();
        if (item == nullptr || !IsEditable()) {
            return;
        }
        // The item the menu was opened on, even if the cell is rebound before the choice.
        menu.Append(std::string(RemoveText), [target = Handle<IItemViewModel>(item)] {
            if (IItemViewModel* chosen = target.Get()) {
                chosen->RemoveFromList();
            }
        });
    });
}

void NameItemEditor::AddRenameFunction() {
    Element* cell = cell_.Get();
    Platform::Toolkit::Label* label = label_.Get();
    if (renameField_ || cell == nullptr || label == nullptr) {
        return;
    }
    auto field = std::make_unique<TextField>();
    field->SetDelayed(true); // the name is taken when the edit ends, never half typed
    field->GetStyle().flexGrow = 1.0f;
    ElementExtension::SetDisplay(*field, false);
    const std::size_t afterLabel = cell->IndexOf(*label).value_or(cell->GetChildCount() - 1) + 1;
    TextField& added = cell->Insert(afterLabel, std::move(field));
    renameField_ = &added;
    focusOut_ = added.GetTextInput().FocusOut().Subscribe([this] { CommitRename(); });

    mouseDown_ = label->MouseDown().Subscribe([this](Platform::Toolkit::MouseEvent& event) {
        if (event.clickCount == 2) {
            EnterRenameMode();
        }
    });
    keyDown_ = label->KeyDown().Subscribe([this](Platform::Toolkit::KeyEvent& event) {
        IItemViewModel* item = item_();
        if (event.key == Platform::Toolkit::Key::F2 && item != nullptr && item->IsSelected()) {
            EnterRenameMode();
        }
    });
    label->AddContextMenuBuilder([this, cellHandle = cell_](ContextMenu& menu) {
        if (item_() == nullptr || !IsEditable()) {
            return;
        }
        menu.Insert(0, std::string(RenameText), [this, cellHandle] {
            if (cellHandle) {
                EnterRenameMode();
            }
        });
    });
}

void NameItemEditor::EnterRenameMode() {
    TextField* field = renameField_.Get();
    Platform::Toolkit::Label* label = label_.Get();
    IItemViewModel* item = item_();
    if (field == nullptr || label == nullptr || item == nullptr || !IsEditable()) {
        return;
    }
    renamingItem_ = item;
    ElementExtension::SetDisplay(*label, false);
    field->SetValueWithoutNotify(label->GetText());
    ElementExtension::SetDisplay(*field, true);
    Platform::Toolkit::TextInput& input = field->GetTextInput();
    input.SetFocusable(true);
    field->Schedule(FocusDelay, [target = Handle<Platform::Toolkit::TextInput>(&input)] {
        if (Platform::Toolkit::TextInput* alive = target.Get()) {
            alive->Focus();
        }
    });
}

void NameItemEditor::CommitRename() {
    TextField* field = renameField_.Get();
    if (field == nullptr) {
        return;
    }
    if (Platform::Toolkit::Label* label = label_.Get()) {
        ElementExtension::SetDisplay(*label, true);
    }
    ElementExtension::SetDisplay(*field, false);
    IItemViewModel* item = renamingItem_.Get();
    renamingItem_.Reset();
    const std::string text = field->GetTextInput().GetText();
    // Last: renaming may rebuild the list, this cell included.
    if (!text.empty() && item != nullptr) {
        item->RenameItem(text);
    }
}

} // namespace Vantorel::Common::UI
