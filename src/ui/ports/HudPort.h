// What the window framework asks of the main screen (subsystem 12).
#pragma once

#include <functional>

struct HudPort {
    // MainWindow::ShowChatPanel: opens the chat panel where the map allows it.
    std::function<void()> MainWindowShowChatPanel;
    // MainView::ShowChatGangPanel: the main screen's chat panel on the guild channel.
    std::function<void()> MainViewShowChatGangPanel;

    static HudPort& Get();
    static void Reset();
};
