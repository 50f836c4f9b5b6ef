// The sort-direction arrows of a market list column: the column's sort key and the two arrow
// sprites, shown by the direction of a sort on that key.
#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/ObjectRef.h"

namespace plaf {
class Sprite;
}

enum class AuctionSortType : uint32_t { bidPrice = 0, maxPrice = 1, time = 2 };

class wupa_AuctionItemSortShow : public plaf::Component {
public:
    AuctionSortType _auctionSortType = AuctionSortType::bidPrice;
    // The market views this column belongs to (the market's templates bind them).
    plaf::Ref<plaf::Component> _auctionBuyView, _acutionIconcomeView;
    plaf::Ref<plaf::Sprite> up, dwon;

    // A sort on this column's key shows the down arrow (`status` true) or the up arrow; a
    // sort on another key hides both.
    void SortButtonDwon(bool status, AuctionSortType type);
};
