// Attribute ids and values as the tips and attribute pages show them: the attribute's name,
// its value as a whole number, a percentage or a minimum~maximum range, and for the hero's
// own page the attack ranges, attack speed and skill attack computed from the attribute
// dictionary. Stateless.
//
// Attribute ids: the thousands select the family (0 ATTRTYPE, 1 ATTRX1TYPE, 2 ATTRX2TYPE,
// 3 ATTRX3TYPE, 4 and above potentials by id modulo 1000). A first-family member x also has
// the components V(x) = key 1000 + x, P(x) = 1100 + x and F(x) = 1200 + x.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "data/PotentialType.h"
#include "data/rows/AttributeEnums.h"

class AttrConversion;

// Attribute id -> value; a missing id reads 0.
using AttrDictionary = std::map<uint32_t, double>;

// The id of a family member: the family's thousands plus the member.
template <class Family> struct AttrFamily;
template <> struct AttrFamily<ATTRTYPE> { static constexpr uint32_t kBase = 0; };
template <> struct AttrFamily<ATTRX1TYPE> { static constexpr uint32_t kBase = 1000; };
template <> struct AttrFamily<ATTRX2TYPE> { static constexpr uint32_t kBase = 2000; };
template <> struct AttrFamily<ATTRX3TYPE> { static constexpr uint32_t kBase = 3000; };
template <class Family> constexpr uint32_t AttrIdOf(Family member) {
    return AttrFamily<Family>::kBase + static_cast<uint32_t>(member);
}

class AttrToStringTools {
public:
    template <class F> using IfFamily = decltype(AttrFamily<F>::kBase);

    static std::string GetAttrTypeName(uint32_t attId);
    static std::string GetPotentialTypeName(PotentialType potentialId);
    // A minimum attribute is named after the id two above it; potentials by their type.
    static std::string GetAttrTypeNameById(uint32_t attrID);
    template <class F, class = IfFamily<F>> static std::string GetAttrTypeNameById(F member) {
        return GetAttrTypeNameById(AttrIdOf(member));
    }

    // The plain text: empty for a hidden id, a percentage for a floating-point id, else the
    // whole number.
    static std::string GetValueStr(uint32_t attrID, double value);
    static std::string GetValueStr(uint32_t attrID, const AttrDictionary& attributes);
    static std::string GetAttrValueStr(uint32_t attrID, double value);
    template <class F, class = IfFamily<F>> static std::string GetAttrValueStr(F member, double value) {
        return GetAttrValueStr(AttrIdOf(member), value);
    }
    static std::string GetAttrValueStrRepetition(uint32_t attrID, double attributesX1, double attributesX2);
    // A minimum attribute as its range; with isAtt the skill attack and attack speed computed.
    static std::string GetAttrValueStr(uint32_t attrID, const AttrDictionary& attributes, bool isAtt);
    template <class F, class = IfFamily<F>> static std::string GetAttrValueStr(F member, const AttrDictionary& attributes) {
        return GetAttrValueStr(AttrIdOf(member), attributes, false);
    }

    // `format` with {0} the name and {1} the value text.
    static std::string FormatStrNameAndValueByString(const std::string& format, uint32_t attrID, double value);
    static std::string FormatStrNameAndValueByString(const std::string& format, uint32_t attrID,
                                                     const AttrDictionary& attributes);
    template <class F, class = IfFamily<F>>
    static std::string FormatStrNameAndValueByString(const std::string& format, F member, double value) {
        return FormatStrNameAndValueByString(format, AttrIdOf(member), value);
    }
    template <class F, class = IfFamily<F>>
    static std::string FormatStrNameAndValueByString(const std::string& format, F member, const AttrDictionary& attributes) {
        return FormatStrNameAndValueByString(format, AttrIdOf(member), attributes);
    }

    static std::string ShowAttrTypeDamage(uint32_t attrID, const AttrDictionary& attributes, bool isAtt);
    static std::string GetSpellAttStr(uint32_t career);
    static std::string GetAttackSpeedStr(uint32_t attrID, const AttrDictionary& attributes);

    // Below 4000, a member whose name ends in "Min".
    static bool IsAttrTypeInRange_Min(uint32_t attrID);
    static bool IsSkillAttackState(uint32_t attrID) { return attrID == 1036; }
    static bool IsAttackSpeedState(uint32_t attrID) { return attrID == 1001; }

    static double GetDamageVPFValue(ATTRX1TYPE attrx1type, ATTRMEANTYPE attrmeantype, const AttrDictionary& attributes);
    static double GetValueDouble(uint32_t attrID, const AttrDictionary& attributes);
    // Truncated toward zero; 0 for a negative or NaN value, 4294967295 above the range.
    static uint32_t GetValueUInt(uint32_t attrID, const AttrDictionary& attributes);
    static uint32_t GetAttrx1TypealueUInt(ATTRX1TYPE attrID, const AttrDictionary& attributes);
    // V(x) x P(x) + F(x), truncated as GetValueUInt.
    static uint32_t GetATTRMEANTYPEValue(ATTRX1TYPE attrx1type, const AttrDictionary& attributes);

    static double CalcPhysicsAttack(double baseAttackAttr, const AttrDictionary& attributes, bool isMax);
    static double CalcAttack(double baseAttackAttr, const AttrDictionary& attributes, bool isMax);
    static double CalcMagicAttack(double baseAttackAttr, const AttrDictionary& attributes, bool isMax);
    // The hero's potentials of the row, each weighted by its magnification.
    static double GetSpellAttDouble(const AttrConversion& attrConversion);

    // The whole-number form of a value: truncated toward zero, 0 for a negative or NaN
    // value, 4294967295 above the unsigned 32-bit range.
    static uint32_t ToUInt32(double value);
};
