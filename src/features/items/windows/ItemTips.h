// The tip of an ordinary item ("ItemTips"): name, class, level, description, count and sell
// price, the ticket or red fortress level groups, the buttons that suit where the tip was
// opened, the special-use buttons of its rows, the split panel and the source list.
#pragma once

#include <cstdint>
#include <map>

#include "features/items/windows/ItemTipsBase.h"

enum class MPETypes : int32_t;
namespace plaf {
class InputField;
}

class ItemTips : public ItemTipsBase {
public:
    plaf::Ref<plaf::Label> itemName, itemType, itemLv, itemDes, itemCount, sellMoney;
    plaf::Ref<plaf::GameObject> ordinaryObj, redFortressObj;
    plaf::Ref<CodeShare::UIItemGrid> redFortressGrid;
    plaf::Ref<plaf::GameObject> notTrade, notUsed, VossaObj;
    plaf::Ref<CodeShare::UIItemGrid> VossaGrid;
    plaf::Ref<plaf::GameObject> sellBtn, useBtn, splitBtn, upTradeBackBtn, tradePutBtn, tradeOutBtn, m_discardBtn,
        m_convertBtn, callBackBtn;
    plaf::Ref<plaf::GameObject> splitView;
    plaf::Ref<plaf::Label> splitItemName;
    plaf::Ref<plaf::InputField> splitInput;
    int32_t splitCount = 0;
    CodeShare::TipsOpenType openTypeT = CodeShare::TipsOpenType::None;
    std::map<uint32_t, uint32_t> itemGroup;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_ITEM_TIPS; }
    void OnOpen() override;
    const Operations& TipOperations() const override;

    void GetItemInfo();
    void SetBtnState() override;
    void RedFortressDes();
    void SetVossaDesGrid();
    void ItemPopMsgBox();
    void SendItem();

    void OnClickClose();
    void OnClickUse();
    void OnClickSell();
    void OnClickUpTradeBack();
    void OnClickTradePutItem();
    void OnClickTradeOutItem();
    void OnClickDiscard();
    void OnClickOpenSplitView();
    void OnClickCancelSplitView();
    void OnClickAddSplitCount();
    void OnClickCutSplitCount();
    void OnSplitCountChange();
    void OnClickConfirmSplit();
    void OnClickConvert();
    void OnClickCallBack();
    void OnClickSendRedFortressJoin();

protected:
    void Awake() override;

private:
    // Posts `event` with the item when the tip was opened as `openedAs`, then closes.
    void PostItemAndClose(CodeShare::TipsOpenType openedAs, MPETypes event);

    CodeShare::UIItemDataList mRedFortressGroups, mVossaGroups;
};
