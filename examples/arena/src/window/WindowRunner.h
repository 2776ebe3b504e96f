#pragma once

#include <optional>

namespace Arena {

class DocumentFile;
class GameScene;

/// Whether the environment names a display that a window can open on.
[[nodiscard]] bool HasDisplay();

/// Shows the game in a window until it is closed, stepping it by the real frame time. Returns the
/// exit status, or none (with the reason on standard error) when no window could be opened.
[[nodiscard]] std::optional<int> RunWindow(GameScene& game);

/// Shows the editor on `file`'s document, with no game, until Escape or closing the window; the
/// editor is closed by then, and the file not yet stored. Returns the exit status, or none (with the
/// reason on standard error) when no window could be opened.
[[nodiscard]] std::optional<int> RunEditorWindow(DocumentFile& file);

} // namespace Arena
