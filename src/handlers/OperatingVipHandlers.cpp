/*
 * Turns the server's activity, VIP, blessing and welfare messages into stored state and UI events.
 * The activity list in GameState is the hub: the list answer rebuilds it, and the detail, red-dot,
 * purchase and reward answers find their activity there by key, so they have no effect before the
 * list has arrived. The handlers are static and keep nothing between messages; what must last goes
 * to GameState, the hero's VIP manager or the welfare model. Where a handler both stores data and
 * posts an event, it stores first, so a listener finds the new values.
 */
#include "handlers/OperatingVipHandlers.h"

#include <any>
#include <memory>
#include <string>

#include "control/GameState.h"
#include "features/commerce/operating/OperatingData.h"
#include "features/commerce/vip/VipManager.h"
#include "features/commerce/welfare/wupa_WelfareDataModel.h"
#include "handlers/HandlerPrompts.h"
#include "handlers/HandlerSupport.h"
#include "net/GameSession.h"
#include "ui/FormParamter.h"
#include "world/Hero.h"

namespace {

using handlers::kHandled;
using Op = GAME_OPCODE;

// Text ids for handlers::Prompt; HandleOperatingBuyRespContinue picks one of the two.
constexpr uint32_t kPurchaseDoneText = 8067, kExchangeDoneText = 8080;
// Counts only together with the ExchangeItem type; on another activity type the same nUIType
// changes nothing.
constexpr uint32_t kExchangeUiType = 1;
// The finish-condition types the client fills itself.
constexpr uint16_t kLevelCondition = 2, kFightingCondition = 3, kRichCondition = 4;

// The head of an operating answer.
struct Answer {
    uint64_t key;
    uint32_t err;
};

// Moves the cursor past key and err, so whatever the caller reads next starts at the answer's own
// payload. The key goes into a local first, which keeps the two reads in wire order.
Answer ReadAnswer(NetBuffer& pck) {
    const auto key = pck.Read<uint64_t>();
    return {key, pck.Read<uint32_t>()};
}

// The listed activity of `key`, or null.
OperatingData* Listed(uint64_t key) {
    // The list keeps ownership through its shared_ptr. The raw pointer returned here is for use
    // within one handler, since the next list answer clears the map and can destroy the object
    // behind it.
    OperatingActivityDic& list = GameState::Instance().m_OperatingActivityDic;
    auto it = list.find(key);
    return it == list.end() ? nullptr : it->second.get();
}

// Does nothing for an activity outside the reward group or while the main layer does not exist.
// The form receives the unique key, not the activity, so it does not depend on the object
// outliving a list refresh.
void OpenRewardWindow(const OperatingData& activity) {
    if (activity.Proto().nGroup != OperatingVipHandlers::kRewardWindowGroup) return;
    if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance())
        main->PushForm("zov_RewardShowView", std::make_shared<CodeShare::FormParamter>(std::any(activity.uniqueKey)));
}

// The hero's own value comes once, ahead of the rows, and the rows carry no count: they run to the
// end of the message. They are appended, so the list has to be emptied beforehand, as
// HandleOperatingQueryDetailResp does; otherwise a second query would add its rows behind the
// first.
void ReadRanking(NetBuffer& pck, GameState& state) {
    state.OperatingSelfRankVal = pck.Read<uint32_t>();
    while (!pck.IsReadableEmpty()) {
        OperatingRankItem item;
        item.playerId = pck.Read<uint32_t>();
        item.playerName = pck.Read<std::string>();
        item.rankData = pck.Read<uint64_t>();
        state.m_OperatingRankList.push_back(std::move(item));
    }
}

// The server's conditions first (a type sent twice keeps its later value), then the
// client's own, which win over the server's for their types.
void ReadFinishConditions(NetBuffer& pck, GameState& state) {
    auto& conditions = state.m_OperatingFinishConditionDic;
    while (!pck.IsReadableEmpty()) {
        // The type needs a statement of its own: in an assignment the right side may be evaluated
        // before the index on the left, which would read the value ahead of the type.
        const auto type = pck.Read<uint16_t>();
        conditions[type] = pck.Read<uint32_t>();
    }
    const Hero& hero = Hero::Instance();
    // These writes must follow the loop. If the server sends type 2 with 10 and the hero is level
    // 55, the entry for type 2 ends as 55.
    conditions[kLevelCondition] = static_cast<uint32_t>(hero.Level());
    conditions[kFightingCondition] = static_cast<uint32_t>(hero.m_Fighting());
    conditions[kRichCondition] = static_cast<uint32_t>(hero.GetRichValue());
}

} // namespace

void OperatingVipHandlers::Register(PacketHandlerTable& table) {
    table.Register(Op::SMSG_OPERATING_GET_LIST_RESP, &OperatingVipHandlers::HandleOperatingGetListResp);
    table.Register(Op::SMSG_OPERATING_GET_DETAIL_RESP, &OperatingVipHandlers::HandleOperatingGetDetailResp);
    table.Register(Op::SMSG_OPERATING_GET_SHORT_HOT_RESP, &OperatingVipHandlers::HandleOperatingGetShortHotResp);
    table.Register(Op::SMSG_OPERATING_QUERY_SHORT_HOT_RESP, &OperatingVipHandlers::HandleOperatingQueryShortHotResp);
    table.Register(Op::SMSG_OPERATING_QUERY_DETAIL_RESP, &OperatingVipHandlers::HandleOperatingQueryDetailResp);
    table.Register(Op::SMSG_OPERATING_BUY_RESP, &OperatingVipHandlers::HandleOperatingBuyResp);
    table.Register(Op::SMSG_OPERATING_BUY_RESP_CONTINUE, &OperatingVipHandlers::HandleOperatingBuyRespContinue);
    table.Register(Op::SMSG_OPERATING_GET_REWARD_RESP, &OperatingVipHandlers::HandleOperatingGetRewardResp);
    table.Register(Op::SMSG_OPERATING_GET_REWARD_RESP_CONTINUE,
                   &OperatingVipHandlers::HandleOperatingGetRewardRespContinue);
    table.Register(Op::SMSG_OPERATING_DETAIL_DIRTY, &OperatingVipHandlers::HandleOperatingDetailDirty);
    table.Register(Op::SMSG_OPERATING_LIST_DIRTY, &OperatingVipHandlers::HandleOperatingListDirty);
    table.Register(Op::SMSG_VIP_STORAGE_SYNC_STATUS, &OperatingVipHandlers::HandleVipStorageSyncStatus);
    table.Register(Op::SMSG_PRAY_BLESSING_STATUS_RESP, &OperatingVipHandlers::HandlePrayBlessingStatusResp);
    table.Register(Op::SMSG_WEAL_PUSHINFO, &OperatingVipHandlers::HandleWealPushinfo);
}

SessionHandleStatus OperatingVipHandlers::HandleOperatingGetListResp(NetPacketPtr& pck) {
    // Skips the unused first field so that the next read lands on the count.
    pck->Read<uint32_t>();
    const auto n = pck->Read<uint32_t>();
    OperatingActivityDic& list = GameState::Instance().m_OperatingActivityDic;
    // The old list goes before the new records are read, so an activity the server no longer sends
    // disappears, and a count of 0 leaves the list empty.
    list.clear();
    for (uint32_t i = 0; i < n; ++i) {
        auto activity = std::make_shared<OperatingData>();
        activity->BasePacketTo(*pck);
        // Two records with the same key leave one entry, the later one, so the size logged below
        // can be smaller than n.
        list[activity->uniqueKey] = activity;
    }
    plaf::Log::Info("operating activities: " + std::to_string(list.size()) + " listed");
    handlers::Post(MPETypes::OPERATING_ACTIVITY_REFRESH);
    return kHandled;
}

SessionHandleStatus OperatingVipHandlers::HandleOperatingGetDetailResp(NetPacketPtr& pck) {
    const Answer answer = ReadAnswer(*pck);
    // The payload is parsed by the listed activity itself, so a failed or unlisted answer leaves
    // its remaining bytes unread and posts no event.
    OperatingData* activity = answer.err == 0 ? Listed(answer.key) : nullptr;
    if (!activity) return kHandled;
    activity->DetailPacketTo(*pck);
    handlers::PostRecord(MPETypes::OPERATING_ACTIVITY_REFRESH_DETAIL, 0, {std::any(answer.key)});
    return kHandled;
}

SessionHandleStatus OperatingVipHandlers::HandleOperatingGetShortHotResp(NetPacketPtr& pck) {
    const Answer answer = ReadAnswer(*pck);
    // Unlike the query variant below, this one needs err 0 and bytes after the head before it
    // touches the activity.
    OperatingData* activity = answer.err == 0 && !pck->IsReadableEmpty() ? Listed(answer.key) : nullptr;
    if (!activity) return kHandled;
    activity->ShortHotPacketTo(*pck);
    // No event is posted here. The red-dot change leads to a detail request, and
    // HandleOperatingGetDetailResp posts the refresh when that answer arrives.
    if (GameSession* session = GameSession::Instance()) session->SendOperatingGetDetail(answer.key);
    return kHandled;
}

// The flag is read whatever err says.
SessionHandleStatus OperatingVipHandlers::HandleOperatingQueryShortHotResp(NetPacketPtr& pck) {
    const Answer answer = ReadAnswer(*pck);
    OperatingData* activity = Listed(answer.key);
    if (!activity) return kHandled;
    activity->ShortHotPacketTo(*pck);
    handlers::PostRecord(MPETypes::OPERATING_ACTIVITY_REFRESH_SHORT_HOT);
    return kHandled;
}

// The caches are emptied first and 796 is posted whatever the answer holds.
SessionHandleStatus OperatingVipHandlers::HandleOperatingQueryDetailResp(NetPacketPtr& pck) {
    const Answer answer = ReadAnswer(*pck);
    GameState& state = GameState::Instance();
    state.CleanOperatingCache();
    // An error, an empty payload or an unlisted key gives null. Both readers are then skipped, so
    // the hero's own conditions are not filled in either.
    const OperatingData* activity =
        answer.err == 0 && !pck->IsReadableEmpty() ? Listed(answer.key) : nullptr;
    // The layout of the payload follows from the type of the listed activity; for a type other
    // than these two the bytes stay unread.
    if (activity && activity->Type() == OperatingActivityType::RankingList) ReadRanking(*pck, state);
    else if (activity && activity->Type() == OperatingActivityType::FinishCondition) ReadFinishConditions(*pck, state);
    handlers::Post(MPETypes::OPERATING_ACTIVITY_QUERY_DETAIL);
    return kHandled;
}

SessionHandleStatus OperatingVipHandlers::HandleOperatingBuyResp(NetPacketPtr& pck) {
    // Only takes the head off; the prompt and the reward window belong to
    // HandleOperatingBuyRespContinue.
    ReadAnswer(*pck);
    return kHandled;
}

SessionHandleStatus OperatingVipHandlers::HandleOperatingBuyRespContinue(NetPacketPtr& pck) {
    const Answer answer = ReadAnswer(*pck);
    const OperatingData* activity = answer.err == 0 ? Listed(answer.key) : nullptr;
    if (!activity) return kHandled;
    // Both tests must hold: an ExchangeItem activity with nUIType 1 shows text 8080, while one
    // with nUIType 2 shows 8067.
    const bool exchange =
        activity->Type() == OperatingActivityType::ExchangeItem && activity->Proto().nUIType == kExchangeUiType;
    handlers::Prompt(exchange ? kExchangeDoneText : kPurchaseDoneText);
    OpenRewardWindow(*activity);
    return kHandled;
}

SessionHandleStatus OperatingVipHandlers::HandleOperatingGetRewardResp(NetPacketPtr& pck) {
    ReadAnswer(*pck);
    return kHandled;
}

SessionHandleStatus OperatingVipHandlers::HandleOperatingGetRewardRespContinue(NetPacketPtr& pck) {
    const Answer answer = ReadAnswer(*pck);
    if (const OperatingData* activity = answer.err == 0 ? Listed(answer.key) : nullptr) OpenRewardWindow(*activity);
    return kHandled;
}

SessionHandleStatus OperatingVipHandlers::HandleOperatingDetailDirty(NetPacketPtr& pck) {
    pck->Read<uint64_t>();
    return kHandled;
}

SessionHandleStatus OperatingVipHandlers::HandleOperatingListDirty(NetPacketPtr&) {
    if (GameSession* session = GameSession::Instance()) session->SendOperatingGetList(-1);
    return kHandled;
}

SessionHandleStatus OperatingVipHandlers::HandleVipStorageSyncStatus(NetPacketPtr& pck) {
    // The hero makes its manager when it is made; a hero made before the commerce module was
    // installed gets one at the first sync.
    std::shared_ptr<VipManager>& vip = Hero::Instance().m_VipManager;
    // vip refers to the hero's own member, so a manager made here stays with the hero for later
    // syncs.
    if (!vip) vip = std::make_shared<VipManager>();
    vip->VipStatusUnPack(*pck);
    handlers::Post(MPETypes::UPDATE_VIP_STATE);
    return kHandled;
}

SessionHandleStatus OperatingVipHandlers::HandlePrayBlessingStatusResp(NetPacketPtr&) {
    handlers::Post(MPETypes::PARY_BLESSING_UPDATEINFO);
    return kHandled;
}

SessionHandleStatus OperatingVipHandlers::HandleWealPushinfo(NetPacketPtr& pck) {
    wupa_WelfareDataModel::getInstance().parseNetData(*pck);
    return kHandled;
}
