#pragma once

#include "vantorel/common/ui/ViewRoles.h"
#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/toolkit/DataBinding.h"
#include "vantorel/platform/toolkit/Element.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace Vantorel::Platform::Toolkit {
class TemplateAsset;
}

namespace Vantorel::Common::UI {

/// An element built from a template loaded by resource path, shown and hidden by its display style.
///
/// Views are built in two phases, because a base constructor cannot reach a subclass's overrides:
/// the constructors set the defaults that the load hooks read, then Initialize() loads the template
/// (running the most-derived OnLoadVisualAssetSuccess or OnLoadVisualAssetFailed), registers the
/// panel and geometry callbacks and runs OnInitialize() of each class, base first. Make views with
/// CreateView, which runs both phases.
class BaseView : public Platform::Toolkit::Element, public virtual IView {
public:
    using PropertyChangedEvent =
        Platform::Event<Platform::Object&, const Platform::Toolkit::BindablePropertyChangedEventArgs&>;

    ~BaseView() override;

    /// The second construction phase; only the first call does anything.
    void Initialize();
    [[nodiscard]] bool IsInitialized() const { return initialized_; }

    /// A random identifier in the 36-character hyphenated form, made at construction.
    [[nodiscard]] const std::string& GetId() const { return id_; }

    [[nodiscard]] Platform::Event<>& Shown() final { return shown_; }
    [[nodiscard]] Platform::Event<>& Hidden() final { return hidden_; }
    /// Sets the display style, raises Shown or Hidden and runs OnShown or OnHidden, every time.
    void Show(bool show) final;
    /// Raise Shown (Hidden) and run the hook, leaving the display style as it is.
    void HandleShownEvent();
    void HandleHiddenEvent();

    /// Raised by Notify with this view and the property's name.
    [[nodiscard]] PropertyChangedEvent& PropertyChanged() { return propertyChanged_; }

    /// The template cloned into the view, or null.
    [[nodiscard]] const Platform::Toolkit::TemplateAsset* GetVisualAsset() const { return visualAsset_; }
    [[nodiscard]] bool HasLoadedVisualAsset() const { return hasLoadedVisualAsset_; }

protected:
    /// `visualAssetPath`: the template's resource path; empty for a view without template.
    explicit BaseView(std::string visualAssetPath);

    /// The last construction steps, after the template and the callbacks; overrides call the base
    /// first.
    virtual void OnInitialize() {}

    /// Overrides call the base first, then look up their named elements.
    virtual void OnLoadVisualAssetSuccess() {}
    /// Views without template build their elements here.
    virtual void OnLoadVisualAssetFailed() {}
    virtual void OnShown() {}
    virtual void OnHidden() {}
    virtual void OnAttachToPanel(const Platform::Toolkit::PanelEvent& /*event*/) {}
    virtual void OnDetachFromPanel(const Platform::Toolkit::PanelEvent& /*event*/) {}
    virtual void OnGeometryChanged(const Platform::Toolkit::GeometryChangedEvent& /*event*/) {}

    void Notify(std::string_view property = {});
    /// Clones the template at the path into the view, once per view. A missing template is no error:
    /// OnLoadVisualAssetFailed runs instead.
    void LoadVisualAsset(std::string_view visualAssetPath);
    /// Adds the style sheet at the path to the view's own; nothing for an empty path or none there.
    void LoadStyleSheet(std::string_view styleSheetPath);

private:
    std::string id_;
    std::string visualAssetPath_;
    const Platform::Toolkit::TemplateAsset* visualAsset_ = nullptr;
    bool hasLoadedVisualAsset_ = false;
    bool initialized_ = false;
    Platform::Event<> shown_;
    Platform::Event<> hidden_;
    PropertyChangedEvent propertyChanged_;
    Platform::Subscription attached_;
    Platform::Subscription detached_;
    Platform::Subscription geometryChanged_;
};

/// A view without template, for plain containers.
class BasicView final : public BaseView {
public:
    BasicView()
        : BaseView({}) {}
};

/// Makes the view resources and element types that templates name known to the toolkit; every
/// template load goes through it, only the first call does anything.
void EnsureViewResources();

/// Adds the style sheet at `path` to `element`; nothing for an empty path or none there. Views,
/// and buttons that carry their own sheet, share this rule.
void AddStyleSheetFromPath(Platform::Toolkit::Element& element, std::string_view path);

/// Constructs a view, then runs its initialisation step (for views that have one) before anyone
/// else sees it. Every view is made this way: list cells, panes, creators.
template <class TView, class... Args>
[[nodiscard]] std::unique_ptr<TView> CreateView(Args&&... args) {
    auto view = std::make_unique<TView>(std::forward<Args>(args)...);
    if constexpr (requires { view->Initialize(); }) {
        view->Initialize();
    }
    return view;
}

} // namespace Vantorel::Common::UI
