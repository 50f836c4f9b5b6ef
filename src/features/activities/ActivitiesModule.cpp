/*
 * Connects the activity state held by ActivityMgr to the rest of the client through hook slots, an
 * event subscription, a row loader and a text formatter. Install registers all four, and Uninstall
 * takes them back before it resets the manager. gFills and gBus carry from one to the other what
 * has to be undone.
 */
#include "features/activities/ActivitiesModule.h"

#include <typeindex>

#include "app/CTimeZoneMgr.h"
#include "app/MPEventManager.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataHooks.h"
#include "data/rows/SystemRows.h"
#include "features/activities/ActivityMgr.h"
#include "features/activities/DemonSquareSettlement.h"
#include "frontend/settings/GameSettingHooks.h"
#include "hud/HudHooks.h"
#include "platform/HookSlot.h"
#include "ui/FormArgText.h"

namespace ActivitiesModule {

namespace {
plaf::HookFills gFills;
// The owner of the module's subscription to the character's entry.
const int kEntryOwner = 0;
MPEventManager* gBus = nullptr;

void FillActivityState() {
    gFills.Fill(DataHooks::Get().LoadAllActivity, [] { ActivityMgr::Instance().LoadAllActivity(); });
    gFills.Fill(HudHooks::Get().GetActivitySwitch,
                [](uint32_t activityType) { return ActivityMgr::Instance().GetActivitySwitch(activityType) != 0; });
    gFills.Fill(GameSettingHooks::Get().ActivityTipsData, [] { return ActivityMgr::Instance().m_ActivityTipsData; });
    gFills.Fill(GameSettingHooks::Get().SetActivityTipsData, [](uint8_t activityID, uint64_t countDownTime) {
        ActivityMgr::Instance().SetActivityTipsData(activityID, countDownTime);
    });
    // Without a bus the slots still work, but character entry triggers no refresh. The address of
    // kEntryOwner, not its value, identifies the subscription for removal.
    gBus = MPEventManager::Instance();
    if (gBus)
        gBus->AddEventHandlerOfObj(&kEntryOwner, MPETypes::HERO_LOAD_PACKET_FINISHED,
                                   [](const MPEventArgs&) { ActivityMgr::Instance().OnCharacterEntered(); });
}

// The activities' time windows and trigger points read the `GameTime` rows.
std::optional<CTimeZoneMgr::GameTimeRow> LoadGameTimeRow(uint32_t id) {
    // An unknown id gives nullopt rather than an empty row, so the caller can tell the two apart.
    const GameTime* row = DBMgr::Instance().tblGameTime->GetEntry(id);
    if (!row) return std::nullopt;
    return CTimeZoneMgr::GameTimeRow{row->actvtDays.ToVector(), row->strTimes, row->actvtHours.ToVector()};
}

} // namespace

void Install() {
    // The type index must name the same type as the any_cast, which throws on a mismatch.
    CodeShare::RegisterFormArgText(std::type_index(typeid(DemonSquareSettlementList)), [](const std::any& value) {
        return DemonSquareSettlementText(std::any_cast<const DemonSquareSettlementList&>(value));
    });
    FillActivityState();
    CTimeZoneMgr::SetGameTimeLoader(&LoadGameTimeRow);
}

void Uninstall() {
    gFills.ClearAll();
    CTimeZoneMgr::SetGameTimeLoader(nullptr);
    // The bus may have been replaced since Install; comparing it with the current instance avoids
    // a call through a stale pointer.
    if (gBus && gBus == MPEventManager::Instance()) gBus->RemoveAllMPEventHandlerOfObj(&kEntryOwner);
    gBus = nullptr;
    CodeShare::RegisterFormArgText(std::type_index(typeid(DemonSquareSettlementList)), nullptr);
    // Assigning a fresh value resets the singleton in place, so references to it stay valid.
    ActivityMgr::Instance() = {};
}

} // namespace ActivitiesModule
