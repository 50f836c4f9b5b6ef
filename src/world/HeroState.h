// The per-account state the local player carries for the features: every field of the hero
// in declaration order, with its construction value (zero, false, null or empty unless
// given here). Each feature owns the meaning of its own fields and adds the operations on
// them; this list only holds them. Types of subsystems built later are held through
// pointers (null until those subsystems make them) or in the containers named.
//
// accountToken and password are credentials: they live in memory only and are never
// logged, shown or written anywhere by the hero.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <queue>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "app/ObjGUID.h"
#include "app/SIDUID.h"
#include "data/rows/AttributeEnums.h"
#include "ui/MessageBoxTypes.h"
#include "ui/UIItemData.h"

class GangMaterialInfo;
class ItemStorage;
class MapInfo;
class NetBuffer;
class PetStorage;
class QuestLog;
class QuestStorage;
class Social;
class SpellPropInfo;
class Team;
class VipManager;
class XGameSession;
class zov_StoreMgr;
struct stTeamAutoMatchInfo;
struct stTeamInfo;

struct HeroState {
    using ItemDataList = CodeShare::UIItemDataList;

    // --- nested types ---
    enum class ETitleSlot : uint32_t {
        HTS_DISPLAYSLOT = 0,
        HTS_SLOT1 = 1,
        HTS_SLOT2 = 2,
        HTS_SLOT3 = 3,
        HTS_COUNT = 4,
        HTS_SHOWSLOT = 4,
    };
    // The kind of the last attribute change, held in Change.
    enum class ChangeAttr : uint32_t { NONE = 0, EQUIP = 1, PARTNER = 2, SKILL = 3 };
    enum class E_TREASURE_STATE : uint32_t { E_TS_NONE = 0, E_TS_IN_PROGRESS = 1, E_TS_WILL_NEXT = 2 };

    // One online benefit.
    struct benefitinfo {
        uint32_t Id = 0;
        bool CanGet = false;
        bool hadGet = false;
        friend bool operator==(const benefitinfo&, const benefitinfo&) = default;
    };
    // The star, quality and stage of one active spell position.
    struct InitialtiveSpellProperty {
        uint32_t star = 0;
        uint32_t quality = 0;
        uint32_t stage = 0;
    };
    // One owned title.
    struct SPlayerTitle {
        uint32_t id = 0;
        uint32_t m_nGainTime = 0;
    };
    struct stWildBossStatus {
        uint16_t mapId = 0;
        uint32_t m_EnterMapTime = 0;
        uint32_t m_ExitMapTime = 0;
        bool m_bCanHarvestWildBossMine = false;
        bool m_bIsBossFinished = false;
    };
    // One ornament soul slot.
    struct HunyuInfo {
        uint32_t Index = 0;
        uint32_t ID = 0;
        bool Iseuqiped = false;
        // u32 Index, u32 ID (HeroSmallState.cpp); a record cut short throws NetBufferOutOfRange.
        void LoadInfo(NetBuffer& pck);
    };
    // One ornament growth attribute.
    struct YangChengAttrInfo {
        uint32_t Index = 0;
        uint32_t Level = 0;
        uint32_t Progress = 0;
        // u32 Index, Level, Progress (HeroSmallState.cpp); cut short: NetBufferOutOfRange.
        void LoadInfo(NetBuffer& pck);
    };
    // The data of a message box whose answer posts `msg` to the server channel
    // (Hero::SendWorldMsg).
    struct WorldMessageData : MessageData {
        std::string msg;
    };
    // The data of a quest message box: the quest the box is about (the quest storage's, not
    // owned), set on construction.
    struct QuestMessageBox : MessageData {
        explicit QuestMessageBox(QuestLog* questLog) : mQuestLog(questLog) {}
        QuestLog* mQuestLog = nullptr;
    };
    // One entry of a game guide list.
    struct gameguiddata : CodeShare::UIItemData {
        uint32_t id = 0;
        uint32_t ggtype = 0;
        bool isfinish = false;
        uint32_t iProgress = 0;
        uint32_t condition0 = 0;
        uint32_t condition1 = 0;
        uint32_t vitalitypoint = 0;
    };
    struct TreasureHuntData {
        uint32_t mBagua = 0;
        uint32_t mTianDiRen = 0;
    };

    static constexpr size_t kSpellPassiveLockLevelCount = 16;
    static constexpr size_t kSpellPCSlotCount = 12;
    static constexpr size_t kSpellSlotCount = 5;
    static constexpr size_t kQuestLogCount = 60;
    static constexpr size_t kTitleSlotCount = static_cast<size_t>(ETitleSlot::HTS_COUNT);
    static constexpr uint32_t MAXHUYULEVEL = 9;
    static constexpr uint32_t MAX_HUNYU_COUNT_IN_ONE_EQUIP = 4;

    // --- fields, in declaration order (Controller and m_GameSession are Hero's) ---
    // Read by nothing in this client; its values are not part of it.
    std::array<uint32_t, kSpellPassiveLockLevelCount> SPELL_PASSIVE_LOCK_LEVEL_LIMIT{};
    uint64_t m_FightingWithoutBuff = 0;
    float s_MaxAnger = 1000;
    uint32_t accountId = 0;
    std::vector<uint8_t> accountToken;  // credential
    std::string password;               // credential
    std::string username;
    uint32_t selectGUID = 0;
    int32_t spellDebugStrInfo = 0;
    int32_t tmpPKMode = 0;
    uint32_t m_comboSpell = 0;
    float m_fTimeCount = 0;
    int32_t waitMailProcessItem = -1;
    int32_t waitMailProcessMoney = -1;
    bool m_isClickGangDonate = false;
    bool isdurationskill = false;
    int32_t m_tournamentGroup = -1;
    uint32_t m_tournamentZone = 0;
    uint32_t m_tournamentMatchRank = 0;
    bool m_tournamentMatchReceived = false;
    bool m_tournamentPending = false;
    std::vector<uint32_t> m_CheckEdTimeForRaword;
    PlayerCareer m_ChooseClass{};
    std::string killerName;
    std::vector<uint32_t> m_ReceivedKeyReward;
    bool m_Talent_sfx = false;
    bool m_LingChong_sfx = false;
    uint32_t STORE_RESET_TIME = 14400;
    uint32_t CHINA_TIME_ZONE = 28800;
    uint32_t m_timeDayCur = 0;
    uint32_t mLiveness = 0;
    uint32_t CampRankNum = 0;
    uint32_t m_act_multi_tower_wave = 0;
    bool m_bAutoOpenedPurchaseView = false;
    bool m_isNewPlayer = false;
    ChangeAttr Change = ChangeAttr::NONE;
    bool m_isLoading = false;
    bool m_isAddToWorld = false;
    XGameSession* m_GameSession = nullptr;  // not owned
    bool m_isFollowLeader = false;
    bool m_isFollowTeamMember = false;
    bool IsBeFollowedActive = false;
    std::map<uint32_t, double> m_heroAttributes;
    ItemDataList m_MapAllPlayer;
    std::map<ObjGUID, int64_t> m_lastPVPTime;
    uint32_t nNewDayCheckTime = 0;
    std::map<uint32_t, bool> m_IsInTimeZones;
    std::queue<uint32_t> m_PromptActivityQueue;
    std::vector<uint32_t> m_PreviewActivityList;
    uint32_t m_CurPromptActivityId = 0;
    uint32_t m_CurPreviewActivityId = 0;
    uint32_t m_CurNextActivityId = 0;
    float m_fUpdateTimeZoneTime = 0;
    bool m_UpdateTimeZoneInit = false;
    std::vector<uint32_t> actList;
    std::unordered_set<SIDUID> m_HadPromptedBossIds;
    float m_fUpdateBossTreasureTime = 0;
    float m_fUpdateOperateActveTime = 0;
    std::set<uint64_t> bLastOpacRedInfo;
    bool m_bNeedRequestOpacList = false;
    std::map<uint32_t, uint32_t> m_groupToSpell;
    std::vector<uint32_t> m_allUselessItem;
    float m_NotFoundTime = 0;
    uint32_t m_nationalDoubleExpExpireTime = 0;
    uint32_t m_lastOpenNationalDoubleExpTime = 0;
    uint32_t m_lastOpenNationalMasterGiveTime = 0;
    uint32_t m_lastGetNationalMasterGiveTime = 0;
    uint32_t m_lastOpenNationalBanquetTime = 0;
    uint32_t m_lastStartNationalBanquetTime = 0;
    uint32_t m_lastOpenNationalBanquetID = 0;
    int32_t m_curTowerWave = 0;
    int32_t m_TowerTargetCount = 0;
    int32_t m_TowerKilledCount = 0;
    int32_t m_TowerWaveCount = 0;
    float m_InstanceMapFinishTime = 0;
    float m_battleSnapCountDown = 0;
    uint32_t m_GangRemainQuitTime = 0;
    bool m_NeedToSubmit = true;
    bool m_yunBiao = false;  // the escort flag (a plain property over its field)
    uint32_t m_durationTime = 0;
    uint32_t m_curServerTime = 0;
    uint32_t m_mapThreadCount = 0;
    int32_t m_lastPayBonusId = -1;
    bool m_biaojuGoAway_val = false;
    uint64_t CurInstanceShutdownTime = 0;
    uint32_t CurInstanceShutdownHintState = 0;
    uint32_t oldMapId = 0;
    const MapInfo* m_oldMapInfo = nullptr;
    float fOneChallengeMapBlock = 0;
    uint32_t m_UsedPotenial = 0;
    uint32_t m_lastPotenial = 0;
    uint32_t m_usedSkillPoint = 0;
    std::array<uint32_t, kSpellPCSlotCount> mSpellPCSlot{};
    std::array<uint32_t, kSpellSlotCount> mSpellSlot{};
    std::vector<uint32_t> m_allCombatSpells;
    std::map<uint32_t, std::shared_ptr<SpellPropInfo>> m_allCombatSpellInfos;
    bool bHasSpellSeeSpecial = false;
    uint32_t uWeakenEffect = 0;
    std::vector<uint32_t> m_SpecialShowNpc;
    std::vector<int32_t> m_RealEquipedCastSpells;
    std::vector<int32_t> m_EquipSpellstate;
    std::vector<uint32_t> m_EquipRune;
    std::vector<InitialtiveSpellProperty> m_InitialtiveSpellProperties;
    std::map<uint32_t, uint32_t> m_spellExps;
    bool isInFortressMap = false;
    uint64_t m_attPhysicalDefense = 0;
    uint64_t m_attSpellDefense = 0;
    uint64_t m_EquipFight = 0;
    int32_t count = 0;
    bool m_bNeedCheckFaceNotice = true;
    std::vector<uint32_t> m_KillObjective;
    std::vector<uint32_t> m_SOObjective;
    std::vector<uint32_t> m_MineObjective;
    float m_beginTime = 0;
    std::array<std::shared_ptr<QuestLog>, kQuestLogCount> m_QuestLogs{};
    std::map<uint32_t, uint32_t> m_questFinishedCount;
    uint32_t AutoToNpcQuestId = 0;
    std::shared_ptr<ItemStorage> m_ItemStorage;
    std::shared_ptr<QuestStorage> m_QuestStorage;
    std::shared_ptr<PetStorage> m_PetStorage;
    std::string ReturnLoginMsg;
    bool m_bCanStrengthen = false;
    std::vector<uint32_t> m_DisplayItem;
    std::vector<uint32_t> mQuickBuyList;
    float fQuickBuyUpdateTime = 0;
    float fQuickBuyCheckTime = 0;
    std::map<uint32_t, int32_t> m_mapFinishInstances;
    Team* m_Team = nullptr;  // not owned
    std::shared_ptr<stTeamInfo> m_requestTeamInfo;
    std::shared_ptr<stTeamAutoMatchInfo> m_teamAutoMatchInfo;
    std::array<uint32_t, kTitleSlotCount> m_currtitle{};
    bool m_bIsShowTitle = false;
    uint32_t m_nSetTitleTime = 0;
    std::vector<SPlayerTitle> m_OweTitles;
    // Made by the first guild application.
    std::optional<std::unordered_set<SIDUID>> m_gangApplyList;
    std::shared_ptr<GangMaterialInfo> m_gangMaterialInfo;
    std::shared_ptr<Social> m_Social;       // Hero::social makes it
    std::shared_ptr<zov_StoreMgr> m_store;  // Hero::store makes it
    std::map<uint32_t, uint32_t> m_FunctionLock;
    uint32_t m_iLoginDays = 0;
    std::vector<uint32_t> m_hasGetSevenDaysGfits;
    std::vector<uint32_t> m_signinBenefits;
    std::map<uint32_t, benefitinfo> m_benefits;
    std::map<uint32_t, uint32_t> m_thismonthsignin;
    std::map<uint32_t, uint32_t> m_benefitfestivals;
    std::map<uint32_t, uint32_t> m_benefitactivitys;
    std::map<uint32_t, uint32_t> m_shopNumbers;
    std::map<uint32_t, uint32_t> m_pointsactivitysllas;
    std::map<uint32_t, uint32_t> m_pointsactivityssjfc;
    uint32_t m_addUpSigninDays = 0;
    uint32_t m_signinDay = 0;
    uint32_t m_realAddUpDays = 0;
    uint32_t m_missSigninNum = 0;
    bool m_isShowSigninRedPoint = false;
    bool m_canSigninToday = false;
    ItemDataList m_addUpItemDatas;
    uint32_t m_endDayTime = 0;
    uint32_t m_firstChargeBenefits = 0;
    uint32_t m_OnlineTime = 0;
    uint32_t m_continuousdays = 0;
    uint32_t m_createdays = 0;
    bool IsHideNewPlayerGift = false;
    bool IsHideFestivalGift = false;
    bool m_benefitsMod = false;
    bool m_showLevelBenefit = true;
    bool mIsShowShortcutRenew = true;
    float m_updateDelay = 0;
    uint32_t LastTotalCanGetBenefits = 0;
    uint32_t LastLevelBenefitNumber = 0;
    uint32_t LastOnlineBenefitNumber = 0;
    float m_dailyUpdateTime = 2;
    std::shared_ptr<VipManager> m_VipManager;
    uint32_t m_nRemainHangUpTime = 0;
    uint32_t m_nHangUpTime = 0;
    uint32_t m_nLevelBeforeHangUp = 0;
    uint32_t m_nLevelAfterHangUp = 0;
    uint32_t m_nHangUpExpIncome = 0;
    uint32_t m_nOfflineMoney = 0;
    uint32_t m_nOfflineMeltCrystal = 0;
    uint32_t m_nOfflineMeltEnergy = 0;
    ItemDataList m_HangUpLootList;
    std::map<uint32_t, uint32_t> m_Process;
    std::map<uint32_t, CodeShare::UIItemDataPtr> ElfDatas;
    std::vector<uint32_t> elfFetterSlotInfo;
    uint32_t elfFetterFighting = 0;
    std::map<ObjGUID, std::string> SchoolDefenceFakeName;
    std::map<ObjGUID, std::string> SchoolDefenceBossFakeName;
    uint32_t nSeverOpenTime = 0;
    uint32_t CareerChangeSpell = 0;
    uint32_t TreasureHuntServerState = 0;
    uint32_t TotalPeopleCounting = 0;
    uint32_t TotalMoneyPool = 0;
    uint32_t Period = 0;
    TreasureHuntData PlayerHuntInfo;
    TreasureHuntData LotteryResult;
    int32_t TreasureHuntType = 0;
    ObjGUID m_XueMoBoxPlayerGuid = ObjGUID::ObjGUID_NULL;
    SIDUID m_XueMoBoxPlayerGangId = SIDUID::SIDUID_NULL;
    std::optional<stWildBossStatus> m_WildBossStatus;  // none: not in a wild-boss map
    uint32_t m_questionMapID = 0;
    uint32_t m_questionTimeZoneID = 0;
    // Filled by its feature.
    std::optional<std::vector<std::vector<uint16_t>>> m_questionList;
    uint32_t m_nRightNum = 0;
    int32_t m_nAnswerIndex = -1;
    uint32_t PickUpExpRainReward = 0;
    uint32_t CurPlayerLevel = 0;
    float m_nFishStartTime = 0;
    uint32_t FishRodId = 0;
    uint32_t WaitFishTime = 0;
    uint32_t WaitPutawayTime = 0;
    uint32_t FishItemId = 0;
    uint32_t CurMapLevelIdx = 0;
    std::vector<uint32_t> m_FlyItemList;
    uint32_t m_nEnterBossId = 0;
    ObjGUID m_EnterBossGuid;
    std::unordered_map<SIDUID, uint32_t> BossTreasureDeadList;
    std::set<ObjGUID> m_LootBonusPlayer;
    std::map<uint32_t, HunyuInfo> OrnamentHunyuDic;
    std::map<uint32_t, YangChengAttrInfo> OrnamentYangChengDic;
    uint32_t m_nTreasureMapState = 0;
    float m_treasureDelay = 0;
    ObjGUID m_targetGuid;
    ObjGUID m_inviterGuid;
};
