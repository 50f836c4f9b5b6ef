/*
 * Turns attribute ids, with a single value or a whole dictionary, into display text. The
 * dictionary path enters at GetAttrValueStr, which sends a minimum attribute to ShowAttrTypeDamage
 * and, with isAtt, skill attack and attack speed to their own computations; the rest goes to
 * GetValueStr. The formulas read their parts through GetDamageVPFValue and take level, career and
 * potentials from HeroPort, so a computed text mixes the caller's dictionary with the local hero's
 * present state. Nothing is kept between calls, but the DBMgr tables must be loaded before these
 * texts are asked for.
 */
#include "ui/text/AttrToStringTools.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "app/NumberText.h"
#include "app/StringBuilderManager.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/ObjectDef.h"
#include "data/rows/AttributeRows.h"
#include "data/rows/CreatureRows.h"
#include "data/rows/GlobalValueId.h"
#include "platform/Log.h"
#include "ui/ports/HeroPort.h"

namespace {

using X1 = ATTRX1TYPE;

// --- the minimum attributes, from the members' names ---

constexpr bool EndsWithMin(std::string_view name) { return name.size() >= 3 && name.substr(name.size() - 3) == "Min"; }

template <size_t N> struct MinTable {
    std::array<bool, N> isMin{};
};

// The minimum flags of one family, from its list of names.
#define ATTR_MIN_ENTRY_(name, value) table.isMin[value] = EndsWithMin(#name);
// Runs as a constant expression, so a listed value that does not fit in `size` stops the build.
// Raise the size together with the list when a family grows.
#define ATTR_MIN_TABLE_(size, LIST) \
    [] {                            \
        MinTable<size> table;       \
        LIST(ATTR_MIN_ENTRY_)       \
        return table;               \
    }()
constexpr MinTable<26> kBaseMin = ATTR_MIN_TABLE_(26, ATTRTYPE_LIST);
constexpr MinTable<89> kX1Min = ATTR_MIN_TABLE_(89, ATTRX1TYPE_LIST);
constexpr MinTable<33> kX2Min = ATTR_MIN_TABLE_(33, ATTRX2TYPE_LIST);
constexpr MinTable<8> kX3Min = ATTR_MIN_TABLE_(8, ATTRX3TYPE_LIST);
#undef ATTR_MIN_TABLE_
#undef ATTR_MIN_ENTRY_

// The bound test comes first because P and F ids also land here: 1109 gives member 109, past the
// 89 entries, and counts as no minimum.
template <size_t N> bool IsMinMember(const MinTable<N>& table, uint32_t member) { return member < N && table.isMin[member]; }

// --- the hero ---

uint32_t HeroLevel() { return AskHook<uint32_t>(HeroPort::Get().Level, 0u); }
uint32_t HeroCareer() { return AskHook<uint32_t>(HeroPort::Get().Career, 0u); }
// The 0 is the answer while the slot is empty; the S32POTENTIAL index is the argument passed to
// the hook.
int32_t HeroPotential(PotentialType type) {
    return AskHook<int32_t>(HeroPort::Get().GetS32Value, 0, ObjectDef::S32POTENTIAL(type));
}

// --- the dictionary ---

double Value(uint32_t id, const AttrDictionary& attributes) {
    auto it = attributes.find(id);
    return it == attributes.end() ? 0.0 : it->second;
}
// In the formulas below P is a fraction (0.2 adds 20 percent) and F is added after the
// multiplying.
double V(X1 x, const AttrDictionary& a) { return AttrToStringTools::GetDamageVPFValue(x, ATTRMEANTYPE::V, a); }
double P(X1 x, const AttrDictionary& a) { return AttrToStringTools::GetDamageVPFValue(x, ATTRMEANTYPE::P, a); }
double F(X1 x, const AttrDictionary& a) { return AttrToStringTools::GetDamageVPFValue(x, ATTRMEANTYPE::F, a); }

bool InList(global_value_Id list, uint32_t id) {
    std::vector<uint32_t> ids = DataManager::GetGlobalValueU32Vals(list);
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// A format from the text tables that does not format is shown as it stands.
std::string FormatOrKeep(const std::string& format, const std::vector<FormatArg>& args) {
    return StringBuilderManager::FormatArgsOrKeep(format, args, "attribute text format");
}

std::string Range(double minimum, double maximum) { return NumberText::F2(minimum) + "~" + NumberText::F2(maximum); }

} // namespace

uint32_t AttrToStringTools::ToUInt32(double value) {
    // Written as a negated test because every comparison with NaN is false; `value <= 0` would let
    // NaN through to the cast.
    if (!(value > 0)) return 0;  // negative, zero or NaN
    // Converting a double outside the target's range is undefined behaviour, so 2^32 and above is
    // capped before the cast.
    if (value >= 4294967296.0) return 4294967295u;
    return static_cast<uint32_t>(value);
}

std::string AttrToStringTools::GetAttrTypeName(uint32_t attId) { return DBMgr::GetText(uint64_t{2000000} + attId); }

std::string AttrToStringTools::GetPotentialTypeName(PotentialType potentialId) {
    return DBMgr::GetText(uint64_t{2010000} + static_cast<uint32_t>(potentialId));
}

// Id 4001 becomes potential 1 and reads text 2010001, whereas GetAttrTypeName(4001) would read
// 2004001.
std::string AttrToStringTools::GetAttrTypeNameById(uint32_t attrID) {
    if (attrID >= 4000) return GetPotentialTypeName(static_cast<PotentialType>(attrID % 1000));
    return GetAttrTypeName(IsAttrTypeInRange_Min(attrID) ? attrID + 2 : attrID);
}

bool AttrToStringTools::IsAttrTypeInRange_Min(uint32_t attrID) {
    if (attrID >= 4000) return false;
    uint32_t member = attrID % 1000;
    switch (attrID / 1000) {
    case 0: return IsMinMember(kBaseMin, member);
    case 1: return IsMinMember(kX1Min, member);
    case 2: return IsMinMember(kX2Min, member);
    // Only family 3 reaches the default, since ids from 4000 up have already returned.
    default: return IsMinMember(kX3Min, member);
    }
}

// The hidden list is asked first, so an id in both lists gives an empty text. A floating-point id
// holds a fraction: 0.125 is shown as 12.5 percent, with the digits F2 gives.
std::string AttrToStringTools::GetValueStr(uint32_t attrID, double value) {
    if (InList(global_value_Id::HidePointAttID, attrID)) return "";
    if (InList(global_value_Id::FloatingPointAttID, attrID)) return NumberText::F2(value * 100) + "%";
    return std::to_string(ToUInt32(value));
}

std::string AttrToStringTools::GetValueStr(uint32_t attrID, const AttrDictionary& attributes) {
    return GetValueStr(attrID, Value(attrID, attributes));
}

std::string AttrToStringTools::GetAttrValueStr(uint32_t attrID, double value) { return GetValueStr(attrID, value); }

// Both ends are formatted under the same id, so a hidden id leaves just the "~".
std::string AttrToStringTools::GetAttrValueStrRepetition(uint32_t attrID, double attributesX1, double attributesX2) {
    return GetValueStr(attrID, attributesX1) + "~" + GetValueStr(attrID, attributesX2);
}

std::string AttrToStringTools::GetAttrValueStr(uint32_t attrID, const AttrDictionary& attributes, bool isAtt) {
    // The minimum test precedes the isAtt cases, so a range is shown with or without isAtt; the
    // flag then decides whether its ends are computed or read as stored.
    if (IsAttrTypeInRange_Min(attrID)) return ShowAttrTypeDamage(attrID, attributes, isAtt);
    // The skill attack text comes from the hero's career row and potentials; the value stored in
    // the dictionary is not used.
    if (isAtt && IsSkillAttackState(attrID)) return GetSpellAttStr(HeroCareer());
    if (isAtt && IsAttackSpeedState(attrID)) return GetAttackSpeedStr(attrID, attributes);
    return GetValueStr(attrID, attributes);
}

// Takes the name by the plain id and shows the one value given, so a minimum attribute gets
// neither the name two ids above nor a range. The dictionary overload below does both.
std::string AttrToStringTools::FormatStrNameAndValueByString(const std::string& format, uint32_t attrID, double value) {
    return FormatOrKeep(format, {GetAttrTypeName(attrID), GetAttrValueStr(attrID, value)});
}

std::string AttrToStringTools::FormatStrNameAndValueByString(const std::string& format, uint32_t attrID,
                                                             const AttrDictionary& attributes) {
    return FormatOrKeep(format, {GetAttrTypeNameById(attrID), GetAttrValueStr(attrID, attributes, false)});
}

// The computed ranges exist for ids 1009 (physical) and 1012 (magic). Any other id, or isAtt
// false, shows the stored values of attrID and attrID + 1, so a maximum must directly follow its
// minimum in the enum.
std::string AttrToStringTools::ShowAttrTypeDamage(uint32_t attrID, const AttrDictionary& attributes, bool isAtt) {
    bool computed = isAtt && attrID / 1000 == 1;
    if (computed && attrID % 1000 == 9) {
        // Two stages: CalcPhysicsAttack builds the attack rate, and its result is the base to
        // which CalcAttack applies the damage and level parts. Both must get the same isMax, or
        // the ends of the range mix.
        double minimum = CalcAttack(CalcPhysicsAttack(V(X1::AttackRateMin, attributes), attributes, false), attributes, false);
        double maximum = CalcAttack(CalcPhysicsAttack(V(X1::AttackRateMax, attributes), attributes, true), attributes, true);
        return Range(minimum, maximum);
    }
    if (computed && attrID % 1000 == 12) {
        // CalcMagicAttack reads no Damage part, so the flat damage is added here to both ends; on
        // the physical path CalcAttack already includes it.
        double extra = F(X1::Damage, attributes);
        double minimum = CalcMagicAttack(V(X1::MagicAttackMin, attributes), attributes, false) + extra;
        double maximum = CalcMagicAttack(V(X1::MagicAttackMax, attributes), attributes, true) + extra;
        return Range(minimum, maximum);
    }
    return GetValueStr(attrID, attributes) + "~" + GetValueStr(attrID + 1, attributes);
}

// With V(AttackRate) 100, P(AttackRate) 0.1, base 50, P(k) 0.2 and flat parts 5 and 3: (1.1 x 100
// + 50) x 1.2 + 8 = 200.
double AttrToStringTools::CalcPhysicsAttack(double base, const AttrDictionary& a, bool isMax) {
    X1 k = isMax ? X1::AttackRateMax : X1::AttackRateMin;
    return ((1 + P(X1::AttackRate, a)) * V(X1::AttackRate, a) + base) * (1 + P(k, a)) + F(k, a) + F(X1::AttackRate, a);
}

// The two percentages multiply instead of adding up: 0.1 and 0.2 give a factor of 1.32. Special
// attack power and the level part stay outside them; a LevelAggressivity of 2 at level 40 adds 2 x
// 40 / 20 = 4.
double AttrToStringTools::CalcAttack(double base, const AttrDictionary& a, bool isMax) {
    X1 k = isMax ? X1::DamageMax : X1::DamageMin;
    double level = HeroLevel();
    return V(X1::SpecialAttackpower, a) +
           ((base + V(X1::Damage, a) + V(k, a)) * (1 + P(X1::Damage, a)) * (1 + P(k, a)) + F(X1::Damage, a) + F(k, a)) +
           V(X1::LevelAggressivity, a) * level / 20;
}

// P(MagicAttack) scales a quarter of the hero's Intelligence, not V(MagicAttack): Intelligence 200
// with 0.1 adds 5 before the factor 1 + P(k).
double AttrToStringTools::CalcMagicAttack(double base, const AttrDictionary& a, bool isMax) {
    X1 k = isMax ? X1::MagicAttackMax : X1::MagicAttackMin;
    float q = static_cast<float>(HeroPotential(PotentialType::Intelligence)) * 0.25f;
    return F(k, a) + F(X1::MagicAttack, a) + (1 + P(k, a)) * (V(X1::MagicAttack, a) + base + P(X1::MagicAttack, a) * q);
}

// Sums three whole numbers, each truncated by itself. Dexterity 95 at show rate 10 gives 9, V 100
// gives 100, and P 0.25 with F 2 gives 27, so 136 is shown. A missing career row is logged and
// drops just the Dexterity share.
std::string AttrToStringTools::GetAttackSpeedStr(uint32_t attrID, const AttrDictionary& attributes) {
    int64_t dexterityShare = 0;
    const HeroCreateInfo* info = DBMgr::Instance().tblHeroCreateInfo->GetEntry(HeroCareer());
    if (!info) {
        // A show rate of 0 skips the division and leaves the share at 0.
        plaf::Log::Error("GetAttackSpeedStr: no HeroCreateInfo of career " + std::to_string(HeroCareer()));
    } else if (info->attackspeedshowrate != 0) {
        dexterityShare = int64_t{HeroPotential(PotentialType::Dexterity)} / int64_t{info->attackspeedshowrate};
    }
    uint32_t speed = GetValueUInt(attrID, attributes) + GetATTRMEANTYPEValue(X1::AttackSpeed, attributes);
    return NumberText::General(static_cast<double>(dexterityShare + speed));
}

double AttrToStringTools::GetSpellAttDouble(const AttrConversion& row) {
    // Must return before the loop: with no magnifications, size() - 1 would wrap round and the
    // index would run outside the list. With both lists empty the loop does not run and the sum is
    // 0.
    if (!row.skillsAttrs.empty() && row.skillsAttrsMagn.empty()) {
        plaf::Log::Error("GetSpellAttDouble: career " + std::to_string(row.Career) +
                         " has potentials without magnifications; they count 0");
        return 0;
    }
    double sum = 0;
    for (size_t i = 0; i < row.skillsAttrs.size(); ++i) {
        // A short magnification list repeats its last entry: with three potentials and weights
        // 0.01 and 0.02, the third also uses 0.02.
        double magnification = row.skillsAttrsMagn[std::min(i, row.skillsAttrsMagn.size() - 1)];
        sum += HeroPotential(static_cast<PotentialType>(row.skillsAttrs[i])) * magnification;
    }
    return sum;
}

std::string AttrToStringTools::GetSpellAttStr(uint32_t career) {
    const AttrConversion* row = DBMgr::Instance().tblAttrConversion->GetEntry(career);
    if (!row) {
        plaf::Log::Error("GetSpellAttStr: no AttrConversion of career " + std::to_string(career));
        return "0%";
    }
    // Basics and sum are fractions: 0.5 and 0.25 make 75 before the percent sign.
    return NumberText::General((row->skillsBasics + GetSpellAttDouble(*row)) * 100) + "%";
}

// The part picks the hundreds of the key: for member 1, V reads 1001, P reads 1101 and F reads
// 1201.
double AttrToStringTools::GetDamageVPFValue(ATTRX1TYPE attrx1type, ATTRMEANTYPE attrmeantype, const AttrDictionary& attributes) {
    return Value(1000 + static_cast<uint32_t>(attrx1type) + 100 * static_cast<uint32_t>(attrmeantype), attributes);
}

double AttrToStringTools::GetValueDouble(uint32_t attrID, const AttrDictionary& attributes) { return Value(attrID, attributes); }

uint32_t AttrToStringTools::GetValueUInt(uint32_t attrID, const AttrDictionary& attributes) {
    return ToUInt32(Value(attrID, attributes));
}

uint32_t AttrToStringTools::GetAttrx1TypealueUInt(ATTRX1TYPE attrID, const AttrDictionary& attributes) {
    return GetValueUInt(AttrIdOf(attrID), attributes);
}

// Truncates once, after the sum, so fractions of the product and of F can still add up to a whole
// point.
uint32_t AttrToStringTools::GetATTRMEANTYPEValue(ATTRX1TYPE x, const AttrDictionary& attributes) {
    return ToUInt32(V(x, attributes) * P(x, attributes) + F(x, attributes));
}
