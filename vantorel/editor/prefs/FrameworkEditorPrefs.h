#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Vantorel::Cognara::Editor {

struct FrameworkEditorConsts {
    /// The key-value store's entry that holds the editor's preferences.
    static constexpr std::string_view EditorPrefsKey = "Brinmoors.Cognara.EditorPrefs";
};

/// The editor's preferences as stored: one compact JSON object with these five keys, in this order.
struct FrameworkEditorPrefsData {
    std::optional<std::string> frameworkVersion; // stored as null while none
    bool dontShowAgainWelcomeScreen = false;
    float intelligenceSplitView_FixedPaneWidth = 300.0f;
    float decisionMakerSplitView_FixedPaneWidth = 300.0f;
    float decisionSplitView_FixedPaneWidth = 300.0f;

    /// The record's JSON text.
    [[nodiscard]] std::string ToJson() const;
    /// The defaults, overwritten by every key of `text` (other keys are ignored). A text that is not a
    /// record (not a JSON object, or a key of the wrong kind) gives the defaults.
    [[nodiscard]] static FrameworkEditorPrefsData FromJson(std::string_view text);
};

/// The editor's preferences: the widths of the Intelligence tab's three fixed panes, kept between
/// openings and between runs. The record is read from Platform::KeyValueStore::GetDefault() on first
/// use, then only written: every setter of a width writes the whole record, also for the same value.
/// Main thread only.
class FrameworkEditorPrefs {
public:
    FrameworkEditorPrefs() = delete;

    [[nodiscard]] static float GetIntelligenceSplitView_FixedPaneWidth();
    static void SetIntelligenceSplitView_FixedPaneWidth(float width);
    [[nodiscard]] static float GetDecisionMakerSplitView_FixedPaneWidth();
    static void SetDecisionMakerSplitView_FixedPaneWidth(float width);
    [[nodiscard]] static float GetDecisionSplitView_FixedPaneWidth();
    static void SetDecisionSplitView_FixedPaneWidth(float width);

    /// These two write only when the value changes.
    [[nodiscard]] static bool GetDontShowAgainWelcomeScreen();
    static void SetDontShowAgainWelcomeScreen(bool dontShowAgain);
    [[nodiscard]] static const std::optional<std::string>& GetFrameworkVersion();
    static void SetFrameworkVersion(std::optional<std::string> version);

    /// Reads the stored record; the empty text of a missing entry gives the defaults.
    [[nodiscard]] static FrameworkEditorPrefsData LoadData();
    /// Forgets the record, so that the next use reads the store again (a host that installs another
    /// store, and tests).
    static void Unload();

private:
    static FrameworkEditorPrefsData& Data();
    static void SaveData();
};

} // namespace Vantorel::Cognara::Editor
