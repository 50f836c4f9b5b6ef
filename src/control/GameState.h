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
#include "control/Actor.h"
#include "features/commerce/OperatingData.h"
#include "net/ChatDef.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"
#include "platform/NavMesh.h"
#include "ui/ports/MoveToAction.h"

class MapInfo;
class MapSpecial;
class NetBuffer;
class NetPacket;
class Player;
class Unit;
class UnitController;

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

    // --- auto-combat target (GameStateTargets.cpp) ---
    // The auto combat's target as the selection sets it; the change request waits for the
    // auto combat itself.
    ObjGUID m_autoCombatTargetGuid;
    void SetAutoCombatTarget(ObjGUID guid) { m_autoCombatTargetGuid = guid; }
    // The leash: the character's auto-combat distance when its limit is on, else the largest
    // float.
    float autoCurDistance() const;

    // --- auto combat and auto questing: call sites until their machines land ---
    // The stops only count themselves.
    void StopAutoCombat() { ++autoCombatStops; }
    void StartAutoCombat(uint32_t objType = 0, uint32_t objID = 0, bool isneedevent = true, bool isneedsetpos = true) {
        (void)objType, (void)objID, (void)isneedevent, (void)isneedsetpos;
        ++autoCombatStarts;
    }
    int autoCombatStarts = 0;
    void StopAutoQuesting() { ++autoQuestingStops; }
    int autoCombatStops = 0;
    int autoQuestingStops = 0;
    // The player who last struck the hero while the hero was in peace mode (its controller);
    // the auto combat will answer it. Null once that controller is gone.
    void SetAttackplayer(UnitController* controller);
    UnitController* Attackplayer() const { return mAttackplayer.Get(); }

    // --- zones ---
    bool IsInMapZone(uint32_t mapZoneID, const plaf::Vector3& position) const;
    // dropIdx: the position of the zone in GlobalValue 161's list, -1 when none holds.
    bool IsUnitInDropZone(const Unit& unit, int32_t& dropIdx) const;

    // --- quick-use bar ---
    std::array<int32_t, kUseItemSlots>& UseItemDatas() { return mUseItemDatas; }
    void UpdateUseItemList(int32_t id, int32_t slotid);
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
    // Empties the queried activity's caches (not the list).
    void CleanOperatingCache();

    // --- achievements ---
    // Reached achievements waiting for the tips view, oldest first.
    std::deque<uint32_t> m_AchievementReachQueue;
    // The recorded progress by achievement id.
    std::map<uint32_t, uint32_t> m_AchievementInfoDic;

    // --- the auto-play machines (their own code comes later; these are their call sites) ---
    // AutoCombatState: None 0, Pause 1, AutoCombat 2, SitInMed 3.
    int autoCombatState = 0;
    // A spell press of the auto combat is pending.
    bool mIsPressSpell = false;
    // The player takes control: the auto-way stops (the other machines join later).
    void LeaveAutoPlayState() { StopAutoWay4Control(); }
    void UpdateAutoCombatPos2CurPos() {}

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
    // The light-skill jump across a link, one task at a time on the hero controller.
    void UseQingGongTraverseOffMeshLink(const plaf::Vector3& tgtPos);
    std::array<int32_t, kUseItemSlots> mUseItemDatas;
};
