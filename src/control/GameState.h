// The in-world state of the selected character: the map instance the hero is in with its table
// rows, the in-world flag, map zones and drop zones, the quick-use bar, and the side state of
// GameStateSide.cpp (fighter records, unlocked functions, chat throttles, random-name pools,
// duel state). One instance at a time; a character login replaces it with a fresh one.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/InstGUID.h"
#include "app/ObjGUID.h"
#include "features/pets/eidolons/Actor.h"
#include "data/rows/QuestRows.h"
#include "data/rows/QuestEnums.h"
#include "features/commerce/operating/OperatingData.h"
#include "net/ChatDef.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"
#include "platform/NavMesh.h"
#include "ui/ports/MoveToAction.h"

class LocatableController;
class MapInfo;
class MapSpecial;
class NetBuffer;
class NetPacket;
class Player;
class QuestLog;
class Unit;
class SpellPrototype;
class StaticObject;
class StaticObjectController;
class UnitController;
class SpellPropInfo;

class GameState {
public:
    static constexpr size_t kUseItemSlots = 14;
    static constexpr uint32_t kGlobalAudioPlayOnceMapId = 294;
    static constexpr uint32_t kGlobalBloodCastleDropArea = 161;

    // Never null: the host makes the first, NewInstance replaces it.
    static GameState& Instance();
    static void NewInstance();

    GameState();

    // --- map instance ---
    ObjGUID HeroGuid;
    InstGUID InstanceGuid;
    plaf::Vector4 LoadMapPosition{};
    bool IsInWorld = false;
    const MapSpecial* mapSpecial = nullptr;
    const ::MapInfo* MapInfo = nullptr;
    std::optional<std::string> MapName;
    bool m_isMusicPlayOnce = false;
    float cadis = 0;
    // The wait of auto play after a cast bar: while isCastbarCD holds and CDtime (server
    // Unix seconds) lies ahead, static objects are not searched.
    bool isCastbarCD = false;
    bool isOnclickStaticObj = false;
    int64_t CDtime = 0;

    uint32_t UID() const { return InstanceGuid.UID(); }
    uint32_t MAPID() const { return InstanceGuid.MAPID(); }
    uint32_t TID() const { return InstanceGuid.TID(); }
    // `inst` names the current map by type and id (the line is not compared).
    bool IsOnCurrentMap(InstGUID inst) const { return inst.TID() == TID() && inst.MAPID() == MAPID(); }
    float CameraDistance() const { return cadis; }
    void CameraDistance(float distance) { cadis = distance; }

    void OnLoadMap(ObjGUID heroGuid, InstGUID instGuid, const plaf::Vector4& pos);
    void SetMapInfo(const ::MapInfo* pMapInfo, bool isNeedLoadScene);
    void ClearMapInstance() { InstanceGuid = InstGUID(); }
    static const MapSpecial* GetMapSpecial(uint32_t mapType, uint32_t mapID);
    bool IsMapAllowShowRevive() const;

    // --- auto combat (GameStateAutoCombat.cpp, the choices in AutoCombatChoice.cpp) ---
    // None: not fighting (a single manual press may still wait in m_nextSpellProto); Pause:
    // the mode is on, fighting waits; AutoCombat: fighting; SitInMed: nothing enters it, the
    // step treats it as the one state in which the hero's own casting does not stop it.
    enum AutoCombatState : int32_t { None = 0, Pause = 1, AutoCombat = 2, SitInMed = 3 };
    AutoCombatState autoCombatState = None;
    // Set while the machine fights: its type and id restrict the targets.
    std::optional<QuestObjInst> AutoCombatTargetInst;
    ObjGUID m_autoCombatTargetGuid;
    // The spell to cast next; set without AutoCombatTargetInst it is a single manual press.
    const SpellPrototype* m_nextSpellProto = nullptr;
    uint32_t m_nextSpellLevel = 0;
    // The anchor; (0, 0, 0) is none.
    plaf::Vector3 m_autoCombatPos{};
    // The current run was started for one concrete quest object.
    bool isHaveCombattarget = false;
    // Auto combat was asked for while following a team member.
    bool isInteamAndFollowState = false;
    // Pausing may re-anchor.
    bool IsSetCombatPosRefish = true;
    // The attacked state: until m_AttackResfhTime (server seconds) the marked attacker is the
    // target.
    bool isAttacked = false;
    int64_t m_AttackResfhTime = 0;
    // A restart after a manual skill waits for m_UseSkillTime (server seconds).
    bool isUseSkill = false;
    int64_t m_UseSkillTime = 0;
    // The stuck detector's run time and position sample.
    float CheckPostime = 0;
    plaf::Vector3 HeroLastPos{};
    // A spell press of the auto combat is pending.
    bool mIsPressSpell = false;

    // Switches auto combat on where the map and the safe zone allow it; isneedevent has no
    // effect.
    void StartAutoCombat(uint32_t objType = 0, uint32_t objID = 0, bool isneedevent = true, bool isneedsetpos = true);
    void StartAutoCombat(const QuestObjInst& objInst);
    void StopAutoCombat();
    void StopAutoCombatState() { StopAutoCombat(); }
    // Auto control and the anchor stay.
    void StopAutoCombatNoEvent();
    void PreasAutoCombat(bool isSetPosRefish);
    void UpdateAutoCombatPos2CurPos();
    void setAutoCombatState(int64_t t_time);
    // The player took control: auto-way, auto questing and the trigger stop, auto combat
    // pauses (or stops when it was off), a team-member follow ends.
    void LeaveAutoPlayState();
    // The hero was found standing after a move.
    void LeaveAutoPlayState2();
    bool ManualPressSpell(const SpellPrototype* pSpellProto);
    void UseSkillAutoCombat();
    // The player controller's chosen target wins over `guid`; a unit gets the change-target
    // request (147).
    void SetAutoCombatTarget(ObjGUID guid);
    // The player who last struck the hero while the hero was in peace mode (its controller):
    // the target for 5 server seconds after the mark. Null once that controller is gone.
    void SetAttackplayer(UnitController* controller);
    UnitController* Attackplayer() const { return mAttackplayer.Get(); }
    ObjGUID AttackplayerGuid() const { return mAttackplayerGuid; }
    void InteamAndFollowState(bool on) { isInteamAndFollowState = on; }
    bool InteamAndFollowState() const { return isInteamAndFollowState; }

    bool IsAutoCombat() const { return AutoCombatTargetInst.has_value(); }
    bool IsAutoCombatForOnce() const { return m_nextSpellProto != nullptr; }
    bool IsHaveCombattarget() const { return isHaveCombattarget; }
    const plaf::Vector3& GetAutopos() const { return m_autoCombatPos; }
    // The leash: the character's auto-combat distance when its limit is on, else the largest
    // float.
    float autoCurDistance() const;
    // The hero is in a team of more than one member and follows a member.
    bool IsFollowState() const;
    // The anchor, or `hero` where there is none.
    plaf::Vector3 AnchorOr(const plaf::Vector3& hero) const;

    // --- target and spell choice (AutoCombatChoice.cpp) ---
    std::vector<uint32_t> m_autoCombatSpells;
    std::vector<uint32_t> m_baseCombatSpells;
    std::vector<uint32_t> m_tempAotoCombatSpells;
    // The rotation cursor: only ever advances and wraps.
    int32_t auto_index = 0;
    // The candidate is alive and within the leash of the anchor (of the hero without one).
    bool FilterOfAutoCombat(const LocatableController* candidate) const;
    void UpdateSpellInfos();
    bool SelectAutoCombatSpell();
    SpellPropInfo* CheckSpecialSpells();
    bool CheckSpell(uint32_t spellId) const;
    UnitController* CheckTeam() const;
    UnitController* GetMostNeedAddHpTeamMemberInMap() const;
    bool SelectAutoCombatTarget(UnitController*& target);
    UnitController* FindTargetBySpellCastType(const SpellPrototype* spellProto) const;
    bool IsAutoWayAvailable4AutoCombat(const UnitController* target) const;
    bool IsNextSpellTargetAvailable4AutoCombat(const UnitController* target) const;
    bool CanCastNextSpellImmediate4AutoCombat(const UnitController* target) const;
    void CastNextSpell4AutoCombat(UnitController* target);
    StaticObjectController* GetDropItemObjectController() const;
    bool IsAutoPickContainsSObj(const StaticObject& obj) const;
    bool FindAndAutoTriggerStaticObject();
    bool IScanfindStaticObject();

    // --- auto questing (GameStateAutoQuest.cpp) ---
    // The auto-quested quest's key: 0 before it is accepted and after its hand-in.
    uint32_t m_questUniqueKey4AutoQuesting = 0;
    // The auto-quested quest type; auto questing is on while it is set.
    const QuestPrototype* m_pQuestProto4AutoQuesting = nullptr;
    // After the hand-in, the next quest of the same class and subclass may take its place once.
    bool m_isSwitchable4AutoQuesting = false;

    // Takes the accepted log of the key, else of the type, else the quest's fake log, and runs
    // to its next step unless a guide runs.
    void StartAutoQuesting(uint32_t questUniqueKey, uint32_t questTypeID);
    void StopAutoQuesting();
    bool IsAutoQuest() const { return m_pQuestProto4AutoQuesting != nullptr; }
    uint32_t GetQuestUniqueKey4AutoQuesting() const { return m_questUniqueKey4AutoQuesting; }
    // A quest changed: runs on, makes the quest switchable after its hand-in, or ends.
    void TryTriggerNextStepAutoQuesting(uint32_t questUniqueKey, uint32_t questTypeID, QuestWhenType questWhenType);
    // A condition of a quest made progress: on to the next condition.
    void TryContinueNextConditionAutoQuesting(QuestLog& pQuestLog);
    // The watch status of a quest not accepted yet changed: after a hand-in, a quest of the
    // same class and subclass takes the auto-quested quest's place once.
    void TrySwitchAutoQuesting(uint32_t questTypeID);
    bool IsFinalQuestTypeID4AutoQuesting(uint32_t questTypeID) const;
    // The quest leads to that quest type through its conditions of type 11 (their ids are
    // quest types), at any depth; a chain that comes back to a visited type leads nowhere.
    static bool IsFinalQuestTypeID(const QuestPrototype* pQuestProto, uint32_t questTypeID);

    // --- auto trigger (GameStateAutoTrigger.cpp) ---
    // The quest object to trigger; the trigger runs while it is set.
    std::optional<QuestObjInst> AutoTriggerTargetInst;
    uint32_t m_autoTrigger4QuestTypeID = 0;
    // The static object chosen; null when none.
    ObjGUID m_autoTriggerTargetGuid;
    // Real seconds since start-up of the last click.
    double m_autoTriggerLastClickTime = 0;
    // Beyond the object's interaction distance the hero still counts as within reach.
    static constexpr float kAutoTriggerReachMargin = 0.1f;
    static constexpr double kAutoTriggerClickInterval = 1.0;

    void StartAutoTrigger(const QuestObjInst& objInst, uint32_t questTypeID);
    void StartAutoTrigger(uint32_t objType, uint32_t objID, uint32_t questTypeID);
    void StopAutoTrigger() { AutoTriggerTargetInst.reset(); }
    bool IsAutoTrigger() const { return AutoTriggerTargetInst.has_value(); }
    // The auto-quested quest is accepted, of that type, and not finished.
    bool IsAutoTrigger4AutoQuesting(uint32_t questTypeID) const;
    // Each frame, first of the auto-play steps: walks to the nearest matching static object and
    // clicks it at most once a second while within its reach.
    void UpdateTrigger();

    // --- zones ---
    bool IsInMapZone(uint32_t mapZoneID, const plaf::Vector3& position) const;
    // dropIdx: the position of the zone in GlobalValue 161's list, -1 when none holds.
    bool IsUnitInDropZone(const Unit& unit, int32_t& dropIdx) const;

    // --- quick-use bar ---
    std::array<int32_t, kUseItemSlots>& UseItemDatas() { return mUseItemDatas; }
    // The player's edit of one slot (0 to 13; others are ignored). A slot that changes saves
    // the whole bar on the server (438), so an editor calls nothing more.
    void UpdateUseItemList(int32_t id, int32_t slotid);
    // Restores the bar from its saved text (message 439); it is not saved back.
    void UpdateUseItemList(const std::string& str);

    // --- fighter records (GameStateSide.cpp) ---
    std::shared_ptr<Actor> HeroActor;
    std::vector<std::shared_ptr<Enlivener>> PetEnlivener;
    std::vector<uint32_t> AllEnlivener;
    void SetActor(NetBuffer& pck);
    void SetPetEnliveners(NetBuffer& pck);
    static void Pack2Enlivener(NetBuffer& pck, Enlivener& enlivener);
    // Null past the end and for a negative index.
    Enlivener* GetEnlivener(int32_t idx) const;

    // --- unlocked functions ---
    std::set<uint32_t> allUnlockFunctions;
    void LoadAllUnlockFunctions(NetBuffer& recvPacket);
    void OnPushUnlockFunctions(NetBuffer& recvPacket);

    // --- chat throttles (seconds since start-up) ---
    double m_lastSendMessageTime = 0;
    bool CanSendMessageAndPromptError() const;
    void RefreshSendMessageTime();
    bool CanSendMessageAndPromptError(ChatDef::ChannelType channelType,
                                      std::map<ChatDef::ChannelType, double>& timeValuePairs) const;
    static uint32_t GetChannelTimeByChannelType(ChatDef::ChannelType channelType);

    // --- random names ---
    std::vector<std::string> mMaleFirstName, mMaleSecondName, mFamaleFirstName, mFamaleSecondName, mSymbols;
    void InitRandomName();

    // --- duel and solo PK ---
    ObjGUID m_duelTargetGuid;
    bool m_IsInSoloPk = false;
    bool m_IsInwaitsoloPK = false;
    std::shared_ptr<Player> Duelplayer;
    void SetWaitInSoloPK(bool wait) { m_IsInwaitsoloPK = wait; }
    bool GetWaitInSoloPK() const { return m_IsInwaitsoloPK; }
    void SetDuelTargetGuidAnDInsoloPk(ObjGUID duelTargetGuid, bool isinsolopk) {
        m_duelTargetGuid = duelTargetGuid;
        m_IsInSoloPk = isinsolopk;
    }
    ObjGUID GetDuelTargetGuid() const { return m_duelTargetGuid; }
    bool GetInSoloPK() const { return m_IsInSoloPk; }
    void SetDuelPlayer(std::shared_ptr<Player> player) { Duelplayer = std::move(player); }
    const std::shared_ptr<Player>& GetDuelPlayer() const { return Duelplayer; }

    // --- operating events (their records belong to the operating events) ---
    // Every activity of the last list answer, by key in the list's order.
    OperatingActivityDic m_OperatingActivityDic;
    // The last queried activity: its finish conditions by condition type, or its ranking
    // with the hero's own value.
    std::map<uint16_t, uint32_t> m_OperatingFinishConditionDic;
    std::vector<OperatingRankItem> m_OperatingRankList;
    uint32_t OperatingSelfRankVal = 0;
    // The index the last operating buy or claim request carried: the reward entry in the low
    // 16 bits, the chosen item in the high 16 (the reward show reads it back).
    uint32_t m_OperatingGetRewardIndex = 0;
    // Empties the queried activity's caches (not the list).
    void CleanOperatingCache();

    // --- achievements ---
    // Reached achievements waiting for the tips view, oldest first.
    std::deque<uint32_t> m_AchievementReachQueue;
    // The recorded progress by achievement id.
    std::map<uint32_t, uint32_t> m_AchievementInfoDic;
    // The achievements whose reward was claimed (id -> the same id).
    std::map<uint32_t, uint32_t> m_AchievementGotAwardsDic;

    // --- auto-way (GameStateAutoWay.cpp) ---
    // The run being carried out or waiting (its isPending flag: waiting for a line switch).
    std::shared_ptr<::MoveToAction> MoveToAction;
    // Reused for every path calculation.
    plaf::NavMeshPath m_NavPath;
    // Seconds collected since the last path sync.
    float m_syncMoveSurplusMS = 0;
    // The navigation areas of the links crossed by a light-skill jump and by a pause.
    static constexpr uint32_t kQingGongLinkArea = 17;
    static constexpr uint32_t kPauseLinkArea = 18;
    static constexpr uint32_t kQingGongSpellId = 4100;
    static constexpr float kPathSyncInterval = 0.1f;

    void PendMoveToAction(std::shared_ptr<::MoveToAction> moveToAction);
    void PlanMoveToAction(std::shared_ptr<::MoveToAction> moveToAction);
    void RunMoveToAction(std::shared_ptr<::MoveToAction> moveToAction);
    // Walks to the current stage when it is on this map (type and id; the line is not
    // compared); otherwise, or when no path starts, drops the action.
    bool AutoWayCheck();
    void ClearMoveToAction() { MoveToAction.reset(); }
    // Plans a mesh path from the hero (a partial path joined with a complete continuation),
    // starts the hero's path move and sends the path start (35).
    bool RunAutoFindWay(const plaf::Vector3& tgtPos, float keepDist);
    bool IsAutoWay() const;
    // Each frame while the path move runs: at most one path sync (36) per frame, every 0.1 s.
    void SyncMove4AutoWay();
    // The first part of a path move ended: a finished one puts the controller on the net
    // position.
    void OnPathMoveFinished(bool isFinished);
    // Asked at each sub-path end: true when the link is crossed here (light-skill jump or
    // pause), false when the path move crosses it itself.
    bool TraverseOffMeshLink(const plaf::Vector3& startPos, const plaf::Vector3& endPos);
    void StopAutoWay4Control();
    void PauseAutoWay4Control(bool isKeepServerMoving);
    void SuspendAutoWay4Control();
    void AwakeAutoWay4Control();
    bool AdjustAutoWay4OnHeroPushToWorld();
    bool HasSuspendedAutoWay() const;

private:
    plaf::Ref<UnitController> mAttackplayer;
    ObjGUID mAttackplayerGuid;
    // The light-skill jump across a link, one task at a time on the hero controller.
    void UseQingGongTraverseOffMeshLink(const plaf::Vector3& tgtPos);
    std::array<int32_t, kUseItemSlots> mUseItemDatas;
    // Sets a slot in range; true when its value changed.
    bool StoreUseItem(int32_t id, int32_t slotid);
};
