#pragma once

namespace Vantorel::Cognara {

/// Registers the task classes that documents and settings name. Call once at start-up.
void RegisterTaskTypes();

} // namespace Vantorel::Cognara
