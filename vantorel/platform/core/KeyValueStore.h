#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace Vantorel::Platform {

/// The engine's persistent store of texts by key, where the editor keeps its preferences. Main thread
/// only.
class KeyValueStore {
public:
    KeyValueStore() = default;
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;
    virtual ~KeyValueStore() = default;

    /// The text stored under `key`; the empty text for a missing key.
    [[nodiscard]] virtual std::string GetString(std::string_view key) const = 0;
    /// Stores `value` under `key`, replacing what was there.
    virtual void SetString(std::string_view key, std::string value) = 0;

    /// The store the editor uses: the one the host installed, else one in memory that lives as long as
    /// the program.
    [[nodiscard]] static KeyValueStore& GetDefault();
    /// Installs `store` (not owned; null puts the one in memory back). The host keeps it alive while
    /// it is installed.
    static void SetDefault(KeyValueStore* store);
};

/// A store that forgets everything when it goes: tests, and hosts without a disk.
class MemoryKeyValueStore final : public KeyValueStore {
public:
    [[nodiscard]] std::string GetString(std::string_view key) const override;
    void SetString(std::string_view key, std::string value) override;

private:
    std::map<std::string, std::string, std::less<>> entries_;
};

/// A store in one JSON file (an object of texts), read when the store is made and written whole at
/// every change: to a file beside it first, which then replaces the old one, so a crash mid-write
/// leaves the old file or the new one, never half of one. A file that cannot be read, or that is no
/// object of texts, is read as empty and left as it is until the first change; a write that fails
/// keeps the value in memory and logs one warning.
class FileKeyValueStore final : public KeyValueStore {
public:
    explicit FileKeyValueStore(std::filesystem::path file);

    /// `$XDG_CONFIG_HOME/<application>/preferences.json`, or `~/.config/...` when that is unset or not
    /// absolute; empty when neither is known.
    [[nodiscard]] static std::filesystem::path DefaultPath(std::string_view application);

    [[nodiscard]] const std::filesystem::path& GetPath() const { return file_; }
    [[nodiscard]] std::string GetString(std::string_view key) const override;
    void SetString(std::string_view key, std::string value) override;

private:
    void Read();
    [[nodiscard]] bool Write() const;

    std::filesystem::path file_;
    std::map<std::string, std::string, std::less<>> entries_;
};

} // namespace Vantorel::Platform
