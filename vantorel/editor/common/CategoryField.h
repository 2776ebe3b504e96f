#pragma once

#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/toolkit/Controls.h"

#include <functional>
#include <string>

namespace Vantorel::Cognara::UI {

/// The delayed category text field of an item's detail view: a committed text goes to the item's
/// category, a refresh shows the item's category, and the field is read only while the editor runs
/// on a live agent. The view owns this part and makes or finds the field itself.
class CategoryField {
public:
    /// How a refresh shows the item's category.
    enum class RefreshStyle {
        /// The field is set to the category once, without a change event: it shows what the item
        /// held at the refresh and never commits it back.
        WriteWithoutNotify,
        /// The field's "value" is bound to "Category" one way, so it follows every later change of
        /// the item's category (an undo included) until the bindings are cleared.
        BindToTarget,
    };
    /// Called with the committed text.
    using Setter = std::function<void(const std::string&)>;

    explicit CategoryField(RefreshStyle style)
        : style_(style) {}
    // The field's handler reaches this part by address.
    CategoryField(const CategoryField&) = delete;
    CategoryField& operator=(const CategoryField&) = delete;

    /// A setter that reaches the view model bound to `view` at the time of the commit, if any.
    template <class TView>
    [[nodiscard]] static Setter SetterOf(const TView& view) {
        return [&view](const std::string& category) {
            if (auto* viewModel = view.GetViewModel()) {
                viewModel->SetCategory(category);
            }
        };
    }

    /// Adds a new field labelled "Category" to `container` and takes it up.
    void Build(Platform::Toolkit::Element& container, Setter setter);
    /// Takes up a field that the view's template holds.
    void Adopt(Platform::Toolkit::TextField& field, Setter setter);

    /// Shows `viewModel`'s category in the field, in the refresh style.
    template <class TViewModel>
    void Refresh(const TViewModel& viewModel) {
        if (style_ == RefreshStyle::BindToTarget) {
            Bind();
        } else {
            WriteWithoutNotify(viewModel.GetCategory());
        }
    }
    void ClearBindings();
    /// Nothing enables the field again: the editor opens anew for another mode.
    void Disable();

    /// Null before Build or Adopt, and once the field is gone.
    [[nodiscard]] Platform::Toolkit::TextField* GetField() const { return field_.Get(); }

private:
    void Bind();
    void WriteWithoutNotify(const std::string& category);

    RefreshStyle style_;
    Setter setter_;
    Platform::Handle<Platform::Toolkit::TextField> field_;
    Platform::Subscription committed_;
};

} // namespace Vantorel::Cognara::UI
