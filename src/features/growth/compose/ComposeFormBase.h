// What the NPC's item and wing compose windows share: the recipe strip with its two arrows,
// the materials, money and rate widgets, the paged bag candidates, the rule toggle, the
// recipe-type list of the NPC's compose windows, and the buttons every compose window has.
#pragma once

#include <cstdint>
#include <string_view>

#include "app/ObjGUID.h"
#include "features/growth/compose/ComposeShared.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"

class npc_function;
class qir_GameItemSlot;
namespace CodeShare {
class UIItemGrid;
class UIItemSlot;
}
namespace plaf {
class GameObject;
class Label;
}

class ComposeFormBase : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<CodeShare::UIItemGrid> m_SelectItemGrid;
    plaf::Ref<CodeShare::UIItemGrid> m_NeedItemGrid;
    plaf::Ref<qir_GameItemSlot> m_NeedMoney;
    plaf::Ref<CodeShare::UIItemGrid> m_BagItemGrid;
    plaf::Ref<plaf::Label> m_SucRate;
    plaf::Ref<plaf::Label> ruleDes;
    plaf::Ref<plaf::GameObject> consumeTemp;
    plaf::Ref<plaf::Label> compoundLab;
    plaf::Ref<CodeShare::UIItemGrid> m_BtnsItemGrid;

    ObjGUID pGUID;
    const npc_function* npcFunc = nullptr;
    CodeShare::UIItemDataList itemDataList;
    ComposeShared::BtnDic popItemDataDic;
    CodeShare::UIItemDataList m_SelectItemDataList, m_NeedItemDataList, m_BagItemDataList;
    int32_t currentPageIndex = 0, maxPage = 0;
    float minX = 0;
    plaf::Vector3 endPos;
    bool isOpen = false;

    bool IsNeedSetLayer() override { return true; }
    // The NPC's arguments: its guid and function, the recipe-type list (closed) and the header.
    void SetupArg(const CodeShare::FormParamterPtr& p) override;

    void GetBtnsItemData();
    void OnBtnsSelectItem(CodeShare::UIItemSlot* slot);
    void onDragFinished();

    virtual void OnClickCompose() = 0;
    void OnClickTurnLeft();
    void OnClickTurnRight();
    virtual void OnClickShowRule() = 0;
    void OnClickOpenCompoundGrid();
    void OnClickOpenExpandBag();
    void OnClickZhengliBag();
    void OnClickClose();
    // The buttons above; false for any other message.
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    // The recipe-type list's and the bag's handlers.
    void Awake() override;
    // How far apart the strip's cells are.
    virtual float StripStep() const = 0;

private:
    ComposeShared::StripMove mStrip{*this, endPos};
};
