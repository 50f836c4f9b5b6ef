// What the face-to-face trade window and the duel stake window share: the two halves of an
// exchange with another player nearby. The hero's tradeable bag stacks are paged below; a
// chosen stack (or part of it) moves onto the own half and back, gold is typed into a panel,
// the own half is locked and unlocked, and the other half shows what the server reports of
// it. Every change of the own half is reported to the server; walking too far apart ends the
// exchange. The two windows differ in the messages they send and in a few rules, which are
// the virtual steps below.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/MPEventArgs.h"
#include "app/ObjGUID.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"

class Item;
class ItemDataInfo;
class LocatableController;
namespace CodeShare {
class UIItemCountInput;
class UIItemGrid;
class UIItemSlot;
}
namespace plaf {
class GameObject;
class InputField;
class Label;
}

class RoleExchangeForm : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    // The action the count panel carries out: put onto the own half, take back, none.
    static constexpr int32_t kStepPut = 842, kStepTakeOut = 843, kStepNone = 0;
    // The own and the other grid show at least this many cells.
    static constexpr int kHalfCells = 12;

    // --- the other side ---
    plaf::Ref<LocatableController> otherPlayer;
    ObjGUID otherGuid;  // the partner's id, to find its controller while it is registered
    plaf::Ref<plaf::Label> otherName, otherWarAlliance, otherLv, otherMoney;
    plaf::Ref<CodeShare::UIItemGrid> otherItemGrid;
    CodeShare::UIItemDataList otherItemList;
    std::vector<std::shared_ptr<ItemDataInfo>> otherLockItemList;
    plaf::Ref<plaf::GameObject> otherConfirmTipsObj;
    std::shared_ptr<Item> otherItem;

    // --- the own side ---
    plaf::Ref<plaf::Label> myMoney;
    plaf::Ref<CodeShare::UIItemGrid> myItemGrid;
    CodeShare::UIItemDataList myItemList;
    std::vector<std::shared_ptr<ItemDataInfo>> myLockItemList;
    plaf::Ref<plaf::GameObject> myConfirmTipsObj, confirmBtn, cancelBtn;

    // --- the bag ---
    plaf::Ref<CodeShare::UIItemGrid> bagItemGrid, selectItemGrid;
    CodeShare::UIItemDataList bagItemList;
    int32_t currentPageIndex = 0, maxPage = 0;

    // --- choosing ---
    std::shared_ptr<ItemDataInfo> selectBagItem, selectItem;
    plaf::Ref<plaf::GameObject> selectItemCountPanel;
    plaf::Ref<plaf::Label> selectItemName;
    plaf::Ref<CodeShare::UIItemCountInput> itemCountInput;
    int32_t step = kStepNone;

    // --- gold ---
    plaf::Ref<plaf::GameObject> selectMoneyCountPanel;
    plaf::Ref<plaf::InputField> moneyInput;
    int64_t moneyCount = 0;

    uint32_t maxTradeDistance = 0;
    double nextTime = 0;  // game seconds of the next distance check

    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    void OnMPEventHandler(const MPEventArgs& args) override;

    void InitComponent();
    void GetOtherPlayerData();
    void GetBagItemData();
    void GetOtherItemData();
    void onDragFinished();
    // Empty records after the others; an unbound item before a bound one.
    static bool SortItemList(const CodeShare::UIItemDataPtr& left, const CodeShare::UIItemDataPtr& right);

    void OnSelectBagItem(CodeShare::UIItemSlot* cell);
    void OnSelectMyItem(CodeShare::UIItemSlot* cell);
    void OnSelectOtherItem(CodeShare::UIItemSlot* cell);
    void CheckPutItem();
    void CheckTakeOutItem();
    void PutItem(const std::shared_ptr<ItemDataInfo>& record);
    void OutItem(const std::shared_ptr<ItemDataInfo>& record);

    void OnClickConfirmItemCount();
    void OnClickCloseItemCountPanel();
    void OnClickShowSelectMoneyPanel();
    void OnClickMoneyCountChange();
    void OnClickConfirmMoneyCount();
    void OnClickCancelSelectMoney();
    void OnClickLockTrade();
    void OnClickCancel();
    void CheckBothSidesTradeState();
    void OnClickOpenExpandBag();

    // --- the steps the two windows do differently ---
    // The own half reported to the server as it stands now.
    virtual void SendTradeItemRefresh() = 0;
    virtual void OnClickConfirm() = 0;
    virtual void OnClickClose() = 0;
    virtual void OnClickRefreshBag() = 0;

    // The own half's gold as last confirmed.
    virtual int64_t OwnGold() const = 0;
    bool IsOwnLocked() const;
    bool IsOtherLocked() const;

    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;
    void OnFrame() override;

    // The confirmed gold: shown in the label, kept, and what follows it (after the report).
    virtual void KeepOwnGold(int64_t gold) = 0;
    virtual void AfterOwnGoldReported() {}
    // Whether the own half may be locked as it stands (a refusal prompts by itself).
    virtual bool CanLock() { return true; }
    virtual void SendLock() = 0;
    virtual void SendUnlock() = 0;
    // Both halves are locked.
    virtual void OnBothLocked() = 0;
    // A new stack when the own half has no empty record: true appends it, false refuses the
    // whole put (the refusal prompts by itself).
    virtual bool AppendToFullHalf() = 0;
    // The partner walked beyond the trade distance (after the prompt): end the exchange.
    virtual void EndForDistance() = 0;

    // The records of an other-half event (parameter 0), none when it carries none; its gold
    // (parameter 1) as G, 0 when absent.
    static std::vector<std::shared_ptr<ItemDataInfo>> OfferOf(const MPEventArgs& args);
    template <class G> static G GoldOf(const MPEventArgs& args);
    // The other half as the server reported it: the records and the gold's text.
    void ShowOtherHalf(std::vector<std::shared_ptr<ItemDataInfo>> list, const std::string& goldText);
    void ShowOwnLock(bool locked);
    // The non-empty records of the own half, in order, into myLockItemList.
    void CollectOwnHalf();
    void CloseWindow();

private:
    void CheckDistance();
    void CheckMove(const std::shared_ptr<ItemDataInfo>& chosen, int32_t moveStep);

    plaf::Ref<CodeShare::UIItemSlot> mLastBagCell, mLastMyCell, mLastOtherCell;
};

template <class G> G RoleExchangeForm::GoldOf(const MPEventArgs& args) {
    const G* gold = args.m_Params.size() > 1 ? std::any_cast<G>(&args.m_Params[1]) : nullptr;
    return gold ? *gold : G{};
}

// The decimal text of a gold amount with a "," before every third digit from the right
// (1234567 as "1,234,567", 999 unchanged); a negative amount keeps its sign in front.
std::string TradeGoldText(int64_t gold);
