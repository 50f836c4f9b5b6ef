/*
 * Drives the guild-league panel: battle events are sorted to the refresher of the part they
 * concern, and button messages show or hide its sub-panels. Teammate cells work apart from those
 * events: each starts from the health stored in its record, then reads the live player about once
 * a second.
 */
#include "features/guild/team/yurk_FactionLeagueTable.h"

#include <string>

#include "app/AppGame.h"
#include "app/MPETypes.h"
#include "app/MPEventArgs.h"
#include "app/StringBuilderManager.h"
#include "platform/ComponentFactory.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/UiClassFields.h"
#include "world/LocatableController.h"
#include "world/Player.h"

namespace {

// The cast cuts off the decimals and does not round: 0.999 gives "99%", so "100%" appears only at
// full health, and 0.004 gives "0%" for a player still alive.
std::string Percent(double fraction) {
    return StringBuilderManager::FormatArgs("{0}%", {std::to_string(static_cast<int64_t>(fraction * 100))});
}

// Reads the object's own flag, not the visibility it inherits, so it flips correctly even under a
// hidden parent.
void Toggle(const plaf::Ref<plaf::GameObject>& ref) {
    if (plaf::GameObject* object = ref.Get()) object->SetActive(!object->ActiveSelf());
}

} // namespace

// --- the teammate cell ---

void yurk_FactionLeagueTeammateItemSlot::OnReset() {
    UIItemSlot::OnReset();
    mItemData = GetItemData<yurk_FactionLeagueTeammateItemData>();
    if (!mItemData) return;
    if (plaf::Label* kills = lblKillCount.Get()) kills->SetText(std::to_string(mItemData->nKillCount));
    if (plaf::Label* name = lblName.Get()) name->SetText(mItemData->sName);
    // A zero timer makes the next OnFrame read the live health at once. Until then the label shows
    // the fraction stored in the record.
    _fUpdateHpTime = 0;
    if (plaf::Label* pct = lblHpPct.Get()) pct->SetText(Percent(mItemData->fHpPercent));
}

void yurk_FactionLeagueTeammateItemSlot::OnFrame() {
    UIItemSlot::OnFrame();
    if (!mItemData) return;
    const AppGame* game = AppGame::Instance();
    // Counts down in real time where the game object exists, otherwise by the engine's frame time.
    _fUpdateHpTime -= game ? game->RealDeltaTime(false) : plaf::Time::DeltaTime();
    if (_fUpdateHpTime > 0) return;
    // Set to the full interval, not added to the remainder, so a long frame causes one refresh and
    // not several in a row.
    _fUpdateHpTime = kHpRefreshSeconds;
    // Each link may be null, for instance when the teammate has no controller on this client.
    // Maximum health then stays 0, the division is skipped, and the bar and label show zero.
    LocatableController* controller = game ? game->GetLocatableController(mItemData->nGuid) : nullptr;
    const Player* player = controller ? controller->GetLocatable<Player>() : nullptr;
    const int64_t maxHp = player ? player->MaxHP() : 0;
    double fraction = 0;
    // Cast to double first, as integer division would give 0 for anything below full health. With
    // 3500 of 8000 the fraction is 0.4375: the bar stands at 0.4375 and the label reads "43%".
    if (maxHp > 0) fraction = static_cast<double>(player->HP()) / static_cast<double>(maxHp);
    if (plaf::Slider* bar = sldHp.Get()) bar->SetValue(static_cast<float>(fraction));
    if (plaf::Label* pct = lblHpPct.Get()) pct->SetText(maxHp > 0 ? Percent(fraction) : "0%");
}

// --- the panel ---

void yurk_FactionLeagueTable::OnReset() {
    MPEventHandleDirtyNode::OnReset();
    RefreshPlayerCount();
    RefreshTeammate();
    RefreshCountDown();
}

void yurk_FactionLeagueTable::OnFrame() { MPEventHandleDirtyNode::OnFrame(); }

void yurk_FactionLeagueTable::OnMPEventHandler(const MPEventArgs& args) {
    // Tested before the base class is called, so a hidden panel passes no event on to it either.
    // OnReset runs all three refreshers, so a reset does not depend on events seen earlier.
    if (!GetGameObject()->ActiveInHierarchy()) return;
    MPEventHandleDirtyNode::OnMPEventHandler(args);
    switch (args.Type) {
    case MPETypes::MODULE_MPE_GANGBATTLE_UPDATEPLAYERCOUNT: RefreshPlayerCount(); break;
    case MPETypes::MODULE_MPE_GANGBATTLE_KILLUPDATE: RefreshTeammate(); break;
    case MPETypes::MODULE_MPE_GANGBATTLE_UPDATESTATE: RefreshCountDown(); break;
    default: break;
    }
}

void yurk_FactionLeagueTable::OnClickTeammatePanel() { Toggle(gbTeammatePanel); }
// Opening and closing set a fixed state, so a repeated click changes nothing, unlike the teammate
// panel, which flips each time.
void yurk_FactionLeagueTable::OnClickOpenDes() { plaf::SetActive(m_DesObj, true); }
void yurk_FactionLeagueTable::OnClickCloseDes() { plaf::SetActive(m_DesObj, false); }

void yurk_FactionLeagueTable::OnClickCloseRuleView() {
    --nClickCloseRvTimes;
    RefreshClickCloseHint();
}

// Returns false for an unknown name, so the caller can tell that the message was not handled here.
bool yurk_FactionLeagueTable::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickTeammatePanel") OnClickTeammatePanel();
    else if (message == "OnClickOpenDes") OnClickOpenDes();
    else if (message == "OnClickCloseDes") OnClickCloseDes();
    else if (message == "OnClickCloseRuleView") OnClickCloseRuleView();
    else return false;
    return true;
}

void yurk_FactionLeagueTable::Register(plaf::ComponentFactory& factory) {
    {
        auto b = factory.Register<yurk_FactionLeagueTable>("yurk_FactionLeagueTable");
        b.Field("lblTeammateCount", &yurk_FactionLeagueTable::lblTeammateCount)
            .Field("lblEnemyCount", &yurk_FactionLeagueTable::lblEnemyCount)
            .Field("lblCountDownHint", &yurk_FactionLeagueTable::lblCountDownHint)
            .Field("gbTeammatePanel", &yurk_FactionLeagueTable::gbTeammatePanel)
            .Field("m_DesObj", &yurk_FactionLeagueTable::m_DesObj)
            .Field("gridTeammateList", &yurk_FactionLeagueTable::gridTeammateList)
            .Field("nClickCloseRvTimes", &yurk_FactionLeagueTable::nClickCloseRvTimes);
    }
    {
        auto b = factory.Register<yurk_FactionLeagueTeammateItemSlot>("yurk_FactionLeagueTeammateItemSlot");
        // Adds the fields shared by item slots before the cell's own.
        CodeShare::ItemSlotFields(b);
        b.Field("lblKillCount", &yurk_FactionLeagueTeammateItemSlot::lblKillCount)
            .Field("lblName", &yurk_FactionLeagueTeammateItemSlot::lblName)
            .Field("lblHpPct", &yurk_FactionLeagueTeammateItemSlot::lblHpPct)
            .Field("sldHp", &yurk_FactionLeagueTeammateItemSlot::sldHp);
    }
}
