/*
 * Publishes the last built MainView, or null once that one is destroyed.
 */
#include "hud/MainView.h"

namespace {
MainView* gInstance = nullptr;
}

MainView::MainView() { gInstance = this; }

MainView::~MainView() {
    if (gInstance == this) gInstance = nullptr;
}

MainView* MainView::Instance() { return gInstance; }
