// The extension bag window "EXBagForm": one button per extension bag, the chosen extension
// bag beside the bag, each a paged grid of bag cells; a tapped item's tip moves it into the
// other one; the bag and the warehouse can be arranged; the hero's gold shows below. Opened
// with the number of extension bags (i32).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "features/items/model/ItemSlotType.h"
#include "platform/ObjectRef.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"

class Item;
namespace CodeShare {
class UIItemGrid;
}
namespace plaf {
class GameObject;
class Label;
}

// An extension bag's button: its caption.
class EXBagBtnItemData : public CodeShare::UIItemData {
public:
    explicit EXBagBtnItemData(std::string name) : btnName(std::move(name)) {}
    std::string btnName;
};

class EXBagBtnItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> m_BtnName;
    std::shared_ptr<EXBagBtnItemData> mData;

    void OnReset() override;
};

class EXBagForm : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    ~EXBagForm() override;

    plaf::Ref<CodeShare::UIItemGrid> m_EXBagGird;
    plaf::Ref<CodeShare::UIItemGrid> m_EXBagBtnGird;
    plaf::Ref<CodeShare::UIItemGrid> m_BagGrid;
    plaf::Ref<CodeShare::UIItemGrid> selectItemGrid;  // the bag's page markers
    plaf::Ref<plaf::Label> m_BagBindGold, m_BagNormalGold;
    CodeShare::UIItemDataList bagItemList, eXBagItemList, eXBagBtmList;
    int32_t currentPageIndexInBag = 0, maxPageInBag = 0;
    int32_t currentPageIndexInEXBag = 0, maxPageInEXBag = 0;
    uint32_t MaxBagPageItemNum = 30;
    int32_t m_ExBagNum = 0;
    int32_t m_CurSelectIdx = 0;
    std::shared_ptr<Item> item;
    bool isShowTips = true, isShowTipsT = true;

    // The window made last; null before the first.
    static EXBagForm* GetInstance() { return m_Instance; }

    void OnReset() override;
    // Argument: the number of extension bags (i32).
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_EXBAG; }
    // Item changes (4) and property updates (782) refill the grids; a storage upgrade (135)
    // rebuilds the buttons.
    void OnMPEventHandler(const MPEventArgs& args) override;
    bool IsNeedSetLayer() override { return true; }

    void OnSelectExBag(CodeShare::UIItemSlot* select, CodeShare::UIItemSlot* unselect);
    void OnSelectBag(CodeShare::UIItemSlot* select, CodeShare::UIItemSlot* unselect);
    void OnSelectExBagBtn(CodeShare::UIItemSlot* select);
    void onDragFinished();
    void onDragFinishedCangKu();
    void ExBagShowTips();
    void BagShowTips();
    // The tips' buttons: into the bag; into the chosen extension bag (not the ridden mount or
    // a worn eagle).
    void CBMethodsExBag();
    void CBMethodsBag();

    void OnClickZhengliBag();
    void OnClickZhengliCangku();
    void OnClickKuoZhanBag() {}
    void OnClickClose();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    void OpenInit();
    void SetBtnGrid();
    void GetItemData();
    void RefreshMoney();

protected:
    void Awake() override;

private:
    ItemSlotType SelectedKind() const;

    static inline EXBagForm* m_Instance = nullptr;
};
