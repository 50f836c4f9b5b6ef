// What the regenerate and evolution tabs of the equipment forge hub share: the candidate grid
// with its pages and hint, the material and money of the item's regenerate row, the switch
// between the rule text and the cost panel, the rate once a need cell says the material is
// held (874), and the request sent for the item put in.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/ObjectRef.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"

class EquipRegenerate;
class GameSession;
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
}

class EquipRegenerateViewBase : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<CodeShare::UIItemGrid> equipItemGrid, needItemGrid;
    plaf::Ref<plaf::Label> regenerateAttLbl, successRateLbl, needMoneyLbl, ruleDes, forgingEquLbl;
    plaf::Ref<plaf::Sprite> needMoenyIcon;
    plaf::Ref<plaf::GameObject> consumeTemp, sfxGo;

    bool isShowRule = false;
    uint32_t needMoneyType = 0, needMoneyCount = 0;
    int32_t currentPageIndex = 0, maxPage = 0;
    CodeShare::UIItemDataList itemList, needItemList;
    int32_t equipItemindex = -1;
    plaf::Ref<CodeShare::UIItemSlot> tempSlot, tempSlotT;
    std::shared_ptr<const EquipRegenerate> regenerateT;  // a copy of the table row of the item put in

    // The cells and cost lines emptied; the tabs also hide their own current cells.
    virtual void InitComponent();
    void OnReset() override;
    void GetEquipItemData();
    void onDragFinished();
    virtual void OnSelectItem(CodeShare::UIItemSlot* slot, CodeShare::UIItemSlot* unslot) = 0;
    bool CheckNeedItemCount() const;
    bool CheckNeedMoneyCount() const;
    virtual void NetWorkResp(uint8_t errCode) = 0;
    void OnMPEventHandler(const MPEventArgs& args) override;
    void OnClickShowRule();
    void OnClickRefresh();
    // The item put in forgotten, the cells and the cost panel emptied, the hint shown.
    virtual void OnClickChance() = 0;
    // The plain tips of the item put in.
    virtual void OnClickOpenTips() = 0;
    void SetConsumeTempState(bool isActive);
    // The rule, refresh, change and tips buttons; any other message is not the tab's.
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    // The client texts of one tab (both tabs prompt alike for a cost not held).
    struct Texts {
        uint32_t success, failure;           // the request's outcome
        uint32_t candidates, noCandidate;    // the hint over the candidate grid
    };
    // The request of one tab: 677 or 678 for the item at (slot type, slot).
    using Request = void (GameSession::*)(uint32_t, uint32_t, std::function<void(NetBuffer&, int32_t, bool)>);

    explicit EquipRegenerateViewBase(const Texts& texts) : mTexts(texts) {}

    void Awake() override;

    // Whether the hero's item is listed as a candidate, and its record in the grid.
    virtual bool IsCandidate(const Item& item) const = 0;
    virtual CodeShare::UIItemDataPtr CandidateRecord(const std::shared_ptr<Item>& item) const = 0;
    // Whether an item is put in, and forgetting it.
    virtual bool HasCurrItem() const = 0;
    virtual void ClearCurrItem() = 0;
    // The rate of the row's request, in percent.
    virtual float RatePercent(const EquipRegenerate& row) const = 0;

    // The needed item and the money lines.
    void SetNeedItem(uint32_t itemId, uint32_t itemCount);
    void SetNeedMoney(uint32_t moneyType, uint32_t count);
    // The cost checks (each failure prompts its text), then the request for the hero's present
    // copy of `held`; a reply read without error hands its outcome to `NetWorkResp`.
    void SendRequest(const std::shared_ptr<Item>& held, Request request, uint32_t opcode);
    // The outcome's prompt.
    void PromptOutcome(uint8_t errCode) const;
    // The cell's item becomes the one put in; false without one.
    virtual bool SetItemSlot(CodeShare::UIItemSlot* slot) = 0;
    // The put-in after the item is current: the costs and the panel.
    virtual void ShowPutIn() = 0;
    // The item of the cell chosen last put in again (after the put-in button or a reply).
    void PutInChosen();

private:
    Texts mTexts;
};
