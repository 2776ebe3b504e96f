/*
 * Keeps texts by key in a map, either in memory alone or backed by a JSON file, and hands out the
 * store in use. The file store fills its map once, in the constructor, and answers reads from it,
 * so later changes on disk are not seen. A change updates the map first and then rewrites the
 * file.
 */
#include "vantorel/platform/core/KeyValueStore.h"

#include "vantorel/platform/core/Log.h"
#include "vantorel/platform/json/Node.h"
#include "vantorel/platform/json/Text.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>
#include <utility>

namespace Vantorel::Platform {

namespace {

KeyValueStore* installed = nullptr;

} // namespace

KeyValueStore& KeyValueStore::GetDefault() {
    // Outlives an installed store: texts set here before SetDefault are found again once null is
    // installed.
    static MemoryKeyValueStore memory;
    return installed != nullptr ? *installed : memory;
}

void KeyValueStore::SetDefault(KeyValueStore* store) {
    installed = store;
}

std::string MemoryKeyValueStore::GetString(std::string_view key) const {
    auto found = entries_.find(key);
    return found != entries_.end() ? found->second : std::string();
}

void MemoryKeyValueStore::SetString(std::string_view key, std::string value) {
    entries_.insert_or_assign(std::string(key), std::move(value));
}

FileKeyValueStore::FileKeyValueStore(std::filesystem::path file)
    : file_(std::move(file)) {
    Read();
}

std::filesystem::path FileKeyValueStore::DefaultPath(std::string_view application) {
    std::filesystem::path base;
    // A relative value counts as unset. With XDG_CONFIG_HOME=conf and HOME=/home/u, the base
    // becomes /home/u/.config.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && config[0] == '/') {
        base = config;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
        base = std::filesystem::path(home) / ".config";
    } else {
        return {};
    }
    // The name must be relative, because joining an absolute path would discard the base.
    return base / std::string(application) / "preferences.json";
}

std::string FileKeyValueStore::GetString(std::string_view key) const {
    auto found = entries_.find(key);
    return found != entries_.end() ? found->second : std::string();
}

void FileKeyValueStore::SetString(std::string_view key, std::string value) {
    entries_.insert_or_assign(std::string(key), std::move(value));
    if (!Write()) {
        Log::Warning("preferences could not be written to " + file_.string());
    }
}

void FileKeyValueStore::Read() {
    std::ifstream in(file_, std::ios::binary);
    if (!in) {
        return;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::optional<Json::Node> root = Json::Parse(text.str());
    if (!root || !root->IsObject()) {
        return;
    }
    for (const Json::Member& member : root->members) {
        // Members that are not texts are skipped, so they are gone from the file after the next
        // write, which prints the map alone.
        if (member.value.IsString()) {
            entries_.insert_or_assign(member.key, member.value.text);
        }
    }
}

bool FileKeyValueStore::Write() const {
    Json::Node root = Json::Node::Object();
    for (const auto& [key, value] : entries_) {
        root.Add(key, Json::Node::String(value));
    }
    std::error_code error;
    // The result is not tested here: if the directory is missing, opening the temporary file fails
    // and the stream test below catches it.
    std::filesystem::create_directories(file_.parent_path(), error);
    std::filesystem::path temporary = file_;
    // Appends to the file name, giving preferences.json.new in the same directory, so the rename
    // stays within one directory.
    temporary += ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << Json::Print(root, true) << '\n';
        // Pushes buffered text out before the test, so that a late write error is seen while the
        // old file is still in place. The end of the block then closes the stream ahead of the
        // rename.
        out.flush();
        if (!out) {
            std::filesystem::remove(temporary, error);
            return false;
        }
    }
    std::filesystem::rename(temporary, file_, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

} // namespace Vantorel::Platform
