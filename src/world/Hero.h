// The local player: the data object of the player's own character, a Player of object type
// 13 that exists once for the whole run. Signing out, returning to the login scene or
// changing character clears it (Clear), and the next character's create block fills the
// same object again. Beside the unit and player state it carries the per-account state of
// the features (HeroState). Main thread only.
//
// The hero's create block (read after SetHeroController and Reset):
//   1. the player part (Player.h), with the unit part's buff, cooldown and modifier blocks
//   2. the item containers: u32 bag capacity, u32 bank capacity, the equipment, bag and
//      bank item lists, u8 count of extension bags each a u32 capacity and an item list
//      (an item list: u16 count of item records)
//   3. the quests: u16 count of quest records, u16 count of watched quests (u32 quest type
//      id, i8 status), one u32 handed on with QUEST_ADD
//   4. the welfare block: u32 sign-in month, u32 sign-in days, u8 count of (u32, u32),
//      u8 unused, u32 online time of the day, u8 count of (u32 reward id, u32 state),
//      u8 unused, u8 count of (u32, u32)
//   5. the unlocked functions: u16 count of u32 function ids
//   6. a buff block and 7. a cooldown block, as in the unit part
// and nothing after them. Counts never reserve anything: a block shorter than its counts
// fails at the first missing field, and what was read before it stays.
#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <span>
#include <stdexcept>

#include "app/DateTime.h"
#include "app/InstGUID.h"
#include "app/TimeSpan.h"
#include "data/ChequeType.h"
#include "net/ChatDef.h"
#include "platform/Math.h"
#include "world/HeroState.h"
#include "world/Player.h"

class HeroController;
class LocatableController;
class MessageBox;
class SpellPropInfo;
namespace plaf {
class Sprite;
}

// A part of the hero's create block that this client cannot read (its records belong to a
// subsystem not built here); the message names the list.
class HeroBlockError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Hero : public Player, public HeroState {
public:
    // The currencies that have a bank amount.
    static constexpr std::array<CurrencyType, 2> sBankCurrencies = {CurrencyType::Gold, CurrencyType::BindGold};
    // The longest move step of one frame, in seconds.
    static constexpr float kMaxMoveDeltaTime = 0.125f;
    static constexpr float kQuickBuyInterval = 2.0f;

    // Made at first use, never absent.
    static Hero& Instance();
    // Tests only: the next Instance() makes a new hero.
    static void ResetInstanceForTests();

    ~Hero() override;

    // --- access ---
    HeroController* Controller() const { return mController; }
    // Only the field (the controller's own binding does the rest).
    void Controller(HeroController* controller) { mController = controller; }
    // Sets the controller and binds it to this hero (PlayerController::MyHero).
    void SetHeroController(HeroController* controller);
    XGameSession* GameServerSession() const { return m_GameSession; }
    // Also binds the session to this hero (XGameSession::MyHero) and gives it its character
    // handler when it has none; the same session again changes nothing.
    void GameServerSession(XGameSession* session);
    ObjGUID Guid4Gs() const { return Guid().GetGuid4Gs(); }
    bool IsLoading() const { return m_isLoading; }
    void IsLoading(bool loading) { m_isLoading = loading; }
    bool IsAddToWorld() const { return m_isAddToWorld; }
    void IsAddToWorld(bool added) { m_isAddToWorld = added; }
    ItemStorage* GetItemStorage() const { return m_ItemStorage.get(); }
    QuestStorage* GetQuestStorage() const { return m_QuestStorage.get(); }
    PetStorage* GetPetStorage() const { return m_PetStorage.get(); }
    // Made at the first request (HeroHooks); null while their subsystems are not there.
    Social* social();
    zov_StoreMgr* store();
    // The level of the unit behind the controller; 1 without a controller or its unit.
    int32_t GetLevel() const;
    // With a team whose leader the hero is not, whether it follows the leader.
    bool IsFollowLeader() const;
    // Stores a changed value and raises AUTO_COMBAT_STATE_CHANGE with the hero's id.
    void IsFollowLeader(bool follow);
    // With a team, whether the hero follows a team member.
    bool IsFollowTeamMember() const;
    void IsFollowTeamMember(bool follow) { m_isFollowTeamMember = follow; }
    bool m_biaoJuGoAway() const { return m_biaojuGoAway_val; }
    void m_biaoJuGoAway(bool goneAway) { m_biaojuGoAway_val = goneAway; }
    // The unlocked functions of the last create block, kept while the in-world state does
    // not take them (HeroHooks::LoadAllUnlockFunctions).
    bool IsFunctionUnlocked(uint32_t functionId) const { return mUnlockFunctions.count(functionId) > 0; }
    // A function the server unlocked during play (the unlock push).
    void AddUnlockFunction(uint32_t functionId) { mUnlockFunctions.insert(functionId); }

    // --- life cycle ---
    // The hero's create block (above).
    void ReadFromCreatePacket(NetBuffer& packet) override;
    // After the create block: on the first entry the mail counts and the sit clean, the guild
    // skills, the social lists, HERO_LOAD_PACKET_FINISHED, the loading window hidden.
    void OnLoadPacketFinished();
    // The first-entry requests: attributes, achievements, operating events and, with a
    // guild, its applicants, bank limits, information and members; then the friend
    // applications.
    void SendGetFirstEnterPack();
    // The per-frame step with the real frame time: the legacy session, the combo window,
    // the activity reminders, the boss follow, the quick-buy check, the new-day check, the
    // unit's own step.
    void Update(float updateTime) override;
    void Reset() override;
    // Sign-out, return to the login scene, change of character (the argument is not used).
    void Clear(bool isReconnection);
    void ResetBeforeLoadScene();
    // Map entered: the move status, buffs and spell modifiers go, and the controller's
    // stopped casts and movement status.
    void OnNewInstance();
    // Steps with nothing to do in this client: a new day began; the medicine check every 2 s.
    void SendGetNewDayPack();
    void CheckMedicineHp();

    // --- the virtual operations the hero overrides ---
    // MoveProver::MoveSpeedReal; the unit's own speed without it.
    float GetMoveSpeed() const override;
    // The unit's step time, at most kMaxMoveDeltaTime.
    float GetMoveDeltaTime() const override;
    // True at most once per rendered frame.
    bool HasMoveOwnership4Frame() const override;
    // False while a server-driven animated move plays or a network-mode stop runs.
    bool CanSyncPosition2Server() const override;
    // From the equipment container: the item of slot attachType - 1 (which may be null), so
    // attach types 1 to the array's length answer; null for 0 and for types past the array.
    WorldItem* GetEquipment(uint32_t attachType) const override;

    // --- steps of Update and Clear ---
    void UpdateCombo(float updateTime);
    void UpdateQuickBuy(float updateTime);
    void UpdateNewDayCheck();
    void ClearQuickBuy();

    // --- quest objectives, quest tracking, landmarks and team creation (HeroQuestTrack.cpp) ---
    // Types 2, 26 and 9 keep a list (m_SOObjective, m_MineObjective, m_KillObjective); both
    // raise their event (115 / 116) with the template id as the unit id; true.
    bool AddQuestObjective(uint32_t type, uint32_t templateId);
    bool RemoveQuestObjective(uint32_t type, uint32_t templateId);
    // Types 2 and 9 by their lists; every other type true.
    bool HasQuestObjective(uint32_t type, uint32_t templateId) const;
    void AddQuestFinishedCount(uint32_t questtype);
    void CheckAutoAttackForCallEnemyQuestInstance(uint32_t proto, uint32_t navNpcId) const {
        (void)proto;
        (void)navNpcId;
    }
    // Starts auto-questing to the quest; logs and stops for a dead or flying hero or an
    // unknown quest (`bUseSpell` is not used).
    void GoToQuester(uint32_t questId, bool bUseSpell);
    // The landmark's map id and map type match the current ones and the hero controller is
    // within `range` (-1: 1.5) of it.
    bool IsInGuideArea(uint32_t lmID, float range) const;
    // The first landmark of the list the hero is in; 0 when none.
    uint32_t GetInGuideArea(std::span<const uint32_t> lmIDs, float range) const;
    // Map types 20 and 23; 0 takes the current instance's.
    bool IsHeroInSpecialInstance(uint32_t MAPTID) const;
    // The prompt where the map forbids teams; without a team the create request (198) and a
    // new local team; false with a team.
    bool CreateMyTeam(const std::string& target, uint32_t nFlag);
    static constexpr float kGuideAreaDefaultRange = 1.5f;
    // The quest of the class, tracked with GoToQuester; false without one.
    bool TrackQuestByType(uint32_t nFlag);
    // Message-box answers: GoToQuester with the u32 quest id in the first of the box's
    // parameters (_AutoTrackOk), with the type id of its QuestMessageBox quest (LevelTeam);
    // TempLevelTeam first ends following the leader, TempLevelTeamAndChangeLeader first asks
    // the team to change the leader with the null id.
    void _AutoTrackOk(MessageBox* box);
    void LevelTeam(MessageBox* messgaeBox);
    void TempLevelTeam(MessageBox* messgaeBox);
    void TempLevelTeamAndChangeLeader(MessageBox* messgaeBox);

    // --- auto-way and team follow (HeroAutoWay.cpp) ---
    // Whether a pending move-to action has an NPC, a destination radius or a target instance.
    bool IsNeedAutoWayCheck() const;
    void CleanAutoWayInfo();
    // Finds the way to the pending move-to action; false without a movement component.
    bool DoAutoWay();
    // Runs to the world object of `locatableController` (radius 1); false without a movement
    // component.
    bool DoAutoWayToNpc(const LocatableController& locatableController);
    // The leader's follow order (one bool, read only in the team's special instance).
    void HandleBeInviteFollow(NetBuffer& pck);

    // Activity 35 is not reminded on the map of this global value's first entry.
    static constexpr uint32_t kBattleGroundActivityId = 35;
    // Reminded before they start and before they end, never while they run.
    static constexpr uint32_t kNoRunningRemindIds[] = {42, 29};
    static constexpr int64_t kRemindAheadSeconds = 300;
    static constexpr float kConfirmedPromptDelay = 5.0f;
    // Id 0: actList becomes the keys of every activity_prototype row of type 2, in table
    // order; another id leaves actList.
    void actConfMgr(uint32_t id);
    uint32_t nPreviewActivityId() const { return m_CurPreviewActivityId; }
    // Its callers only clear the reminder: any value stores 0.
    void nPreviewActivityId(uint32_t) { m_CurPreviewActivityId = 0; }
    uint32_t nNextActivityId() const { return m_CurNextActivityId; }
    // The reminder check, once a second of game time (`updateTime` is the real frame time).
    void UpdateTimeZone(float updateTime);
    // While no loading window, message box or tutorial is in the way, the queue's head
    // becomes the current prompt when there is none (it stays queued).
    void PromptActivityRemind();
    // The activities inside their time window, in id order.
    std::vector<uint32_t> GetActivedPromptActivityList() const;
    void ClearTimeZonePrompt();
    // The prompt box's answers: the activity of the box's first parameter is opened by its
    // link and the next check waits 5 s; a cancel lets the next frame check.
    void ConfirmCurPrompt(MessageBox* messageBox);
    void CancelCurPrompt(MessageBox* messageBox);
    // The window phase of the GameTime row of `id` at the current server time: 0 outside
    // (or without a row, or on a malformed row), 1 in the first window, 2 in the second.
    uint32_t getActTimeInfo(uint32_t id) const;
    void DirtyOpacList() { m_bNeedRequestOpacList = true; }
    bool CheckOpacClientRedDot(uint64_t id) const { return bLastOpacRedInfo.count(id) > 0; }
    void InitBossTreasureFollow();
    // Once a second of game time: the prompted bosses without a later refresh time leave.
    void UpdateBossTreasureFollow(float updateTime);
    // Whether a boss-follow prompt may show now (no loading window, message box or tutorial).
    bool PromptBossFollow(uint32_t nBossId, uint32_t remainTime) const;
    // The server time at which the boss comes back; 0 when unknown.
    uint32_t GetBossRefreshTime(uint32_t nBossId, uint32_t threadid) const;
    void ClearBossTreasure();

    // --- online time, benefits and countdowns (HeroBenefits.cpp); the hero controller's
    // step runs them in the order UpdateTimeCountDown, UpdatePlayerBenefitTime,
    // UpdatePlayerBenefit, UpdatePlayerDailyReward, on the real frame time ---
    uint32_t OnlineTime() const { return m_OnlineTime; }
    void OnlineTime(uint32_t seconds) { m_OnlineTime = seconds; }
    // The whole seconds of each full second of real time join the online time from the
    // benefit unlock level on (the fraction is dropped); either way the benefits are marked.
    void UpdatePlayerBenefitTime();
    // When marked: the pending notices (249, 251) and a changed count of benefits that can
    // be taken (244 with the count, not for 0).
    void UpdatePlayerBenefit();
    bool HasBenefitAvailable() const;
    bool HasFirstChargeBenefitAvailable() const { return false; }
    void SetAddUpSigninData();
    // The instance and battle countdowns run down to 0 on real time.
    void UpdateTimeCountDown();
    // A 2 s cycle on real time.
    void UpdatePlayerDailyReward();

    // --- energy transfer (HeroEnergyTransfer.cpp) ---
    static constexpr float kEnergyApplyCountDown = 10.0f;
    static constexpr float kEnergyNearbyDistance = 5.0f;
    // The request box (none for the hero's own request); its buttons answer the inviter.
    void HandleEnergyApply(ObjGUID inviterGuid, const std::string& inviterName, uint32_t inviterLevel);
    // The inviter is told of the answer (775); an accepting target walks to the inviter
    // first when it is not nearby, then reports ready.
    void HandleEnergyTransferApplyResp(bool isAccept, ObjGUID inviterGuid, ObjGUID targetGuid, InstGUID instGuid,
                                       const plaf::Vector3& pos);
    bool ISPlayerInNearby(const plaf::Vector3& playerPos) const;
    void OnMoveToTransmitPoint(ObjGUID inviterGuid, InstGUID instGuid, ObjGUID targetGuid,
                               const plaf::Vector3& inviterPos);
    // The two players of the exchange turn to each other.
    void setRotation();
    // The transfer start: u32 spell id. The channel time is the sum of the spell's stage
    // times; a spell without prototype does nothing. A cut message throws
    // NetBufferOutOfRange and changes nothing.
    void HanderReadNETbuffspell(NetBuffer& pck);
    void HandlerStartEnergyTransfer(float chantTime);
    // The transfer request (ObjGUID inviter, string name, u32 level) and the answer (bool
    // accepted, ObjGUID inviter, ObjGUID target, InstGUID instance, three f32 position),
    // read whole before they are handed on: a cut one throws NetBufferOutOfRange and
    // changes nothing.
    void ReadEnergyApply(NetBuffer& pck);
    void ReadEnergyTransferApplyResp(NetBuffer& pck);

    // --- spells, casting checks and combo (HeroSpells.cpp) ---
    // Whether the hero has the HP the spell costs: from the first level's information and the
    // hero's modifier of the spell, cost = ceiling(max(0, (spellCostHPRate x maximum HP +
    // spellCostHP) x (1 + castCostHPPct) + castCostHP)) in single precision, and the HP must
    // be above it. False without a prototype or without level information.
    bool CanCastSpell4HP(uint32_t spellID) const;
    // The same on MP.
    bool CanCastSpell4MP(uint32_t spellID) const;
    // Whether the spell's weapon limit (0: any) has the class bit of the right-hand weapon or
    // of the weapon, or, without a right-hand weapon, bit 0. False without a prototype.
    bool CanCastSpell4Weapon(uint32_t spellID) const;
    // The record of a combat spell, or null (also for spell id 0 in the second form).
    SpellPropInfo* GetSpellPropInfo(uint32_t spellID) const;
    SpellPropInfo* GetSpellPropInfoInLearnSpell(uint32_t spellID) const;
    // The experience of a spell group; 0 when absent.
    uint32_t GetSpellExp(uint32_t nSpellGroupId) const;
    // Forgets the spell of every group (the legacy session stops).
    void RemoveSpellAll();
    // The equipped cast list's entry when `id` is inside it, else the combat list's, else 0.
    uint32_t GetRealCastSpellBySlot(uint32_t id) const;
    // The stage of the active spell at combat entry i + 1 (positions 0 to 11); 0 for spell
    // id 0, with fewer than 5 combat spells or 12 properties, or when no position matches.
    uint32_t GetSpellStageById(uint32_t spellId) const;
    // career x 100000 + id x 10000 + star x 100 + quality of active spell position `id`; -1
    // for a position above 11 or one without its property.
    int32_t GetSpellRelationIdByIndex(int32_t id) const;
    void RecalcInitialtiveRealSkill() {}  // empty hook
    // One more hit: a 2.2 s window, and from the second hit on HIT_NUM with the count as id.
    void ComboSpell();
    void InitComboNum();

    // --- chat shortcuts (HeroChat.cpp) ---
    // The guild channel without a guild prompts text 400001096 and sends nothing; the server
    // channel drops the whisper target; then SendChatMessageInternal.
    static void SendChatMessageShortcut(const std::string& content, ChatDef::ChannelType sendMsgType,
                                        ObjGUID whisperGuid);
    // An empty text sends nothing; a whisper goes to the chat handler (HeroStateHooks); any
    // other channel is the chat request 55 with the null receiver.
    static void SendChatMessageInternal(const std::string& content, ChatDef::ChannelType sendMsgType,
                                        ObjGUID whisperGuid);
    // A message box's answer: its WorldMessageData's text to the server channel.
    static void SendWorldMsg(MessageBox* box);

    // --- titles, queues, fishing and other small state (HeroSmallState.cpp) ---
    // Sets the slot's title and the show flag (id not 0); PLAYER_TITLE_SET then
    // CHANGE_HEAD_SHOW with the hero's id. A slot outside the array is logged and ignored.
    void ChangeTitleId(ETitleSlot slot, uint32_t id);
    bool HaveTitle(uint32_t nTitleId) const;
    // The item's type id joins the quick-use suggestions (once) when the hero's level and
    // career allow the item and it is for shortcut use; an item without a prototype: nothing.
    void AddDisplayItem(const WorldItem* pItem);
    uint32_t GetDisplayItem() const;  // the last suggestion, 0 when none
    void DelDisplayItem(uint32_t uItemID);
    // Queues an item for the fly-to-bag animation and flies the first queued one.
    void AddFlyItemID(uint32_t ItemID);
    // Drops the first queued item and flies the next; nothing on an empty queue.
    void DeleteFlyItemID();
    // A new id joins the quick-buy orders and raises QUICK_BUY_ORDER_UPDATE.
    void AddQuickBuyOrder(uint32_t id);
    // Removes a present id and notes the application time in fQuickBuyCheckTime.
    void RemoveQuickBuyOrder(uint32_t id);
    uint32_t GetQuickBuyOrder() const;  // the first order, 0 when none

    float FishStartTime() const { return m_nFishStartTime; }  // 0: not fishing
    void FishStartTime(float startTime) { m_nFishStartTime = startTime; }
    bool IsFishing() const { return m_nFishStartTime != 0; }
    // While fishing: the session ends it (start time 0, the sound stopped), the controller
    // hides the rod and its animation goes idle.
    void CancelFish();

    uint32_t TreasureState() const { return m_nTreasureMapState; }
    // A different value raises AUTO_COMBAT_STATE_CHANGE, then is stored.
    void TreasureState(uint32_t state);
    void ResetWildBossStatus();
    bool IsInWildBossMap() const { return false; }
    bool CheckHasLootBonus(ObjGUID guid) const { return m_LootBonusPlayer.count(guid) > 0; }
    // Empties the loot-bonus players and raises BONUS_PLAYER.
    void ClearBonusPlayer();
    uint32_t MapThreadCount() const { return m_mapThreadCount; }
    void MapThreadCount(uint32_t count) { m_mapThreadCount = count; }
    int32_t LastPayBonusId() const { return m_lastPayBonusId; }
    void LastPayBonusId(int32_t id) { m_lastPayBonusId = id; }
    bool GetStrengthenVal() const { return m_bCanStrengthen; }
    // Whether the function is unlocked. A locked one answers false; with IsSendMsg and its
    // functionlock row it also prompts Common_LevelIsNotEnoughTip with the row's level.
    bool ClickCheckIsLocked(uint32_t nFormType, bool IsSendMsg) const;
    bool IsIn3DCameraMap() const { return true; }
    void SetEquipStrengthenVal() {}  // empty hook
    void BeginHangUp() {}            // empty hook

    // --- hostility, relations and guild applications (HeroRelations.cpp) ---
    // A PvP opponent stays hostile this long after the last status refresh naming it.
    static constexpr int64_t kPvpHatredSeconds = 60;
    // False while out of control; otherwise IsHostile.
    bool CanAttack(const Locatable* pTarget) const;
    // Null and the hero are never hostile. A player: the duel target while dueling; then
    // nobody in a safe zone (either side); then PvP flags on both sides with the PvP rule,
    // a PK mode above peace with the PK rule, or the PvP hatred. A creature that joins
    // combat: hostile forces yes, friendly forces no. Then, for any unit, differing team
    // sides (both set) are hostile while the arena is in its fight stage.
    bool IsHostile(const Locatable* pTarget) const;
    // Spared: a team mate under a team flag, the own or a related guild under a guild flag.
    bool IsHostile4PVP(const Player& pTargetPlayer) const;
    // By the hero's PK mode: team (outside the team), guild (outside the guild and related
    // guilds), anyone, alliance (the other siege side); no other mode.
    bool IsHostile4PK(const Player& pTargetPlayer) const;
    bool IsInPVPHatredStatus(ObjGUID playerGuid) const;
    // Notes the current server time for the player.
    void AddPVPHatredPlayer(ObjGUID playerGuid);
    // A unit that joins combat and is not hostile; null, the hero and non-units never.
    bool IsFriend(const Locatable* pTarget) const;
    // Only for an object of exactly the player type (so never the hero itself).
    bool IsTeamMember(const Locatable* pTarget) const;
    bool IsTeamMember(const Player& pTargetPlayer) const;
    // True for an outsider: not a member of the hero's guild (by its unique id) and not of a
    // guild with any relation entry.
    bool IsGuildMember(const Player& pTargetPlayer) const;
    // Both guilds play the current siege war, on different sides.
    bool IsAllance(const Player& pTargetPlayer) const;
    // Remembers the PK mode in tmpPKMode unless it is the restore value -1.
    void UpdatePkMode();
    // Only for the restore value -1: the map's non-negative PK-mode limit, else tmpPKMode,
    // written without notification; then the change of PLAYER_FIELD_PK_VALUE (68).
    void CheckPkMode();
    bool HasGangInfo() const;
    // In a guild, and the current instance's unique id is the guild id.
    bool IsInGangMapInstance() const;
    // `auth` shares a bit with the authority of the hero's post (rank bits only).
    bool CheckHasAutho(uint32_t auth) const;
    // Both raise PLAYER_APPLY_GANG; removing an id that is not there does nothing.
    void AddApplyGangId(SIDUID gangId);
    void RemoveApplyGangId(SIDUID gangId);
    bool HasApplyedGang(SIDUID nGangId) const;
    size_t ApplyedGangCount() const;
    void ClearApplyGang();
    // Whether the set exists and holds anything.
    bool HasApplyGang() const;

    // --- currencies, attributes and fighting values (HeroCurrencies.cpp) ---
    // The amount of a currency (its 64-bit cell, type + 18).
    int64_t GetMoney(CurrencyType moneyType) const;
    int64_t GetMoney(uint32_t moneyType) const;
    // GetMoney of the cheque type's currency (type - 10).
    int64_t GetCheque(ChequeType chequeType) const;
    int64_t GetCheque(uint32_t chequeType) const;
    bool IsChequeEnough(ChequeType type, int64_t req) const;
    bool GetIsMoneyEnough(uint32_t moneyType, int64_t targetCount) const;  // a cheque type
    // The index in sBankCurrencies; -1 without a bank amount.
    static int32_t GetBankCurrencyIndex(CurrencyType moneyType);
    // Cell 31 + the bank index; 0 for a currency without a bank amount.
    int64_t GetBankMoney(CurrencyType moneyType) const;
    int64_t GetBankMoney(ChequeType chequeType) const;
    // Enough of the currency, or for bound gold of gold and bound gold together; otherwise
    // false, with `popMsg` after the floating prompt 9502 naming the currency. `popSource`
    // is not used.
    bool IsMoneyEnough(CurrencyType moneyType, int64_t nMoney, int32_t popSource = 0, bool popMsg = false) const;
    // The own (or bank) amount as GameTools::GetMoneyStrByCount shows it, in its colour.
    std::string GetHaveChequeString(ChequeType chequeType, bool isBank) const;
    std::string GetHaveChequeString(ChequeType chequeType) const { return GetHaveChequeString(chequeType, false); }
    uint64_t m_vipTotleExp() const;
    const std::map<uint32_t, double>& heroAtributes() const { return m_heroAttributes; }
    // The attribute reply: u32 used potential, then f64 values for the ids 1-24, 1001-1087,
    // 1101-1187 and 1201-1287. A complete reply replaces the map and the used potential and
    // raises RefreshHeroAttributes; a cut one throws NetBufferOutOfRange and keeps both.
    void HandleGetHeroAttributes(NetBuffer& pck);
    // Adds `value` to each listed id; an id the map lacks is skipped (one warning per call).
    void AddAllStatus(const std::vector<uint32_t>& typeList, double value);
    // The sum of value x the FightCapacity factor of its id (1 without a row); 0 for null.
    static double GetFightingByAttrMap(const std::map<uint32_t, double>* attrs);
    static double GetFightingByAttrMap(const std::map<uint32_t, std::vector<double>>* attrs);
    // The real speed of the hero's controller in the registry; 0 without one.
    float GetSpeed() const;
    // The career's SectInfo IsOutAttack; false for career 0 or without a row.
    bool IsOutAttackCareer() const;
    std::string GetCareerName() const;  // text career + 15000
    uint32_t GetSect() const;
    uint32_t GetRoute() const;
    PlayerGender GetGender() const { return Gender(); }
    void SetHeroHeadIcon(plaf::Sprite* sprite) const;
    // The server clock as a local date and time.
    DateTime GetServerTime() const;
    int64_t GetUseAblePotentialPointValue() const;
    uint32_t GetWickValue() const { return 0; }
    uint32_t GetPrestigeValue() const { return 0; }
    uint32_t GetEnergyValue() const { return 0; }
    uint32_t GetVigourValue() const { return 0; }
    uint32_t GetPotentialPointValue() const { return 0; }
    uint32_t GetUniqueDamageValue() const { return 0; }
    std::vector<uint32_t> GetBasePotential() const { return std::vector<uint32_t>(4, 0); }
    TimeSpan GetHaveHangUpTime() const { return TimeSpan::zero(); }
    // Attribute 0, attribute 1000 and their sum; 0 for an id the map lacks.
    double GetNormalDamageValue() const { return GetAttribute(kNormalDamageAttr); }
    double GetNatureDamageValue() const { return GetAttribute(kNatureDamageAttr); }
    double GetSkillDamageValue() const { return GetNormalDamageValue() + GetNatureDamageValue(); }

    // The welfare block (the create block's and the welfare push's): keeps the online time
    // and the online rewards, then hands the block to HeroHooks::ParseWelfareData.
    void ReadWelfareData(NetBuffer& packet);

private:
    Hero();

    // Steps 2 to 5 of the create block.
    void ReadItemStorage(NetBuffer& packet);
    void ReadQuestStorage(NetBuffer& packet);
    void ReadUnlockFunctions(NetBuffer& packet);

    static constexpr uint32_t kNormalDamageAttr = 0;
    static constexpr uint32_t kNatureDamageAttr = 1000;
    double GetAttribute(uint32_t id) const;  // 0 when absent

    HeroController* mController = nullptr;
    std::set<uint32_t> mUnlockFunctions;
    mutable int64_t mMoveOwnershipFrame = -1;
};
