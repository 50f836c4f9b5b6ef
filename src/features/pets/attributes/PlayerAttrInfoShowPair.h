// One attribute row: a name label and a value label set up from an attribute id
// (kind * 1000 + index: kind 0 base, 1 to 3 the X1 to X3 attributes, 4 and above a
// potential). A plain object inside the cell or window that shows it; the window template
// binds its two labels. Potential rows show only while the local hero's career uses that
// potential (the count of its HeroCreateInfo disAttrID), also for another player's rows.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "data/PotentialType.h"
#include "data/rows/AttributeEnums.h"
#include "platform/ObjectRef.h"

class Player;
namespace plaf {
class Label;
}

class PlayerAttrInfoShowPair {
public:
    enum class AttrTypeEnum : uint32_t { BaseAttr = 0, AttrX1 = 1, AttrX2 = 2, AttrX3 = 3, Potential = 4 };

    uint32_t m_attrTypeID = 0;
    AttrTypeEnum m_typeEnum = AttrTypeEnum::BaseAttr;
    plaf::Ref<plaf::Label> m_typeName;
    plaf::Ref<plaf::Label> m_typeValue;

    // The kind and index of the id; labels untouched.
    void Init(uint32_t attrID);
    void Init(ATTRTYPE type) { Set(AttrTypeEnum::BaseAttr, static_cast<uint32_t>(type)); }
    void Init(ATTRX1TYPE type) { Set(AttrTypeEnum::AttrX1, static_cast<uint32_t>(type)); }
    void Init(ATTRX2TYPE type) { Set(AttrTypeEnum::AttrX2, static_cast<uint32_t>(type)); }
    void Init(ATTRX3TYPE type) { Set(AttrTypeEnum::AttrX3, static_cast<uint32_t>(type)); }
    void Init(PotentialType type) { Set(AttrTypeEnum::Potential, static_cast<uint32_t>(type)); }

    // From a player (whose points a potential row reads) and an attribute map.
    void Reset(const Player& player, const std::map<uint32_t, double>& attr, bool isAtt);
    // From one ready value.
    void Reset(uint32_t attrID, double attrList);
    // A range of two values; no visibility change.
    void Reset(uint32_t attrID, double attrListX1, double attrListX2);

    // The id of the row's own set-up.
    uint32_t AttrId() const { return static_cast<uint32_t>(m_typeEnum) * 1000 + m_attrTypeID; }
    bool IsPotential() const { return m_typeEnum == AttrTypeEnum::Potential; }

    // Whether the local hero's career uses the potential type (its disAttrID count).
    static bool CareerUsesPotential(uint32_t type);
    // Whole numbers without a decimal point, otherwise up to `digits` significant digits.
    static std::string GeneralNumber(double value, int digits);

private:
    void Set(AttrTypeEnum kind, uint32_t index) {
        m_typeEnum = kind;
        m_attrTypeID = index;
    }
    // Shows or hides both labels by the career's count; false when hidden.
    bool ShowPotentialRow();
    void Show(const std::string& name, const std::string& value);
};
