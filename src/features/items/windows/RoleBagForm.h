// The bag window "RoleBagForm": the hero's bag compacted into pages with a marker per page,
// the 15 worn equipment cells, arranging the bag, the extension bags, the player shop, and
// the repair mode in which every cell offers a repair (started when a repair NPC opens it).
#pragma once

#include <cstdint>
#include <string_view>

#include "app/ObjGUID.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"

namespace CodeShare {
class UIItemGrid;
class UIItemSlot;
}
namespace plaf {
class GameObject;
class Label;
}

class RoleBagForm : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<CodeShare::UIItemGrid> bagItemGrid;
    plaf::Ref<CodeShare::UIItemGrid> selectItemGrid;  // the page markers
    plaf::Ref<CodeShare::UIItemGrid> equipGrid;
    plaf::Ref<plaf::GameObject> helmetBg, glovesBg;
    CodeShare::UIItemDataList bagItemList, equipList;
    plaf::Ref<plaf::Label> m_fixLbl;
    plaf::Ref<plaf::GameObject> m_fixBtnLight;
    plaf::Ref<plaf::GameObject> m_playerShopBtn;
    int32_t currentPageIndex = 0;
    int32_t maxPage = 0;
    bool m_openFix = false;
    ObjGUID m_fixNPCGuid;

    // Argument: the repair NPC's id (opened from its function menu).
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    void OnClose() override;
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_ROLE_BAG; }
    void OnMPEventHandler(const MPEventArgs& args) override;
    bool IsNeedSetLayer() override { return true; }

    bool isFixOpen() const { return m_openFix; }
    // Switching the repair mode refills both grids.
    void isFixOpen(bool value);

    // The bag from page 0; the bag keeping its page; the equipment.
    void GetItemData();
    void ResfreshItemData();
    void GetEquipData();

    void OnBagGridSelectChange(CodeShare::UIItemSlot* selectItem, CodeShare::UIItemSlot* unSelectedItem);
    void OnEquipGridSelectChange(CodeShare::UIItemSlot* selectItem, CodeShare::UIItemSlot* unSelectedItem);
    // The end of a drag of the bag: snaps to the page it was on or to the next one.
    void onDragFinished();

    void OnClickClose();
    void OnClickRefreshBag();
    void OnClickOpenExpandBag();
    void OnClickXiuLi();
    void OnClickPlayerShop();
    void OnClickDecompose() {}
    void OnClickRepair() {}
    void OnClickSuit() {}
    void OnClickZhenbao() {}
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;

private:
    void FillBag(bool keepPage);
    void ShowFixButton();
};
