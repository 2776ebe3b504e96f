#pragma once

#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/core/Object.h"
#include "vantorel/platform/toolkit/ContextMenu.h"
#include "vantorel/platform/toolkit/DataBinding.h"
#include "vantorel/platform/toolkit/ElementEvents.h"
#include "vantorel/platform/toolkit/Painter.h"
#include "vantorel/platform/toolkit/Scheduler.h"
#include "vantorel/platform/toolkit/Style.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vantorel::Platform::Toolkit {

class Panel;
class StyleSheet;

/// A node of the retained UI tree. It owns its children, knows its parent and, while its tree hangs
/// under a panel, that panel. It draws nothing: the drawing side reads names, classes, styles and
/// state each frame and feeds input back through the Send operations. Controls derive from it.
///
/// Main thread only. Handlers may add, remove or rebuild any element, the sender included: an
/// element removed while an event is being delivered leaves the tree at once but is destroyed only
/// when the outermost delivery is over, so the rest of the event still reaches whoever it must.
class Element : public Object, public IPropertySource {
public:
    Element() = default;
    explicit Element(std::string name);
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;
    ~Element() override;

    /// The control's kind as style sheets and templates name it: "Element", "Label", "Button", ...
    [[nodiscard]] virtual std::string_view GetTypeName() const { return "Element"; }

    [[nodiscard]] const std::string& GetName() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    /// Style classes, in the order they were added, each once.
    [[nodiscard]] std::span<const std::string> GetClasses() const { return classes_; }
    [[nodiscard]] bool HasClass(std::string_view className) const;
    void AddClass(std::string_view className);
    void RemoveClass(std::string_view className);
    void ToggleClass(std::string_view className);
    /// Adds the class when `enable`, removes it otherwise.
    void EnableClass(std::string_view className, bool enable);

    [[nodiscard]] Style& GetStyle() { return style_; }
    [[nodiscard]] const Style& GetStyle() const { return style_; }

    /// Empty for none.
    [[nodiscard]] const std::string& GetTooltip() const { return tooltip_; }
    void SetTooltip(std::string tooltip) { tooltip_ = std::move(tooltip); }

    /// An element is enabled in the hierarchy while it and all its ancestors are enabled; only then
    /// does it hear mouse and key events or take the focus. Disabling it takes the focus from it
    /// and its descendants.
    void SetEnabled(bool enabled);
    [[nodiscard]] bool IsEnabledSelf() const { return enabled_; }
    [[nodiscard]] bool IsEnabledInHierarchy() const;

    void SetFocusable(bool focusable) { focusable_ = focusable; }
    [[nodiscard]] bool IsFocusable() const { return focusable_; }
    [[nodiscard]] bool IsFocused() const;
    /// Takes the panel's focus when the element is in a panel, focusable, enabled in the hierarchy
    /// and displayed (no display none on it or above it); otherwise nothing happens.
    void Focus();
    /// Gives the focus up when it has it.
    void Blur();

    // The tree.

    [[nodiscard]] Element* GetParent() const { return parent_; }
    /// The panel the element's tree hangs under, or null.
    [[nodiscard]] Panel* GetPanel() const { return panel_; }
    [[nodiscard]] std::size_t GetChildCount() const { return children_.size(); }
    /// Throws std::out_of_range past the last child.
    [[nodiscard]] Element& GetChild(std::size_t index) const;
    [[nodiscard]] std::optional<std::size_t> IndexOf(const Element& child) const;
    /// True for this element and its descendants.
    [[nodiscard]] bool Contains(const Element& element) const;

    /// Appends `child` to GetChildTarget(); the child joins this element's panel, if any, before
    /// this returns. Throws std::invalid_argument for null.
    template <std::derived_from<Element> T>
    T& Add(std::unique_ptr<T> child) {
        T* added = child.get();
        Element& target = GetChildTarget();
        target.InsertChild(target.children_.size(), std::move(child));
        return *added;
    }
    /// As Add, before the child now at `index` (at the end for the child count). Throws
    /// std::out_of_range past that.
    template <std::derived_from<Element> T>
    T& Insert(std::size_t index, std::unique_ptr<T> child) {
        T* added = child.get();
        GetChildTarget().InsertChild(index, std::move(child));
        return *added;
    }

    /// Removes `child` and destroys it (see the class comment for when). It leaves the panel,
    /// losing the focus first. Throws std::invalid_argument when it is not a child of this one.
    void Remove(Element& child);
    /// Throws std::out_of_range past the last child.
    void RemoveAt(std::size_t index);
    /// Nothing for an element without a parent.
    void RemoveFromParent();
    /// Removes the children this element has now.
    void Clear();
    /// Removes `child` as Remove does, and hands it over instead of destroying it.
    [[nodiscard]] std::unique_ptr<Element> Take(Element& child);

    // Queries: this element and its descendants, depth first, parents before their children. An
    // empty name or class matches any.

    [[nodiscard]] Element* Query(std::string_view name, std::string_view className = {});
    [[nodiscard]] std::vector<Element*> QueryAll(std::string_view name, std::string_view className = {});

    /// The first element of class `T` (or derived) with that name and style class.
    template <std::derived_from<Element> T>
    [[nodiscard]] T* Query(std::string_view name = {}, std::string_view className = {}) {
        return static_cast<T*>(QueryFirst({name, className, &IsA<T>}));
    }
    template <std::derived_from<Element> T>
    [[nodiscard]] std::vector<T*> QueryAll(std::string_view name = {}, std::string_view className = {}) {
        std::vector<Element*> matches = QueryEvery({name, className, &IsA<T>});
        std::vector<T*> found;
        found.reserve(matches.size());
        for (Element* element : matches) {
            found.push_back(static_cast<T*>(element));
        }
        return found;
    }

    /// The element itself or its nearest ancestor that carries the class, or null.
    [[nodiscard]] Element* GetFirstAncestorWithClass(std::string_view className);

    // Events. Mouse and key events go from the element up to the root (see PropagatingEvent); the
    // others reach only the element they are about.

    [[nodiscard]] Event<MouseEvent&>& MouseDown() { return mouseDown_; }
    [[nodiscard]] Event<MouseEvent&>& MouseUp() { return mouseUp_; }
    /// A press and release on the same element.
    [[nodiscard]] Event<MouseEvent&>& Click() { return click_; }
    [[nodiscard]] Event<KeyEvent&>& KeyDown() { return keyDown_; }
    [[nodiscard]] Event<>& FocusIn() { return focusIn_; }
    [[nodiscard]] Event<>& FocusOut() { return focusOut_; }
    /// Raised for each element of a subtree that joins a panel, parents before their children.
    [[nodiscard]] Event<const PanelEvent&>& AttachedToPanel() { return attachedToPanel_; }
    /// Raised for each element of a subtree that leaves a panel, parents before their children,
    /// once the element is already out of it (GetPanel() is null; the event names the panel).
    [[nodiscard]] Event<const PanelEvent&>& DetachedFromPanel() { return detachedFromPanel_; }
    [[nodiscard]] Event<const GeometryChangedEvent&>& GeometryChanged() { return geometryChanged_; }

    /// The drawing side's input, and the way tests click without a window. Nothing happens for an
    /// element that is not enabled in the hierarchy. A mouse press first takes the focus from an
    /// element outside the pressed one, so a field being edited commits before the press acts
    /// (a row click selects only after the old row's field has written its text).
    void SendMouseDown(MouseEvent event);
    void SendMouseUp(MouseEvent event);
    void SendClick(MouseEvent event);
    void SendKeyDown(KeyEvent event);

    /// The box the drawing side laid the element out in; GeometryChanged is raised when it differs.
    [[nodiscard]] const Rect& GetLayout() const { return layout_; }
    void SetLayout(const Rect& layout);

    /// Runs `action` once after `delay` on the panel's scheduler, unless this element is destroyed
    /// first. Outside a panel the delay starts when the element joins one.
    void Schedule(Milliseconds delay, std::function<void()> action);

    /// Where children of this element in a template go, and where views add their content: the
    /// element itself, or an inner area (a scroll view's content, a foldout's body, a field's input).
    [[nodiscard]] virtual Element& GetContentContainer() { return *this; }
    /// Where Add and Insert put a child: the element itself, or, for a container whose children
    /// are its content (a foldout's body, a scroll view's scrolled area), that inner area. Parts a
    /// control builds in its own constructors stay its own children.
    [[nodiscard]] virtual Element& GetChildTarget() { return *this; }
    /// A template's attribute ("text", "label", ...); false for one the element does not know.
    virtual bool ApplyAttribute(std::string_view name, std::string_view value);
    /// Runs once a frame from Panel::Update, after the bindings, parents before children.
    virtual void OnUpdate() {}

    /// Mouse events pass through an element that ignores picking to what lies under it.
    void SetPickingIgnored(bool ignored) { pickingIgnored_ = ignored; }
    [[nodiscard]] bool IsPickingIgnored() const { return pickingIgnored_; }

    // Bindable properties. The base has none; controls answer "value", "text" and their own.

    [[nodiscard]] Value GetProperty(std::string_view name) const override;
    bool SetProperty(std::string_view name, const Value& value) override;
    /// As SetProperty, without the change notification.
    virtual bool SetPropertyWithoutNotify(std::string_view name, const Value& value);
    /// Raised by the notifying setters of the element's properties, with the property's name, after
    /// the control's own change event.
    [[nodiscard]] Event<std::string_view>& BindablePropertyChanged() { return bindablePropertyChanged_; }

    // Data binding.

    /// The object this element's bindings, and those of its descendants without one of their own,
    /// read from. Not owned: once it is gone the bindings see none.
    void SetDataSource(Object* dataSource);
    [[nodiscard]] Object* GetDataSource() const { return dataSource_.Get(); }
    /// Prefixed to the paths of the bindings here and below.
    void SetDataSourcePath(PropertyPath path) { dataSourcePath_ = std::move(path); }
    [[nodiscard]] const PropertyPath& GetDataSourcePath() const { return dataSourcePath_; }
    /// The data source of the nearest element from here up that has one, and the paths joined from
    /// that element down to this one.
    [[nodiscard]] BindingContext GetBindingContext(std::string_view bindingId);

    /// Sets `binding` under `bindingId`, replacing (and deactivating) the one there was.
    void SetBinding(std::string bindingId, std::unique_ptr<Binding> binding);
    [[nodiscard]] Binding* GetBinding(std::string_view bindingId) const;
    /// False when there was none.
    bool ClearBinding(std::string_view bindingId);
    void ClearBindings();
    [[nodiscard]] bool HasBindings() const { return !bindings_.empty(); }
    /// Runs this element's bindings that are due; the panel calls it for every element once a frame.
    void UpdateBindings();

    // Context menu.

    /// Adds a step that fills the menu each time it opens, after the steps added before it.
    void AddContextMenuBuilder(std::function<void(ContextMenu&)> build);
    [[nodiscard]] bool HasContextMenu() const { return !contextMenuBuilders_.empty(); }
    /// The menu as the builders make it now; empty without builders.
    [[nodiscard]] ContextMenu BuildContextMenu();

    // Painting.

    /// The routine that draws the element's own content over its background, in its own pixels.
    void SetPaint(std::function<void(Painter2D&, const Rect&)> paint);
    [[nodiscard]] bool HasPaint() const { return static_cast<bool>(paint_); }
    /// Runs the paint routine over the element's current layout; nothing without one.
    void Paint(Painter2D& painter);
    /// Asks for the content to be drawn again; the drawing side may cache it until the version moves.
    void MarkDirtyRepaint() { ++repaintVersion_; }
    [[nodiscard]] std::uint64_t GetRepaintVersion() const { return repaintVersion_; }

    // Style sheets.

    /// Adds a style sheet that styles this element and its descendants. The sheet is not owned: sheets
    /// come from the resources, which live as long as the program.
    void AddStyleSheet(const StyleSheet& sheet);
    [[nodiscard]] std::span<const StyleSheet* const> GetStyleSheets() const { return styleSheets_; }
    /// The style the drawing side uses: the rules of the sheets on this element and its ancestors that
    /// match it (outer sheets first, each in its own order), then the styles set by code.
    [[nodiscard]] Style ResolveStyle() const;

private:
    friend class Panel;

    struct Match {
        std::string_view name;
        std::string_view className;
        bool (*isType)(const Element&);
    };

    template <class T>
    static bool IsA(const Element& element) {
        return dynamic_cast<const T*>(&element) != nullptr;
    }

    struct PendingAction {
        Milliseconds delay;
        std::function<void()> action;
    };

    void InsertChild(std::size_t index, std::unique_ptr<Element> child);
    std::unique_ptr<Element> Unlink(std::size_t index);
    void LeavePanel();
    void AttachTree(Panel& panel);
    void DetachTree(Panel& panel);
    void RaiseFocusChange(bool gained);
    [[nodiscard]] std::vector<Handle<Element>> WatchChildren() const;
    [[nodiscard]] bool IsDisplayedInHierarchy() const;
    [[nodiscard]] bool Matches(const Match& match) const;
    Element* QueryFirst(const Match& match);
    std::vector<Element*> QueryEvery(const Match& match);
    void CollectMatches(const Match& match, std::vector<Element*>& found);
    template <class TEvent>
    void Propagate(TEvent& event, Event<TEvent&> Element::*which);
    void ClearFocusOutside();

    struct NamedBinding {
        std::string id;
        std::unique_ptr<Binding> binding;
    };

    std::string name_;
    std::vector<std::string> classes_;
    std::string tooltip_;
    Style style_;
    Rect layout_;
    Element* parent_ = nullptr;
    Panel* panel_ = nullptr;
    std::vector<std::unique_ptr<Element>> children_;
    std::vector<PendingAction> pendingActions_;
    bool enabled_ = true;
    bool focusable_ = false;
    bool pickingIgnored_ = false;

    Handle<Object> dataSource_;
    PropertyPath dataSourcePath_;
    std::vector<NamedBinding> bindings_;
    std::vector<std::function<void(ContextMenu&)>> contextMenuBuilders_;
    std::function<void(Painter2D&, const Rect&)> paint_;
    std::uint64_t repaintVersion_ = 0;
    std::uint64_t bindingsFrame_ = 0; // the panel's frame whose bindings update reached this element
    std::vector<const StyleSheet*> styleSheets_;
    Event<std::string_view> bindablePropertyChanged_;

    Event<MouseEvent&> mouseDown_;
    Event<MouseEvent&> mouseUp_;
    Event<MouseEvent&> click_;
    Event<KeyEvent&> keyDown_;
    Event<> focusIn_;
    Event<> focusOut_;
    Event<const PanelEvent&> attachedToPanel_;
    Event<const PanelEvent&> detachedFromPanel_;
    Event<const GeometryChangedEvent&> geometryChanged_;
};

} // namespace Vantorel::Platform::Toolkit
