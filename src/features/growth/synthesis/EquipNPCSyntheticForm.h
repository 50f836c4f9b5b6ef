// The NPC synthesis window "EquipNPCSyntheticForm": two pieces of excellent equipment with
// the same number of excellent attributes, a main and a deputy item, chosen from the bag and
// the equipped pieces through the item tips; the materials, money and rate of that number's
// ExcellentEquipSyn row; the money and material checks; and the synthesis request (819) with
// its outcome prompt. A redraw hides both input cells but keeps the two records; closing the
// window takes both out.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/ObjectRef.h"
#include "ui/Form.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"

class Icon3DModel;
class Item;
class NetBuffer;
namespace CodeShare {
class UIItemGrid;
}
namespace plaf {
class GameObject;
class Label;
class ScrollView;
class Sprite;
}

// A candidate: the item and its number of excellent attributes.
class EquipSynthrticData : public CodeShare::UIItemData {
public:
    EquipSynthrticData() = default;
    EquipSynthrticData(std::shared_ptr<Item> i, uint32_t n) : item(std::move(i)), excellentNum(n) {}
    std::shared_ptr<Item> item;
    uint32_t excellentNum = 0;
};

class EquipSyntheticItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Sprite> quality, icon;
    plaf::Ref<plaf::GameObject> bindObj, wearingObj, itemshow;
    plaf::Ref<Icon3DModel> mIcon3DModel;
    plaf::Ref<plaf::Label> syntheticNumLbl;
    std::shared_ptr<EquipSynthrticData> data;
    std::shared_ptr<Item> item;

    void OnClickItem() override;
    // The plain tips of its item.
    void OnClickShowTips();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void OnReset() override;
};

class EquipNPCSyntheticForm : public CodeShare::Form, public plaf::UiMessageReceiver {
public:
    // Client texts of the window.
    static constexpr uint32_t kSuccessText = 16202, kFailedText = 16203, kExcellentNumError = 16204;
    static constexpr uint32_t kNoEquipmentText = 16206, kEquipmentText = 16207, kRateText = 2019;
    static constexpr uint32_t kShortMoney = 8032, kShortItems = 6297;

    // The template's widgets.
    plaf::Ref<CodeShare::UIItemGrid> equipItemGrid;
    plaf::Ref<EquipSyntheticItemSlot> mainItemSlot, deputyItemSlot;
    plaf::Ref<CodeShare::UIItemGrid> needItemGrid;
    plaf::Ref<plaf::Sprite> needMoenyIcon;
    plaf::Ref<plaf::Label> needMoneyLbl, successRateLbl, strengthenLbl;
    plaf::Ref<plaf::GameObject> consumeTemp;
    plaf::Ref<plaf::Label> ruleDes;
    plaf::Ref<plaf::GameObject> intensifyBtn;

    CodeShare::UIItemDataList itemList, needItemList;
    std::shared_ptr<EquipSynthrticData> mainItem, deputyItem;
    uint32_t needMoneyType = 0, needMoneyCount = 0;
    int32_t currentPageIndex = 0, maxPage = 0;
    bool isShowRule = false;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_EQUIP_NPC_SYNTHETIC; }
    bool IsNeedSetLayer() override { return true; }
    void OnReset() override;
    void Close() override;
    void OnMPEventHandler(const MPEventArgs& args) override;

    void InitComponent();
    void GetEquipItemData();
    void onDragFinished();
    void OnSelectItem(CodeShare::UIItemSlot* slot, CodeShare::UIItemSlot* unslot);
    void OnSelectItemTwo(CodeShare::UIItemSlot* slot, CodeShare::UIItemSlot* unslot);
    void ItemPut();
    void SetItemSlot();
    void SetConsumeTempState(bool isActive);
    void GetNeedItemData();
    void GetNeedMoneyData(uint32_t moneyType, uint32_t moneyValues);
    void ResetSuccessRateLbl();
    bool CheckNeedMoneyCount() const;
    bool CheckNeedItemCount() const;
    void NetWorkResp(uint8_t errCode);

    void OnClickIntensify();
    void OnClickShowRule();
    void OnClickRefresh();
    void OnClickShowExpandBag();
    void OnClickCutMainItem();
    void OnClickCutDeputyItem();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;
    void OnDestroyed() override;

private:
    void OnSyntheticReply(NetBuffer& reply, int32_t err);
    void CutItem(std::shared_ptr<EquipSynthrticData>& record, const plaf::Ref<EquipSyntheticItemSlot>& cell);
    void ShowHint(bool show);
    plaf::Ref<plaf::ScrollView> mDragView;
};
