// The activity ids and the enumerations of the activity state: the server's switch ids,
// the time state, the hall status, the finish kinds and the one-byte request options.
#pragma once

#include <cstdint>

#include "app/CGameTimeMgr.h"  // ActivityState

// The activity id; the same numbers key activity_prototype, vipservice and the time windows.
enum class VipServiceType : uint32_t {
    None = 0, DemonSquare = 1, BloodyCastle = 2, RedFortress = 3, DailyQuest = 4, PhantomTemple = 5,
    SoulSquare = 6, DailyActive = 7, WolfSpiritSortress = 8, FamilyQuest = 9, ImperialFortress = 10,
    RefineTower = 11, Maze = 12, Siege = 13, Medusa = 14, SpiderHatch = 15, DrevanInvasion = 16,
    DragonInvasion = 17, AncientBattlefield = 18, Arena = 19, MoneyTree = 20, PrayBlessing = 21,
    BossTreasure = 22, Bandit = 23, VolunteerArmy = 24, GuildChuanGong = 25, KeJuXiangShi = 26,
    KeJuDianShi = 27, JinMengBattle = 28, WhiteTigerHall = 29, XiaoYaoGu = 30, Level1KTower = 31,
    Level1KTowerGuardian = 32, GuildInsertFlag = 33, VolunteerArmyMap = 34, SongJinBattle = 35,
    TreasureCaveMap = 36, TreasureMap = 37, GuildPlantSeed = 38, PlayBoss = 39, Fishing = 40,
    CommerceQuest = 41, FunnySports = 42, ChenChongTown = 43, TerritoryWar = 44, Count = 45,
};

// The server's switch ids (SMSG_FUNCTIONSWITCHES).
enum class SwitchType : int32_t {
    SwitchTypeNone = 0, SwitchTypeStall = 1, SwitchTypeTransaction = 2, SwitchTypeDevilSquare = 3,
    SwitchTypeBloodyCastle = 4, SwitchTypeRedFortress = 5, SwitchTypePhantomTemple = 6,
    SwitchTypeSoulSquare = 7, SwitchTypeWolfSpiritSortress = 8, SwitchTypeImperialFortress = 9,
    SwitchTypeRefineTower = 10, SwitchTypeMedusa = 11, SwitchTypeSpiderHatch = 12,
    SwitchTypeDrevanInvasion = 13, SwitchTypeGoldLegion = 14, SwitchTypeWhiteWitch = 15,
    SwitchTypeDragonInvasion = 16, SwitchTypeVossa = 17, SwitchTypeGuildWar = 18, SwitchTypeEnd = 19,
};

// The hall status of an activity.
enum class ActivityStatus : uint32_t {
    NotActivity = 0, WaitingOpen = 1, CanDo = 2, CanBuy = 3, AllFinish = 4, End = 5, UnenableToday = 6,
};

enum class ActivityFinishType : uint32_t { NotActivity = 0, Normal = 1, TimeCtrlFinish = 2, NeverFinish = 3 };

// One byte each on the wire.
enum class FindResType : uint8_t { Normal = 1, Perfect = 2 };
enum class UnlockButlerType : uint8_t { ByItem = 1, ByMoney = 2 };
enum class CostType : uint8_t { CostMoney = 1, CostItem = 2 };
