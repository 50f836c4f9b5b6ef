// What the window framework asks of the main screen (subsystem 12).
#pragma once

#include "platform/HookSlot.h"

struct HudPort : plaf::HookGroupOf<HudPort> {
    HudPort() : HookGroupOf("HudPort") {}

    // MainWindow::ShowChatPanel: opens the chat panel where the map allows it.
    HOOK_SLOT(MainWindowShowChatPanel, void());
    // MainView::ShowChatGangPanel: the main screen's chat panel, the chat window, shown on the
    // guild channel and slid in.
    HOOK_SLOT(MainViewShowChatGangPanel, void());
    // The main window's mail notice hidden (the mail box view stops its blink).
    HOOK_SLOT(HideMailNotice, void());
};
HOOK_GROUP_EXTERN(HudPort);
