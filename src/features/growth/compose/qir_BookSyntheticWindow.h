// The book synthesis window "qir_BookSyntheticWindow": the first recipe of its group in the
// synthetic props table, with its materials, money and rate, the bag's books (sub class 3)
// and amulets, the rule text, the recipe-type list of the NPC's compose windows, and the
// compose request (424), whose reply shows its own prompt.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "app/ObjGUID.h"
#include "features/growth/compose/ComposeShared.h"
#include "platform/ObjectRef.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"

class npc_function;
class qir_GameItemSlot;
namespace CodeShare {
class UIGameItemData;
class UIItemGrid;
class UIItemSlot;
}
namespace plaf {
class GameObject;
class Label;
}

class qir_BookSyntheticWindow : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<CodeShare::UIItemGrid> bagItemGrid;
    plaf::Ref<CodeShare::UIItemGrid> needItemGrid;
    plaf::Ref<qir_GameItemSlot> m_NeedMoney;
    plaf::Ref<plaf::Label> chanel;
    plaf::Ref<plaf::GameObject> ConsumeTemp;
    plaf::Ref<plaf::GameObject> ruleDes;
    plaf::Ref<plaf::Label> compoundLab;
    plaf::Ref<CodeShare::UIItemGrid> m_BtnsItemGrid;

    uint32_t m_OpenType = 0;
    ObjGUID pGUID;
    const npc_function* npcFunc = nullptr;
    std::shared_ptr<CodeShare::UIGameItemData> m_CurSelectItem;
    CodeShare::UIItemDataList itemDataList;
    ComposeShared::BtnDic popItemDataDic;
    CodeShare::UIItemDataList bagDatas, needDatas;
    bool isOpen = false;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPR_SLOTBOOK; }
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnReset() override;
    // The item events (4, 130 to 135) and the equipment update (742) redraw the bag list and
    // the recipe.
    void OnMPEventHandler(const MPEventArgs& args) override;

    void GetBtnsItemData();
    void OnBtnsSelectItem(CodeShare::UIItemSlot* slot);
    void GetBagData();
    void GetItemData();
    void GetNeedItemData();
    void OnClickNeed(CodeShare::UIItemSlot* slot);
    void OnClickCompose();
    void OnClickShowRule();
    void OnClickOpenCompoundGrid();
    void OnClickClose();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;
};
