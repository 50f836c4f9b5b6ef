// A ranked player's view "qir_RankPlayerAttributeForm" (kind 1027, hides the window below),
// opened by a ranking list with [ranking record, map slot -> item] from the details reply:
// the 14 equipment cells (a tap opens the item's tips in view-only mode), the common page
// (class, level, guild, camp and the potential values) and the two attribute pages whose rows
// come from the player's attribute value arrays, with minimum-maximum ranges. The attribute
// page and the panel shown stay while the window is pooled.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/rows/AttributeEnums.h"
#include "features/pets/attributes/OtherEquipment.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"

class AttrDisplay;
class RankPackCharacterInfos;
namespace plaf {
class GameObject;
class Label;
}
namespace CodeShare {
class UIItemGrid;
class UIItemSlot;
}

class RankPlayerAttributeForm : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    struct RoleInfo {
        plaf::Ref<plaf::Label> clsName, levelLbl, factionName, campName;
    };
    struct PotenialList {
        plaf::Ref<plaf::Label> m_strength, m_dexterity, m_intelligence, m_constitution, m_control;
    };

    RoleInfo m_roleInfo;
    PotenialList m_potenialList;
    plaf::Ref<CodeShare::UIItemGrid> m_attrTypeGrid, m_equipGrid;
    plaf::Ref<plaf::GameObject> m_propertyPanel, m_commonlyPanel, m_controlObj;
    uint32_t curSelectShowPage = 0;
    // The ranked player's record and equipment of the last opening; absent when the argument
    // list held something else.
    std::shared_ptr<RankPackCharacterInfos> m_rankPack;
    std::vector<uint32_t> m_potentialList, m_expotentialList;  // by PotentialType value
    std::vector<double> m_heroPotential;  // strength, dexterity, constitution, intelligence, control
    std::optional<OtherEquipment::EquipMap> m_items;
    std::vector<double> m_attrValues;
    std::vector<std::vector<double>> m_attrX1Values;
    std::vector<std::vector<std::vector<double>>> m_attrX2Values;
    std::vector<double> m_attrX3Values;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_ROLE_ATT; }
    bool IsNeedSetLayer() override { return true; }
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    void AnalysisRankListData(const std::vector<std::any>& list);
    void ResetEquipmentGrid();
    void OnSelectEquip(CodeShare::UIItemSlot* selected, CodeShare::UIItemSlot* previous);
    void OnClickAttPage_Base() { ShowAttPage(1); }
    void OnClickAttPage_Element() { ShowAttPage(2); }
    void OnClickAttPage_Commonly() { SwitchPanel(false); }
    void SwitchPanel(bool property);
    void RefreshAttrGridData();
    void GetAttValue(const AttrDisplay& row, CodeShare::UIItemDataList& records);
    static bool IsAttrTypeInRange_Min(uint32_t id);
    static bool AttrTypeDamage(uint32_t id);
    uint32_t GetDamageMinValue(ATTRX1TYPE attackRate, ATTRX1TYPE magicAttack);
    uint32_t GetDamageMaxValue(ATTRX1TYPE attackRate, ATTRX1TYPE magicAttack);
    double ContrastArrtID(uint32_t id, bool next);
    void ResetRoleInfo();
    std::string GetPlayerCamp() const;
    void GetCareerData();
    void ResetRolePotenial();
    void OnClickClosePanel();

private:
    void ShowAttPage(uint32_t page);

    CodeShare::UIItemDataList mEquipRecords, mAttrRecords;
};
