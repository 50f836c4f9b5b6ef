/*
 * Handles the close button's message and reports others as unhandled by returning false.
 */
#include "control/map/wupa_PkIntroduceView.h"

void wupa_PkIntroduceView::OnClickClose() { SafeClose(this, true); }

bool wupa_PkIntroduceView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message != "OnClickClose") return false;
    OnClickClose();
    return true;
}
