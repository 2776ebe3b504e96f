#pragma once

#include "vantorel/decision/models/CognaraAsset.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace Arena {

/// Why a document file cannot be edited: one sentence that names the file.
struct DocumentFileError {
    std::string message;
};

/// An intelligence document file opened for editing: read once into an asset that is no running
/// copy, and written back at the end only when the asset's document changed. A file that exists but
/// does not open is never written.
class DocumentFile {
public:
    /// Reads `path`. A missing file gives an empty intelligence (the file is made when it is stored);
    /// a file that cannot be read, or that holds no intelligence document, is an error.
    [[nodiscard]] static std::variant<std::unique_ptr<DocumentFile>, DocumentFileError>
    Open(std::filesystem::path path);

    DocumentFile(const DocumentFile&) = delete;
    DocumentFile& operator=(const DocumentFile&) = delete;

    [[nodiscard]] const std::filesystem::path& GetPath() const { return path_; }
    /// The asset the editor opens on; it lives as long as this file.
    [[nodiscard]] Vantorel::Cognara::CognaraAsset& GetAsset() const { return *asset_; }

    /// Whether the asset's document differs from the one read (or, for a missing file, from the
    /// empty intelligence).
    [[nodiscard]] bool HasChanged();
    /// When the document changed, writes the asset's formatted text over the file: into a temporary
    /// file in the same folder, then renamed over it, so the file is whole at every moment. An
    /// existing file keeps its permissions. None when it is written or unchanged; else the reason,
    /// and the file is as it was.
    [[nodiscard]] std::optional<DocumentFileError> StoreIfChanged();

private:
    explicit DocumentFile(std::filesystem::path path);

    std::filesystem::path path_;
    std::unique_ptr<Vantorel::Cognara::CognaraAsset> asset_;
    std::string openedDocument_; // the asset's document as it stood once read
};

} // namespace Arena
