#pragma once

#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/toolkit/Controls.h"
#include "vantorel/ui/lists/ListViewModelRoles.h"

#include <chrono>
#include <functional>

namespace Vantorel::Common::UI {

/// The rename and remove functions of a name cell, each installed once for the cell's life.
///
/// Remove: a context action on the name label. Rename: a double click on the label, F2 while the
/// item is selected, or a context action listed before "Remove", opens rename mode: the label gives
/// way to a text field holding the name, which takes the focus shortly after. Losing the focus ends
/// it, and a text that is not empty renames the item the edit began for, whatever the cell shows by
/// then (the click that ends the edit may select or rebind another row).
class NameItemEditor {
public:
    static constexpr std::string_view RenameText = "Rename";
    static constexpr std::string_view RemoveText = "Remove";
    /// The field takes the focus this long after rename mode opens, once the click that opened it
    /// is over.
    static constexpr std::chrono::milliseconds FocusDelay{100};

    /// The item the cell shows now, or null.
    using ItemGetter = std::function<IItemViewModel*()>;
    /// False while the data shown is a running copy: no rename or remove is offered then.
    using EditableTest = std::function<bool()>;

    /// `cell` and `label` (a child of the cell) outlive this editor's use; the editor is a member of
    /// the cell.
    NameItemEditor(Platform::Toolkit::Element& cell, Platform::Toolkit::Label& label, ItemGetter item,
                   EditableTest isEditable);
    NameItemEditor(const NameItemEditor&) = delete;
    NameItemEditor& operator=(const NameItemEditor&) = delete;

    /// Later calls do nothing.
    void AddRemoveFunction();
    void AddRenameFunction();

    /// Null until the rename function is added.
    [[nodiscard]] Platform::Toolkit::TextField* GetRenameField() const { return renameField_.Get(); }
    void EnterRenameMode();

private:
    void CommitRename();
    [[nodiscard]] bool IsEditable() const { return isEditable_(); }

    Platform::Handle<Platform::Toolkit::Element> cell_;
    Platform::Handle<Platform::Toolkit::Label> label_;
    Platform::Handle<Platform::Toolkit::TextField> renameField_;
    ItemGetter item_;
    EditableTest isEditable_;
    Platform::Handle<IItemViewModel> renamingItem_;
    bool removeAdded_ = false;
    Platform::Subscription mouseDown_;
    Platform::Subscription keyDown_;
    Platform::Subscription focusOut_;
};

} // namespace Vantorel::Common::UI
