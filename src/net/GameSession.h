// The game session: the connection to the game server with its RPC layer, the connection's
// own messages (pong, time, kick, login reply, RPC reply), the ping, and the request builders.
// The newest GameSession is the instance; its creator owns it.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app/MPEventArgs.h"
#include "net/ChatDef.h"
#include "net/ConnectionMessages.h"
#include "net/MapMessages.h"
#include "net/PacketHandlerTable.h"
#include "net/RPCSession.h"
#include "platform/Math.h"

struct CardStatusReply;

// Who logs in: filled by the front end once the account is verified and a server is chosen.
struct LoginIdentity {
    int32_t language = 1;    // AppStart::langType (LANG_CN by default)
    uint32_t gsID = 0;       // AppState::GsLogicId, the chosen server's logical id
    uint32_t accountId = 0;  // LoginServer::AccountId
    std::string accountToken;  // LoginServer::AccountToken; never logged
};

class GameSession : public RPCSession {
public:
    static constexpr double kPingInterval = 3.0;

    GameSession();
    ~GameSession() override;

    static GameSession* Instance();

    // Subscribes to the event bus (connect and disconnect); done by the constructor when a bus
    // exists, and harmless to repeat.
    void SubscribeEvents();

    // The frame step: drain and dispatch, the RPC sweep, the ping and the reconnect manager.
    void Update();

    // The dispatcher's tables. The connection's own messages are registered by the constructor.
    PacketHandlerTable& Handlers() { return mHandlers; }
    // The connection's own messages (2, 3, 8, 10, 29) as the constructor registered them, for a
    // table fill that registers them again: 2 for any other opcode.
    SessionHandleStatus HandleConnectionMessage(NetPacketPtr& pck) { return mConnectionHandlers.HandlePacket(pck); }

    // --- slots filled by later subsystems ---
    std::function<LoginIdentity()> loginIdentity;
    // Shows a server error code as a floating prompt; `pck` holds the text's arguments, if any.
    std::function<void(int32_t errCode, NetBuffer* pck)> errorCodePrompt;
    // Runs when the connection is lost (the in-world state is cleared there).
    std::function<void(KConnection::CloseConnectionBy)> onDisconnected;

    // --- requests ---
    void SendMmorpgLogin(uint32_t gsID, uint32_t acct);
    void SendGetCharacterList();
    // 33: the map is loaded, the client waits for its objects.
    void SendLoadMapFinish();
    // Back to the character selection (22, one-way, empty).
    void SendLogoutCharacter();
    void SendLoginCharacter(uint32_t playerID);
    void SendDeleteCharacter(uint32_t playerID);
    void SendCreatePlayerRole();
    // 14, one-way: a new character with that name and career.
    void SendCreateCharacter(const std::string& name, uint8_t career);
    // RPC 879; onReceive(reply, err, eof) runs once on the main thread, the reply holds an i64 time.
    void SendGetDeleteResetCharacterState(uint32_t playerID,
                                          std::function<void(NetBuffer& reply, int32_t err, bool eof)> onReceive);
    void SendPing();
    // The hang-up request of the cast bar: it sends nothing.
    void SendHookUp() {}
    // CMSG_GUILD_APPLY with the guild id, one-way.
    void SendGangApply(uint32_t gangId);
    // CMSG_SPELL_EQUIP (426) as a request: the spell into slot `slot` of the main bar (isPC)
    // or of the second bar; the reply is checked for its result and otherwise unused.
    void SendEquipSpell(uint32_t spellId, uint8_t slot, bool isPC);
    // CMSG_ITEM_DELAYPROPERTY (420) as a request for the use count of a bag item type, with the
    // result check of SendEquipSpell; on result 0 `onReply` gets the rest of the reply, which
    // begins with the u32 used count.
    void SendGetItemUseNum(uint32_t itemId, std::function<void(NetBuffer& reply)> onReply);
    // CMSG_TITLE_GETTITLE (482) with the title id, one-way.
    void SendGetTitle(uint32_t titleId);

    // --- the local player's requests on entering the world (GameSessionWorldEntry.cpp) ---
    // 323, one-way; the reply 324 goes to the local player's attributes.
    void SendGetHeroAttributes();
    // 585 as a request; a successful reply goes to GameSessionHooks::ReadAchievementInfo, an
    // error or time-out ends it without a read.
    void SendRPCGetAchievementInfo();
    // 296, one-way; -1 asks for every group.
    void SendOperatingGetList(int32_t actGroup);
    // 271, 265 and 267, one-way, each with the guild id.
    void SendGetGangApplyMember(uint32_t gangId);
    void SendGetSelfGangInfo(uint32_t gangId);
    void SendGetGangMember(uint32_t gangId);
    // One-way with the own guild id (GameSessionHooks::OwnGuildId).
    void SendGETApplyBanklimit();
    // Resets the new-mail counter, then 59 with i32 0, one-way.
    void SendReqMailCountAll();
    // Only with an own guild: a request with the own guild id whose reply, after its result
    // 0, goes to GameSessionHooks::ReadGuildSkillInfo and then to `cb` (may be empty).
    void SendGetGuildSkillInfo(std::function<void()> cb);

    // --- the operating activities, exchanges, recharge, cards, VIP, gift codes and sign-in
    // rewards (GameSessionCommerce.cpp) ---
    // 298 and 302, one-way: an operating activity's detail and its red dot.
    void SendOperatingGetDetail(uint64_t key);
    void SendOperatingGetQueryShort(uint64_t key);
    // 294, 300 and 304, one-way: the groups, a red dot, a goal or ranking's progress.
    void SendOperatingGetGroup();
    void SendOperatingGetShortHot(uint64_t key);
    void SendOperatingGetQueryDeail(uint64_t key);
    // 306 and 309, one-way: a buy and a claim. The index is stored first
    // (GameSessionHooks::StoreOperatingRewardIndex), for the reward window to read back.
    void SendOperatingBuy(uint64_t key, uint32_t index);
    void SendOperatingGetReward(uint64_t key, uint32_t index);
    // 630, one-way: the reward of an NPC exchange.
    void SendGetExchangeItemReward(uint32_t cfgId, uint32_t index);
    // 628, one-way, empty: the item exchange information.
    void SendGetExchangeItemInfo();
    // The order flow of the Purchase row `purchaseId`: no row (GameSessionHooks.PurchasePayment)
    // sends nothing; else 478 as a request, and a non-empty order of its reply goes to the
    // row's payment. Errors and time-outs are only logged; the order text is never logged.
    void SendNewOrderAndPurchase(uint32_t purchaseId);
    // 830 and 831, one-way: buys the card of that type; claims its benefit.
    void SendBuyCard(uint32_t cardType);
    void SendReceiveCardBenefit(uint32_t cardType);
    // 832, a request with an error code: `onReply` runs with the cards' status on success only.
    void SendGetAllCardStatus(std::function<void(const CardStatusReply& reply)> onReply);
    // The VIP privilege claim: no request exists for it yet; sends nothing.
    void SendGetVipPrivilege(uint32_t cardId);
    // 363, a request: the gift box of VIP level `vipLevel`; `onBought` runs on result 0 only.
    void SendVipStorageBuyVipBag(uint32_t vipLevel, std::function<void()> onBought);
    // 607, a request: whether the own VIP level shows; `onReply` runs on any reply.
    void SendChangeSelfVipShow(bool show, std::function<void()> onReply);
    // 479, a request with the gift code as typed. `onReply` always runs: with the error code
    // (0, or the time-out's or disconnect's) and, on success, the reply's result.
    void SendExchangeCode(const std::string& code, std::function<void(int32_t err, uint32_t result)> onReply);
    // 487 and 488, requests: a day's sign-in reward; a welfare reward by id. Replies are ignored.
    void SendGetSignInReward(uint32_t type, uint32_t day);
    void SendGetRewardByType(uint32_t id);

    // --- the market (GameSessionAuction.cpp) ---
    // The market's requests, each an RPC whose reply (or error code) goes to `onReply` on the
    // main thread: 501 one page of offers, 509 the same with an item name and the qualities in
    // the order given, 506 buying an offer, 503 the own shelf, 504 a new offer of the bag
    // entries in order (slot, count, quality each), 505 taking an own offer down, 508 the own
    // trade history.
    using AuctionAnswer = std::function<void(NetBuffer& reply, int32_t err, bool eof)>;
    void SendGetTradeBackItemList(uint32_t type, uint32_t subType, uint32_t quality, uint32_t level, uint8_t bundle,
                                  uint8_t isAscSort, uint32_t pageNum, AuctionAnswer onReply);
    void SendSearchTradeBackItemList(uint32_t type, uint32_t subType, uint32_t quality, uint32_t level, uint8_t bundle,
                                     uint8_t isAscSort, uint32_t pageNum, const std::string& itemName,
                                     const std::vector<uint32_t>& qualityList, AuctionAnswer onReply);
    void SendTradeBackBuyItem(uint32_t id, AuctionAnswer onReply);
    void SendGetTradeBackSelfSellData(AuctionAnswer onReply);
    struct TradeBackSellEntry {
        uint32_t slot = 0, count = 0, quality = 0;
    };
    void SendTradeBackSellItem(uint32_t bundleNum, uint32_t soulGemNum, uint32_t blessingGemNum, uint64_t price,
                               const std::vector<TradeBackSellEntry>& itemList, AuctionAnswer onReply);
    void SendTradeBackOffShelf(uint32_t id, AuctionAnswer onReply);
    void SendGetTradeBackSelfHistoryData(AuctionAnswer onReply);

    // --- the revive requests (GameSessionRevive.cpp) ---
    // One-way: 138 with the way as one signed byte, 136, 137 and the siege war's paid revive
    // 800 with empty bodies.
    void SendPlayerRevive(int8_t reviveType);
    void SendPlayerPrivateRevive();
    void SendPlayerAcceptRevive();
    void SendSiegeWarRevive();

    // --- the world objects' requests (GameSessionWorldObjects.cpp) ---
    // 104 with the creature's id as a request; the wait object ends with the reply (its
    // pairs of u32 quest id, i8 status), the time-out or the connection's end.
    std::shared_ptr<WaitRPCPacketResp> RPCQueryQuestGiver(ObjGUID creatureGuid);
    // 844 with the eagle's order as one byte, one-way.
    void SendEagleChangeAction(uint8_t action);
    // 733 with an empty body as a request; `onReceive` gets the reply (u8 state first) with
    // err 0, or the error (no body).
    void WolfSpritsortessGetState(std::function<void(NetBuffer& reply, int32_t err, bool eof)> onReceive);
    // 726 with the NPC's id, one-way. The caller checks the hero's level first.
    void WolfSpirtSortressSignAltar(ObjGUID npc);
    // 143 / 142 with the creature's id, one-way.
    void SendQueryPromptDialogue(ObjGUID objGuid);
    void SendQueryGossipDialogue(ObjGUID creatureGuid);
    // 141 with the creature's id and the quest type id, one-way.
    void SendGossipDialogueFinished(ObjGUID creatureGuid, uint32_t questTypeID);
    // 186 with the NPC's id, one-way.
    void SendReceiveNpcBuff(ObjGUID npc);
    // 198 with the team goal id and text, one-way.
    void SendCreateTeam(uint32_t targetID, const std::string& targetMsg);
    // 134, one-way: the touched object with the local player's speed-sync instance and real
    // position and direction (the caller reads them from the local player).
    void SendObjectInteractive(ObjGUID targetGuid, uint32_t speedSyncInstance, const plaf::Vector3& position,
                               const plaf::Vector3& direction);
    // 336 with the object's id and -1 as a request; the reply is not read.
    void SendPickUpPrizes(ObjGUID objectGuid);
    // 147 with the new target, one-way.
    void SendChangeTarget(ObjGUID targetGuid);
    // 167 with the spell instance, one-way.
    void SendSpellInterrupt(uint64_t spellInstGuid);
    // The energy-transfer answers: the target's accept flag to the inviter, and the target in
    // place. Their requests are not defined: both send nothing.
    void SendEnergyTransferApplyResp(ObjGUID inviterGuid, bool isAccept);
    void SendReadyEnergyTransfer(ObjGUID inviterGuid);

    // --- the main screen's requests (GameSessionMainScreen.cpp) ---
    // 203, 752, 827, 441, 130 and 160, in this order.
    void SendTeamInviteRESP(uint32_t teamID, bool accept);
    void SendChangeMountRideState(bool ride);
    void SendApplyDuelQuit();
    void SendFristOpenBagUI();
    void SendLeaveInstance();
    void SendQueryAllLearnedSpells();

    // --- the team requests (GameSessionTeam.cpp) ---
    // All one-way: 201 invite, 205 apply, 207 answer a join request, 209 leave, 211 kick, 213
    // hand over the lead, 217 the leader's convene state, 219 the answer to the leader's call.
    void SendTeamInvitePlayer(ObjGUID invitee);
    void SendTeamApply(uint32_t teamID);
    void SendTeamApplyRESP(ObjGUID requester, bool agree);
    void SendLeaveTeam();
    void SendKickTeamMember(ObjGUID member);
    void SendChangeTeamLeader(ObjGUID leader);
    void SendInviteFollow(bool isFollow);
    void SendRespInviteFollow(bool isAgree);

    // --- movement (GameSessionMovement.cpp) ---
    // 45, one-way: the instance and key of the speed grant, echoed.
    void SendMoveSpeedSyncResp(uint32_t inst, uint32_t key);

    // --- chat and friends (GameSessionChat.cpp) ---
    // 55, one-way: the channel, the receiver (the null id unless a whisper), the text and the
    // unread bytes of `chatArgs` (PackChatMsg). The text is not examined: an empty one is sent.
    void SendChatMsg(ChatDef::ChannelType channelType, ObjGUID toGuid, const std::string& chatMsg,
                     const NetBuffer* chatArgs = nullptr);
    // The continuation of a social request: the answer's body (empty on an error), the error
    // (0, 1 after the time-out, 2 when disconnected) and the end flag.
    using SocialAnswer = std::function<void(NetBuffer& answer, int32_t err, bool eof)>;
    // 350, a request: {ObjGUID applicant, bool accept}; `onAnswer` runs with the answer.
    void SendAddFriendRes(bool accept, ObjGUID applicant, SocialAnswer onAnswer);
    // 342 to 346, requests with an empty body: the friend, ignore, foe, recent-chat and sent
    // application lists; `onReply` runs with the reply.
    void SendGetFriendList(SocialAnswer onReply);
    void SendGetIgnoreList(SocialAnswer onReply);
    void SendGetFoeList(SocialAnswer onReply);
    void SendGetChatList(SocialAnswer onReply);
    void SendGetApplicationList(SocialAnswer onReply);
    // 348 and 356, requests {ObjGUID}: add a friend, remove a received application.
    void SendAddFriend(ObjGUID target, SocialAnswer onReply);
    void SendRemoveApplication(ObjGUID target, SocialAnswer onReply);
    // 357, a request {string}: the players found by that name.
    void SendSearchCharacter(const std::string& text, SocialAnswer onReply);
    // 352, a request {ObjGUID}: ignore the player; `onReply` runs with the reply.
    void SendAddIgnore(ObjGUID target, SocialAnswer onReply);
    // Plain requests {ObjGUID} (a failure is only logged): 353 remove a friend, 354 an ignored
    // player, 355 a foe, 360 the private-chat lines with a partner.
    using SocialBody = std::function<void(NetBuffer& body, bool eof)>;
    void SendRemoveFriend(ObjGUID target, SocialBody onReply);
    void SendRemoveIgnore(ObjGUID target, SocialBody onReply);
    void SendRemoveFoe(ObjGUID target, SocialBody onReply);
    void SendRemoveChatList(ObjGUID target, SocialBody onReply);
    // 358, a plain request with an empty body: the recommended players.
    void SendGetRecommendList(SocialBody onReply);

    // --- the mail box (GameSessionMail.cpp); 59 is one-way, its i32 request kind first ---
    // Kind 1: the mail list.
    void SendReqMailInfo();
    // Kinds 2 (take the attachments), 3 (mark read) and 5 (delete): the ids as u32 to the end,
    // no count; an empty list sends the kind alone.
    void SendGetAttchment(const std::vector<uint32_t>& ids);
    void SendReviewMail(const std::vector<uint32_t>& ids);
    void SendDeleteMail(const std::vector<uint32_t>& ids);
    // Kind 4: u16 n and n recipients (the low 32 bits of each id), u16 m and m items (u32 item
    // type, u32 count), strings subject, body and the recipient's name. Always true.
    bool SendWriteMail(const std::vector<ObjGUID>& playerGuids, const std::vector<std::pair<uint32_t, uint32_t>>& items,
                       const std::string& mailSubject, const std::string& mailBody, const std::string& playerName);
    // 359, a request {string name}; the reply holds the player's ObjGUID (null: no such player).
    void SendGetGuidByName(const std::string& name, SocialAnswer onReply);

    // --- guild, siege-war and trade answers (GameSessionGuild.cpp) ---
    // 237, one-way: the local player's UID, the inviting guild and the choice.
    void SendRespInviteGang(uint32_t playerId, uint32_t gangId, bool agreed);
    // 275, one-way: the answer to the alliance proposal of targetId.
    void SendUnionResp(uint32_t gangId, uint32_t targetId, bool agreed);
    // 798, one-way: a guild's name for the siege-war lists.
    void SendGetSiegeWarGuildName(uint32_t guildId);
    // The answer to a trade, duel or duel-field request: 28 with one bool, then sn, err 0, eof 1.
    void SendAcceptAnswer(uint64_t sn, bool accept);
    // The trade request's answer (the same message).
    void SendReplyTrade(uint64_t sn, bool accept);
    // The own half of a face-to-face trade: one offered bag stack (slot, count, container).
    struct TradeStack {
        uint32_t slot = 0;
        uint64_t count = 0;
        uint32_t containerType = 0;
    };
    // 642, one-way: the own half changed (the counts go as u64).
    void SendTradeItemRefresh(int64_t gold, const std::vector<TradeStack>& stacks);
    // 644, one-way: the own half locked (the counts go as u32).
    void SendLockingTrade(int64_t gold, const std::vector<TradeStack>& stacks);
    // 646 and 648, one-way: the own half unlocked; the own confirmation.
    void SendCancelLockingTrade();
    void SendDetermineTrade();
    // 639 (RPC) {ObjGUID}: asks the player to trade. The i32 result goes to
    // GameSessionHooks::AnswerTradeApply; a failed or cut reply is only logged.
    void SendApplyTrade(ObjGUID target);
    // 650, one-way, empty: withdraws the trade request.
    void SendCancleTrade();
    // 652 and 654, one-way {ObjGUID}: challenges the player to a duel, withdraws the challenge.
    void SendSoloPK(ObjGUID target);
    void SendCancelSoloPK(ObjGUID target);
    // 823 (RPC) {ObjGUID}: the duel-field challenge; `onOutcome` gets true exactly when the
    // u32 result is 0, false on any failure (the RPC's, or a reply without its result).
    void SendApplyDuelField(ObjGUID target, std::function<void(bool)> onOutcome);

    // --- the guild requests (GameSessionGuild.cpp), one-way unless said; `guildId` is the own
    // guild's where the request is about it ---
    void SendCreateGang(ObjGUID npcGuid, const std::string& name, const std::vector<uint8_t>& flag);
    void SendGangRename(const std::string& name);
    void SendInviteGang(uint32_t playerId);
    void SendGangApplyResp(uint32_t guildId, uint32_t tgtGuildId, uint32_t playerId, bool isAgree);
    void SendLeaveGang(uint32_t guildId);
    void SendKickFromGang(uint32_t guildId, uint32_t tgtPlayerId);
    void SendGangRise(uint32_t guildId, uint32_t playerId, int8_t post);
    void SendGangTransfer(uint32_t playerId);
    void SendDisBandGang(uint32_t guildId);
    void SendChangeGangNotice(uint32_t guildId, const std::string& notice);
    void SendChangeJoinSettings(uint32_t guildId, uint32_t lvReq, bool isAuto);
    void SendCancelGangApply(uint32_t guildId);
    void SendSearchGang(const std::string& name);
    void SendGetGangList(uint32_t start, uint32_t count);
    void SendGetOneGangMember(uint32_t guildId, uint32_t playerId);
    void SendUnion(uint32_t gangId, uint32_t targetGangId);
    void SendHostile(uint32_t gangId, uint32_t targetGangId);
    void SendSocialRemove(uint32_t gangId, uint32_t targetGangId);
    void SendEnterHome(ObjGUID npcGuid);
    // Only with an own guild: a request of message kind 0 with the own guild id whose reply,
    // after its result 0 (u16 n, n u32 player ids), goes to
    // GameSessionHooks::ReadAllWarehouseMembers.
    void SendRPCgetallWarehouse();

    // --- the camps (GameSessionGuild.cpp) ---
    // 434 and 435, requests: join or leave the camp at the NPC `npc`; `onDone` runs when the
    // result is 0 (other results and failed calls are only logged).
    void SendJoinCamp(ObjGUID npc, std::function<void()> onDone);
    void SendQuitCamp(ObjGUID npc, std::function<void()> onDone);
    // 436, one-way: the ranking of a camp (a CharCampType value).
    void SendGetCampRankInfo(uint32_t campType);

    // --- the items (GameSessionItems.cpp); one-way unless said ---
    // 66: uses `num` items of bag slot `slot`; `udata` is sent only when not empty.
    void SendUseItem(uint32_t slot, uint32_t num, const std::string& udata = {});
    // 338: sells to the NPC shop, per bag slot the count.
    void SendMeltItem(const std::map<uint32_t, uint32_t>& slotCounts);
    // 846: resolves (decomposes) the equipment at (slotType, slot).
    void SendResolveItem(uint32_t slotType, uint32_t slot);
    // 70: sorts the container of that kind.
    void SendArrangeItems(int32_t type);
    // 72: moves the item at (type, slot) to (tgtType, tgtSlot); a tgtSlot of 0xFFFFFFFF lets
    // the server choose.
    void SendSwapItem(int32_t type, uint32_t slot, int32_t tgtType, uint32_t tgtSlot);
    // 74: takes `num` items off the stack at (type, slot).
    void SendSplitItem(int32_t type, uint32_t slot, uint32_t num);
    // 76: wears the bag item at `slot`; 78: puts the worn item at `slot` into the bag.
    void SendEquipItem(uint32_t slot, uint32_t tgtSlot);
    void SendUnequipItem(uint32_t slot, uint32_t tgtSlot);
    // 93 and 94, requests: repair one item or all, at the NPC `npc` (the null id away from
    // one). A reply whose i32 result is 0 shows the success prompt (UI text 14508); any other
    // result is dropped.
    void SendFixSingleItem(uint32_t slotType, uint32_t slot, ObjGUID npc);
    void SendFixAllItem(ObjGUID npc);
    // 95: throws away the item at (type, slot).
    void SendDiscardItem(int8_t type, uint32_t slot);
    // 420, a request: a value of the item at (slotType, itemSlot) by kind (0 its rich value,
    // 1 its use count, 2 its next level's rich value). The rich values go to the item
    // (GameSessionHooks::StoreItemRichValue); the use count is read and not kept; then
    // `continuation` runs. Failures are logged and run nothing.
    void SendGetEquipRichOrUseNum(int32_t type, uint32_t slotType, uint32_t itemSlot, std::function<void()> continuation);
    // 693, a request: moves money of that type into the warehouse (isToBank) or out of it;
    // `onReply` runs with the reply or the time-out error.
    void SendSaveOrGetMoney(int32_t MoneyType, uint64_t value, bool isToBank,
                            std::function<void(NetBuffer& reply, int32_t err, bool eof)> onReply);
    // 708: joins the red fortress.
    void SendRedFortressJoin();
    // 438 with key 0: saves the quick-use bar (GameState::UseItemDatas) on the server as its
    // slot values in order, each in decimal followed by ",".
    void SendQuickUseSave(std::span<const int32_t> slots);

    // --- forging, gems, composing, synthesis and the pet converter (GameSessionGrowth.cpp) ---
    // 676 (686 when `itemid`'s display item is an amulet, class 2), a request: enhances the
    // item at (slotType, slot) with the needed-item option `costIdx` (-1 none; sent + 1).
    // `onReceive` runs with the reply or the RPC error.
    void SendEquipForge(uint32_t slotType, uint32_t slot, int32_t costIdx, bool isLucky, bool isProtect,
                        bool isOnBackpack, uint32_t itemid,
                        std::function<void(NetBuffer& reply, int32_t err, bool eof)> onReceive);
    // 735, a request: enhances the wing at (slotType, slot), as above.
    void SendWingForge(uint32_t slotType, uint32_t slot, int32_t costIdx, bool isLucky, bool isProtect, bool OnBackPack,
                       std::function<void(NetBuffer& reply, int32_t err, bool eof)> onReceive);
    // 691, a request: enhances the gems at bag slots flsItemSlot and otherItemSlot.
    void SendFluorsparGemstoneEnhancement(uint32_t flsItemSlot, uint32_t otherItemSlot,
                                          std::function<void(NetBuffer& reply, int32_t err, bool eof)> onReceive);
    // 687, a request: makes fluorspar of the suit item and the excellent item at these bag slots.
    void SendSyntheticFluorspar(uint32_t suitItemSlot, uint32_t exItemSlot,
                                std::function<void(NetBuffer& reply, int32_t err, bool eof)> onReceive);
    // 688, a request: makes a gem of the fluorspar material at bag slot flsItemSlot.
    void SendSyntheticFluorsparGemstone(uint32_t flsItemSlot,
                                        std::function<void(NetBuffer& reply, int32_t err, bool eof)> onReceive);
    // 689, a request: sets the gem at bag slot flsItemSlot into hole holeIdx of the equipment at
    // (slotType, slot).
    void SendEquipInlayFluorsparGemstone(uint32_t slotType, uint32_t slot, uint32_t holeIdx, uint32_t flsItemSlot,
                                         std::function<void(NetBuffer& reply, int32_t err, bool eof)> onReceive);
    // 690, a request: takes the gem out of hole holeIdx of the equipment at (slotType, slot).
    void SendEquipRemoveFluorsparGemstone(uint32_t slotType, uint32_t slot, uint32_t holeIdx,
                                          std::function<void(NetBuffer& reply, int32_t err, bool eof)> onReceive);
    // 424, a request: composes `count` of the product `itemTypeId`; a reply whose second u32
    // is 0 shows client text 10104 (through GameSessionHooks.PromptText4UI). An RPC error is
    // only logged.
    void SendComposeItem(uint32_t itemTypeId, uint32_t count);
    // 734 in its short layout, a request: the wing compose recipe `id`, the bag slots of the
    // special places and the chosen counts of the success-rate items; `onReceive` runs with
    // the reply or the RPC error.
    void SendComposeWing(uint32_t id, const std::vector<uint32_t>& selectSlots, const std::vector<uint32_t>& luckNums,
                         std::function<void(NetBuffer& reply, int32_t err, bool eof)> onReceive);
    // 819, a request: merges the main excellent item with the deputy (the slot types are
    // ItemSlotType values); `onReceive` runs with the reply or the RPC error.
    void SendEquipSynthetic(uint32_t solt1, uint32_t slotType1, uint32_t solt2, uint32_t slotType2,
                            std::function<void(NetBuffer& reply, int32_t err, bool eof)> onReceive);
    // 692, a request: upgrades the inlaid-treasure equipment at (slotType, slot).
    void SendInlaidTreasureEquip(uint32_t slotType, uint32_t slot,
                                 std::function<void(NetBuffer& reply, int32_t err, bool eof)> onReceive);
    // Requests on the item at (slotType, slot), each with the reply or the RPC error for
    // `onReceive`: 677 regenerates, 678 evolves, 679 appends, 680 restores equipment; 736
    // appends a wing.
    void SendEquipRegenerate(uint32_t slotType, uint32_t slot,
                             std::function<void(NetBuffer& reply, int32_t err, bool eof)> onReceive);
    void SendEquipEvolution(uint32_t slotType, uint32_t slot,
                            std::function<void(NetBuffer& reply, int32_t err, bool eof)> onReceive);
    void SendEquipAppend(uint32_t slotType, uint32_t slot,
                         std::function<void(NetBuffer& reply, int32_t err, bool eof)> onReceive);
    void SendEquipRestore(uint32_t slotType, uint32_t slot,
                          std::function<void(NetBuffer& reply, int32_t err, bool eof)> onReceive);
    void SendWingAppend(uint32_t slotType, uint32_t slot,
                        std::function<void(NetBuffer& reply, int32_t err, bool eof)> onReceive);
    // 753: the converter item at (slotType, slot) takes the pets and stone units; `onDone`
    // runs only when the call succeeded (errors are logged). More than 127 pets or item types
    // send nothing and log an error.
    void SendPetConvert(int8_t slotType, uint32_t slot, const std::vector<uint32_t>& petGuids,
                        const std::vector<std::pair<uint32_t, uint32_t>>& items, std::function<void()> onDone);

    // --- the map windows (GameSessionMaps.cpp) ---
    // 714, a request with an empty body: the phantom temple's players; `onReply` runs with the
    // decoded reply on success only (failures are logged).
    void SendPhantompTempleQueryMemberDetail(std::function<void(const PhantomTempleMemberDetailReply&, bool eof)> onReply);
    // 755, a request with an empty body: the character's teleport favourites (success only).
    void SendGetTeleportFavoriteList(std::function<void(const TeleportFavoriteListReply&, bool eof)> onReply);
    // 756, one-way: the whole favourite list, at most 127 ids (the count is one signed byte).
    void SendSaveTeleportFavoriteList(const std::vector<uint16_t>& ids);
    // 132, one-way: teleports to a destination of the transmit table.
    void SendTeleportDestination(uint32_t transmitID, bool isByQuest);

    // RPC with a 5 s time-out. The callback runs exactly once on the main thread: err 0 with the
    // reply at its first body byte, 1 after the time-out, 2 when disconnected (no body).
    void AsyncRPCInvoke(NetPacketPtr pck, std::function<void(NetBuffer& reply, int32_t err, bool eof)> callback);
    // Calls back only on success; an error or time-out logs "RPC Invoke opcode[{0}] failed, {1}.".
    void AsyncRPCInvoke(NetPacketPtr pck, std::function<void(NetBuffer& body, bool eof)> callback);
    // As above, and the reply must start with an i32 result: 0 calls back after it, others drop.
    void AsyncRPCInvokeAndCheck(NetPacketPtr pck, std::function<void(NetBuffer& body, bool eof)> callback);
    // As the second form, with the reply body decoded into the declared record Reply first. A
    // reply that does not decode is handled as a throwing handler is, its report naming the
    // record and the request's opcode.
    template <class Reply>
    void AsyncRPCInvoke(NetPacketPtr pck, std::function<void(const Reply& reply, bool eof)> callback) {
        uint16_t opcode = pck->Opcode;
        AsyncRPCInvoke(std::move(pck), std::function<void(NetBuffer&, bool)>(
                                           [opcode, callback = std::move(callback)](NetBuffer& body, bool eof) {
                                               Reply reply;
                                               netmsg::Decode(reply, body, "(the reply to request " + std::to_string(opcode) + ")");
                                               if (callback) callback(reply, eof);
                                           }));
    }

    // --- general helpers ---
    // Code 0 shows nothing; others go to the prompt slot.
    void ShowErrorCode(int32_t errCode, NetBuffer* pck = nullptr);
    // A new buffer (256 bytes) holding the string `chatMsg`, then the unread bytes of `chatArgs`.
    static NetBuffer PackChatMsg(const std::string& chatMsg, const NetBuffer* chatArgs = nullptr);

    // The last ping round trip in ms (0 before the first pong).
    int32_t LastRoundTripMs() const { return mLastRttMs; }

private:
    void OnMPEvent(const MPEventArgs& args);
    void RegisterConnectionHandlers(PacketHandlerTable& table);
    void UpdatePing();

    void HandlePong(const SMsgPong& pong);
    void HandleSyncTime(const SMsgSyncTime& time);
    void HandleKick(const SMsgKick& kick);
    void HandleMmorpgLoginResp(const SMsgMmorpgLoginResp& reply);
    SessionHandleStatus HandleRpcInvokeResp(NetPacketPtr& pck);

    PacketHandlerTable mHandlers;
    PacketHandlerTable mConnectionHandlers;
    bool mPinging = false;
    double mNextPing = 0;
    std::deque<double> mPingSentAt;  // app time of the pings not yet answered
    int32_t mLastRttMs = 0;
};
