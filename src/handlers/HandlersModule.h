// The message handlers' module: fills gameStart.InitPacketHandlerTable with the table fill of
// GameSessionHandler::Instance(), and the game session's error-code prompt.
#pragma once

namespace HandlersModule {

void Install();
void Uninstall();

} // namespace HandlersModule
