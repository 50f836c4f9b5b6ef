// The market's windows, views and cells, registered with the component factory (the
// templates "TradeBackForm", "TradeBackBuyView", "TradeBackSellView" and
// "TradeBackRecordView" name them).
#pragma once

namespace AuctionForms {
void Register();
} // namespace AuctionForms
