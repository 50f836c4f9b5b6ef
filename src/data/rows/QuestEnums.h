// Vocabularies of the quest tables and records.
#pragma once

#include <cstdint>

// The kinds in the set field QuestPrototype::questShow.
enum class QuestShow : uint32_t { IgnoreLowLevel = 0, IgnoreCheque = 1, IgnoreItem = 2 };

// QuestPrototype::questClass.
enum class QuestClass : uint32_t {
    // questClass is a plain uint32 in QuestPrototype, so nothing but these numbers links a row to
    // a class. Renumbering an entry changes what existing rows mean, and the raw value needs a
    // cast before it is compared with this scoped enum.
    None = 0,
    MainLine = 1,
    BranchLine = 2,
    // Daily is 3 here but 1 in QuestRepeatType. A cast to the wrong enum still gives a valid
    // entry, as a questClass of 3 read as a repeat type becomes Monthly.
    Daily = 3,
    Guide = 4,
    Transfer = 5,
    Active = 6,
    ActivityMap = 7,
    Family = 8,
};

// QuestPrototype::questSubClass.
enum class QuestSubClass : uint32_t {
    // Subclass numbers do not follow the class numbers: 3 is VolunteerArmy here and Daily in
    // QuestClass.
    None = 0,
    DailyQuest = 1,
    DailyActive = 2,
    VolunteerArmy = 3,
    TreasureMap = 4,
    Bandit = 5,
};

// QuestPrototype::questRepeatType.
enum class QuestRepeatType : uint32_t { None = 0, Daily = 1, Weekly = 2, Monthly = 3, Forever = 4 };

// The index of QuestPrototype::questBeforeDialogues / questAfterDialogues, and
// QuestCreatureVisible::questWhenType.
enum class QuestWhenType : int32_t { Accept = 0, Finish = 1, Failed = 2, Cancel = 3, Submit = 4 };

// QuestObjInst::objType.
enum class QuestObjType : uint32_t { None = 0, Guide = 1, NPC = 2, SObj = 3, NPCPt = 4, SObjPt = 5 };

// QuestCondition::conditionType.
enum class QuestConditionType : uint32_t {
    None = 0,
    TalkNPC = 1,
    KillCreature = 2,
    DefeatCreature = 3,
    HaveCheque = 4,
    HaveItem = 5,
    UseItem = 6,
    SubmitItem = 7,
    PlayExplorer = 8,
    PlayStory = 9,
    CastSpell = 10,
    FinishQuest = 11,
    Question = 12,
    BattleScore = 13,
    ConvoyAuto = 14,
    ConvoyFollow = 15,
    FinishActivity = 16,
    FriendCount = 17,
    KillCreatureType = 18,
    DailyLogin = 19,
    DailyOnline = 20,
    Buygoods = 21,
    SpeakOnWorldChannel = 22,
    EquipForge = 23,
    Placeholder = 24,
    FakeInstanceDungeon = 25,
    KillRivalFamilyPlayers = 26,
    SpeakOnFamilyChannel = 27,
    SelectCareer = 28,
    EquipUpgrade = 29,
    EquipGrow = 30,
    EquipReput = 31,
    EquipYunLingActivate = 32,
    EquipYunLingSmeltSave = 33,
    EquipYunLingCultivate = 34,
    EquipGemOpenHole = 35,
    EquipGemActivateHole = 36,
    EquipGemUpgradeHole = 37,
    GemCompose = 38,
    EquipQiHunOpenHole = 39,
    EquipQiHunActivateHole = 40,
    QiHunRecast = 41,
    QiHunCompose = 42,
    OpenBagUI = 43,
    PetEat = 44,
    PetXiLianSave = 45,
    PetNingJu = 46,
    PetGenCast = 47,
    PetSkillExchange = 48,
    // One past the last kind, so valid kinds run from 0 to 48 and an array of Count elements has a
    // place for each. A new kind takes 49 and Count moves to 50; the earlier numbers stay, since
    // conditionType holds them raw.
    Count = 49,
};

// Navigation targets of a quest other than a condition index (0 and up).
enum class QuestNavIdx : int32_t { Publisher = -1, Verifier = -2, Guider = -3, Min = -4 };

// Keys of a quest's arguments (inst_quest_prop::questArgs).
enum class QuestArgType : uint8_t { None = 0, QuestName = 1, QuestDesc = 2, QuestRing = 3, LootSetID = 4, CfgID = 5 };
