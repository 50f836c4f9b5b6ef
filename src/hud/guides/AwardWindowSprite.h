// The window of what a lucky-draw spin won ("AwardWindow"): a grid of the won items and one
// floating prompt per item (an equal prompt in a row is dropped while the queue is busy).
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/Form.h"
#include "ui/LotterySlotData.h"
#include "ui/UIItemGrid.h"

class AwardWindowSprite : public CodeShare::Form, public plaf::UiMessageReceiver {
public:
    static constexpr uint32_t kPrizePromptTextId = 16945;  // "{0} x{1}" kind of text: name, count

    plaf::Ref<CodeShare::UIItemGrid> AwardGrid;
    std::vector<uint32_t> RolAwardlist;                     // the won prize ids
    std::vector<std::shared_ptr<LotterySlotData>> itemlist;  // staging, cleared by the next redraw

    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    void OnReset() override { itemlist.clear(); }
    void OnClickClose() { IsMustClose(true); }
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

private:
    void SetAwardGrid();
    void SetBubblingBox();
};
