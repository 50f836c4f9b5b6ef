/*
 * Shows a ranked player's equipment, summary and potentials, and two attribute pages computed from
 * value arrays. SetupArg unpacks the record and item map from a two-entry list, then OnOpen draws
 * the equipment and the common page. Choosing an attribute page runs ShowAttPage, which lists the
 * display rows for the record's career; GetAttValue turns each into one value or a low and high
 * pair through ContrastArrtID. Without a record the attribute grid is empty and the summary labels
 * keep their texts.
 */
#include "features/pets/attributes/RankPlayerAttributeForm.h"

#include <charconv>
#include <cmath>

#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/AttributeRows.h"
#include "data/rows/CreatureRows.h"
#include "features/items/Item.h"
#include "features/pets/attributes/AttrDisplayRows.h"
#include "features/pets/attributes/AttributeTexts.h"
#include "features/pets/attributes/RankPackCharacterInfos.h"
#include "platform/ui/RefSetters.h"
#include "ui/FormParamter.h"
#include "ui/UIItemGrid.h"
#include "ui/text/AttrToStringTools.h"

namespace {

constexpr uint32_t kRankNoneText = 867;  // Common_NoneElement
// Indexed by the record's camp; entry 0 equals kRankNoneText, so camp 0 shows the same text as
// having no guild.
constexpr uint32_t kCampTexts[] = {867, 16807, 16808};
constexpr uint32_t kDamageMin = 1006;
constexpr double kMagicShare = 1.5;

// Reads past the end give zero, which lets callers use id + 1 or a short list without their own
// bounds check.
template <class V> V RankEntry(const std::vector<V>& list, size_t i) { return i < list.size() ? list[i] : V{}; }

// The shortest decimal text that reads back as the value.
std::string ShortestText(double value) {
    // 32 characters hold any double's shortest form, which takes at most 24. The shorter notation
    // wins, so 12.0 gives 12 but 100000.0 gives 1e+05.
    char text[32];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return ec == std::errc() ? std::string(text, end) : std::string();
}

} // namespace

void RankPlayerAttributeForm::SetupArg(const CodeShare::FormParamterPtr& p) {
    TableForm::SetupArg(p);
    if (!p) return;
    // The pointer form of any_cast returns null on a type mismatch, so an argument that isn't a
    // list leaves the previous record and items in place.
    if (const auto* list = std::any_cast<std::vector<std::any>>(&p->mArg0)) AnalysisRankListData(*list);
}

void RankPlayerAttributeForm::AnalysisRankListData(const std::vector<std::any>& list) {
    const auto* record = list.size() > 0 ? std::any_cast<std::shared_ptr<RankPackCharacterInfos>>(&list[0]) : nullptr;
    const auto* items = list.size() > 1 ? std::any_cast<OtherEquipment::EquipMap>(&list[1]) : nullptr;
    // Each entry is judged alone: a missing or differently typed one clears its member while the
    // other is still taken.
    m_rankPack = record ? *record : nullptr;
    m_items = items ? std::optional<OtherEquipment::EquipMap>(*items) : std::nullopt;
}

void RankPlayerAttributeForm::OnOpen() {
    TableForm::OnOpen();
    ResetEquipmentGrid();
    // The common page is the first page, as in the hero's own view.
    ResetRoleInfo();
    GetCareerData();
    SwitchPanel(false);
}

void RankPlayerAttributeForm::ResetEquipmentGrid() {
    OtherEquipment::ShowGrid(m_equipGrid.Get(), mEquipRecords, m_items ? &*m_items : nullptr);
    // Replaces the handler ShowGrid has just installed, so it has to come second.
    if (CodeShare::UIItemGrid* grid = m_equipGrid.Get())
        grid->_OnSelectChange = [this](CodeShare::UIItemSlot* selected, CodeShare::UIItemSlot* previous) { OnSelectEquip(selected, previous); };
}

void RankPlayerAttributeForm::OnSelectEquip(CodeShare::UIItemSlot* selected, CodeShare::UIItemSlot* previous) {
    OtherEquipment::Select(selected, previous);
}

void RankPlayerAttributeForm::ShowAttPage(uint32_t page) {
    SwitchPanel(true);
    curSelectShowPage = page;
    RefreshAttrGridData();
    if (CodeShare::UIItemGrid* grid = m_attrTypeGrid.Get()) grid->ResetScrollViewPosition();
}

void RankPlayerAttributeForm::SwitchPanel(bool property) {
    plaf::SetActive(m_propertyPanel, property);
    plaf::SetActive(m_commonlyPanel, !property);
}

void RankPlayerAttributeForm::RefreshAttrGridData() {
    mAttrRecords.clear();
    if (m_rankPack)
        for (const AttrDisplay* row : AttrDisplayRows::Rows(curSelectShowPage, m_rankPack->m_career)) GetAttValue(*row, mAttrRecords);
    if (CodeShare::UIItemGrid* grid = m_attrTypeGrid.Get()) grid->DataProvider(&mAttrRecords);
}

void RankPlayerAttributeForm::GetAttValue(const AttrDisplay& row, CodeShare::UIItemDataList& records) {
    const uint32_t id = row.arrtID;
    if (!IsAttrTypeInRange_Min(id)) {
        records.push_back(std::make_shared<RankPlayerAttrItemData>(id, ContrastArrtID(id, false)));
        return;
    }
    double low = 0, high = 0;
    if (AttrTypeDamage(id)) {
        low = GetDamageMinValue(ATTRX1TYPE::AttackRateMin, ATTRX1TYPE::MagicAttackMin);
        high = GetDamageMaxValue(ATTRX1TYPE::AttackRateMax, ATTRX1TYPE::MagicAttackMax);
    } else {
        // Other ranges keep their maximum directly after their minimum, so the high value is the
        // entry after id's.
        low = ContrastArrtID(id, false);
        high = ContrastArrtID(id, true);
    }
    records.push_back(std::make_shared<RankPlayerAttrItemData>(id, low, high));
}

bool RankPlayerAttributeForm::IsAttrTypeInRange_Min(uint32_t id) { return AttrToStringTools::IsAttrTypeInRange_Min(id); }

bool RankPlayerAttributeForm::AttrTypeDamage(uint32_t id) { return id == kDamageMin; }

uint32_t RankPlayerAttributeForm::GetDamageMinValue(ATTRX1TYPE attackRate, ATTRX1TYPE magicAttack) {
    const double sum = ContrastArrtID(1000 + static_cast<uint32_t>(attackRate), false) +
                       ContrastArrtID(1000 + static_cast<uint32_t>(magicAttack), false);
    // The fraction is dropped: 100.6 + 50.7 gives 151. The sum must fit int32_t, as converting a
    // double outside its range is undefined.
    return static_cast<uint32_t>(static_cast<int32_t>(std::trunc(sum)));
}

uint32_t RankPlayerAttributeForm::GetDamageMaxValue(ATTRX1TYPE attackRate, ATTRX1TYPE magicAttack) {
    // Magic attack counts one and a half times here but once in the minimum: 100 and 50 give 175,
    // against 150 there.
    const double sum = ContrastArrtID(1000 + static_cast<uint32_t>(attackRate), false) +
                       kMagicShare * ContrastArrtID(1000 + static_cast<uint32_t>(magicAttack), false);
    return static_cast<uint32_t>(static_cast<int32_t>(std::trunc(sum)));
}

double RankPlayerAttributeForm::ContrastArrtID(uint32_t id, bool next) {
    const size_t step = next ? 1 : 0;
    if (id < 1000) return RankEntry(m_attrValues, id + step);
    if (id < 2000) {
        double value = 0;
        const int64_t column = int64_t{id} - 1000;
        // List j covers columns from 100 * j, and the last list that has the column wins. Id 1105
        // is column 105: list 1 supplies its entry 5 if it has one, even when list 0 reaches 105.
        for (size_t j = 0; j < m_attrX1Values.size(); ++j) {
            const int64_t c = column - 100 * static_cast<int64_t>(j);
            if (c >= 0 && static_cast<size_t>(c) < m_attrX1Values[j].size()) value = RankEntry(m_attrX1Values[j], static_cast<size_t>(c) + step);
        }
        return value;
    }
    if (id < 3000) {
        double value = 0;
        for (size_t k = 0; k < m_attrX2Values.size(); ++k)
            for (size_t l = 0; l < m_attrX2Values[k].size(); ++l) {
                // Id 2105 with k = 1 and l = 1 gives m = 2105 - 2100 - 3 = 2. Several lists can
                // hold their m, and the last one visited wins; for ids 2000 to 2099 m is negative
                // throughout and the result is 0.
                const int64_t m = int64_t{id} - 2100 - static_cast<int64_t>(2 * k + l);
                if (m >= 0 && static_cast<size_t>(m) < m_attrX2Values[k][l].size())
                    value = RankEntry(m_attrX2Values[k][l], static_cast<size_t>(m) + step);
            }
        return value;
    }
    if (id < 4000) return RankEntry(m_attrX3Values, id - 3000 + step);
    return 0;
}

void RankPlayerAttributeForm::ResetRoleInfo() {
    if (!m_rankPack) return;
    const RankPackCharacterInfos& record = *m_rankPack;
    plaf::SetText(m_roleInfo.clsName, DataManager::GetCareerTypeName(record.m_transferNum, record.m_career));
    plaf::SetText(m_roleInfo.levelLbl, std::to_string(record.m_lastLevel));
    plaf::SetText(m_roleInfo.factionName, record.m_guildName.empty() ? DataManager::GetText4UI(kRankNoneText) : record.m_guildName);
    plaf::SetText(m_roleInfo.campName, GetPlayerCamp());
}

std::string RankPlayerAttributeForm::GetPlayerCamp() const {
    const uint32_t camp = m_rankPack ? m_rankPack->m_camp : 0;
    return camp < std::size(kCampTexts) ? DataManager::GetText4UI(kCampTexts[camp]) : std::string();
}

void RankPlayerAttributeForm::GetCareerData() {
    m_heroPotential.clear();
    if (!m_rankPack) return;
    const uint32_t career = m_rankPack->m_career;
    // Starts from the career's base values; without a table row the list stays empty and
    // ResetRolePotenial blanks the labels.
    if (const HeroCreateInfo* row = DBMgr::Instance().tblHeroCreateInfo->GetEntry(career)) m_heroPotential = row->disAttrValue.ToVector();
    // Lists shorter than the entries read count 0 for the missing entries.
    const auto points = [this](PotentialType type) {
        const size_t i = static_cast<size_t>(type);
        // Converted to double before adding, so two large uint32_t values can't wrap.
        return double(RankEntry(m_potentialList, i)) + double(RankEntry(m_expotentialList, i));
    };
    // This is the index order of m_heroPotential, while points() looks up by enum value. With a
    // base strength of 20 and list entries 5 and 3, index 0 becomes 28.
    const PotentialType order[] = {PotentialType::Strength, PotentialType::Dexterity, PotentialType::Constitution,
                                   PotentialType::Intelligence};
    for (size_t i = 0; i < std::size(order) && i < m_heroPotential.size(); ++i) m_heroPotential[i] += points(order[i]);
    if (career == static_cast<uint32_t>(PlayerCareer::HolyTeacher) && m_heroPotential.size() > 4) {
        // Switched on again here because an earlier opening for another career may have hidden it.
        plaf::SetActive(m_controlObj, true);
        m_heroPotential[4] += points(PotentialType::Control);
    }
    ResetRolePotenial();
}

void RankPlayerAttributeForm::ResetRolePotenial() {
    const auto show = [this](const plaf::Ref<plaf::Label>& label, size_t i) {
        plaf::SetText(label, i < m_heroPotential.size() ? ShortestText(m_heroPotential[i]) : std::string());
    };
    show(m_potenialList.m_strength, 0);
    show(m_potenialList.m_dexterity, 1);
    show(m_potenialList.m_constitution, 2);
    show(m_potenialList.m_intelligence, 3);
    // Has to stay the same test as in GetCareerData: there it shows m_controlObj, here its failure
    // hides it.
    const bool control = m_rankPack && m_rankPack->m_career == static_cast<uint32_t>(PlayerCareer::HolyTeacher) && m_heroPotential.size() > 4;
    if (control) show(m_potenialList.m_control, 4);
    else plaf::SetActive(m_controlObj, false);
}

void RankPlayerAttributeForm::OnClickClosePanel() { SafeClose(); }

bool RankPlayerAttributeForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickAttPage_Base") OnClickAttPage_Base();
    else if (message == "OnClickAttPage_Element") OnClickAttPage_Element();
    else if (message == "OnClickAttPage_Commonly") OnClickAttPage_Commonly();
    else if (message == "OnClickClosePanel") OnClickClosePanel();
    else return false;
    return true;
}
