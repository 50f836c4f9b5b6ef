// The game connection's module: the session (GameSession::Instance(), made by the host)
// subscribes to the event bus when the root starts and drains its packets every frame.
#pragma once

namespace NetModule {

void Install();
// Empties the slots Install filled.
void Uninstall();

} // namespace NetModule
