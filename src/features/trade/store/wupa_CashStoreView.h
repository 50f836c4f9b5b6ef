// The cash store view: three goods classes as toggles over a list of twelve empty cells; it
// buys nothing, and closes itself on a confirmed buy when it was opened for an item.
#pragma once

#include <vector>
#include <cstdint>

#include "platform/ObjectRef.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"

namespace CodeShare {
class UIItemGrid;
class UIItemSlot;
}
namespace plaf {
class Toggle;
}

class wupa_CashStoreView : public CodeShare::TableForm {
public:
    enum class CASH_STORE_CLASS : uint32_t { NEW_GOODS = 0, STRENGTHEN = 1, TIME_LIMIT = 2 };
    static constexpr size_t kGoodsPerClass = 12;

    std::vector<plaf::Ref<plaf::Toggle>> _openSelectThis;  // by CASH_STORE_CLASS
    plaf::Ref<CodeShare::UIItemGrid> _storeGrid;
    bool m_bIsAutoClose = false;
    uint32_t mSelectItemid = 0;
    uint32_t mSelectItemnum = 0;
    CASH_STORE_CLASS curClazz = CASH_STORE_CLASS::NEW_GOODS;

    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    void OnClose() override;
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_WUPA_STORE; }
    void OnMPEventHandler(const MPEventArgs& args) override;

    CodeShare::UIItemDataList GoodsFilter(CASH_STORE_CLASS clazz);
    void OnSelectNewGoods(bool on) { OnSelectClass(CASH_STORE_CLASS::NEW_GOODS, on); }
    void OnSelectStrengthen(bool on) { OnSelectClass(CASH_STORE_CLASS::STRENGTHEN, on); }
    void OnSelectTimelimit(bool on) { OnSelectClass(CASH_STORE_CLASS::TIME_LIMIT, on); }
    void Buy(CodeShare::UIItemSlot*) {}
    void BuyConfirm(uint32_t id, uint32_t count);

protected:
    void Awake() override;

private:
    void OnSelectClass(CASH_STORE_CLASS clazz, bool on);
    void ShowGoods(CASH_STORE_CLASS clazz, bool resetScroll);
    plaf::Toggle* ToggleOf(CASH_STORE_CLASS clazz) const;

    CodeShare::UIItemDataList mGoods;
};
