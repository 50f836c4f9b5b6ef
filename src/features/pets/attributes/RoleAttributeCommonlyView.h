// The general page of the hero's attribute window: the character summary, the five potential
// rows with the free points, and the attribute grid of the career's display rows (page 1 base,
// page 2 element attributes). Opening asks the server for the attributes (323) and the spent
// points (429); the rows redraw as the replies arrive.
#pragma once

#include <cstdint>
#include <string_view>

#include "features/pets/attributes/PotentialRows.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"

namespace plaf {
class Label;
class ScrollView;
class Toggle;
}
namespace CodeShare {
class UIItemGrid;
}

class RoleAttributeCommonlyView : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    struct RoleInfo {
        plaf::Ref<plaf::Label> clsName, levelLbl, factionName, serverName, moveSpeed, rebornNum, potentialPoint,
            fruitUseCountLbl, fruitUseAddNum, fruitCutLbl, fruitCutAddNum;
    };
    // The rows redraw from the local hero.
    struct PotenialList : PotentialRows {
        using PotentialRows::RefreshAll;
        void RefreshAll();
    };

    RoleAttributeCommonlyView() { m_bReceiveHeroAttrChange = true; }

    RoleInfo m_roleInfo;
    PotenialList m_potenialList;
    plaf::Ref<CodeShare::UIItemGrid> m_attrTypeGrid;
    plaf::Ref<plaf::Toggle> m_startToggle;
    plaf::Ref<plaf::ScrollView> m_roleInfoView;
    uint32_t curSelectShowPage = 1;

    void OnOpen() override;
    void OnMPEventHandler(const MPEventArgs& args) override;
    void myOnAttrDataChanged(uint32_t attrId) override;

    void GetRoleAtt();
    void RefreshAttrGridData();
    void ResetRoleInfo();
    void ResetRolePotentialPoint();
    void OnClickAttPage_Base() { ShowPage(1); }
    void OnClickAttPage_Element() { ShowPage(2); }

    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

private:
    void ShowPage(uint32_t page);

    CodeShare::UIItemDataList mAttrList;
};

