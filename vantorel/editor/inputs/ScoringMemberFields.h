#pragma once

#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/toolkit/Controls.h"
#include "vantorel/platform/toolkit/Element.h"

#include <functional>
#include <string>
#include <vector>

namespace Vantorel::Cognara::UI {

/// The controls that the details of inputs and input normalizations share: the delayed "Category"
/// field and the "Has No Target" and "Enable Cache Per Target" toggles. They follow the view model's
/// "Category", "HasNoTarget" and "EnableCachePerTarget" one way; the user's changes go to the setters.
class ScoringMemberFields {
public:
    /// Where the user's changes go; each is called with the control's new value.
    struct Setters {
        std::function<void(const std::string&)> category;
        std::function<void(bool)> hasNoTarget;
        std::function<void(bool)> enableCachePerTarget;
    };

    /// Setters that reach the view model bound to `view` at the time of the change, if any.
    template <class TView>
    [[nodiscard]] static Setters SettersOf(const TView& view) {
        return {[&view](const std::string& category) {
                    if (auto* viewModel = view.GetViewModel()) {
                        viewModel->SetCategory(category);
                    }
                },
                [&view](bool hasNoTarget) {
                    if (auto* viewModel = view.GetViewModel()) {
                        viewModel->SetHasNoTarget(hasNoTarget);
                    }
                },
                [&view](bool enable) {
                    if (auto* viewModel = view.GetViewModel()) {
                        viewModel->SetEnableCachePerTarget(enable);
                    }
                }};
    }

    /// Adds the three controls to `container`, in order. Once.
    void Build(Platform::Toolkit::Element& container, Setters setters);
    /// The controls follow the data source's properties, one way.
    void Bind();
    void ClearBindings();
    /// The category is read only while the editor runs on a live agent.
    void DisableCategory();

    /// Null before Build.
    [[nodiscard]] Platform::Toolkit::TextField* GetCategoryField() const { return categoryField_.Get(); }
    [[nodiscard]] Platform::Toolkit::Toggle* GetHasNoTargetToggle() const { return hasNoTargetToggle_.Get(); }
    [[nodiscard]] Platform::Toolkit::Toggle* GetEnableCachePerTargetToggle() const {
        return enableCachePerTargetToggle_.Get();
    }

private:
    Setters setters_;
    Platform::Handle<Platform::Toolkit::TextField> categoryField_;
    Platform::Handle<Platform::Toolkit::Toggle> hasNoTargetToggle_;
    Platform::Handle<Platform::Toolkit::Toggle> enableCachePerTargetToggle_;
    std::vector<Platform::Subscription> changed_;
};

} // namespace Vantorel::Cognara::UI
