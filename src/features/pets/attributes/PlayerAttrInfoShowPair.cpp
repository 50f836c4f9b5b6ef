/*
 * Turns an attribute id into a kind and an index, then writes the matching name and value into two
 * labels. Init has to come before a Reset, because the stored kind decides where the name comes
 * from and whether the career check applies. Potential rows go through ShowPotentialRow first and
 * leave their texts alone when hidden.
 */
#include "features/pets/attributes/PlayerAttrInfoShowPair.h"

#include <cstdio>

#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/ObjectDef.h"
#include "data/rows/CreatureRows.h"
#include "features/pets/attributes/AttributeTexts.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/text/AttrToStringTools.h"
#include "world/Hero.h"

void PlayerAttrInfoShowPair::Init(uint32_t attrID) {
    // 1006 splits into kind 1 and index 6, and AttrId() joins them to 1006 again. Ids from 5000 up
    // also become potentials, so 5002 turns into index 2 and AttrId() gives 4002.
    const uint32_t index = attrID % 1000;
    switch (attrID / 1000) {
    case 0: Init(static_cast<ATTRTYPE>(index)); break;
    case 1: Init(static_cast<ATTRX1TYPE>(index)); break;
    case 2: Init(static_cast<ATTRX2TYPE>(index)); break;
    case 3: Init(static_cast<ATTRX3TYPE>(index)); break;
    default: Init(static_cast<PotentialType>(index)); break;
    }
}

bool PlayerAttrInfoShowPair::CareerUsesPotential(uint32_t type) {
    const auto career = static_cast<uint32_t>(Hero::Instance().Career());
    const HeroCreateInfo* row = DBMgr::Instance().tblHeroCreateInfo->GetEntry(career);
    // The entries are counted, not searched: a career with four entries uses types up to 4 and not
    // 5.
    return row && row->disAttrID.size() >= type;
}

std::string PlayerAttrInfoShowPair::GeneralNumber(double value, int digits) {
    char text[64];
    // %g moves to exponent form once the whole part has more than `digits` digits: 12345 at 3
    // digits gives 1.23e+04.
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    return text;
}

bool PlayerAttrInfoShowPair::ShowPotentialRow() {
    const bool shown = CareerUsesPotential(m_attrTypeID);
    // Also switches the labels back on, which a reused row needs after it was hidden.
    plaf::SetActive(m_typeName, shown);
    plaf::SetActive(m_typeValue, shown);
    return shown;
}

void PlayerAttrInfoShowPair::Show(const std::string& name, const std::string& value) {
    plaf::SetText(m_typeName, name);
    plaf::SetText(m_typeValue, value);
}

void PlayerAttrInfoShowPair::Reset(const Player& player, const std::map<uint32_t, double>& attr, bool isAtt) {
    if (IsPotential()) {
        if (!ShowPotentialRow()) return;
        const auto type = static_cast<PotentialType>(m_attrTypeID);
        Show(AttrToStringTools::GetPotentialTypeName(type), std::to_string(player.GetS32Value(ObjectDef::S32POTENTIAL(type))));
        return;
    }
    const uint32_t id = AttrId();
    Show(AttrToStringTools::GetAttrTypeNameById(id), AttrToStringTools::GetAttrValueStr(id, attr, isAtt));
}

void PlayerAttrInfoShowPair::Reset(uint32_t attrID, double attrList) {
    if (IsPotential()) {
        if (!ShowPotentialRow()) return;
        Show(AttrToStringTools::GetPotentialTypeName(static_cast<PotentialType>(m_attrTypeID)), GeneralNumber(attrList, 15));
        return;
    }
    // The name follows the id given to Init, while the value is formatted for the attrID argument,
    // so both calls need the same id.
    Show(AttrToStringTools::GetAttrTypeNameById(AttrId()), AttrToStringTools::GetAttrValueStr(attrID, attrList));
}

void PlayerAttrInfoShowPair::Reset(uint32_t attrID, double attrListX1, double attrListX2) {
    Show(AttrToStringTools::GetAttrTypeNameById(AttrId()),
         AttrToStringTools::GetAttrValueStrRepetition(attrID, attrListX1, attrListX2));
}
