// The NPC window that refines stones: raw stones of one bag stack are put into the store (the
// bag items do not move; the window only reserves their count), and the extract button asks
// the server to refine the stored count for gold. The reply names the products made; a message
// box shows the used and the made counts and the product stacks that grew light up in the bag
// list. Opened as "RefineStoneFrom" with the NPC's boxed ObjGUID.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/ObjGUID.h"
#include "platform/ObjectRef.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"

class Item;
class NetBuffer;
namespace CodeShare {
class UIItemCountInput;
class UIItemGrid;
class UIItemSlot;
}
namespace plaf {
class GameObject;
class Label;
class ScrollView;
}

class RefineStoneFrom : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    using Stack = std::pair<std::shared_ptr<Item>, uint32_t>;

    // The template's widgets.
    plaf::Ref<CodeShare::UIItemGrid> bagItemGrid, leftTopIconGrid, leftDownIconGrid;
    plaf::Ref<plaf::GameObject> tooltip, leftDown, helpTooltip, m_countInputPanel;
    plaf::Ref<plaf::Label> nedGoldCount, sucrateText, m_inputItemName;
    plaf::Ref<CodeShare::UIItemCountInput> m_countInput;

    ObjGUID pCreaturId;
    uint32_t targetPropsId = 0;   // the raw stone
    uint32_t createPropsId = 0;   // the product
    uint32_t nowGoldCost = 0;
    float nowprobability = 0;
    uint32_t overGoldCost = 0;    // gold of the stored count
    std::vector<Stack> m_storeItemList;  // stored stones per stack
    std::vector<Stack> m_bagItemList;    // the count reserved from each stack
    // The latest count of each product stack, by bag slot, for the highlight after a reply.
    std::map<uint32_t, uint32_t> m_bagItemFormerlyList;
    std::shared_ptr<Item> m_reStone;   // the stack last clicked
    std::shared_ptr<Item> newReStone;  // the stack in the open count panel
    uint32_t leftItemMaxCount = 0;
    uint32_t targetSoltId = 0;
    int32_t maxPageInBag = 0;
    bool m_demandState = false;
    bool m_getItemState = false;
    bool m_getItemIsResult = false;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_GEM_REFINING; }
    bool IsNeedSetLayer() override { return true; }
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    void OnClose() override;

    void InitData();
    void InitStoreWindow();
    void ShowStoreWindow();
    void ResetHaveItemDate();
    void GetLeftTopData();
    void GetLeftDownData();
    void ResetLeftDownData();
    uint32_t GetReadyStoreItemCount(const Item& item) const;
    void AddNeedStoreItem(const std::shared_ptr<Item>& item, uint32_t n);
    uint32_t GetItemBayCount() const;
    void OpenCountInputPanel(const std::shared_ptr<Item>& item);
    void CloseCountInputPanel();
    // The refine request for n stones of the stored stack, and its reply.
    void SendRPCDispose(uint32_t n);
    void OnRefineReply(NetBuffer& body, uint32_t n);

    void OnSelectItem(CodeShare::UIItemSlot* slot);
    void OnleftTopSelectItem(CodeShare::UIItemSlot* slot);
    void OnleftDownSelectItem(CodeShare::UIItemSlot* slot);
    void onDragFinishedBagItem();

    void OnClickExtract();
    void OnClickRemoveProps();
    void OnClickStoreItem();
    void OnClickCloseStore() { CloseCountInputPanel(); }
    void OnClickRefreshBag();
    void OnClickShowHelp();
    void OnClickOpenExpandBag() {}
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

private:
    void ScanBagItem(const std::shared_ptr<Item>& item, CodeShare::UIItemDataList& list);
    void ListBagItem(uint32_t demandProps, const std::shared_ptr<Item>& item, CodeShare::UIItemDataList& list);
    void SetSelectHandlers(bool on);
    plaf::ScrollView* BagScrollView() const;
    void ShowGoldAndRate(const std::string& gold, const std::string& rate);
};
