#include "features/guild/siege/SiegeWarTaskWindow.h"

SiegeWarTaskWindow& SiegeWarTaskWindow::Instance() {
    static SiegeWarTaskWindow instance;
    return instance;
}
