// The element-soul evolution window: two places filled with two souls of the bag (the same
// item never in both) and the combine request 682 with their bag slots. Opened by name from
// table data ("EleEvolutionWindow").
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/ObjectRef.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"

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

class EleEvolutionWindow : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<CodeShare::UIItemGrid> bagGrid;
    plaf::Ref<plaf::GameObject> oneShow, twoShow, consumeTemp, ruleDes;
    plaf::Ref<plaf::Sprite> img_iconO, img_iconT, img_qualityO, img_qualityT, specialIcon, specialIconT;
    plaf::Ref<plaf::Label> lbl_numO, lbl_numT, levelO, levelT, jieO, jieT, strengthenLbl;
    plaf::Ref<plaf::Widget> m_forgeSFX, m_forgeSFXT;

    CodeShare::UIItemDataList itemData;
    std::vector<uint32_t> dataId;
    std::shared_ptr<Item> _itemOne, _itemTwo;
    uint32_t address = 0, addresst = 0;
    int32_t bagItemIndex = -1;
    bool isShowRule = false;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_SYNTHETIC; }
    void OnOpen() override;
    void OnMPEventHandler(const MPEventArgs& args) override;

    void GetItemData();
    void OnClickItem(CodeShare::UIItemSlot* slot);
    void OnSelectOne();
    void OnSelectTwo();
    void GredeUpBtn();
    void OnClickShowRule();
    void OnClickOpenOneTips();
    void OnClickOpenTwoTips();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    void Init();
    void ShowUI();
    void SetConsumeTempState(bool active);

protected:
    void Awake() override;

private:
    void AfterEmptying();
};
