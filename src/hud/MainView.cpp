#include "hud/MainView.h"

MainView* MainView::Instance() {
    static MainView standIn;
    return &standIn;
}
