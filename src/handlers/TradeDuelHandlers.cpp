/*
 * Runs the client side of trades, duels and staked duels. A request from another player becomes a
 * two-button box whose buttons share one RequestAnswer, which carries the server's request number
 * and sends at most one reply. Messages about the other side's offers and locks are decoded into
 * item lists and posted as events, while accepted requests open the trade or duel form. A duel
 * itself lives in GameState: the start message stores the opponent there, and the result message
 * reads it back and clears it.
 */
#include "handlers/TradeDuelHandlers.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/AppGame.h"
#include "control/GameState.h"
#include "control/HeroController.h"
#include "control/PlayerController.h"
#include "features/items/ItemDataInfo.h"
#include "features/trade/TradeTableDataMgr.h"
#include "handlers/HandlerPrompts.h"
#include "handlers/HandlerSupport.h"
#include "hud/mainview/MainView.h"
#include "net/GameSession.h"
#include "ui/FormParamter.h"
#include "ui/MessageManager.h"

namespace {

using CodeShare::FormType;
using handlers::CloseOnMainStack;
using handlers::IsLocalPlayer;
using handlers::kHandled;
using handlers::PostRecord;
using handlers::Prompt;
using Op = GAME_OPCODE;

// Button labels shared by the boxes that Ask creates.
constexpr uint32_t kTradeDuelHandlersAcceptText = 3018, kTradeDuelHandlersRefuseText = 5714;
constexpr uint32_t kTradeAskText = 9709, kTradeRefusedText = 9711;
constexpr uint32_t kTradeEndedText = 9712, kTradeCancelledByOtherText = 9713, kTradeCancelledBySelfText = 9714;
constexpr uint32_t kDuelAskText = 6565, kDuelTooFarText = 6560, kDuelPrepareText = 6566;
constexpr uint32_t kDuelWonText = 6573, kDuelLostText = 6574;
constexpr uint32_t kDuelCancelFirstText = 6579, kDuelCancelSecondText = 6580;
constexpr uint32_t kDuelFieldAskText = 16500;
constexpr uint32_t kBetCancelledBySelfText = 18204, kBetCancelledByOtherText = 18205;
constexpr const char* kDuelWonSfx = "sfx_ui_jigaoyichou";
constexpr const char* kDuelLostSfx = "sfx_ui_ganbaixiafeng";

PlayerController* TradeDuelHandlersPlayerOf(ObjGUID guid) { return handlers::ControllerOf<PlayerController>(guid); }

// The trade and stake windows take their partner as a world object.
LocatableController* Partner(PlayerController* controller) { return controller; }

// A null controller, or one without a player, gives an empty name, so callers can build their text
// without checking first.
std::string NameOf(const PlayerController* controller) {
    const Player* player = controller ? controller->player() : nullptr;
    return player ? player->Name() : std::string();
}

// The request's player controller, or null with a warning naming the request.
PlayerController* RequestingPlayer(ObjGUID guid, const char* handler, GAME_OPCODE opcode) {
    PlayerController* controller = TradeDuelHandlersPlayerOf(guid);
    if (!controller)
        plaf::Log::Warning(std::string(handler) + " (" + std::to_string(static_cast<int>(opcode)) + "): " +
                           std::to_string(guid.value) + " has no player controller; the request is not asked.");
    return controller;
}

// One answer per request: the first button pressed answers, nothing answers twice.
class RequestAnswer {
public:
    // The handlers hold this in a shared_ptr captured by both button callbacks, so the two see the
    // same mSent and the object lives as long as the box keeps either callback.
    explicit RequestAnswer(uint64_t sn) : mSn(sn) {}
    void Send(bool accept) {
        if (mSent) return;
        // Set before the session is looked up, so an attempt made without a session also uses up
        // the one answer.
        mSent = true;
        if (GameSession* session = GameSession::Instance()) session->SendAcceptAnswer(mSn, accept);
    }
    // Lets the duel-field question pass the request number on to the form it opens.
    uint64_t Sn() const { return mSn; }

private:
    uint64_t mSn;
    bool mSent = false;
};

// The two-button question of a server request: accept and refuse with the common texts.
MessageBox* Ask(const std::string& text, std::function<void()> onAccept, std::function<void()> onRefuse, bool canClose) {
    // The wrappers drop the box argument that the message manager supplies. Callbacks run after
    // the calling handler has returned, so they must capture by value, not by reference to its
    // locals.
    return MessageManager::Instance().PopMsgBox(
        text, DataManager::GetText4UI(kTradeDuelHandlersAcceptText), [onAccept](MessageBox*) { onAccept(); },
        DataManager::GetText4UI(kTradeDuelHandlersRefuseText), [onRefuse](MessageBox*) { onRefuse(); }, nullptr, nullptr, true, canClose);
}

void TradeDuelHandlersOpenWindow(const char* name, CodeShare::FormParamterPtr arg) {
    // Without a main layer no form opens and the argument is dropped.
    if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance()) main->PushForm(name, arg);
}

// The offer forms. By type: u32 type id, u64 count, then the item record loaded into the
// display item's own record. By record: u32 (not used), u32 count, then the record the
// display item is built from. A record without a prototype is read and left out.
void ReadOfferByType(NetBuffer& pck, std::vector<ItemDataInfo>& into) {
    auto itemTypeID = pck.Read<uint32_t>();
    auto count = static_cast<uint32_t>(pck.Read<uint64_t>());
    // The item has to exist before its record is read, because the record is loaded into the
    // item's own property object.
    std::shared_ptr<Item> item = Item::FakeFromItemTypeID(itemTypeID, count);
    // Takes the record's bytes when the type gives no item. Skipping them would make the next
    // offer start in the middle of this one.
    inst_item_prop unused;
    (item ? *item->GetItemProp() : unused).Load(pck);
    if (item) into.push_back({item, count});
}

void ReadOfferByRecord(NetBuffer& pck, std::vector<ItemDataInfo>& into) {
    pck.Read<uint32_t>();
    auto count = pck.Read<uint32_t>();
    // The record is loaded in full before the item is asked for, so a record that yields no item
    // still leaves the buffer at the next offer.
    auto prop = std::make_shared<inst_item_prop>();
    prop->Load(pck);
    if (std::shared_ptr<Item> item = Item::FakeFromItemProp(prop)) into.push_back({item, count});
}

// n records of one form; the list grows record by record, nothing is reserved from n.
template <class Count>
std::vector<ItemDataInfo> ReadOffers(NetBuffer& pck, Count n, void (*read)(NetBuffer&, std::vector<ItemDataInfo>&)) {
    // The loop keeps the sign of the count type: an int32_t count of -1 reads nothing, whereas the
    // same bits as uint32_t would mean 4294967295 records. Choose Count to match the message.
    // Records without an item are left out, so the list may be shorter than n.
    std::vector<ItemDataInfo> offers;
    for (Count i = 0; i < n; ++i) read(pck, offers);
    return offers;
}

} // namespace

// The three requests that expect a reply go through RegisterRpc, since their handlers need the
// request number in RPCReqMetaInfo. The rest are plain messages.
void TradeDuelHandlers::Register(PacketHandlerTable& table) {
    table.RegisterRpc(Op::SMSG_APPLY_TRANSACTION, &TradeDuelHandlers::HandleApplyTransaction);
    table.RegisterRpc(Op::SMSG_DUEL_REQUEST, &TradeDuelHandlers::HandleDuelRequest);
    table.RegisterRpc(Op::SMSG_APPLY_DUEL_FIELD, &TradeDuelHandlers::HandleApplyDuelField);
    table.Register(Op::SMSG_REPLY_TRANSACTION_RESP, &TradeDuelHandlers::HandleReplyTransactionResp);
    table.Register(Op::SMSG_TRANSACTION_ITEM_REFRESH_RESP, &TradeDuelHandlers::HandleTransactionItemRefreshResp);
    table.Register(Op::SMSG_LOCKING_TRANSACTION_RESP, &TradeDuelHandlers::HandleLockingTransactionResp);
    table.Register(Op::SMSG_CANCEL_LOCKING_TRANSACTION_RESP, &TradeDuelHandlers::HandleCancelLockingTransactionResp);
    table.Register(Op::SMSG_CANCEL_TRANSACTION_RESP, &TradeDuelHandlers::HandleCancelTransactionResp);
    table.Register(Op::SMSG_DUEL_CANCEL, &TradeDuelHandlers::HandleDuelCancel);
    table.Register(Op::SMSG_DUEL_PREPARE, &TradeDuelHandlers::HandleDuelPrepare);
    table.Register(Op::SMSG_DUEL_START, &TradeDuelHandlers::HandleDuelStart);
    table.Register(Op::SMSG_DUEL_RESULT, &TradeDuelHandlers::HandleDuelResult);
    table.Register(Op::SMSG_REPLY_DUEL_FIELD_RESP, &TradeDuelHandlers::HandleReplyDuelFieldResp);
    table.Register(Op::SMSG_DUEL_FIELD_INFO, &TradeDuelHandlers::HandleDuelFieldInfo);
    table.Register(Op::SMSG_APPLY_DUEL_QUIT, &TradeDuelHandlers::HandleApplyDuelQuit);
    table.Register(Op::SMSG_DUEL_ITEM_REFRESH_RESP, &TradeDuelHandlers::HandleDuelItemRefreshResp);
    table.Register(Op::SMSG_LOCKING_DUEL_RESP, &TradeDuelHandlers::HandleLockingDuelResp);
    table.Register(Op::SMSG_CANCEL_LOCKING_DUEL_RESP, &TradeDuelHandlers::HandleCancelLockingDuelResp);
    table.Register(Op::SMSG_CANCEL_BET_RESP, &TradeDuelHandlers::HandleCancelBetResp);
}

// --- trade ---

SessionHandleStatus TradeDuelHandlers::HandleApplyTransaction(NetPacketPtr& pck, const RPCReqMetaInfo& info) {
    auto requester = pck->Read<ObjGUID>();
    PlayerController* partner = RequestingPlayer(requester, "HandleApplyTransaction", Op::SMSG_APPLY_TRANSACTION);
    if (!partner) return kHandled;
    // Built now, while the controller is known to exist; the buttons may be pressed much later.
    const std::string text = DataManager::GetText4UI(kTradeAskText, {NameOf(partner)});
    CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance();
    CodeShare::Form* top = main ? main->TopForm() : nullptr;
    // When the power-saving form is showing on top, the input time is refreshed and the form
    // closed before the question pops, so the box does not come up beneath it.
    if (top && top->GetFormType() == FormType::FORM_TYPE_ZOV_POWER_SAVING && top->IsFormShow()) {
        if (AppGame* app = AppGame::Instance()) app->SetLastInputTime();
        top->SafeClose();
    }
    auto answer = std::make_shared<RequestAnswer>(info.sn);
    // The box outlives this call and the partner may leave meanwhile, so the callback keeps a Ref
    // and resolves it when the button is pressed, not a raw pointer.
    plaf::Ref<PlayerController> partnerRef(partner);
    Ask(
        text,
        [answer, partnerRef] {
            answer->Send(true);
            // Partner matters for more than the upcast: std::any remembers the exact static type,
            // so a form that takes out a LocatableController* would fail on a stored
            // PlayerController*.
            TradeDuelHandlersOpenWindow("RoleTradeForm", std::make_shared<CodeShare::FormParamter>(std::any(Partner(partnerRef.Get()))));
        },
        [answer] { answer->Send(false); }, false);
    return kHandled;
}

// The other player's answer to the local player's own trade request. Both forms are closed
// whichever answer came, before the outcome is shown.
SessionHandleStatus TradeDuelHandlers::HandleReplyTransactionResp(NetPacketPtr& pck) {
    auto accepted = pck->Read<bool>();
    CloseOnMainStack(FormType::FORM_TYPE_MEESAGEBOX);
    CloseOnMainStack(FormType::FORM_TYPE_WUPA_PLAYER_DETAIL);
    if (!accepted) {
        Prompt(kTradeRefusedText);
        return kHandled;
    }
    // The message does not name the partner; it is taken from the trade table. A null guid there
    // means no partner is noted, and no window opens.
    const ObjGUID target = TradeTableDataMgr::Instance().target;
    if (target != ObjGUID::ObjGUID_NULL)
        TradeDuelHandlersOpenWindow("RoleTradeForm", std::make_shared<CodeShare::FormParamter>(std::any(Partner(TradeDuelHandlersPlayerOf(target)))));
    return kHandled;
}

SessionHandleStatus TradeDuelHandlers::HandleTransactionItemRefreshResp(NetPacketPtr& pck) {
    // Must stay a statement of its own ahead of the offers, because the money comes first in the
    // message and each read moves the position on.
    auto money = pck->Read<int64_t>();
    auto offers = ReadOffers(*pck, pck->Read<uint32_t>(), ReadOfferByType);
    // Listeners get the item list first and the money second; the lock and duel events keep the
    // same order.
    PostRecord(MPETypes::TRADE_OBJECT_ITEM_REFRESH, 0, {offers, money});
    return kHandled;
}

SessionHandleStatus TradeDuelHandlers::HandleLockingTransactionResp(NetPacketPtr& pck) {
    auto money = pck->Read<int64_t>();
    // A locked offer arrives in the by-record form, unlike the refresh above, so the two readers
    // cannot be swapped.
    auto offers = ReadOffers(*pck, pck->Read<uint32_t>(), ReadOfferByRecord);
    PostRecord(MPETypes::ROLE_TRADE_LOCK_ITEM, 0, {offers, money});
    return kHandled;
}

SessionHandleStatus TradeDuelHandlers::HandleCancelLockingTransactionResp(NetPacketPtr&) {
    handlers::Post(MPETypes::ROLE_TRADE_CANCEL_LOCK_ITEM);
    return kHandled;
}

SessionHandleStatus TradeDuelHandlers::HandleCancelTransactionResp(NetPacketPtr& pck) {
    // The box and the trade form close whatever the message says; only the text depends on its
    // fields.
    CloseOnMainStack(FormType::FORM_TYPE_MEESAGEBOX);
    CloseOnMainStack(FormType::FORM_TYPE_ROLE_TRADE);
    auto result = pck->Read<uint32_t>();
    auto canceller = pck->Read<ObjGUID>();
    auto flag = pck->Read<bool>();
    // A nonzero result closes the forms without a text. With 0 the flag decides first: when set,
    // text 9712 appears whoever the canceller is; otherwise the canceller's guid chooses between
    // 9714 for the local player and 9713 for the other.
    if (result != 0) return kHandled;
    if (flag) Prompt(kTradeEndedText);
    else Prompt(IsLocalPlayer(canceller) ? kTradeCancelledBySelfText : kTradeCancelledByOtherText);
    return kHandled;
}

// --- duel ---

SessionHandleStatus TradeDuelHandlers::HandleDuelRequest(NetPacketPtr& pck, const RPCReqMetaInfo& info) {
    auto challengerId = pck->Read<ObjGUID>();
    PlayerController* challenger = RequestingPlayer(challengerId, "HandleDuelRequest", Op::SMSG_DUEL_REQUEST);
    if (!challenger) return kHandled;
    auto answer = std::make_shared<RequestAnswer>(info.sn);
    plaf::Ref<PlayerController> challengerRef(challenger);
    MessageBox* box = Ask(
        DataManager::GetText4UI(kDuelAskText, {NameOf(challenger)}),
        [answer, challengerRef] {
            // A challenger gone meanwhile is out of reach.
            HeroController* hero = HeroController::Local();
            PlayerController* other = challengerRef.Get();
            // The limit is inclusive. A challenger offset by (3, 0, 4) is exactly 5 away and gets
            // a yes; at 6 away the player sees the too-far text and the server is sent a refusal.
            // A missing hero or challenger counts as too far.
            const bool near = hero && other && (hero->PositionReal() - other->PositionReal()).Magnitude() <= kDuelDistance;
            if (!near) Prompt(kDuelTooFarText);
            answer->Send(near);
        },
        [answer] { answer->Send(false); }, true);
    // The box is popped with canClose true and the flag is then cleared on the box itself; the
    // trade and duel-field questions pass false to Ask instead.
    if (box) box->CanClose = false;
    return kHandled;
}

SessionHandleStatus TradeDuelHandlers::HandleDuelCancel(NetPacketPtr& pck) {
    auto first = pck->Read<ObjGUID>();
    auto second = pck->Read<ObjGUID>();
    CloseOnMainStack(FormType::FORM_TYPE_MEESAGEBOX);
    // Each guid is checked on its own and has its own text, so the order of the two in the message
    // matters. If neither is the local player, only the box closes.
    if (IsLocalPlayer(first)) Prompt(kDuelCancelFirstText);
    if (IsLocalPlayer(second)) Prompt(kDuelCancelSecondText);
    return kHandled;
}

SessionHandleStatus TradeDuelHandlers::HandleDuelPrepare(NetPacketPtr& pck) {
    auto seconds = pck->Read<uint32_t>();
    CloseOnMainStack(FormType::FORM_TYPE_MEESAGEBOX);
    // The run-state spell is cast only when the hero is using wind walk at that moment.
    if (HeroController* hero = HeroController::Local(); hero && hero->IsUseWindWalk()) hero->CastRunStateSpell();
    GameState::Instance().SetWaitInSoloPK(true);
    // The seconds from the message set how long the preparation prompt is timed for.
    PromptBoxMgr::PopPromptMsgBox(DataManager::GetText4UI(kDuelPrepareText), static_cast<float>(seconds), nullptr);
    return kHandled;
}

SessionHandleStatus TradeDuelHandlers::HandleDuelStart(NetPacketPtr& pck) {
    // HandleDuelResult depends on this guid: the result message carries only who won, not against
    // whom.
    GameState::Instance().SetDuelTargetGuidAnDInsoloPk(pck->Read<ObjGUID>(), true);
    return kHandled;
}

// An opponent without a controller any more is named by an empty name; the duel ends anyway.
SessionHandleStatus TradeDuelHandlers::HandleDuelResult(NetPacketPtr& pck) {
    auto won = pck->Read<bool>();
    GameState& state = GameState::Instance();
    // Has to run before the duel state is cleared below, since the opponent's name is found
    // through the stored guid.
    Prompt(won ? kDuelWonText : kDuelLostText, {NameOf(TradeDuelHandlersPlayerOf(state.GetDuelTargetGuid()))});
    if (MainView* view = MainView::Instance()) view->PlayFullSfxtime(won ? kDuelWonSfx : kDuelLostSfx);
    state.SetDuelTargetGuidAnDInsoloPk(ObjGUID::ObjGUID_NULL, false);
    return kHandled;
}

// --- duel field and stakes ---

SessionHandleStatus TradeDuelHandlers::HandleApplyDuelField(NetPacketPtr& pck, const RPCReqMetaInfo& info) {
    auto challengerId = pck->Read<ObjGUID>();
    PlayerController* challenger = RequestingPlayer(challengerId, "HandleApplyDuelField", Op::SMSG_APPLY_DUEL_FIELD);
    if (!challenger) return kHandled;
    // The challenger is noted in GameState as soon as the request arrives, before either button is
    // pressed.
    GameState::Instance().SetDuelPlayer(challenger->PlayerPtr());
    auto answer = std::make_shared<RequestAnswer>(info.sn);
    plaf::Ref<PlayerController> challengerRef(challenger);
    Ask(
        DataManager::GetText4UI(kDuelFieldAskText, {NameOf(challenger)}),
        [answer, challengerRef, challengerId] {
            answer->Send(true);
            // A fresh record with only the request number filled in. It goes to the form as the
            // second parameter, with the partner first and the challenger's guid third.
            RPCReqMetaInfo request;
            request.sn = answer->Sn();
            TradeDuelHandlersOpenWindow("RoleDuelForm", std::make_shared<CodeShare::FormParamter>(std::any(Partner(challengerRef.Get())),
                                                                                 std::any(request), std::any(challengerId)));
        },
        [answer] { answer->Send(false); }, false);
    return kHandled;
}

// The answer to a duel-field request, sent with both players' guids. A refusal opens nothing and
// shows no text.
SessionHandleStatus TradeDuelHandlers::HandleReplyDuelFieldResp(NetPacketPtr& pck) {
    auto accepted = pck->Read<bool>();
    auto first = pck->Read<ObjGUID>();
    auto second = pck->Read<ObjGUID>();
    // Picks the opponent: if first is the local player it is second, otherwise first.
    const ObjGUID other = IsLocalPlayer(first) ? second : first;
    PlayerController* controller = TradeDuelHandlersPlayerOf(other);
    if (accepted)
        TradeDuelHandlersOpenWindow("RoleDuelForm",
                   std::make_shared<CodeShare::FormParamter>(std::any(Partner(controller)), std::any(), std::any(other)));
    return kHandled;
}

SessionHandleStatus TradeDuelHandlers::HandleDuelFieldInfo(NetPacketPtr& pck) {
    // The message has no count: pairs of name and score follow one another until the bytes run
    // out. Each pair of players becomes its own event, and an empty message posts none.
    while (pck->ReadableSize() > 0) {
        auto name1 = pck->Read<std::string>();
        auto killScore1 = pck->Read<uint32_t>();
        auto name2 = pck->Read<std::string>();
        auto killScore2 = pck->Read<uint32_t>();
        PostRecord(MPETypes::DuelPlayerInfo, 0, {name1, killScore1, name2, killScore2});
    }
    return kHandled;
}

// The names are read to the end of the message and dropped; nothing is shown or changed.
SessionHandleStatus TradeDuelHandlers::HandleApplyDuelQuit(NetPacketPtr& pck) {
    while (pck->ReadableSize() > 0) pck->Read<std::string>();
    return kHandled;
}

SessionHandleStatus TradeDuelHandlers::HandleDuelItemRefreshResp(NetPacketPtr& pck) {
    auto money = pck->Read<uint64_t>();
    // The count is signed here, unlike in the trade messages, so a negative value gives an empty
    // list. The event is posted all the same, with the money.
    auto offers = ReadOffers(*pck, pck->Read<int32_t>(), ReadOfferByType);
    PostRecord(MPETypes::Refresh_Duel_Item, 0, {offers, money});
    return kHandled;
}

SessionHandleStatus TradeDuelHandlers::HandleLockingDuelResp(NetPacketPtr& pck) {
    // Stake money is unsigned, where the trade messages carry it signed.
    auto money = pck->Read<uint64_t>();
    auto offers = ReadOffers(*pck, pck->Read<uint32_t>(), ReadOfferByRecord);
    PostRecord(MPETypes::Duel_Lock_Item, 0, {offers, money});
    return kHandled;
}

SessionHandleStatus TradeDuelHandlers::HandleCancelLockingDuelResp(NetPacketPtr&) {
    handlers::Post(MPETypes::Duel_Cancel_Lock_Item);
    return kHandled;
}

SessionHandleStatus TradeDuelHandlers::HandleCancelBetResp(NetPacketPtr& pck) {
    // This value and the bool after the guid are read only to keep the field order. Unlike a
    // cancelled trade, the text depends on the canceller alone.
    pck->Read<int32_t>();
    auto canceller = pck->Read<ObjGUID>();
    pck->Read<bool>();
    Prompt(IsLocalPlayer(canceller) ? kBetCancelledBySelfText : kBetCancelledByOtherText);
    handlers::Post(MPETypes::Duel_Cancel_Bet);
    return kHandled;
}
