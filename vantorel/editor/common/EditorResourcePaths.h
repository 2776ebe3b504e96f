/*
 * Gathers the editor's resource paths as compile-time string views, so that code can name a
 * constant instead of repeating a literal. Each path starts with "Loomwork/" and has no file
 * extension. The views refer to string literals, so they stay valid for the whole run; nothing
 * here checks that a resource exists, and a mistyped path still compiles.
 */
#pragma once

#include <string_view>

namespace Vantorel::Cognara::UI {

/// Resource paths of the editor's templates and style sheets.
struct LoomworkResourcePaths {
    static constexpr std::string_view IntelligenceView = "Loomwork/IntelligenceView";
    static constexpr std::string_view IntelligenceView_Light = "Loomwork/IntelligenceView_Light";
    /// Declared for a dark look; nothing loads it.
    static constexpr std::string_view IntelligenceView_Dark = "Loomwork/IntelligenceView_Dark";
    static constexpr std::string_view IntelligenceTabMainView = "Loomwork/IntelligenceTabMainView";
    static constexpr std::string_view DecisionMakerMainView = "Loomwork/DecisionMakerMainView";
    static constexpr std::string_view DecisionMainViewIntelligenceTab =
        "Loomwork/DecisionMainViewIntelligenceTab";
    static constexpr std::string_view DecisionMainView = "Loomwork/DecisionMainView";
    static constexpr std::string_view ConsiderationView = "Loomwork/ConsiderationView";
    static constexpr std::string_view NameView = "Loomwork/NameView";
    static constexpr std::string_view ItemReferenceCreatorView = "Loomwork/ItemReferenceCreatorView";
    static constexpr std::string_view StatusListView = "Loomwork/StatusListView";
};

} // namespace Vantorel::Cognara::UI
