// The Phantom Temple result ("PhantomtempleSettlementForm"): won or lost by the hero's side,
// the experience, and the rewards of the hero's level band; its close leaves the instance.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"
#include "ui/UIItemGrid.h"

namespace plaf {
class Label;
}

class PhantomtempleSettlementForm : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<plaf::Label> desLbl;
    plaf::Ref<plaf::Label> expLbl;
    plaf::Ref<CodeShare::UIItemGrid> itemGrid;
    CodeShare::UIItemDataList itemList;
    bool isWin = false;
    bool isAward = false;
    uint64_t totalExp = 0;

    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FOMR_TYPE_PHANTOM_TEMPLE_SETTLEMENT; }
    void GetRewardData();
    void OnClickClose();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
};
