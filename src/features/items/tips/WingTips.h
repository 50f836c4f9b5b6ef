// The tip of a wing ("WingTips", kind 1014): the name with the forge level, the main
// attributes (prototype plus forge bonus) with the required level and durability, the append
// and excellent lines, the career limits, the lucky lines, the inlaid essence, the expiry and
// the sell price; and the buttons for the place it was opened from (WingTipsActions.cpp). The
// window is pooled: every opening rewrites or empties each label. Labels the template lacks
// are skipped.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/OrderedDir.h"
#include "platform/ObjectRef.h"
#include "platform/Task.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"
#include "ui/UIMainLayer.h"

class Item;
class ItemPrototype;
class ItemWingPrototype;
class WingForgeAtt;
class inst_item_prop;
namespace plaf {
class GameObject;
class Grid;
class Label;
class ScrollView;
class Table;
}

class WingTips : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    // --- the template's widgets ---
    plaf::Ref<plaf::Label> itemNameLbl, moneyLbl, mainAttLbl, careerLimitLbl, luckyLbl, excellentLbl, inlayEssenceLbl,
        regenerateLbl, m_itemDuration;
    plaf::Ref<plaf::Table> attTable;
    plaf::Ref<plaf::ScrollView> scrollView;
    plaf::Ref<plaf::Grid> btnGrid;
    plaf::Ref<plaf::GameObject> sellBtn, equipBtn, unloadBtn, forgeBtn, composeBtn, m_cbBtn, m_tradeBackBtn;

    // --- the window's state (kept between openings until set again) ---
    std::shared_ptr<Item> item;
    CodeShare::TipsOpenType openType = CodeShare::TipsOpenType::None;
    CodeShare::OnClickTipsBtn m_itemCB;
    std::string m_btnName;
    std::shared_ptr<inst_item_prop> itemProp;
    const ItemPrototype* itemProto = nullptr;
    const ItemWingPrototype* wingProto = nullptr;
    std::string mainAttStr;
    OrderedDir<uint32_t, double> itemAttGroup;
    std::map<uint32_t, uint32_t> itemGroup;  // the sell request: slot -> count

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_WING_TIPS; }
    // (item, open type, callback, caption): the open type only when given; a callback given
    // sets the caption with it.
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    // --- the drawing steps, in the order of OnOpen ---
    void InitData();
    void GetItemData();
    void GetEquipName();
    void GetMainAttData();
    void GetBaseAttData();
    void GetForgeAttData();
    void GetAppendAttData();
    void GetExcellenceAtt();
    void SetMainLab();
    void GetEquipDurability();
    void GetCareerLimitDetail();
    void GetLuckyAtt();
    void GetInlayEssenceLbl();
    void ResetLeftTime();
    // Lays the attribute table out now and resets the scroll view at the end of the frame.
    void RepositionAttTable();
    plaf::Task ResetPosition();
    void GetSellMoney();
    // The sell price: prototype price x 1.99^forge x 1.5^addition, truncated and held within
    // [0, 2147483647].
    int32_t SellPrice() const;
    // The required level: the forge row's at a forge level, else (or without that row) the
    // prototype's.
    uint32_t RequiredLevel() const;

    // --- buttons (WingTipsActions.cpp) ---
    void CheckBtnState();
    void SetBtnState();
    void SendItem();
    void OnClickEquip();
    void OnClickUnLoadEquip();
    void OnClickSell();
    void OnClickForge();
    void OnClickCompose();
    void OnClickCB();
    void OnClickUpTradeBack();
    void OnClickClose();

private:
    uint32_t ForgeLevel() const;
    uint32_t AdditionLevel() const;
    // The forge row of the item's type at its forge level (none at level 0 or without the row).
    const WingForgeAtt* ExactForgeRow() const;
    // The expiry label, looked up once as "itemLeftTimeLbl" when the template leaves it unbound.
    plaf::Label* DurationLabel();
    bool mDurationLookedUp = false;
};
