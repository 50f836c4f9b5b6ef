// What the gem windows share: the cost panel (needed items, money, rate), the effect, the rule
// text against the hint line, the bag list's records and paging, the reply continuation of
// their requests, and the refresh, extension bag, close and rule buttons.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "features/growth/gems/GemCosts.h"
#include "net/GameOpcode.h"
#include "platform/ObjectRef.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"

class Item;
class NetBuffer;
namespace CodeShare {
class UIItemGrid;
}
namespace plaf {
class GameObject;
class Label;
class Sprite;
}

class GemFormBase : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<CodeShare::UIItemGrid> needItemGrid;
    plaf::Ref<plaf::Sprite> needMoenyIcon;
    plaf::Ref<plaf::Label> needMoneyLbl;
    plaf::Ref<plaf::Label> successRateLbl;
    plaf::Ref<plaf::GameObject> sfxGo;
    plaf::Ref<plaf::GameObject> ConsumeTemp;
    plaf::Ref<plaf::GameObject> ruleDes;

    int32_t currentPageIndex = 0, maxPage = 0;
    bool isShowrule = true;
    CodeShare::UIItemDataList itemList;
    GemCosts costs;

    // `operationText`: the GemOperationText its cost prompts name.
    explicit GemFormBase(uint32_t operationText) : costs(operationText) {}

    bool IsNeedSetLayer() override { return true; }
    // The bag list anew.
    virtual void GetItemData() = 0;
    // The outcome code of a carried-out request.
    virtual void NetWorkResp(uint8_t code) = 0;

    void OnClickShowRule();
    void OnClickRefresh();
    void OnClickShowExpandBag();
    void OnClickClose();
    // The buttons above; any other message is not the form's.
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    // The hint line shown while nothing is put in.
    virtual const plaf::Ref<plaf::Label>& HintLabel() const = 0;
    // Whether something is put in, as the rule button sees it.
    virtual bool IsFilled() const = 0;

    // With something put in, the cost panel; without, the hint; the rule text hidden.
    void ShowConsume(bool filled);
    // Money "0", rate 0 and no cost records.
    void ResetCosts();
    // The continuation of a request of `opcode`: the outcome code goes to NetWorkResp while
    // the form lives (an error or a failed result ends it silently).
    std::function<void(NetBuffer& reply, int32_t err, bool eof)> ReplyToForm(GAME_OPCODE opcode);
    // The item's plain tips; nothing without an item.
    static void ShowTips(const std::shared_ptr<Item>& item);
};
