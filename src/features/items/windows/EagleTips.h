// The tip of an eagle ("EagleTips"): experience against the next level's cost, the level row's
// attributes raised by the hero's Control potential, durability, the Control points it demands
// and the careers that may wear it, with the buttons of a `TipBtnsMgr` and the item sources.
// No special-use buttons, no map test, no split panel; selling asks nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/Form.h"
#include "ui/UIItemData.h"
#include "ui/UIMainLayer.h"
#include "ui/text/TipBtnsMgr.h"

class DarkravenPrototype;
class Item;
class inst_item_prop;
enum class MPETypes : int32_t;
namespace plaf {
class GameObject;
class Grid;
class Label;
class Table;
}
namespace CodeShare {
class UIItemGrid;
class UIItemSlot;
}

class EagleTips : public CodeShare::Form, public plaf::UiMessageReceiver {
public:
    plaf::Ref<plaf::Label> m_eagleName, m_expAtt, m_levelReq, m_baseAtt, m_dresspoint, m_careerReq;
    plaf::Ref<plaf::GameObject> m_takeOut, m_putIn, m_equipBtn, m_unloadBtn, m_sell, m_cbBtn, m_tradeBackBtn;
    plaf::Ref<plaf::Table> m_attTable;
    plaf::Ref<CodeShare::UIItemGrid> m_itemSourceGrid;
    plaf::Ref<plaf::Grid> m_btnGrid;
    std::shared_ptr<Item> m_showItem;
    CodeShare::TipsOpenType m_openType = CodeShare::TipsOpenType::None;
    CodeShare::OnClickTipsBtn m_itemCB;
    std::string m_btnName;
    std::shared_ptr<inst_item_prop> m_showItemProp;
    const DarkravenPrototype* m_itemData = nullptr;
    std::string m_mainAttStr;
    std::string m_detail;
    CodeShare::TipBtnsMgr m_TipsMgr;
    uint32_t m_eagleLevelCount = 0;
    plaf::Ref<plaf::GameObject> m_sourceTitle;

    void OnReset() override;
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    void OnClose() override;
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_EAGLE_TIPS; }

    void RegisterBtns();
    void GetItemData();
    void GetItemName();
    void GetItemExpAtt();
    void GetItemLevelAtt();
    void GetBaseAtt();
    void SpecialBaseAtt(uint32_t attType, double attValues);
    void GetItemDurability();
    void GetItemDresspoint();
    void GetItemCareerData();
    void GetCareer();
    static std::string CheckStr(const std::string& s);
    void ResetBtnPosition();
    void GetItemFrom();
    void OnSelectItemSource(CodeShare::UIItemSlot* slot);

    void OnClickClose();
    void OnClickSell();
    void OnClickEquip();
    void OnClickUnequip();
    void OnClickUpTradeBack();
    void OnClickTradePutItem();
    void OnClickTradeOutItem();
    void OnClickCBInvoke();

    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;

private:
    // The hero's Control potential.
    static int32_t ControlPotential();
    // Whether the attribute, durability and Control lines show: the level row and the
    // durability divisor are there.
    bool HasLevelLines() const;
    // The Control points the shown level demands (0 without its row).
    uint32_t DressPoint() const;
    void PostAndClose(MPETypes event, bool withItem);

    CodeShare::UIItemDataList mSourceList;
};
