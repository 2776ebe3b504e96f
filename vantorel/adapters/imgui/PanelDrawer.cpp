#include "vantorel/adapters/imgui/PanelDrawer.h"

#include "vantorel/adapters/imgui/DrawHelpers.h"
#include "vantorel/adapters/imgui/ElementStates.h"
#include "vantorel/adapters/imgui/HitRecords.h"
#include "vantorel/adapters/imgui/KeyInput.h"
#include "vantorel/adapters/imgui/TreeWalker.h"
#include "vantorel/platform/toolkit/ContextMenu.h"
#include "vantorel/platform/toolkit/Panel.h"

#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Vantorel::Adapters::ImGui {

namespace Toolkit = Platform::Toolkit;
using Platform::Handle;

namespace {

constexpr const char* kContextMenuId = "##vantorel.context-menu";
// States of elements not drawn for this many frames are forgotten.
constexpr std::uint64_t kStateLifetime = 64;

constexpr std::array<Toolkit::MouseButton, 3> kButtons = {
    Toolkit::MouseButton::Left, Toolkit::MouseButton::Right, Toolkit::MouseButton::Middle};

} // namespace

class PanelDrawer::Impl {
public:
    Impl(PanelDrawer& owner, Toolkit::Panel& panel, const DrawerOptions& options)
        : options(options)
        , owner_(owner)
        , panel_(panel)
        , root_(&panel.GetRoot())
        , walker_(this->options, states_, records_, operations_) {}

    // One frame: the panel's update and timers, then (inside `begin` and `end`, which open and close
    // the window or child region) input and drawing, then the layouts and the queued operations.
    template <class Begin, class End>
    void Run(Begin begin, End end) {
        const Handle<PanelDrawer> self(&owner_);
        if (!IsAlive(self)) {
            return; // the panel is gone
        }
        Guarded([&] { panel_.Update(); });
        if (!IsAlive(self)) {
            return;
        }
        const double elapsed = static_cast<double>(::ImGui::GetIO().DeltaTime) * 1000.0;
        Guarded([&] { panel_.GetScheduler().Advance(Toolkit::Milliseconds(elapsed)); });
        if (!IsAlive(self)) {
            return;
        }
        ++frame_;
        if (begin()) {
            origin_ = ::ImGui::GetCursorScreenPos();
            if (!DispatchInput(self)) {
                end();
                return;
            }
            walker_.Walk(root_, ::ImGui::GetContentRegionAvail(), frame_);
            ShowTooltip();
            DrawContextMenu();
        }
        end();
        if (ApplyLayouts(self) && RunOperations(self) && frame_ % kStateLifetime == 0) {
            states_.Prune(frame_ - kStateLifetime);
        }
    }

    DrawerOptions options;

private:
    // The drawer and its panel both still exist. Static, as it may be asked once this object is gone
    // with its drawer.
    static bool IsAlive(const Handle<PanelDrawer>& self) { return self && self->impl_->root_; }

    bool DispatchInput(const Handle<PanelDrawer>& self);
    void Press(std::size_t button, ImVec2 mouse, const Handle<PanelDrawer>& self);
    void Release(std::size_t button, ImVec2 mouse, const Handle<PanelDrawer>& self);
    struct PressedRow {
        Handle<Toolkit::BaseListControl> list;
        std::size_t index = 0;
        Handle<Platform::Object> item;
    };
    [[nodiscard]] PressedRow RowOf(const HitRecord& record) const;
    void ClickRow(const PressedRow& row);
    void OpenContextMenu(const Handle<Toolkit::Element>& target, const Handle<PanelDrawer>& self);
    void ShowTooltip();
    void DrawContextMenu();
    bool ApplyLayouts(const Handle<PanelDrawer>& self);
    bool RunOperations(const Handle<PanelDrawer>& self);
    Toolkit::MouseEvent MakeMouseEvent(std::size_t button, ImVec2 mouse) const;

    PanelDrawer& owner_;
    Toolkit::Panel& panel_;
    Handle<Toolkit::Element> root_;
    ElementStates states_;
    HitRecords records_;
    std::vector<Operation> operations_;
    TreeWalker walker_;
    std::uint64_t frame_ = 0;
    ImVec2 origin_{0.0f, 0.0f};

    std::array<Handle<Toolkit::Element>, kButtons.size()> pressed_;
    std::optional<Toolkit::ContextMenu> contextMenu_;
    Handle<Toolkit::Element> contextOwner_;
    Handle<Toolkit::Element> tooltipOwner_;
    float tooltipTime_ = 0.0f;
    std::vector<Toolkit::Key> keys_;
};

// Input, before the walk: presses find their element among what was drawn last frame, which is what
// the user saw. Releases come before presses, so a release and a new press in one frame keep their
// order. Keys go to the focused element unless Dear ImGui is taking text.
bool PanelDrawer::Impl::DispatchInput(const Handle<PanelDrawer>& self) {
    const ImGuiIO& io = ::ImGui::GetIO();
    const ImVec2 mouse = io.MousePos;
    for (std::size_t button = 0; button < kButtons.size(); ++button) {
        if (::ImGui::IsMouseReleased(static_cast<ImGuiMouseButton>(button))) {
            Release(button, mouse, self);
            if (!IsAlive(self)) {
                return false;
            }
        }
    }
    // Over the window or its child regions, even while a text is being edited (the press ends that
    // edit), but not through a popup.
    const bool hovered = ::ImGui::IsWindowHovered(ImGuiHoveredFlags_ChildWindows |
                                                  ImGuiHoveredFlags_AllowWhenBlockedByActiveItem);
    for (std::size_t button = 0; button < kButtons.size(); ++button) {
        if (hovered && ::ImGui::IsMouseClicked(static_cast<ImGuiMouseButton>(button))) {
            Press(button, mouse, self);
            if (!IsAlive(self)) {
                return false;
            }
        }
    }
    if (!::ImGui::IsWindowFocused(ImGuiFocusedFlags_ChildWindows) || io.WantTextInput) {
        return true;
    }
    CollectPressedKeys(options.f2KeyIndex, keys_);
    for (const Toolkit::Key key : keys_) {
        Toolkit::KeyEvent event;
        event.key = key;
        Guarded([&] { panel_.SendKeyDown(event); });
        if (!IsAlive(self)) {
            return false;
        }
    }
    return true;
}

Toolkit::MouseEvent PanelDrawer::Impl::MakeMouseEvent(std::size_t button, ImVec2 mouse) const {
    Toolkit::MouseEvent event;
    event.button = kButtons[button];
    event.position = Platform::Vector2{mouse.x - origin_.x, mouse.y - origin_.y};
    return event;
}

// The press reaches the element under the mouse first, so a field being edited elsewhere commits
// before anything else happens; then a left press selects the row it is on and focuses the nearest
// focusable element (text inputs take the focus as Dear ImGui activates them), and a right press
// opens the nearest context menu.
void PanelDrawer::Impl::Press(std::size_t button, ImVec2 mouse, const Handle<PanelDrawer>& self) {
    const std::int32_t found = records_.Find(mouse);
    if (found < 0) {
        return;
    }
    const HitRecord& record = records_[static_cast<std::size_t>(found)];
    const Handle<Toolkit::Element> target = record.element;
    PressedRow row;
    Guarded([&] { row = RowOf(record); });
    pressed_[button] = target;

    Toolkit::MouseEvent event = MakeMouseEvent(button, mouse);
    event.clickCount = ::ImGui::IsMouseDoubleClicked(static_cast<ImGuiMouseButton>(button)) ? 2 : 1;
    Guarded([&] { target->SendMouseDown(event); });
    if (!IsAlive(self)) {
        return;
    }
    if (kButtons[button] == Toolkit::MouseButton::Right) {
        OpenContextMenu(target, self);
        return;
    }
    if (kButtons[button] != Toolkit::MouseButton::Left) {
        return;
    }
    Guarded([&] { ClickRow(row); });
    if (!IsAlive(self)) {
        return;
    }
    for (Toolkit::Element* element = target.Get(); element != nullptr; element = element->GetParent()) {
        if (element->IsFocusable()) {
            if (dynamic_cast<Toolkit::TextInput*>(element) == nullptr) {
                Guarded([&] { element->Focus(); });
            }
            break;
        }
    }
}

// Selects the entry the row showed when pressed. The press may have moved entries (a field that
// committed may re-sort the list), so the entry is looked for again if it is no longer at its index.
void PanelDrawer::Impl::ClickRow(const PressedRow& row) {
    Toolkit::BaseListControl* list = row.list.Get();
    Toolkit::IItemsList* items = list != nullptr ? list->GetItemsSource() : nullptr;
    if (items == nullptr) {
        return;
    }
    const std::size_t count = items->GetCount();
    std::optional<std::size_t> index;
    if (row.index < count && items->GetItem(row.index) == row.item.Get()) {
        index = row.index;
    } else if (row.item) {
        for (std::size_t candidate = 0; candidate < count && !index; ++candidate) {
            if (items->GetItem(candidate) == row.item.Get()) {
                index = candidate;
            }
        }
    }
    if (index) {
        list->ClickRow(*index);
    }
}

// The row a press landed on, and the entry it showed then.
PanelDrawer::Impl::PressedRow PanelDrawer::Impl::RowOf(const HitRecord& record) const {
    PressedRow row;
    if (record.rowRecord < 0) {
        return row;
    }
    const HitRecord& rowRecord = records_[static_cast<std::size_t>(record.rowRecord)];
    Toolkit::BaseListControl* list = rowRecord.list.Get();
    Toolkit::IItemsList* items = list != nullptr ? list->GetItemsSource() : nullptr;
    if (items == nullptr || rowRecord.rowIndex < 0 ||
        static_cast<std::size_t>(rowRecord.rowIndex) >= items->GetCount()) {
        return row;
    }
    row.list = rowRecord.list;
    row.index = static_cast<std::size_t>(rowRecord.rowIndex);
    row.item = Handle<Platform::Object>(items->GetItem(row.index));
    return row;
}

void PanelDrawer::Impl::Release(std::size_t button, ImVec2 mouse, const Handle<PanelDrawer>& self) {
    const Handle<Toolkit::Element> pressed = std::exchange(pressed_[button], {});
    Toolkit::Element* element = pressed.Get();
    if (element == nullptr) {
        return;
    }
    const std::int32_t found = records_.Find(mouse);
    const Handle<Toolkit::Element> under =
        found >= 0 ? records_[static_cast<std::size_t>(found)].element : nullptr;
    const Toolkit::MouseEvent event = MakeMouseEvent(button, mouse);
    Guarded([&] { element->SendMouseUp(event); });
    if (!IsAlive(self)) {
        return;
    }
    element = pressed.Get();
    const Toolkit::Element* over = under.Get();
    if (element != nullptr && over != nullptr && element->Contains(*over)) {
        Guarded([&] { element->SendClick(event); });
    }
}

void PanelDrawer::Impl::OpenContextMenu(const Handle<Toolkit::Element>& target,
                                        const Handle<PanelDrawer>& self) {
    for (Toolkit::Element* element = target.Get(); element != nullptr; element = element->GetParent()) {
        if (!element->HasContextMenu()) {
            continue;
        }
        const Handle<Toolkit::Element> owner(element);
        std::optional<Toolkit::ContextMenu> menu;
        Guarded([&] { menu = element->BuildContextMenu(); });
        if (IsAlive(self) && owner && menu && !menu->GetActions().empty()) {
            contextMenu_ = std::move(menu);
            contextOwner_ = owner;
            ::ImGui::OpenPopup(kContextMenuId);
        }
        return;
    }
}

// The menu built when it opened stays until it closes, or its element goes.
void PanelDrawer::Impl::DrawContextMenu() {
    if (!::ImGui::BeginPopup(kContextMenuId)) {
        contextMenu_.reset();
        contextOwner_.Reset();
        return;
    }
    std::optional<std::size_t> chosen;
    if (!contextMenu_ || !contextOwner_) {
        ::ImGui::CloseCurrentPopup();
    } else {
        const std::vector<Toolkit::ContextMenu::Action>& actions = contextMenu_->GetActions();
        for (std::size_t index = 0; index < actions.size(); ++index) {
            ::ImGui::PushID(static_cast<int>(index));
            if (::ImGui::MenuItem(actions[index].text.c_str(), nullptr, false, actions[index].enabled)) {
                chosen = index;
            }
            ::ImGui::PopID();
        }
    }
    ::ImGui::EndPopup();
    if (chosen && contextMenu_) {
        auto menu = std::make_shared<Toolkit::ContextMenu>(std::move(*contextMenu_));
        contextMenu_.reset();
        contextOwner_.Reset();
        operations_.emplace_back([menu, index = *chosen] { menu->Choose(index); });
    }
}

void PanelDrawer::Impl::ShowTooltip() {
    const ImGuiIO& io = ::ImGui::GetIO();
    const std::int32_t found =
        ::ImGui::IsWindowHovered(ImGuiHoveredFlags_ChildWindows) && !::ImGui::IsAnyItemActive()
            ? records_.Find(io.MousePos)
            : -1;
    Toolkit::Element* owner = found >= 0 ? records_[static_cast<std::size_t>(found)].element.Get() : nullptr;
    while (owner != nullptr && owner->GetTooltip().empty()) {
        owner = owner->GetParent();
    }
    if (owner == nullptr) {
        tooltipOwner_.Reset();
        return;
    }
    if (tooltipOwner_.Get() != owner) {
        tooltipOwner_ = owner;
        tooltipTime_ = 0.0f;
    } else {
        tooltipTime_ += io.DeltaTime;
    }
    if (tooltipTime_ >= options.tooltipDelay) {
        ::ImGui::SetTooltip("%s", owner->GetTooltip().c_str());
    }
}

// Each element drawn this frame learns its box, in panel pixels.
bool PanelDrawer::Impl::ApplyLayouts(const Handle<PanelDrawer>& self) {
    for (std::size_t index = 0; index < records_.GetCount(); ++index) {
        const HitRecord& record = records_[index];
        Toolkit::Element* element = record.element.Get();
        if (element == nullptr) {
            continue;
        }
        const Toolkit::Rect layout{record.min.x - origin_.x, record.min.y - origin_.y,
                                   record.max.x - record.min.x, record.max.y - record.min.y};
        Guarded([&] { element->SetLayout(layout); });
        if (!IsAlive(self)) {
            return false;
        }
    }
    return true;
}

bool PanelDrawer::Impl::RunOperations(const Handle<PanelDrawer>& self) {
    std::vector<Operation> operations = std::exchange(operations_, {});
    for (Operation& operation : operations) {
        Guarded(operation);
        if (!IsAlive(self)) {
            return false;
        }
    }
    return true;
}

// The drawer.

PanelDrawer::PanelDrawer(Toolkit::Panel& panel, DrawerOptions options)
    : impl_(std::make_unique<Impl>(*this, panel, options)) {
}

PanelDrawer::~PanelDrawer() = default;

void PanelDrawer::Draw(const char* windowTitle, bool* open, ImGuiWindowFlags flags) {
    impl_->Run([&] { return ::ImGui::Begin(windowTitle, open, flags); }, [] { ::ImGui::End(); });
}

void PanelDrawer::DrawChild(const char* id, const ImVec2& size) {
    impl_->Run([&] { return ::ImGui::BeginChild(id, size); }, [] { ::ImGui::EndChild(); });
}

const DrawerOptions& PanelDrawer::GetOptions() const {
    return impl_->options;
}

void PanelDrawer::SetOptions(const DrawerOptions& options) {
    impl_->options = options;
}

} // namespace Vantorel::Adapters::ImGui
