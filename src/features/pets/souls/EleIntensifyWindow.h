// The element-soul enhancement window: the bag's element items, the chosen soul before and
// after one more level of one of its stages, the materials, money and chance of that step,
// the lucky or protective item, and the enhance request 681. Opened by name from table data
// ("EleIntensifyWindow").
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/ObjectRef.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"

class ErtlAttr;
class Item;
class NetBuffer;
namespace CodeShare {
class UIItemGrid;
class UIItemSlot;
}
namespace plaf {
class GameObject;
class Label;
class Sprite;
class Widget;
}

class EleIntensifyWindow : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    enum class fzSwitch : uint32_t { none = 0, pom = 1, bh = 2 };

    plaf::Ref<CodeShare::UIItemGrid> itemGrid, phaseGrid, fzGrid, needGrid;
    plaf::Ref<plaf::GameObject> cur, NextObj, selectBtn, butPanel, consumeTemp, hechengBtn, ruleDes, xuSpr, bhSpr;
    plaf::Ref<plaf::Sprite> img_Icon, img_quality, specialIcon, img_IconT, img_qualityT, specialIconT, jiantou, phasebg;
    plaf::Ref<plaf::Label> curNum, lbl_Level, lbl_jie, cur1Num, lbl_LevelT, lbl_jieT;
    plaf::Ref<plaf::Label> phaseLbl, chanceLbl, needMoney, strengthenLbl;
    plaf::Ref<plaf::Widget> m_forgeSFX, m_forgeSFXT;

    CodeShare::UIItemDataList itemsData, phaseData, fzData, needsItem;
    std::shared_ptr<Item> currenEle, currenEleT;
    uint32_t stageSwitch = 1;
    const ErtlAttr* _data = nullptr;
    uint32_t ele_needMoney = 0;
    uint32_t ele_attLucky = 0;
    uint32_t ele_attLuckySpell = 0, ele_protectSpell = 0;
    bool ele_isExclusive = false;
    float ele_chancePromote = 0;
    uint32_t once = 0;
    fzSwitch fz = fzSwitch::none;
    bool selectPromote = false, selectPromoteT = false;
    uint32_t bagMaxLv = 0;
    int32_t itemIndex = -1;
    bool isOpen = false;
    bool isShowRule = false;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_ELEMENT_FORGE; }
    void OnReset() override;
    void OnOpen() override;
    void OnMPEventHandler(const MPEventArgs& args) override;

    void GetItemDates();
    void GetNeedItemData();
    void OnClickItems(CodeShare::UIItemSlot* slot);
    void OnClickPhase(CodeShare::UIItemSlot* slot);
    void OnClickfz(CodeShare::UIItemSlot* slot);
    void OnClickOpenBut();
    void EleIntensifyBtn();
    void OnClickReset();
    void OnClickShowRule();
    void OnClickOpenTips();
    void OnClickOpenTipsT();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    void init();
    void ShowItemData();
    void SetButtonGrid(const Item& item);
    void Select(fzSwitch choice);
    void SetConsumeTempState(bool active);
    // A display copy of the soul whose last stage is one level higher.
    static std::shared_ptr<Item> CloneErtl(const Item& item);

protected:
    void Awake() override;

private:
    uint32_t BaseChance() const;
    std::string ImprovedChance() const;
    void Getchance();
    // The chosen stage's level (0 when the soul lacks that stage).
    uint32_t ChosenLevel() const;
    bool ChosenAtCap() const;
    void OnForgeReply(NetBuffer& reply, int32_t err);
    void Rebind(const plaf::Ref<CodeShare::UIItemGrid>& grid, CodeShare::UIItemDataList& list);
};
