// The name look-ups that pick from fixed choices, and the ones that combine texts, rows and
// the neighbours' data.
#include <algorithm>
#include <array>
#include <string_view>

#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/LookupText.h"
#include "data/ports/GangPort.h"
#include "data/ports/ItemPort.h"
#include "data/ports/QuestNpcPort.h"
#include "data/ports/SpellPort.h"
#include "data/ports/UnitNamePort.h"
#include "data/rows/CreatureRows.h"
#include "data/rows/ItemRows.h"
#include "data/rows/ItemSideRows.h"
#include "data/rows/QuestRows.h"
#include "data/rows/SpawnRows.h"

using lookuptext::Base;
using lookuptext::Client;

namespace {

// The member names of ATTRX1TYPE, by value.
constexpr std::array<std::string_view, 89> kAttrX1Names{
    "XNONE", "AttackSpeed", "MoveSpeed", "TurnSpeed", "attackSpeeds", "attackSpeedMagic", "DamageMin", "DamageMax",
    "Damage", "AttackRateMin", "AttackRateMax", "AttackRate", "MagicAttackMin", "MagicAttackMax", "MagicAttack",
    "CurseMin", "CurseMax", "Curse", "MagicAggressivity", "AttackAggressivity", "InjuryReflex", "LevelAggressivity",
    "AttackReduceHP", "AutoRestoreHP", "AutoRestoreMP", "LgnoreSDProbability", "SDReductionProbability",
    "FullRecoveryHP", "FullRecoveryMP", "AGRecovery", "SDRecovery", "LnjuryReductionBasic",
    "IgnoreDefenseAttackRate", "IgnoreDefenseAttack", "IgnoreDefenseDamage", "SpellDamage", "SkillAttack",
    "FatalInjuryProbability", "IncreasedCriticalDamage", "ExcellentStrikeProbability", "ExcellentStrikeDamage",
    "KnowingHitRate", "KnowingStrikeDamage", "DoubleAttackProbability", "DoubleAttackDamage", "IncreasedDamage",
    "AdditionalDamage", "DevilRate", "ShieldWearIsAnIncreaseInDefense", "WandMagicAttack", "MoneyAdd",
    "IncreaseMagicPowerWhenKillingMonsters", "IncreasedHealthGainedWhenKillingMonsters", "IceRes", "PoisonRes",
    "LightRes", "FireRes", "EarthRes", "WindRes", "WaterRes", "PentagramDamageMin", "PentagramDamageMax",
    "PentagramDamage", "AllAttAdd", "AttDamageAdd", "PentagramAttackRate", "PentagramDefenseRate",
    "PentagramDefense", "PentagramResistance", "SpecialAttackpower", "SpecialDefense", "SpecialDefenseRate",
    "SpecialAttackRate", "SpecialMagic", "SpecialCursePower", "BonusEXP", "ManaBurn", "TurnDame",
    "DownRebornLever", "FastRun", "LockDame", "ElementDamageReduction", "RecoverySpeed", "LoseSDReduceRate",
    "LoseHPReduceRate", "PetAttackPower", "FinalDamageRate", "ManaSlide", "XCOUNT"};

// Part `index` of `name` split at ";" with {0} = the master's name; "" when there is no such part.
std::string MasterNamePart(const std::string& name, size_t index, const std::string& master) {
    size_t start = 0;
    // Steps past one separator per round. For "A;B", index 0 gives "A" and index 1 gives "B",
    // while index 2 finds no further separator and gives an empty string.
    for (size_t i = 0; i < index; ++i) {
        start = name.find(';', start);
        if (start == std::string::npos) return "";
        ++start;
    }
    size_t end = name.find(';', start);
    std::string part = name.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // The master's name goes in after the split, so a ";" inside that name cannot shift the parts.
    return lookuptext::Fill(part, {master});
}

// Shared by the quest giver and finisher descriptions. An object without a name gives an empty
// string, so the frame of client text 503 is not shown around a gap.
std::string QuestObjDesc(const QuestObjInst& obj) {
    std::string name = DataManager::GetQuestObjName(obj);
    return name.empty() ? "" : lookuptext::Fill(Client(503), {name});
}

} // namespace

std::string DataNames::GetCommandName(CommandName comType) {
    // OK and Cancel come from the init texts of the DataManager instance, the others from the base
    // texts. There is no default label, so a compiler's switch warning can point to an enumerator
    // without a case; a value outside the enum ends at the empty string below.
    switch (comType) {
    case CommandName::eOK: return DataManager::Instance().GetInitText(1020);
    case CommandName::eCancel: return DataManager::Instance().GetInitText(1021);
    case CommandName::eReceive: return Base(30);
    case CommandName::eCool: return Base(31);
    case CommandName::eLearn: return Base(32);
    case CommandName::eLevelUp: return Base(33);
    case CommandName::eBuy: return Base(34);
    case CommandName::eAck: return Base(1);
    }
    return "";
}

std::string DataNames::GetLevelRealmStringByCareersTime(uint32_t nTime) {
    // 0 to 4 read 906 to 910. The variant without colour below accepts the same range over its own
    // block, so a new step needs a text in both blocks and both bounds raised.
    return nTime <= 4 ? Base(906u + nTime) : "";
}

std::string DataNames::GetLevelRealmStringByCareersTimeNoColor(uint32_t nTime) {
    return nTime <= 4 ? Base(402002097u + nTime) : "";
}

std::string DataNames::GetEquipTypeStr(uint32_t type) {
    switch (type) {
    case 1: return Base(300);
    case 2: return Base(320);
    case 3: return Base(321);
    default: return "";
    }
}

std::string DataNames::GetEquipQualityStr(uint32_t quality) {
    // Qualities count from 1 here: 1 reads 6029 and 7 reads 6035, and 0 gives an empty string.
    return quality >= 1 && quality <= 7 ? Client(6028u + quality) : "";
}

std::string DataNames::GetColorNameByQuality(ItemQuality quality) {
    auto q = static_cast<uint32_t>(quality);
    // Carmine serves as the upper bound, so a quality placed after it in the enum stays nameless
    // until this test is changed. Quality value 0 is accepted and reads 10512.
    return q <= static_cast<uint32_t>(ItemQuality::Carmine) ? Client(10512u + q) : "";
}

std::string DataNames::GetErtlType(uint32_t elemType) {
    // Elements 1 to 5 read 12905 to 12909.
    return elemType >= 1 && elemType <= 5 ? Client(12904u + elemType) : "";
}

std::string DataNames::GetTreasureHuntBaguaName(uint32_t Bagua) {
    static constexpr std::array<const char*, 8> kNames{"qian", "xun", "kan", "gen", "kun", "zhen", "li", "dui"};
    // These are fixed strings, not texts from a table. The range test has to come before the
    // index, because 0 - 1 wraps in unsigned arithmetic and would read far outside the array.
    return Bagua >= 1 && Bagua <= 8 ? kNames[Bagua - 1] : "";
}

std::string DataNames::GetTreasureHuntTiandiren(uint32_t Tiandiren) {
    // The third id does not follow the first two, so a base plus offset would not work here.
    switch (Tiandiren) {
    case 1: return Base(400001108);
    case 2: return Base(400001109);
    case 3: return Base(400004497);
    default: return "";
    }
}

std::string DataNames::GetSocialName(uint32_t type) {
    // Types 2 and 3 have no name and give an empty string, like any unknown type.
    switch (type) {
    case 0: return Client(1900);   // SOCIAL_FRIEND
    case 1: return Client(10309);  // SOCIAL_IGNORE
    case 4: return Client(10310);  // OTHER
    case 5: return Client(10318);  // APPLICATION
    default: return "";
    }
}

std::string DataNames::GetQuestTypeName(QuestClass questClass) {
    // The overload for a quest log below repeats part of this mapping with a different fallback,
    // so a change to a shared class has to be made in both.
    switch (questClass) {
    case QuestClass::MainLine: return Client(515);
    case QuestClass::BranchLine: return Client(516);
    case QuestClass::Daily: return Client(517);
    case QuestClass::Guide: return Client(518);
    case QuestClass::Transfer: return Client(519);
    case QuestClass::Active: return Client(520);
    case QuestClass::ActivityMap: return Client(13800);
    case QuestClass::Family: return Client(547);
    default: return "None";
    }
}

std::string DataNames::GetQuestTypeName(const RuleQuestLog* log) {
    if (!log) return "";
    // Names fewer classes than the overload above: Transfer, Active and ActivityMap give an empty
    // string here, and so does an unknown class, where the other overload answers "None". Callers
    // that test for an empty result depend on this difference.
    switch (log->GetQuestClass()) {
    case QuestClass::MainLine: return Client(515);
    case QuestClass::BranchLine: return Client(516);
    case QuestClass::Daily: return Client(517);
    case QuestClass::Guide: return Client(518);
    case QuestClass::Family: return Client(547);
    default: return "";
    }
}

std::string DataNames::GetQuestSubTypeName(uint32_t subType) {
    // Sub types 3, 4 and 5 read 521, 522 and 523, directly after the quest type names 515 to 520.
    return subType >= 3 && subType <= 5 ? Client(518u + subType) : "";
}

// Id 0 is the one target with a text; other ids give the literal "None", so the result is not
// empty for them.
std::string DataNames::GetTeamTargetStringById(uint32_t id) { return id == 0 ? Base(16015) : "None"; }

std::string DataNames::GetGangPostName(uint32_t title) {
    // Maps a department's bits to its offset from 0 to 3 within the two blocks of department
    // titles, or to -1 when they name no department.
    auto department = [](uint32_t dep) -> int {
        switch (dep) {
        case TT_DEP_DRAGONAZUR: return 0;
        case TT_DEP_OISEAUVERMILLON: return 1;
        case TT_DEP_WHITETIGER: return 2;
        case TT_DEP_TORTOISE: return 3;
        default: return -1;
        }
    };
    // Titles without a department are compared as whole values first. What remains is split by the
    // two masks into department and rank.
    switch (title) {
    case TT_STUDENT: return Client(6020);
    case TT_MEMBER: return Client(6019);
    case TT_MAINMEM: return Client(6018);
    case TT_ELDER: return Client(6009);
    case TT_SUBMASTER: return Client(6008);
    case TT_MASTER: return Client(6007);
    default: break;
    }
    int dep = department(title & TT_DEP_MASK);
    // This has to come before the ids are computed: -1 cast to unsigned would wrap the sums to
    // 6013 or 6009, which are titles of other posts.
    if (dep < 0) return "";
    switch (title & TT_MAIN_MASK) {
    // The order of offsets is the same in both blocks: for TT_DEP_WHITETIGER, offset 2, the deputy
    // reads 6016 and the master 6012.
    case TT_SUBDEPARTMASTER: return Client(6014u + static_cast<uint32_t>(dep));
    case TT_DEPARTMASTER: return Client(6010u + static_cast<uint32_t>(dep));
    default: return "";
    }
}

// ---- composites

std::string DataNames::GetItemName(const LookupItem* item) { return item ? GetItemName(item->GetItemTypeID()) : ""; }

std::string DataNames::GetItemNickName(uint32_t id) {
    // The row carries the id of a base text, not the name itself; an item without a row has no
    // nickname.
    const ItemBieCheng* row = DBMgr::Instance().tblItemBieCheng->GetEntry(id);
    return row ? Base(row->StrId) : "";
}

std::string DataNames::GetSpellLvName(uint32_t spellID, int32_t Lv) {
    // The port may be unset, in which case no level can be resolved and the name is empty.
    const auto& port = SpellPort::Get().GetSpellLevelIDs;
    if (!port) return "";
    std::optional<std::vector<uint32_t>> levels = port(spellID);
    // An empty list has to leave here, because std::clamp with an upper bound of 0 below the lower
    // bound of 1 is undefined.
    if (!levels || levels->empty()) return "";
    // A level outside the list takes the nearest one: with three ids, level 0 gives the first and
    // level 7 the third. The 64-bit type lets the signed level be compared with the list size.
    auto n = std::clamp<int64_t>(Lv, 1, static_cast<int64_t>(levels->size()));
    return GetSpellLvName((*levels)[static_cast<size_t>(n - 1)]);
}

std::string DataNames::GetNpcName(uint32_t NpcId) {
    const auto& port = QuestNpcPort::Get().FindNpcTemplate;
    // An unset port and an unknown NPC both end as nullopt, so the line below handles the two
    // cases alike.
    std::optional<NpcTemplateView> npc = port ? port(NpcId) : std::nullopt;
    return npc ? Base(npc->NameId) : "";
}

uint32_t DataNames::GetNpcModelId(uint32_t NpcId) {
    const auto& port = QuestNpcPort::Get().FindNpcTemplate;
    std::optional<NpcTemplateView> npc = port ? port(NpcId) : std::nullopt;
    // 0 stands for "no template", so a caller cannot tell it from a template whose ModelID is 0.
    return npc ? npc->ModelID : 0;
}

std::string DataNames::GetQuestObjName(QuestObjType objType, uint32_t objID) {
    const DBMgr& db = DBMgr::Instance();
    // NPC and SObj carry spawn ids, which need one more step through the spawn table to reach the
    // entry that has the name. NPCPt and SObjPt carry that entry directly, so passing one kind of
    // id under the other type names the wrong object.
    switch (objType) {
    case QuestObjType::NPC: {
        const CreatureSpawn* spawn = db.tblCreatureSpawn->GetEntry(objID);
        return spawn ? GetCreatureName(spawn->entry) : "";
    }
    case QuestObjType::NPCPt: return GetCreatureName(objID);
    case QuestObjType::SObj: {
        const StaticObjectSpawn* spawn = db.tblStaticObjectSpawn->GetEntry(objID);
        return spawn ? GetStaticObjectName(spawn->entry) : "";
    }
    case QuestObjType::SObjPt: return GetStaticObjectName(objID);
    default: return "";
    }
}

std::string DataNames::GetQuestObjName(const QuestObjInst& objInst) {
    // The stored type is a raw number; one that matches none of the handled types reaches the
    // default case and gives an empty string.
    return GetQuestObjName(static_cast<QuestObjType>(objInst.objType), objInst.objID);
}

std::string DataNames::GetQuestGiverDesc(const QuestPrototype& questProto) {
    return QuestObjDesc(questProto.questPublisher);
}

std::string DataNames::GetQuestFinisherDesc(const QuestPrototype& questProto) {
    return QuestObjDesc(questProto.questVerifier);
}

std::string DataNames::GetCreatureNameByNameFlag(const NameUnit* creature, bool isFirstName) {
    // A null creature and a creature without a prototype are folded into one null test.
    const CharPrototype* proto = creature ? creature->GetProto() : nullptr;
    if (!proto) return "";
    std::string name = GetCreatureName(proto->charTypeId);
    // Without the flag the stored name is returned whole, with separators and placeholders left as
    // they are.
    if (!creature->IsUINameMaskSet(NameUnit::kNameIncludeMaster)) return name;
    // Part 0 is the first name and part 1 the second; a stored name without ";" therefore has an
    // empty second name.
    return MasterNamePart(name, isFirstName ? 0 : 1, creature->MasterName());
}

std::string DataNames::GetReputationLevelName(uint32_t id) {
    std::string name = DBMgr::GetText(id, STRING_TEXT_TYPE::REPUTATION_LV_NAME);
    // Client text 304 stands in for a level without a name of its own, so callers do not have to
    // test for a missing row.
    return name.empty() ? Client(304) : name;
}

std::string DataNames::GetGangAuthoDes(uint32_t nPost) {
    const auto& port = GangPort::Get().GetAuthority;
    if (!port) return "";
    // The department bits are dropped, so posts of equal rank in different departments list the
    // same authorities.
    uint32_t authority = port(nPost & TT_MAIN_MASK);
    std::string out;
    // Bits 0x20 down to 0x01 name base texts 24068 up to 24073.
    for (uint32_t i = 0; i < 6; ++i) {
        // An authority of 0x21 gives texts 24068 and 24073. Each ends with a line break, the last
        // one included, and no authority at all gives an empty string.
        if (authority & (0x20u >> i)) out += Base(24068u + i) + "\n";
    }
    return out;
}

std::string DataNames::GetLocationStringOrder(uint32_t nOrder) {
    // The number's own text fills the placeholder of base text 112027; the phase text below uses
    // the same pair, so a change to that format shows in both.
    return lookuptext::Fill(Base(112027), {GetLocationStringByNum(nOrder)});
}

std::string DataNames::GetItemPhaseString(uint32_t phase) {
    // Phase 0 has a fixed text. Other phases read the number texts from 800000 on, so phase 3
    // gives the same result as GetLocationStringOrder(3).
    if (phase == 0) return Base(402001681);
    return lookuptext::Fill(Base(112027), {Base(800000u + phase)});
}

std::string DataNames::GetEquipmentStr(const ItemPrototype* equipment) {
    if (!equipment) return "";
    uint32_t t = equipment->itemAttachType;
    std::string out = GetEquipmentAttachStrNormal(t);
    if (t == static_cast<uint32_t>(ItemEquipAttachType::Weapon)) out += ":;";
    return out;
}

std::string DataNames::GetPVPorPVE(uint32_t id) {
    if (id >= kAttrX1Names.size()) return "";
    std::string_view name = kAttrX1Names[id];
    // For a shorter name size() - 3 would wrap to a huge position and substr would throw
    // std::out_of_range.
    if (name.size() < 3) return "";
    std::string_view tail = name.substr(name.size() - 3);
    return tail == "PVP" || tail == "PVE" ? std::string(tail) : "";
}
