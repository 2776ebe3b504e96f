#pragma once

#include "vantorel/ui/views/RootViewMember.h"

#include <string>
#include <utility>

namespace Vantorel::Cognara::UI {

class CognaraView;

/// A view of the editor without a view model of its own: the tabs' sub views and detail panes.
class CognaraViewMember : public Common::UI::RootViewMember<CognaraView> {
public:
    CognaraViewMember()
        : Common::UI::RootViewMember<CognaraView>(std::string()) {}
};

/// A view of the editor over a `TViewModel`. The template path may be empty.
template <class TViewModel>
class CognaraViewMemberOf : public Common::UI::RootViewMemberOf<TViewModel, CognaraView> {
public:
    explicit CognaraViewMemberOf(std::string visualAssetPath = {})
        : Common::UI::RootViewMemberOf<TViewModel, CognaraView>(std::move(visualAssetPath)) {}

    /// Activates the root's Decision tab; nothing without a root view.
    void SelectionDecisionTab();
};

} // namespace Vantorel::Cognara::UI
