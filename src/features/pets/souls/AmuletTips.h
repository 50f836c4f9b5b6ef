// The amulet tips "AmuletTips" (kind 1018): the amulet's name in its quality colour, its
// element, the trades left, the level to wear it and its attributes at its forge level
// (interpolated between the forge rows around it), its holes with their souls, its suit
// groups with the soul requirements of each, and the buttons of the place it was opened from.
// The window is pooled: every opening sets the item, the mode and the caller's button anew
// and rebuilds every label. Labels and buttons the template lacks are skipped.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"
#include "ui/UIMainLayer.h"

class Item;
class ItemAmuletSuit;
namespace plaf {
class GameObject;
class Grid;
class Label;
class Table;
}

class amuletTips : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    std::shared_ptr<Item> item;
    plaf::Ref<plaf::Label> lbl_Name, lbl_type, lbl_hole, lbl_jiaoyi, lbl_level, lbl_shuxing, lbl_ertlHole, lbl_bookCount;
    std::string m_stringBuilder;                // the suit text being gathered
    std::map<uint32_t, uint32_t> itemGroup;     // the sell request: slot -> count
    plaf::Ref<plaf::GameObject> sellBtn, equipBtn, unloadBtn, forgeBtn, upTradeBackBtn, tradePutBtn, tradeOutBtn, callBackBtn;
    plaf::Ref<plaf::Grid> btnGrid;
    plaf::Ref<plaf::Table> table;
    CodeShare::TipsOpenType openType = CodeShare::TipsOpenType::None;
    CodeShare::OnClickTipsBtn callBack;
    std::string m_btnName;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_AMULET_TIPS; }
    // (item, open mode, caller's action, caption): the action and caption of this opening only.
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    void Init();
    void GetAmuletData();
    void GetErtlByAmuletData();
    void GetAttData(const ItemAmuletSuit& row);
    void SetErtlHole();
    static std::string SetRomanLv(int n);
    void SetBtnState();

    void OnClickEquip();
    void OnClickUnLoadEquip();
    void OnClickSell();
    void OnClickForge();
    void OnClickUpTradeBack();
    void OnClickTradePutItem();
    void OnClickTradeOutItem();
    void OnClickCallBack();
    void OnClickClose();

private:
    void ShowWearAndAttributes();
    // Whether the soul in the amulet's hole entry `ordinal` (from 1, in the holes' order) has
    // a last stage above level 0.
    bool HoleRequirementMet(uint32_t ordinal) const;
};
