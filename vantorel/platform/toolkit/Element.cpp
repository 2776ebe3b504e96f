/*
 * Keeps the tree of elements: who owns whom, which panel a subtree hangs under, and how events,
 * focus and bindings reach each element. Structural changes run through InsertChild, Unlink and
 * Clear, which settle the links first and then let AttachTree or DetachTree walk the subtree and
 * raise its events. Input enters by the Send operations and climbs to the root in Propagate. Since
 * handlers may change the tree at such points, the walks hold handles and test them again after
 * each call out. Removed elements and bindings end in Dispose, which shares one Delivery with the
 * open scopes.
 */
#include "vantorel/platform/toolkit/Element.h"

#include "vantorel/platform/toolkit/DeliveryScope.h"
#include "vantorel/platform/toolkit/Panel.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace Vantorel::Platform::Toolkit {

namespace {

// Elements removed and bindings dropped while any event is being delivered wait here until the
// outermost delivery is over. Main thread only, like the rest of the tree.
struct Delivery {
    // Number of scopes open now, nested ones included; above zero, Dispose stores instead of
    // destroying.
    int depth = 0;
    std::vector<std::unique_ptr<Element>> removed;
    std::vector<std::unique_ptr<Binding>> droppedBindings;
};

// One instance, made on first use, serves the scopes and both Dispose overloads.
Delivery& GetDelivery() {
    static Delivery delivery;
    return delivery;
}

// With no scope open nothing stores the element, so the by-value parameter destroys it, subtree
// included, as the call ends.
void Dispose(std::unique_ptr<Element> element) {
    Delivery& delivery = GetDelivery();
    if (delivery.depth > 0) {
        delivery.removed.push_back(std::move(element));
    }
}

void Dispose(std::unique_ptr<Binding> binding) {
    Delivery& delivery = GetDelivery();
    if (delivery.depth > 0) {
        delivery.droppedBindings.push_back(std::move(binding));
    }
}

} // namespace

DeliveryScope::DeliveryScope() {
    ++GetDelivery().depth;
}

DeliveryScope::~DeliveryScope() {
    Delivery& delivery = GetDelivery();
    // Only the outermost scope goes on to destroy. A removal inside a click handler takes the
    // depth from 1 to 2 and back to 1 while the subtree detaches, and nothing is freed until the
    // click's own scope reaches 0.
    if (--delivery.depth > 0) {
        return;
    }
    // Destructors may run code of their own (a list's destroy callbacks), which may remove more.
    while (!delivery.removed.empty() || !delivery.droppedBindings.empty()) {
        // The lists move into locals so that a destructor adding to the shared lists does not
        // alter a vector being destroyed. Each pass frees the locals in reverse order, elements
        // before bindings, and the loop then looks for what was added meanwhile.
        auto bindings = std::move(delivery.droppedBindings);
        delivery.droppedBindings.clear();
        auto removed = std::move(delivery.removed);
        delivery.removed.clear();
    }
}

Element::Element(std::string name)
    : name_(std::move(name)) {
}

// Children go with their parent through children_; no DetachedFromPanel is raised here.
Element::~Element() = default;

// Style classes.

bool Element::HasClass(std::string_view className) const {
    return std::find(classes_.begin(), classes_.end(), className) != classes_.end();
}

// An empty name is refused because queries read an empty class as "any"; a repeated one keeps its
// first position.
void Element::AddClass(std::string_view className) {
    if (!className.empty() && !HasClass(className)) {
        classes_.emplace_back(className);
    }
}

void Element::RemoveClass(std::string_view className) {
    std::erase(classes_, className);
}

void Element::ToggleClass(std::string_view className) {
    EnableClass(className, !HasClass(className));
}

void Element::EnableClass(std::string_view className, bool enable) {
    if (enable) {
        AddClass(className);
    } else {
        RemoveClass(className);
    }
}

// State.

void Element::SetEnabled(bool enabled) {
    // The flag changes before the focus is dropped, so code reacting to the lost focus already
    // sees the element disabled. Enabling it again does not bring the focus back.
    enabled_ = enabled;
    if (!enabled && panel_ != nullptr) {
        const Element* focused = panel_->GetFocused();
        if (focused != nullptr && Contains(*focused)) {
            panel_->SetFocus(nullptr);
        }
    }
}

// Computed on each call rather than cached, so moving an element or switching an ancestor needs no
// update below it.
bool Element::IsEnabledInHierarchy() const {
    for (const Element* element = this; element != nullptr; element = element->parent_) {
        if (!element->enabled_) {
            return false;
        }
    }
    return true;
}

// Looks at style_, the styles set by code, not at the result of ResolveStyle.
bool Element::IsDisplayedInHierarchy() const {
    for (const Element* element = this; element != nullptr; element = element->parent_) {
        if (element->style_.display == Display::None) {
            return false;
        }
    }
    return true;
}

bool Element::IsFocused() const {
    return panel_ != nullptr && panel_->GetFocused() == this;
}

void Element::Focus() {
    if (panel_ != nullptr && focusable_ && IsEnabledInHierarchy() && IsDisplayedInHierarchy()) {
        panel_->SetFocus(this);
    }
}

void Element::Blur() {
    if (IsFocused()) {
        panel_->SetFocus(nullptr);
    }
}

void Element::RaiseFocusChange(bool gained) {
    // Keeps this element alive until the event has been raised, even if a handler removes it.
    DeliveryScope scope;
    (gained ? focusIn_ : focusOut_).Raise();
}

// The tree.

Element& Element::GetChild(std::size_t index) const {
    if (index >= children_.size()) {
        throw std::out_of_range("Element::GetChild: index past the last child");
    }
    return *children_[index];
}

std::optional<std::size_t> Element::IndexOf(const Element& child) const {
    auto found = std::find_if(children_.begin(), children_.end(),
                              [&child](const std::unique_ptr<Element>& own) { return own.get() == &child; });
    if (found == children_.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - children_.begin());
}

// Climbs from the argument instead of searching downwards, so the cost is the depth of the tree,
// not its size.
bool Element::Contains(const Element& element) const {
    for (const Element* ancestor = &element; ancestor != nullptr; ancestor = ancestor->parent_) {
        if (ancestor == this) {
            return true;
        }
    }
    return false;
}

void Element::InsertChild(std::size_t index, std::unique_ptr<Element> child) {
    if (!child) {
        throw std::invalid_argument("Element: a child cannot be null");
    }
    // An index equal to the child count appends: with 3 children, 3 is accepted and 4 throws. Both
    // checks come before any change, so a throw here leaves the tree as it was.
    if (index > children_.size()) {
        throw std::out_of_range("Element::Insert: index past the end");
    }
    Element& added = *child;
    added.parent_ = this;
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
    // Comes last, when parent link and position are set, so attach handlers find the child in
    // place. Without a panel, the child is attached later, when AttachTree reaches it through this
    // element.
    if (panel_ != nullptr) {
        added.AttachTree(*panel_);
    }
}

// The child is out of the tree before it hears that it leaves the panel, so handlers find the tree
// as it will stay.
std::unique_ptr<Element> Element::Unlink(std::size_t index) {
    // Takes ownership out first, so the erase drops only an empty slot. The local then keeps the
    // child alive through the handlers LeavePanel may run. The index must be valid; callers check
    // it.
    std::unique_ptr<Element> child = std::move(children_[index]);
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    child->parent_ = nullptr;
    child->LeavePanel();
    return child;
}

void Element::LeavePanel() {
    Panel* panel = panel_;
    if (panel == nullptr) {
        return;
    }
    const Element* focused = panel->GetFocused();
    // The focus goes while panel_ is still set, before the detach events.
    if (focused != nullptr && Contains(*focused)) {
        panel->SetFocus(nullptr);
    }
    // Dropping the focus may run handlers, so detaching continues only if the element is still in
    // the panel read at the start.
    if (panel_ == panel) {
        DetachTree(*panel);
    }
}

void Element::Remove(Element& child) {
    const auto index = IndexOf(child);
    if (!index) {
        throw std::invalid_argument("Element::Remove: not a child of this element");
    }
    // Outside a delivery this destroys the child, and the caller's reference to it with it.
    Dispose(Unlink(*index));
}

void Element::RemoveAt(std::size_t index) {
    if (index >= children_.size()) {
        throw std::out_of_range("Element::RemoveAt: index past the last child");
    }
    Dispose(Unlink(index));
}

void Element::RemoveFromParent() {
    if (parent_ != nullptr) {
        // This element may be destroyed by the time the call returns, so nothing may use it
        // afterwards.
        parent_->Remove(*this);
    }
}

void Element::Clear() {
    // Handlers work on a fresh, empty list while this one is walked.
    std::vector<std::unique_ptr<Element>> removed = std::move(children_);
    children_.clear();
    // Every link is cut before the first child leaves the panel: with children A and B, a handler
    // of A already finds B without a parent.
    for (auto& child : removed) {
        child->parent_ = nullptr;
    }
    // Handlers may add children meanwhile; those stay.
    for (auto& child : removed) {
        child->LeavePanel();
    }
    // Disposal waits until all have left, so no child is destroyed while a sibling's handlers are
    // still to run.
    for (auto& child : removed) {
        Dispose(std::move(child));
    }
}

std::unique_ptr<Element> Element::Take(Element& child) {
    const auto index = IndexOf(child);
    if (!index) {
        throw std::invalid_argument("Element::Take: not a child of this element");
    }
    // Does not pass through Dispose: the caller owns the child at once, and an open scope does not
    // prolong its life.
    return Unlink(*index);
}

// A snapshot, so handlers may change children_ during a walk; handles, so the walk notices a child
// that was destroyed.
std::vector<Handle<Element>> Element::WatchChildren() const {
    std::vector<Handle<Element>> children;
    children.reserve(children_.size());
    for (const auto& child : children_) {
        children.emplace_back(child.get());
    }
    return children;
}

// Each step checks that the element is still where the walk expects it: a handler may have moved it
// or its children on.
void Element::AttachTree(Panel& panel) {
    DeliveryScope scope;
    panel_ = &panel;
    // The exchange empties the list before scheduling, so a later move to another panel does not
    // schedule the same actions again.
    for (PendingAction& pending : std::exchange(pendingActions_, {})) {
        panel.GetScheduler().Schedule(*this, pending.delay, std::move(pending.action));
    }
    attachedToPanel_.Raise(PanelEvent{&panel});
    // A handler took the element out or into another panel; that change has dealt with the
    // children already.
    if (panel_ != &panel) {
        return;
    }
    for (const Handle<Element>& watched : WatchChildren()) {
        Element* child = watched.Get();
        // A child added by a handler during the event above was attached by InsertChild, as panel_
        // was already set. The panel test skips it here, so it does not hear AttachedToPanel
        // twice.
        if (child != nullptr && child->parent_ == this && child->panel_ != &panel && panel_ == &panel) {
            child->AttachTree(panel);
        }
    }
}

void Element::DetachTree(Panel& panel) {
    DeliveryScope scope;
    // Cleared before the event, so a child that a handler adds now is not attached to the panel
    // being left.
    panel_ = nullptr;
    detachedFromPanel_.Raise(PanelEvent{&panel});
    if (panel_ != nullptr) {
        return;
    }
    for (const Handle<Element>& watched : WatchChildren()) {
        Element* child = watched.Get();
        // Skips children that were moved away or never belonged to this panel, such as those added
        // during the event.
        if (child != nullptr && child->parent_ == this && child->panel_ == &panel && panel_ == nullptr) {
            child->DetachTree(panel);
        }
    }
}

// Queries.

bool Element::Matches(const Match& match) const {
    // Empty criteria pass: no name, class "row" and no type test accepts any element with that
    // class. The type test comes last, after the string comparisons.
    return (match.name.empty() || name_ == match.name) &&
           (match.className.empty() || HasClass(match.className)) &&
           (match.isType == nullptr || match.isType(*this));
}

Element* Element::QueryFirst(const Match& match) {
    if (Matches(match)) {
        return this;
    }
    for (const auto& child : children_) {
        if (Element* found = child->QueryFirst(match)) {
            return found;
        }
    }
    return nullptr;
}

std::vector<Element*> Element::QueryEvery(const Match& match) {
    std::vector<Element*> found;
    CollectMatches(match, found);
    return found;
}

// One vector is passed down the recursion, which gives the same parents-first order as QueryFirst.
void Element::CollectMatches(const Match& match, std::vector<Element*>& found) {
    if (Matches(match)) {
        found.push_back(this);
    }
    for (const auto& child : children_) {
        child->CollectMatches(match, found);
    }
}

Element* Element::Query(std::string_view name, std::string_view className) {
    return QueryFirst({name, className, nullptr});
}

std::vector<Element*> Element::QueryAll(std::string_view name, std::string_view className) {
    return QueryEvery({name, className, nullptr});
}

// Unlike in the queries, an empty class finds nothing, since AddClass stores none.
Element* Element::GetFirstAncestorWithClass(std::string_view className) {
    for (Element* element = this; element != nullptr; element = element->parent_) {
        if (element->HasClass(className)) {
            return element;
        }
    }
    return nullptr;
}

// Events.

template <class TEvent>
void Element::Propagate(TEvent& event, Event<TEvent&> Element::*which) {
    // Tested once, before the first handler; disabling an element during delivery does not cut the
    // path short.
    if (!IsEnabledInHierarchy()) {
        return;
    }
    DeliveryScope scope;
    // The path is fixed before any handler runs. For a label in a row in a list it is label, row,
    // list and so on to the root, even if a handler moves the row.
    std::vector<Handle<Element>> path;
    for (Element* element = this; element != nullptr; element = element->parent_) {
        path.emplace_back(element);
    }
    event.target_ = Handle<Element>(this);
    for (const Handle<Element>& watched : path) {
        Element* element = watched.Get();
        // Elements merely removed are kept by the scope and still hear the event; this covers one
        // destroyed directly, such as after Take.
        if (element == nullptr) {
            continue;
        }
        event.currentTarget_ = element;
        (element->*which).Raise(event);
        if (event.IsPropagationStopped()) {
            break;
        }
    }
    // A plain pointer, so it is not left pointing at an element once delivery is over.
    event.currentTarget_ = nullptr;
}

void Element::ClearFocusOutside() {
    if (panel_ == nullptr) {
        return;
    }
    const Element* focused = panel_->GetFocused();
    // The focus stays when the press lands on the focused element or inside it. A press on its
    // sibling or its parent clears it.
    if (focused != nullptr && !focused->Contains(*this)) {
        panel_->SetFocus(nullptr);
    }
}

void Element::SendMouseDown(MouseEvent event) {
    // Propagate tests this too, but only after the focus would have been cleared; a press on a
    // disabled element must leave the focus alone.
    if (!IsEnabledInHierarchy()) {
        return;
    }
    // Losing the focus may run handlers that destroy this element, hence the test before
    // propagating.
    Handle<Element> self(this);
    ClearFocusOutside();
    if (self) {
        Propagate(event, &Element::mouseDown_);
    }
}

void Element::SendMouseUp(MouseEvent event) {
    Propagate(event, &Element::mouseUp_);
}

void Element::SendClick(MouseEvent event) {
    Propagate(event, &Element::click_);
}

void Element::SendKeyDown(KeyEvent event) {
    Propagate(event, &Element::keyDown_);
}

void Element::SetLayout(const Rect& layout) {
    if (layout == layout_) {
        return;
    }
    // Built before layout_ is overwritten, since it needs the old box. The new one is stored
    // before the event, so a handler that sets the same box again returns early.
    const GeometryChangedEvent event{layout_, layout};
    layout_ = layout;
    DeliveryScope scope;
    geometryChanged_.Raise(event);
}

void Element::Schedule(Milliseconds delay, std::function<void()> action) {
    if (!action) {
        return;
    }
    if (panel_ != nullptr) {
        panel_->GetScheduler().Schedule(*this, delay, std::move(action));
    } else {
        // The full delay is kept until AttachTree schedules it: with 200 ms set and a panel joined
        // 5 s later, the action is due 200 ms after joining.
        pendingActions_.push_back(PendingAction{delay, std::move(action)});
    }
}

// Template attributes and properties.

bool Element::ApplyAttribute(std::string_view name, std::string_view value) {
    if (name == "tooltip") {
        tooltip_ = value;
        return true;
    }
    if (name == "focusable") {
        // Only the exact text "true" enables it; "True" or "1" turns it off, yet the attribute
        // still counts as known.
        focusable_ = value == "true";
        return true;
    }
    return false;
}

Value Element::GetProperty(std::string_view /*name*/) const {
    return {};
}

bool Element::SetProperty(std::string_view /*name*/, const Value& /*value*/) {
    return false;
}

bool Element::SetPropertyWithoutNotify(std::string_view /*name*/, const Value& /*value*/) {
    return false;
}

// Data binding.

void Element::SetDataSource(Object* dataSource) {
    dataSource_ = Handle<Object>(dataSource);
}

BindingContext Element::GetBindingContext(std::string_view bindingId) {
    BindingContext context;
    context.targetElement = this;
    context.bindingId = bindingId;
    std::vector<const PropertyPath*> paths;
    for (const Element* element = this; element != nullptr; element = element->parent_) {
        // Read before the source test, so the path of the element holding the source is included,
        // while those above it are not.
        if (!element->dataSourcePath_.IsEmpty()) {
            paths.push_back(&element->dataSourcePath_);
        }
        // A source that was set and is gone stays gone: the bindings see none, not an ancestor's.
        if (!(element->dataSource_ == Handle<Object>())) {
            context.dataSource = element->dataSource_.Get();
            break;
        }
    }
    // The walk up gathered inner paths first, so they are joined in reverse: an outer "player" and
    // an inner "health" are appended in that order.
    for (auto path = paths.rbegin(); path != paths.rend(); ++path) {
        context.dataSourcePath = context.dataSourcePath.Append(**path);
    }
    return context;
}

void Element::SetBinding(std::string bindingId, std::unique_ptr<Binding> binding) {
    // The old binding is deactivated before the new one is activated. It also means a null binding
    // simply clears the identifier.
    ClearBinding(bindingId);
    if (binding == nullptr) {
        return;
    }
    Binding& added = *binding;
    bindings_.push_back(NamedBinding{std::move(bindingId), std::move(binding)});
    // The identifier is re-read from the list: the handler may not keep the moved-from string.
    added.OnActivated(GetBindingContext(bindings_.back().id));
}

Binding* Element::GetBinding(std::string_view bindingId) const {
    for (const NamedBinding& named : bindings_) {
        if (named.id == bindingId) {
            return named.binding.get();
        }
    }
    return nullptr;
}

bool Element::ClearBinding(std::string_view bindingId) {
    auto found = std::find_if(bindings_.begin(), bindings_.end(),
                              [bindingId](const NamedBinding& named) { return named.id == bindingId; });
    if (found == bindings_.end()) {
        return false;
    }
    // Taken out of the list before OnDeactivated, so that call may change bindings_ freely and no
    // longer finds this entry.
    NamedBinding removed = std::move(*found);
    bindings_.erase(found);
    removed.binding->OnDeactivated(GetBindingContext(removed.id));
    // A binding may be cleared from inside its own update: it lives until that delivery is over.
    Dispose(std::move(removed.binding));
    return true;
}

void Element::ClearBindings() {
    while (!bindings_.empty()) {
        // The identifier is copied because ClearBinding moves and erases the entry it would
        // otherwise point into. The loop also clears bindings set by a deactivation.
        ClearBinding(std::string(bindings_.back().id));
    }
}

void Element::UpdateBindings() {
    if (bindings_.empty()) {
        return;
    }
    DeliveryScope scope;
    Handle<Element> self(this);
    // A binding's update may replace bindings of this element: each is looked up again by identifier.
    std::vector<std::string> ids;
    ids.reserve(bindings_.size());
    for (const NamedBinding& named : bindings_) {
        ids.push_back(named.id);
    }
    for (const std::string& id : ids) {
        // A binding cleared by an earlier one is skipped, a replacement under the same identifier
        // runs, and one under a new identifier waits for the next call.
        Binding* binding = self ? GetBinding(id) : nullptr;
        if (binding == nullptr) {
            continue;
        }
        BindingContext context = GetBindingContext(id);
        // The context is made anew for each binding, as an earlier update may have changed a
        // source or path. EveryUpdate skips the dirty test altogether.
        if (binding->GetUpdateTrigger() == UpdateTrigger::EveryUpdate || binding->IsDirty(context)) {
            // Update may clear its own binding; the scope above keeps it alive for storing the
            // result.
            binding->SetLastResult(binding->Update(context));
        }
    }
}

// Context menu.

void Element::AddContextMenuBuilder(std::function<void(ContextMenu&)> build) {
    // An empty function would throw when the menu is built, and would make HasContextMenu true.
    if (build) {
        contextMenuBuilders_.push_back(std::move(build));
    }
}

ContextMenu Element::BuildContextMenu() {
    ContextMenu menu;
    for (const auto& build : contextMenuBuilders_) {
        build(menu);
    }
    return menu;
}

// Painting.

void Element::SetPaint(std::function<void(Painter2D&, const Rect&)> paint) {
    // An empty function removes the routine. The version moves either way, so cached content is
    // drawn again.
    paint_ = std::move(paint);
    MarkDirtyRepaint();
}

void Element::Paint(Painter2D& painter) {
    if (paint_) {
        paint_(painter, layout_);
    }
}

// Style sheets.

void Element::AddStyleSheet(const StyleSheet& sheet) {
    // Compares addresses, not contents. Adding a sheet again keeps its first place, which matters
    // because rules apply in sheet order.
    if (std::find(styleSheets_.begin(), styleSheets_.end(), &sheet) == styleSheets_.end()) {
        styleSheets_.push_back(&sheet);
    }
}

} // namespace Vantorel::Platform::Toolkit
