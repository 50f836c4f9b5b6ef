/*
 * Reacts to each of these packets with one small client-side effect: an event posted to listeners,
 * a HUD object switched on, a counter changed, or the packet passed to the model or view that
 * reads it. Register ties the static handlers to their opcodes, and the table calls them from then
 * on. They keep no state of their own; what must last goes to HostingTable's static counter, to
 * GameState or to plaf::Storage. The HUD, its tables, the hang-up view and the item storage are
 * looked up on each call, and when one is absent its step is skipped and the packet still counts
 * as handled.
 */
#include "handlers/BattlefieldHandlers.h"

#include <memory>

#include "buffer/NetBuffer.h"
#include "control/GameState.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/rows/AchievementRows.h"
#include "features/activities/hosting/HostingTable.h"
#include "features/activities/hosting/SpecialMapPanels.h"
#include "features/items/ItemStorage.h"
#include "handlers/HandlerSupport.h"
#include "hud/mainview/MainView.h"
#include "platform/Storage.h"
#include "ui/FormParamter.h"
#include "ui/UIMainLayer.h"
#include "world/Hero.h"

namespace {

using handlers::kHandled;
using Op = GAME_OPCODE;

} // namespace

// The handlers are static functions, so the table's entries depend on no object's lifetime.
void BattlefieldHandlers::Register(PacketHandlerTable& table) {
    table.Register(Op::SMSG_WHITETIGERHALL_STATUS, &BattlefieldHandlers::HandleWhitetigerhallStatus);
    table.Register(Op::SMSG_XIAOYAOGU_INFO, &BattlefieldHandlers::HandleXiaoyaoguInfo);
    table.Register(Op::SMSG_VOLUNTEERARMY_SETTLE, &BattlefieldHandlers::HandleVolunteerarmySettle);
    table.Register(Op::SMSG_TREASURE_CAVE_APPEAR, &BattlefieldHandlers::HandleTreasureCaveAppear);
    table.Register(Op::SMSG_TREASURECAVE_INFO, &BattlefieldHandlers::HandleTreasurecaveInfo);
    table.Register(Op::SMSG_LEVEL1KTOWERGUARDIAN_CHALLENGE_OPPONENT_RESP,
                   &BattlefieldHandlers::HandleLevel1KtowerguardianChallengeOpponentResp);
    table.Register(Op::SMSG_LEVEL1KTOWERGUARDIAN_SYNC_START_TIME,
                   &BattlefieldHandlers::HandleLevel1KtowerguardianSyncStartTime);
    // This handler also takes the request's meta info, so it goes in through RegisterRpc; its
    // signature differs from that of the plain handlers.
    table.RegisterRpc(Op::SMSG_OPEN_TREASURE_BOX, &BattlefieldHandlers::HandleOpenTreasureBox);
    table.Register(Op::SMSG_ON_BONFIRE, &BattlefieldHandlers::HandleOnBonfire);
    table.Register(Op::SMSG_GET_HOSTING_TIME_INFO, &BattlefieldHandlers::HandleGetHostingTimeInfo);
    table.Register(Op::SMSG_HOSTING_ONLINE_STOP, &BattlefieldHandlers::HandleHostingOnlineStop);
    table.Register(Op::SMSG_HOSTING_ONLINE_RUNNING, &BattlefieldHandlers::HandleHostingOnlineRunning);
    table.Register(Op::SMSG_HOSTING_OFFLINE_INFO, &BattlefieldHandlers::HandleHostingOfflineInfo);
    table.Register(Op::SMSG_HOSTING_ADD_ITEM_TIME, &BattlefieldHandlers::HandleHostingAddItemTime);
    table.Register(Op::SMSG_ACHIEVEMENT_SEND, &BattlefieldHandlers::HandleAchievementSend);
}

SessionHandleStatus BattlefieldHandlers::HandleWhitetigerhallStatus(NetPacketPtr&) {
    handlers::Post(MPETypes::WHITETIGERHALL_INFO_UPDATE);
    return kHandled;
}

SessionHandleStatus BattlefieldHandlers::HandleXiaoyaoguInfo(NetPacketPtr&) {
    handlers::Post(MPETypes::UNFETTERED_INITINFO);
    return kHandled;
}

SessionHandleStatus BattlefieldHandlers::HandleVolunteerarmySettle(NetPacketPtr&) {
    MainView* view = MainView::Instance();
    // Folds two checks into one pointer: a missing view and a view without its button both end as
    // null, and SetActive is skipped.
    if (plaf::GameObject* button = view ? view->btn_ExitDungeon.Get() : nullptr) button->SetActive(true);
    return kHandled;
}

// Without an item storage there is no treasure map to forget.
SessionHandleStatus BattlefieldHandlers::HandleTreasureCaveAppear(NetPacketPtr&) {
    if (ItemStorage* storage = Hero::Instance().m_ItemStorage.get()) storage->HandleTreasureCaveAppear();
    return kHandled;
}

SessionHandleStatus BattlefieldHandlers::HandleTreasurecaveInfo(NetPacketPtr&) {
    handlers::Post(MPETypes::INSTANCE_RESET);
    return kHandled;
}

SessionHandleStatus BattlefieldHandlers::HandleLevel1KtowerguardianChallengeOpponentResp(NetPacketPtr& pck) {
    pck->Read<uint32_t>();
    pck->Read<uint32_t>();
    pck->Read<bool>();
    // The event goes out with its type alone, so listeners get none of the three values read
    // above.
    handlers::Post(MPETypes::EVENT_LEVEL1KTOWER_MASTERS_OVER);
    return kHandled;
}

SessionHandleStatus BattlefieldHandlers::HandleLevel1KtowerguardianSyncStartTime(NetPacketPtr& pck) {
    pck->Read<uint32_t>();
    pck->Read<bool>();
    handlers::Post(MPETypes::EVENT_LEVEL1KTOWER_MASTERS_START);
    return kHandled;
}

SessionHandleStatus BattlefieldHandlers::HandleOpenTreasureBox(NetPacketPtr& pck, const RPCReqMetaInfo&) {
    pck->Read<uint32_t>();
    return kHandled;
}

SessionHandleStatus BattlefieldHandlers::HandleOnBonfire(NetPacketPtr& pck) {
    pck->Read<float>();
    return kHandled;
}

SessionHandleStatus BattlefieldHandlers::HandleGetHostingTimeInfo(NetPacketPtr& pck) {
    // Without the view the packet stays unread and nothing is kept here for a view that opens
    // later.
    if (zov_FairyLandTableView* view = zov_FairyLandTableView::instance) view->ReadPaperDataBaiJU(*pck);
    return kHandled;
}

SessionHandleStatus BattlefieldHandlers::HandleHostingOnlineStop(NetPacketPtr&) {
    // The counter is static, so it is reset even while no HostingTable object exists.
    HostingTable::expOnline = 0;
    return kHandled;
}

SessionHandleStatus BattlefieldHandlers::HandleHostingOnlineRunning(NetPacketPtr& pck) {
    // Read once into a local because two consumers need it: a second Read would go on to the bytes
    // behind it. The static MSG_HostingRunning gets the value even when the view is closed.
    const auto getExp = pck->Read<uint64_t>();
    HostingTable::MSG_HostingRunning(getExp);
    if (zov_FairyLandTableView* view = zov_FairyLandTableView::instance) view->ReadPaperDataBaiJuEXP(getExp);
    return kHandled;
}

SessionHandleStatus BattlefieldHandlers::HandleHostingOfflineInfo(NetPacketPtr& pck) {
    // The form may read the summary after this handler has returned, so it gets a buffer of its
    // own, kept alive by the shared_ptr inside the form parameter.
    auto summary = std::make_shared<NetBuffer>();
    summary->Append(pck->ReadableBytes());
    if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance())
        main->PushForm("zov_HostingTableView", std::make_shared<CodeShare::FormParamter>(summary));
    return kHandled;
}

SessionHandleStatus BattlefieldHandlers::HandleHostingAddItemTime(NetPacketPtr& pck) {
    MainView* view = MainView::Instance();
    // dynamic_cast yields null for a null pointer and for a table of another class, so a missing
    // or different child table is skipped just like a missing view.
    if (auto* table = view ? dynamic_cast<HostingTable*>(view->GetTable("HostingTable")) : nullptr) table->MSG_AddItemTime(*pck);
    return kHandled;
}

// Player 42 and achievement 7 give "42reminded7". The word between the numbers keeps pairs apart:
// without it, player 4 with achievement 27 would give the same "427". The player's id keeps
// characters on one device from sharing reminders.
std::string BattlefieldHandlers::ReminderKey(ObjGUID player, uint32_t achievementId) {
    return std::to_string(player.value) + "reminded" + std::to_string(achievementId);
}

// The key is kept before the row is looked up: an achievement without a row is still
// reminded once and queued, only its progress is left as it is.
SessionHandleStatus BattlefieldHandlers::HandleAchievementSend(NetPacketPtr& pck) {
    const auto id = pck->Read<uint32_t>();
    const std::string key = ReminderKey(Hero::Instance().Guid(), id);
    // The key's presence alone is the mark; the stored value is not looked at. A repeat leaves
    // here, before the queue, the progress, the tip and the event.
    if (plaf::Storage::HasKey(key)) return kHandled;
    plaf::Storage::SetString(key, std::to_string(id));
    // Saving comes before the queue and the tip, so the mark does not depend on how the later
    // steps go.
    plaf::Storage::Save();
    GameState& state = GameState::Instance();
    state.m_AchievementReachQueue.push_back(id);
    if (const achievement* row = DBMgr::Instance().tblAchievement->GetEntry(id)) {
        // Progress is only ever raised to the condition, and no record counts as 0. With a
        // conditionVal of 10, a recorded 4 becomes 10 and a recorded 12 stays 12.
        auto recorded = state.m_AchievementInfoDic.find(id);
        const uint32_t progress = recorded == state.m_AchievementInfoDic.end() ? 0 : recorded->second;
        if (progress < row->conditionVal) state.m_AchievementInfoDic[id] = row->conditionVal;
    }
    MainView* view = MainView::Instance();
    if (plaf::GameObject* tips = view ? view->m_AchievementTipsView.Get() : nullptr) tips->SetActive(true);
    // Posted last, so the queue and the progress already hold this achievement when listeners run.
    handlers::PostRecord(MPETypes::ACHIEVEMENT_REACH);
    return kHandled;
}
