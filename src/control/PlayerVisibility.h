// The root's player-visibility check (AppGame::CheckPlayerVisible), run every 5 s and when the
// settings window closes: which other players' models are drawn, and which players carry a
// head plate.
//
// The display budget is min(the device setting's player count while the limit is on, 100),
// or 0 while other players are hidden outside maps of type 5. The players within 900 of the
// hero take it up, the chosen target first, then the nearest; the others are hidden. A
// player that becomes visible is queued for its model load. The plates go to the first 150
// players and image players, members of the hero's team first, then the nearest, and to the
// hero. What the players left of the budget goes to the offline shop stalls
// (PlayerShopManager::ResetOfflineShopVisible). Nothing happens without the hero's controller.
#pragma once

namespace PlayerVisibility {

void Check();

} // namespace PlayerVisibility
