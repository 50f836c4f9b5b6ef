// The warehouse window: the hero's bag and warehouse side by side, each a paged grid of bag
// cells with its page markers. A tapped item's tip offers to move it to the other side; the
// buttons arrange either side, open the extension bags, deposit and withdraw gold, and switch
// the cells between three modes (tip, split, move), which the cells read from the window.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"

class Item;
namespace CodeShare {
class UIItemCountInput;
class UIItemGrid;
class UIItemSlot;
}
namespace plaf {
class GameObject;
class InputField;
class Label;
class Toggle;
}

class CangKuWindow : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    ~CangKuWindow() override;

    plaf::Ref<CodeShare::UIItemGrid> m_CangKuGrid;
    plaf::Ref<CodeShare::UIItemGrid> m_CangKuSelectGrid;
    plaf::Ref<CodeShare::UIItemGrid> m_BagGrid;
    plaf::Ref<CodeShare::UIItemGrid> m_BagSelectGrid;
    plaf::Ref<plaf::GameObject> m_SelectGoldView;
    plaf::Ref<plaf::Toggle> m_BindGold, m_NormalGold;
    plaf::Ref<plaf::InputField> m_GoldInput;
    plaf::Ref<CodeShare::UIItemCountInput> m_GoldCountInput;
    plaf::Ref<plaf::Button> m_CangKuBtn, m_BagBtn;
    plaf::Ref<plaf::Button> m_kzBtn;
    plaf::Ref<plaf::Label> m_CangKuBindGold, m_CangKuNormalGold;
    plaf::Ref<plaf::GameObject> checkInfoBg, breakBg, accessBg;
    CodeShare::UIItemDataList bagItemList, CangKuItemList;
    int32_t currentPageIndexInBag = 0, maxPageInBag = 0;
    int32_t currentPageIndexInCK = 0, maxPageInCK = 0;
    int32_t CangKuItemIndex = -1, BagItemIndex = -1;
    bool isOpenCheckInfo = false, isOpenBreak = false, isOpenAccess = false;
    uint32_t MaxBagPageItemNum = 30;
    std::shared_ptr<Item> item;
    bool isShowTips = true, isShowTipsT = true;

    // The window made last; null before the first (it stays after the window closes).
    static CangKuWindow* GetInstance() { return m_Instance; }

    void OnReset() override;
    void OnOpen() override;
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_CANGKU; }
    // Item changes (4) and property updates (782) refill both sides on their pages.
    void OnMPEventHandler(const MPEventArgs& args) override;
    bool IsNeedSetLayer() override { return true; }

    void OnSelectCangKu(CodeShare::UIItemSlot* select, CodeShare::UIItemSlot* unselect);
    void OnSelectBag(CodeShare::UIItemSlot* select, CodeShare::UIItemSlot* unselect);
    void CangKuShowTips();
    void BagShowTips();
    // The tips' buttons: into the bag; into the warehouse (not the ridden mount or a worn eagle).
    void CBMethodsCangku();
    void CBMethodsBag();
    void onDragFinished();
    void onDragFinishedCangKu();

    void OnClickGoldSet();
    void OnClickSaveGold();
    void OnClickGetGold();
    void OnClickOpenExpandBag();
    void OnClickZhengliCangku();
    void OnClickZhengliBag();
    void OnClickKuoZhanBag() {}
    void OnClickOpenCheckInfo();
    void OnClickOpenBreak();
    void OnClickOpenAccess();
    void OnClickClose();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    // Both sides from page 0; both sides keeping their pages.
    void GetItemData();
    void ResfreshItemData();
    void RefreshMoney();
    void SetBtnBg();
    void OpenInit();

protected:
    void Awake() override;

private:
    void FillSides(bool keepPages);
    // Sends the gold amount typed (to the bank or from it); the panel stays open when the
    // amount is 0 or more than `available`.
    void SendGold(bool toBank);
    void ToggleMode(bool& mode);

    static inline CangKuWindow* m_Instance = nullptr;
};
