// A panel, placed in a window template, that lists what an operation consumes in a grid of
// yurk_ConsumeItemSlot cells and offers a currency toggle: while on, the list shows one record
// of the toggle's currency whose needed amount is the price of the whole list. The first
// SetConsumeInfo after each grid redraw starts a new list.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "data/ChequeType.h"
#include "features/pets/attributes/yurk_ConsumeItemData.h"
#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "platform/Task.h"
#include "platform/ui/Button.h"
#include "ui/UIItemData.h"

class MPEventArgs;
namespace plaf {
class Sprite;
class Toggle;
}
namespace CodeShare {
class UIItemGrid;
}

class ConsumeInfo : public plaf::Component, public plaf::UiMessageReceiver {
public:
    plaf::Ref<CodeShare::UIItemGrid> mGridConsumeList;
    plaf::Ref<plaf::Toggle> _LyCheckToggle;
    plaf::Ref<plaf::Sprite> mBg;
    bool _ResetEd = false;
    std::function<void()> _ToggleChange;
    uint32_t mConsumeItemPrice = 0;
    uint32_t mConsumeExtraPrice = 0;
    CurrencyType mConsumeCt = CurrencyType::Gold;
    std::vector<std::shared_ptr<yurk_ConsumeItemData>> mConsumeList;

    void SetConsumeInfo(std::shared_ptr<yurk_ConsumeItemData> data);
    void SetConsumeGrid();
    void Submit();
    // The unit price of an item for the currency toggle; no table is behind it.
    uint32_t GetConsumeItemPrice(uint32_t itemId) const;
    int32_t GetDataCount() const { return static_cast<int32_t>(mConsumeList.size()); }
    void CleanData() { mConsumeList.clear(); }
    void ShowToggle(bool isShow);
    void CancelLYToggle();
    void OnClickLYCheckToggle(bool on);
    plaf::Task playConsumeSfx();
    void ShowTips();

    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void Unsubscribe();
    bool ToggleOn() const;
    void SetToggleQuietly(bool on);

    CodeShare::UIItemDataList mGridList;
    bool mQuiet = false;
    bool mBound = false;
};
