#pragma once

namespace Arena {

class GameScene;
struct Options;

/// Steps the game `options.frames` times by 1/60 s without a window, writing the trace (and, when
/// asked, the strikes) on standard output. Returns the process's exit status.
int RunHeadless(GameScene& game, const Options& options);

} // namespace Arena
