// The message handlers' module: fills gameStart.InitPacketHandlerTable with the table fill of
// GameSessionHandler::Instance().
#pragma once

namespace HandlersModule {

void Install();
void Uninstall();

} // namespace HandlersModule
