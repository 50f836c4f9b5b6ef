/*
 * Each window asks CGameTimeMgr for the next opening of its own activity and hands it to the
 * inherited clock display; its confirm button sends one join request and then closes. The windows
 * share no state here, and DemonSquareForm alone fills itemList and the grid.
 */
#include "features/activities/views/SupersededJoinForms.h"

#include "data/DataManager.h"
#include "data/rows/GlobalValueId.h"
#include "features/activities/ActivityRequests.h"
#include "features/activities/ActivityTypes.h"
#include "features/activities/LevelBands.h"
#include "net/GameSession.h"
#include "ui/UIItemGrid.h"

namespace {

uint32_t Activity(VipServiceType type) { return static_cast<uint32_t>(type); }

} // namespace

void DemonSquareForm::GetTimeData() {
    ShowNextOpeningClock(CGameTimeMgr::GetXActvtStatusNextTime(Activity(VipServiceType::DemonSquare)));
}

void DemonSquareForm::GetGroupData() {
    const std::vector<uint32_t> lows = DataManager::GetGlobalValueU32Vals(global_value_Id::DevilSquare);
    // The range runs from 0 to the size of the list, so no entry is left out: seven start levels
    // give Between(lows, 0, 7).
    const LevelBands::List bands = LevelBands::Between(lows, 0, static_cast<int64_t>(lows.size()));
    itemList.assign(bands.begin(), bands.end());
    // The grid is given the address of the member, so itemList has to be filled before this call.
    if (CodeShare::UIItemGrid* grid = itemGrid.Get()) grid->DataProvider(&itemList);
}

void DemonSquareForm::OnClickConfirm() {
    ActivityRequests::SendDemonSquareJoin(mNpcGuid.value);
    OnClickClose();
}

void BloodyCastleForm::GetTimeData() {
    ShowNextOpeningClock(CGameTimeMgr::GetXActvtStatusNextTime(Activity(VipServiceType::BloodyCastle)));
}

void BloodyCastleForm::OnClickConfirm() {
    ActivityRequests::SendBloodyCastleJoin(mNpcGuid.value);
    OnClickClose();
}

void RedFortressForm::GetTimeData() {
    ShowNextOpeningClock(CGameTimeMgr::GetXActvtStatusNextTime(Activity(VipServiceType::RedFortress)));
}

void RedFortressForm::OnClickConfirm() {
    // Without a session no request goes out, but the window still closes.
    if (GameSession* session = GameSession::Instance()) session->SendRedFortressJoin();
    OnClickClose();
}

void PhantomTempleForm::GetTimeData() {
    ShowNextOpeningClock(CGameTimeMgr::GetActvtStatusNextTime(Activity(VipServiceType::PhantomTemple)));
}

void PhantomTempleForm::OnClickConfirm() {
    ActivityRequests::SendPhantomTempleJoin(mNpcGuid.value);
    OnClickClose();
}
