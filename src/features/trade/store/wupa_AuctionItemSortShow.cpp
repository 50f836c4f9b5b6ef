/*
 * Shows at most one of the column's two arrows, and neither unless the active sort uses this
 * column's own key.
 */
#include "features/trade/store/wupa_AuctionItemSortShow.h"

#include "platform/GameObject.h"
#include "platform/ui/Widget.h"

void wupa_AuctionItemSortShow::SortButtonDwon(bool status, AuctionSortType type) {
    const bool mine = type == _auctionSortType;
    if (plaf::Sprite* down = dwon.Get()) down->GetGameObject()->SetActive(mine && status);
    if (plaf::Sprite* upArrow = up.Get()) upArrow->GetGameObject()->SetActive(mine && !status);
}
