// The dialog after the reconnect manager's last failed try: the text "cannot connect" (UI
// text 121) with "try again" (802: another round of tries) and "back" (800: the login screen).
#pragma once

namespace ReconnectDialog {
constexpr unsigned kTextCannotConnect = 121, kTextTryAgain = 802, kTextBack = 800;

// Listens for the reconnect manager's failure event on the event bus.
void Install();
void Uninstall();
void Show();
} // namespace ReconnectDialog
