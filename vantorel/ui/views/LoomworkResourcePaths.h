#pragma once

#include <string_view>

namespace Vantorel::Common::UI {

/// Resource paths of the view framework's templates and style sheets.
struct LoomworkResourcePaths {
    /// Declared for a dark look; nothing loads them.
    static constexpr std::string_view RemoveButton_Dark = "Loomwork/Buttons/RemoveButton_Dark";
    static constexpr std::string_view RemoveButton_Light = "Loomwork/Buttons/RemoveButton_Light";
    /// The style sheet of every remove button, in and out of the game.
    static constexpr std::string_view RemoveButton_Light_Runtime =
        "Loomwork/Buttons/RemoveButton_Light_Runtime";
    static constexpr std::string_view TypeItemCreatorView = "Loomwork/ListViews/TypeItemCreatorView";
    static constexpr std::string_view NameTypeItemCreatorView = "Loomwork/ListViews/NameTypeItemCreatorView";
    static constexpr std::string_view NameItemCreatorView = "Loomwork/ListViews/NameItemCreatorView";
    static constexpr std::string_view InfluenceCurveField = "Loomwork/InfluenceCurve/InfluenceCurveField";
    static constexpr std::string_view InfluenceCurveGraphView =
        "Loomwork/InfluenceCurve/InfluenceCurveGraphView";
};

} // namespace Vantorel::Common::UI
