/*
 * Shows the result of a Phantom Temple match and leaves the instance when closed. SetupArg takes
 * outcome, award flag and experience from the form's arguments, and must have run before OnOpen,
 * which builds the texts and the reward grid from them.
 */
#include "features/activities/views/PhantomtempleSettlementForm.h"

#include <any>

#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/rows/ActivityHallRows.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/SystemRows.h"
#include "net/GameSession.h"
#include "features/activities/views/InstanceText.h"
#include "features/items/Item.h"
#include "platform/ui/RefSetters.h"
#include "ui/FormParamter.h"
#include "ui/UIGameItemData.h"
#include "world/Hero.h"

namespace {

using plaf::SetText;
using InstanceText::Text;

enum : uint64_t { kTempleResultExpText = 10442, kTempleResultRedWon = 14400, kTempleResultBlueWon = 14401, kTempleResultLost = 14402 };
constexpr uint64_t kTempleResultAwardBase = 50001;

// The pointer form of any_cast yields null on a type mismatch instead of throwing, so an absent or
// differently typed argument keeps the field's current value. The type must match exactly: an int
// does not fill the uint64_t experience.
template <class T> void TakeResultArg(const std::any& arg, T& value) {
    if (const T* given = std::any_cast<T>(&arg)) value = *given;
}

// The last band of global value 70 whose lowest level the hero has reached; 0 for none.
uint64_t LevelBand(const GlobalValue& bands) {
    // The last match wins, so the bounds need to be in ascending order. With bounds 1, 50, 80,
    // level 60 gives band 1 and level 80 gives band 2.
    const int64_t level = Hero::Instance().Level();
    uint64_t band = 0;
    for (size_t i = 0; i < bands.u32Vals.size(); ++i)
        if (level >= int64_t{bands.u32Vals[i]}) band = i;
    return band;
}

} // namespace

void PhantomtempleSettlementForm::SetupArg(const CodeShare::FormParamterPtr& p) {
    TableForm::SetupArg(p);
    if (!p) return;
    TakeResultArg(p->mArg0, isWin);
    TakeResultArg(p->mArg1, isAward);
    TakeResultArg(p->mArg2, totalExp);
}

void PhantomtempleSettlementForm::OnOpen() {
    TableForm::OnOpen();
    GetRewardData();
}

void PhantomtempleSettlementForm::GetRewardData() {
    SetText(expLbl, Text(kTempleResultExpText, {totalExp}));
    if (!isWin) SetText(desLbl, Text(kTempleResultLost));
    else if (Hero::Instance().GetTeamSide() == ArenaTeamSide::teamRed) SetText(desLbl, Text(kTempleResultRedWon));
    else if (Hero::Instance().GetTeamSide() == ArenaTeamSide::teamBlue) SetText(desLbl, Text(kTempleResultBlueWon));
    itemList.clear();
    // Without an award both lookups are skipped and the grid is handed an empty list. Otherwise
    // the row key is built from the band: band 2 asks for 2 * 100 + 50001 = 50201.
    const GlobalValue* bands =
        isAward ? DBMgr::Instance().tblGlobalValue->GetEntry(static_cast<uint32_t>(global_value_Id::HuanYingSiYuan)) : nullptr;
    const activity_award_special* row =
        bands ? DBMgr::Instance().tblActivityAwardSpecial->GetLowerBoundEntry(LevelBand(*bands) * 100 + kTempleResultAwardBase) : nullptr;
    // Ids and counts are parallel arrays, so the loop stops at the shorter one.
    for (size_t i = 0; row && i < row->AWARD_ITEM.size() && i < row->AWARD_ITEM_num.size(); ++i)
        if (auto item = Item::CreateGameItemData(row->AWARD_ITEM[i], row->AWARD_ITEM_num[i], true, true, static_cast<uint32_t>(-1)))
            itemList.push_back(item);
    if (CodeShare::UIItemGrid* grid = itemGrid.Get()) grid->DataProvider(&itemList);
}

void PhantomtempleSettlementForm::OnClickClose() {
    // The leave request goes out before the form closes; without a session the form still closes.
    if (GameSession* session = GameSession::Instance()) session->SendLeaveInstance();
    SafeClose(GetFormType(), true, false);
}

bool PhantomtempleSettlementForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message != "OnClickClose") return false;
    OnClickClose();
    return true;
}
