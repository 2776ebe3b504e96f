#include "game/DocumentFile.h"

#include "game/Documents.h"

#include "vantorel/decision/models/CognaraModel.h"
#include "vantorel/platform/json/Node.h"
#include "vantorel/platform/json/Text.h"
#include "vantorel/platform/reflection/TypeOf.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>
#include <system_error>

namespace Arena {
namespace {

std::string Quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

std::string ErrnoText() {
    return std::strerror(errno);
}

/// The reader takes any object for an intelligence and skips what it does not know, so a document of
/// another kind would open as an empty intelligence and be written over: the top must name the type.
std::optional<std::string> FindKindProblem(const std::string& text) {
    const std::string& expected = Vantorel::Platform::TypeOf<Vantorel::Cognara::CognaraModel>().GetFullName();
    const std::optional<Vantorel::Platform::Json::Node> document = Vantorel::Platform::Json::Parse(text);
    const Vantorel::Platform::Json::Node* type =
        document && document->IsObject() ? document->Find("$type") : nullptr;
    if (type == nullptr || !type->IsString() || type->text != expected) {
        return "it is no intelligence document (its \"$type\" is not " + expected + ")";
    }
    return std::nullopt;
}

/// A file descriptor closed when it goes.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor)
        : descriptor_(descriptor) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { Close(); }

    [[nodiscard]] int Get() const { return descriptor_; }
    /// False when closing reported an error (a write that did not reach the disk).
    bool Close() {
        const int descriptor = descriptor_;
        descriptor_ = -1;
        return descriptor < 0 || ::close(descriptor) == 0;
    }

private:
    int descriptor_;
};

bool WriteAll(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(descriptor, text.data(), text.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

/// Writes `text` into a new file beside `path` and renames it over `path`. The reason on failure,
/// with the temporary file removed.
std::optional<std::string> ReplaceFile(const std::filesystem::path& path, std::string_view text) {
    std::filesystem::path temporary = path;
    temporary.replace_filename("." + path.filename().string() + ".saving-" + std::to_string(::getpid()));
    // 0666 less the user's mask for a new file, as any editor would make it.
    FileDescriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (file.Get() < 0) {
        return "cannot write in its folder: " + ErrnoText();
    }
    struct stat existing {};
    const bool keepMode = ::stat(path.c_str(), &existing) == 0;
    const bool written = (!keepMode || ::fchmod(file.Get(), existing.st_mode & 07777) == 0) &&
                         WriteAll(file.Get(), text) && ::fsync(file.Get()) == 0 && file.Close() &&
                         ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!written) {
        std::string reason = ErrnoText();
        ::unlink(temporary.c_str());
        return reason;
    }
    return std::nullopt;
}

} // namespace

DocumentFile::DocumentFile(std::filesystem::path path)
    : path_(std::move(path))
    , asset_(std::make_unique<Vantorel::Cognara::CognaraAsset>()) {
}

std::variant<std::unique_ptr<DocumentFile>, DocumentFileError>
DocumentFile::Open(std::filesystem::path path) {
    std::unique_ptr<DocumentFile> file(new DocumentFile(std::move(path)));
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file->path_, error);
    if (status.type() != std::filesystem::file_type::not_found) {
        const std::optional<std::string> text = ReadTextFile(file->path_);
        if (!text) {
            return DocumentFileError{"cannot read " + Quoted(file->path_) +
                                     (error ? ": " + error.message() : ": it is no readable file")};
        }
        std::optional<std::string> problem = FindDocumentProblem(*text);
        if (!problem) {
            problem = FindKindProblem(*text);
        }
        if (problem) {
            return DocumentFileError{"cannot load " + Quoted(file->path_) + ": " + *problem};
        }
        file->asset_->ImportModel(*text);
    }
    // The document as the asset writes it, so that a file written by hand is not rewritten unchanged;
    // a missing file's empty intelligence is made here.
    static_cast<void>(file->asset_->GetModel());
    file->asset_->SerializeModel();
    file->openedDocument_ = file->asset_->GetSerializedModel();
    return file;
}

bool DocumentFile::HasChanged() {
    asset_->SerializeModel();
    return asset_->GetSerializedModel() != openedDocument_;
}

std::optional<DocumentFileError> DocumentFile::StoreIfChanged() {
    if (!HasChanged()) {
        return std::nullopt;
    }
    if (const std::optional<std::string> reason = ReplaceFile(path_, asset_->GetFormattedSerializedModel())) {
        return DocumentFileError{"cannot store " + Quoted(path_) + ": " + *reason};
    }
    openedDocument_ = asset_->GetSerializedModel();
    return std::nullopt;
}

} // namespace Arena
