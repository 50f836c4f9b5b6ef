/*
 * Carries the behaviour common to the gem windows and leaves the window-specific parts to virtual
 * methods. Button messages enter through ReceiveUiMessage and go to the OnClick methods;
 * refreshing calls the window's GetItemData. Replies come back through ReplyToForm to the window's
 * NetWorkResp. Panel switching is handed to GemPanels, with HintLabel and IsFilled supplied by the
 * window.
 */
#include "features/growth/gems/GemFormBase.h"

#include "features/growth/GrowthFlow.h"
#include "features/growth/equipment/EquipGrowthCellParts.h"
#include "features/growth/gems/GemPanels.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/UIMainLayer.h"

void GemFormBase::ShowConsume(bool filled) { GemPanels::ShowConsume({ConsumeTemp, HintLabel(), ruleDes}, filled); }

void GemFormBase::OnClickShowRule() { GemPanels::ToggleRule({ConsumeTemp, HintLabel(), ruleDes}, isShowrule, IsFilled()); }

void GemFormBase::ResetCosts() {
    plaf::SetText(needMoneyLbl, "0");
    plaf::SetText(successRateLbl, GrowthFlow::RateText(0u));
    // The list is emptied before the grid is given it again, so that the grid shows no old costs;
    // the money type and amount in costs are not touched.
    costs.needItemList.clear();
    if (CodeShare::UIItemGrid* grid = needItemGrid.Get()) grid->DataProvider(&costs.needItemList);
}

std::function<void(NetBuffer& reply, int32_t err, bool eof)> GemFormBase::ReplyToForm(GAME_OPCODE opcode) {
    // Holds a Ref and not a bare this, because the reply can arrive after the window is gone; Get
    // then yields null and the code is dropped.
    return GemPanels::OnReplyCode(static_cast<uint32_t>(opcode), [ref = plaf::Ref<GemFormBase>(this)](uint8_t code) {
        if (GemFormBase* form = ref.Get()) form->NetWorkResp(code);
    });
}

void GemFormBase::ShowTips(const std::shared_ptr<Item>& item) { EquipGrowthCellParts::ShowPlainTips(item); }

void GemFormBase::OnClickRefresh() { GetItemData(); }

void GemFormBase::OnClickShowExpandBag() {
    if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance()) main->ShowExpandBagForm();
}

void GemFormBase::OnClickClose() { SafeClose(); }

bool GemFormBase::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickRefresh") OnClickRefresh();
    else if (message == "OnClickShowExpandBag") OnClickShowExpandBag();
    else if (message == "OnClickClose") OnClickClose();
    else if (message == "OnClickShowRule") OnClickShowRule();
    else return false;
    return true;
}
