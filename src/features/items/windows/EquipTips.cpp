/*
 * Looks up the scroll view only after the wait, then resets it.
 */
#include "features/items/windows/EquipTips.h"

#include "platform/ui/ScrollView.h"

plaf::Task EquipTips::ResetPosition() {
    co_await plaf::EndOfFrame{};
    if (plaf::ScrollView* view = scrollView.Get()) view->ResetPosition();
}
