// The NPC function tables (what an NPC offers when clicked, with the dialogue texts and
// buttons of its window), travelling NPC placements, production skills and recipes, the
// examination question bank and rank rewards, and low-level book experience.
#pragma once

#include <cstdint>

#include "data/rows/RowFamily.h"

// What a click on an NPC function does; a click acts only on Chat to Lounge.
enum class CharFuncType : uint32_t {
    None = 0,
    Chat = 1,
    Shop = 2,
    Coachman = 3,
    OpenForm = 4,
    OpenMultiForm = 5,
    DemonSquare = 6,
    BloodyCastle = 7,
    Camp = 8,
    PhantomTemple = 9,
    SoulSquare = 10,
    GuildCreate = 11,
    WolfSpiritSortress = 12,
    GiveBuff = 13,
    EvolutionExchange = 14,
    ImperialFortress = 15,
    RefineTower = 16,
    PKLevel = 17,
    RefineStone = 18,
    SiegeWar = 19,
    SiegeWarDefense = 20,
    SiegeWarDevilLand = 21,
    VarcasBarracks = 22,
    Lounge = 23,
    MoneyTree = 24,
    Career = 25,
    GuildHome = 26,
    GuildActivity = 27,
    Bandit = 28,
    VolunteerArmy = 29,
    CommonInstance = 30,
    EnterTheInstance = 31,
    GatherTeammates = 32,
    WoYaoChuanGong = 33,
    ZiXingXiuLian = 34,
    JinMengBattle = 35,
    LeaveJinMengBattle = 36,
    EnterWhiteTigerHall = 37,
    LeaveWhiteTigerHall = 38,
    PlayWhiteTigerHall = 39,
    JinMengMissionOfficer = 40,
    UnfetteredValley = 41,
    ExamXiangShi = 42,
    ExamDianShi = 43,
    ExamGuild = 44,
    Level1KTower = 45,
    TreasureMapCave = 46,
    ExamXiangShiRank = 47,
    ExamDianShiRank = 48,
    SongJinBattle = 49,
    SpiritTree = 50,
    LeaveInstance = 51,
    SpecialNpcSell = 52,
    Question = 53,
    Planting = 54,
    PlantExchange = 55,
    PlantOrder = 56,
    CloseVolunteerArmyMap = 57,
    GuildWarehouse = 58,
    PlayerWarehouse = 59,
    EngineeringWeapon = 60,
    PrestigeSalary = 61,
    Fishing = 62,
    HandinFish = 63,
    GetFishReward = 64,
    LuckyFishRank = 65,
    LuckyFishReward = 66,
    CheckFishMap = 67,
    FishQuest = 68,
    CheckFish = 69,
    ResetPotential = 70,
    OpenPlayStage = 71,
    TeleportPlayStage = 72,
    LeaveChengChongTown = 73,
    CommerceQuest = 74,
    JuYiTingRollDice = 75,
    FunnySportsSignIn = 76,
    FunnySportsReward = 77,
    ExchangeItem = 78,
    SellAndBuyBack = 79,
    QuestItemBank = 80,
    Repentance = 81,
    Surrender = 82,
    Outcell = 83,
    GangWar = 84,
    FakeDemonSquare = 85,
};

// One function that one or more NPCs offer. funcType: a CharFuncType. funcLockID 1: skipped
// on a click. funcVParams1: npc_function_branch ids, element 0 the window's text, the others
// its buttons in order.
class npc_function : public RowRecord {
#define NPC_FUNCTION_FIELDS(F)         \
    F(Id, uint32)                      \
    F(protoIDs, list<uint32>)          \
    F(buttonSort, uint32)              \
    F(funcType, uint32)                \
    F(funcLevel, uint32)               \
    F(funcLockID, uint32)              \
    F(funcQuestReq, uint32)            \
    F(funcTeamReq, bool)               \
    F(funcTeamLeaderReq, bool)         \
    F(funcTeamGatherReq, bool)         \
    F(funcTeamMemNumReq, uint32)       \
    F(funcParam1, uint32)              \
    F(funcParam2, uint32)              \
    F(funcVParams1, list<uint32>)      \
    F(funcVParams2, list<uint32>)      \
    F(npcMultipleStates, list<uint32>) \
    F(command_url, string)             \
    F(isClose, uint32)
    ROW_RECORD(npc_function, NPC_FUNCTION_FIELDS)
    ROW_TABLE("auto_npc_function", Sort, Id)
};

// A dialogue text or a button of an NPC function window (Id is also its text id).
// funcParams: '|'-separated, the first part names the window or action, the others are
// its arguments. isClose non-zero: the button also closes the NPC window.
class npc_function_branch : public RowRecord {
#define NPC_FUNCTION_BRANCH_FIELDS(F) \
    F(Id, uint32)                     \
    F(funcParams, string)             \
    F(isClose, uint32)
    ROW_RECORD(npc_function_branch, NPC_FUNCTION_BRANCH_FIELDS)
    ROW_TABLE("auto_npc_function_branch", Sort, Id)
};

// A travelling NPC placement; not loaded by the client.
class NpcTraveller : public RowRecord {
#define NPCTRAVELLER_FIELDS(F) \
    F(id, uint32)              \
    F(group, uint32)           \
    F(mapId, uint32)           \
    F(mapType, uint32)         \
    F(spawnId, uint32)         \
    F(lifeTime, uint32)        \
    F(weight, uint32)
    ROW_RECORD(NpcTraveller, NPCTRAVELLER_FIELDS)
    ROW_TABLE("auto_npc_traveller", Sort, id)
};

// A production recipe (not read by the client).
class ProductionMake : public RowRecord {
#define PRODUCTIONMAKE_FIELDS(F)       \
    F(id, uint32)                      \
    F(productionSkills, uint32)        \
    F(productionSkillsLv, uint32)      \
    F(productionSkillPhase, uint32)    \
    F(productionSort, uint32)          \
    F(exchangePropType, list<uint32>)  \
    F(exchangePropNum, list<uint32>)   \
    F(exchangeMoneyType, list<uint32>) \
    F(exchangeMoneyNum, list<uint32>)  \
    F(successProbability, uint32)      \
    F(rewardPropId, uint32)            \
    F(rewardPropNum, uint32)           \
    F(rewardPropFlags, uint32)         \
    F(rewardPropexp, uint32)
    ROW_RECORD(ProductionMake, PRODUCTIONMAKE_FIELDS)
    ROW_TABLE("auto_ProductionMake", Hash, id)
};

// A production skill level (not read by the client).
class ProductionSkills : public RowRecord {
#define PRODUCTIONSKILLS_FIELDS(F)             \
    F(id, uint32)                              \
    F(productionSkillsSort, uint32)            \
    F(productionSkillsID, uint32)              \
    F(productionSkillsLv, uint32)              \
    F(productionSkillPhase, uint32)            \
    F(productionSkillsLvExp, uint32)           \
    F(productionSkillsCorrelate, list<uint32>)
    ROW_RECORD(ProductionSkills, PRODUCTIONSKILLS_FIELDS)
    ROW_TABLE("auto_ProductionSkills", Sort, id)
};

// An examination question (not read by the client).
class ExamQuestionBank : public RowRecord {
#define EXAMQUESTIONBANK_FIELDS(F) \
    F(Id, uint32)                  \
    F(AnswerId, uint32)            \
    F(Question, string)            \
    F(Choice_1, string)            \
    F(Choice_2, string)            \
    F(Choice_3, string)            \
    F(Choice_4, string)
    ROW_RECORD(ExamQuestionBank, EXAMQUESTIONBANK_FIELDS)
    ROW_TABLE("auto_ExamQuestionBank", Hash, Id)
};

// Examination rank rewards (not read by the client).
class ExamRankAward : public RowRecord {
#define EXAMRANKAWARD_FIELDS(F)      \
    F(rank_limits, uint32)           \
    F(win_award_type, list<uint32>)  \
    F(win_award_count, list<uint32>) \
    F(Award_Mail_String, uint32)
    ROW_RECORD(ExamRankAward, EXAMRANKAWARD_FIELDS)
    ROW_TABLE("auto_ExamRankAward", Sort, rank_limits)
};

// Low-level book experience; not loaded by the client.
class LowBookExp : public RowRecord {
#define LOWBOOKEXP_FIELDS(F) \
    F(Level, uint32)         \
    F(Value, uint32)
    ROW_RECORD(LowBookExp, LOWBOOKEXP_FIELDS)
    ROW_TABLE("auto_LowBookExp", Hash, Level)
};
