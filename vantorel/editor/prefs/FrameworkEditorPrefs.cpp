/*
 * Keeps the editor's preferences as one record, stored as JSON text under a single key of the
 * default key-value store. The first access loads the record into a cache shared by the whole
 * process, and getters and setters work on that cache through Data(). A setter that saves writes
 * the whole record back, not just its own field. Unload drops the cache, so the next access reads
 * the store again.
 */
#include "vantorel/editor/prefs/FrameworkEditorPrefs.h"

#include "vantorel/platform/core/KeyValueStore.h"
#include "vantorel/platform/json/Node.h"
#include "vantorel/platform/json/Text.h"

#include <utility>

namespace Vantorel::Cognara::Editor {

namespace Json = Platform::Json;

namespace {

// These are the member names in the stored JSON. Renaming one makes values saved under the old
// name count as absent, so they fall back to the defaults.
constexpr std::string_view VersionKey = "FrameworkVersion";
constexpr std::string_view WelcomeKey = "DontShowAgainWelcomeScreen";
constexpr std::string_view IntelligenceWidthKey = "IntelligenceSplitView_FixedPaneWidth";
constexpr std::string_view DecisionMakerWidthKey = "DecisionMakerSplitView_FixedPaneWidth";
constexpr std::string_view DecisionWidthKey = "DecisionSplitView_FixedPaneWidth";

// Empty until the first Data() call and again after Unload.
std::optional<FrameworkEditorPrefsData> loaded;

// Overwrites `width` with the member when there is one; false when it is no number.
bool ReadWidth(const Json::Node& root, std::string_view key, float& width) {
    // An absent member is no error: the width keeps its default, so a record saved without it
    // still loads.
    const Json::Node* member = root.Find(key);
    if (member == nullptr) {
        return true;
    }
    if (!member->IsNumber()) {
        return false;
    }
    // The node keeps its number in a different member for each kind: an Integer node holding 300
    // is read from integer and gives 300.0f, while a fractional 300.5 comes from number.
    width = member->kind == Json::Node::Kind::Integer    ? static_cast<float>(member->integer)
            : member->kind == Json::Node::Kind::Unsigned ? static_cast<float>(member->unsignedInteger)
                                                         : static_cast<float>(member->number);
    return true;
}

// Fills `data` member by member and stops at the first one of the wrong type, so after false it
// may be half filled and must be thrown away.
bool ReadRecord(const Json::Node& root, FrameworkEditorPrefsData& data) {
    if (const Json::Node* version = root.Find(VersionKey)) {
        if (version->IsString()) {
            // A null version is accepted and leaves the field unset, which matches what ToJson
            // writes for a missing version.
            data.frameworkVersion = version->text;
        } else if (!version->IsNull()) {
            return false;
        }
    }
    if (const Json::Node* welcome = root.Find(WelcomeKey)) {
        if (welcome->kind != Json::Node::Kind::Bool) {
            return false;
        }
        data.dontShowAgainWelcomeScreen = welcome->boolean;
    }
    return ReadWidth(root, IntelligenceWidthKey, data.intelligenceSplitView_FixedPaneWidth) &&
           ReadWidth(root, DecisionMakerWidthKey, data.decisionMakerSplitView_FixedPaneWidth) &&
           ReadWidth(root, DecisionWidthKey, data.decisionSplitView_FixedPaneWidth);
}

} // namespace

std::string FrameworkEditorPrefsData::ToJson() const {
    Json::Node root = Json::Node::Object();
    root.Add(std::string(VersionKey),
             frameworkVersion ? Json::Node::String(*frameworkVersion) : Json::Node::Null());
    root.Add(std::string(WelcomeKey), Json::Node::Bool(dontShowAgainWelcomeScreen));
    root.Add(std::string(IntelligenceWidthKey), Json::Node::Float(intelligenceSplitView_FixedPaneWidth));
    root.Add(std::string(DecisionMakerWidthKey), Json::Node::Float(decisionMakerSplitView_FixedPaneWidth));
    root.Add(std::string(DecisionWidthKey), Json::Node::Float(decisionSplitView_FixedPaneWidth));
    return Json::Print(root);
}

FrameworkEditorPrefsData FrameworkEditorPrefsData::FromJson(std::string_view text) {
    FrameworkEditorPrefsData data;
    std::optional<Json::Node> root = Json::Parse(text);
    // All or nothing: text that does not parse, a root that is no object, or one mistyped member
    // gives a fresh default record instead of a partly read one.
    if (!root || !root->IsObject() || !ReadRecord(*root, data)) {
        return {};
    }
    return data;
}

FrameworkEditorPrefsData FrameworkEditorPrefs::LoadData() {
    // Reads the store without touching the cache; Data() is what keeps the result.
    const std::string text =
        Platform::KeyValueStore::GetDefault().GetString(FrameworkEditorConsts::EditorPrefsKey);
    return text.empty() ? FrameworkEditorPrefsData() : FrameworkEditorPrefsData::FromJson(text);
}

void FrameworkEditorPrefs::Unload() {
    loaded.reset();
}

// The reference points into the cache, so it must not be held across Unload. The same goes for
// what GetFrameworkVersion returns.
FrameworkEditorPrefsData& FrameworkEditorPrefs::Data() {
    if (!loaded) {
        loaded = LoadData();
    }
    return *loaded;
}

void FrameworkEditorPrefs::SaveData() {
    // Data() loads first if need be, so fields the caller did not set are written back as they
    // were stored.
    Platform::KeyValueStore::GetDefault().SetString(FrameworkEditorConsts::EditorPrefsKey, Data().ToJson());
}

float FrameworkEditorPrefs::GetIntelligenceSplitView_FixedPaneWidth() {
    return Data().intelligenceSplitView_FixedPaneWidth;
}

void FrameworkEditorPrefs::SetIntelligenceSplitView_FixedPaneWidth(float width) {
    // Saves on every call, even for an unchanged width, unlike the two setters further down that
    // compare first.
    Data().intelligenceSplitView_FixedPaneWidth = width;
    SaveData();
}

float FrameworkEditorPrefs::GetDecisionMakerSplitView_FixedPaneWidth() {
    return Data().decisionMakerSplitView_FixedPaneWidth;
}

void FrameworkEditorPrefs::SetDecisionMakerSplitView_FixedPaneWidth(float width) {
    Data().decisionMakerSplitView_FixedPaneWidth = width;
    SaveData();
}

float FrameworkEditorPrefs::GetDecisionSplitView_FixedPaneWidth() {
    return Data().decisionSplitView_FixedPaneWidth;
}

void FrameworkEditorPrefs::SetDecisionSplitView_FixedPaneWidth(float width) {
    Data().decisionSplitView_FixedPaneWidth = width;
    SaveData();
}

bool FrameworkEditorPrefs::GetDontShowAgainWelcomeScreen() {
    return Data().dontShowAgainWelcomeScreen;
}

void FrameworkEditorPrefs::SetDontShowAgainWelcomeScreen(bool dontShowAgain) {
    if (Data().dontShowAgainWelcomeScreen != dontShowAgain) {
        Data().dontShowAgainWelcomeScreen = dontShowAgain;
        SaveData();
    }
}

const std::optional<std::string>& FrameworkEditorPrefs::GetFrameworkVersion() {
    return Data().frameworkVersion;
}

void FrameworkEditorPrefs::SetFrameworkVersion(std::optional<std::string> version) {
    // Compares as optionals: no version and an empty string differ, so going from one to the other
    // is saved.
    if (Data().frameworkVersion != version) {
        Data().frameworkVersion = std::move(version);
        SaveData();
    }
}

} // namespace Vantorel::Cognara::Editor
