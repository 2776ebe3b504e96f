#pragma once

namespace Vantorel::Platform {

/// True while the game runs, as opposed to editing it. Authoring code leaves stored data alone while
/// the game plays. Read on the main thread.
bool IsPlaying();
void SetPlaying(bool playing);

} // namespace Vantorel::Platform
