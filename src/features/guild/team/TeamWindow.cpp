#include "features/guild/team/TeamWindow.h"

#include <memory>

namespace {
std::unique_ptr<TeamWindow> gWindow;
} // namespace

TeamWindow& TeamWindow::Instance() {
    if (!gWindow) gWindow = std::make_unique<TeamWindow>();
    return *gWindow;
}

void TeamWindow::Drop() { gWindow.reset(); }
