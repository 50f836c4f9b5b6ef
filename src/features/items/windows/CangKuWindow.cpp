#include "features/items/windows/CangKuWindow.h"

CangKuWindow::CangKuWindow() { gInstance = this; }

CangKuWindow::~CangKuWindow() {
    if (gInstance == this) gInstance = nullptr;
}
