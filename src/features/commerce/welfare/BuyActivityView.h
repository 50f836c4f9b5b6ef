// The welfare hall's purchase activities ("wupa_BuyActivityView"): the activity list, and the
// gift bags of the chosen activity with their sale dates, prices and the hero's purchases.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/DateTime.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"

namespace CodeShare {
class UIItemGrid;
}
namespace plaf {
class Label;
class Sprite;
}

class wupa_BuyActivityView : public CodeShare::TableForm {
public:
    plaf::Ref<CodeShare::UIItemGrid> ActivityGrid, SubActivityGrid;
    CodeShare::UIItemDataList ActivityDatas;
    int32_t cur_choose_index = 0;

    void OnOpen() override;
    void OnClose() override;
    void OnMPEventHandler(const MPEventArgs& args) override;
    void FreshSubActivity();
    void OnSelectActivityItem(CodeShare::UIItemSlot* cell);
};

class wupa_BuyActivityItemslot : public CodeShare::UIItemSlot {
public:
    uint32_t id = 0;
    plaf::Ref<plaf::Label> ActivityName, ActivityInfo;
    plaf::Ref<plaf::Sprite> ActivityDot;

    void OnReset() override;
    // A cell of id 0 cannot be chosen.
    void OnClickItem() override;
};

class wupa_BuyActivityGiftItemslot : public CodeShare::UIItemSlot {
public:
    static constexpr uint32_t ACTIVITY_ITEM_MAX_NUM = 3;
    static constexpr uint32_t kNotStartedText = 20010, kCountText = 20011, kDaysLeftText = 20012, kOverText = 20013,
                              kEndedText = 20014, kNotOnSaleText = 20015;
    static constexpr int kCaptionFontSize = 22;

    plaf::Ref<plaf::Label> GiftBagName, StartTime, EndTime, OriginalPrice, Price;
    plaf::Ref<plaf::Sprite> OriginalPriceIcon, PriceIcon, AlreadyGetSprite;
    plaf::Ref<plaf::Button> btnBuy;
    plaf::Ref<CodeShare::UIItemGrid> ItemGrid;
    uint32_t ActivityID = 0;

    void OnReset() override;
    // The cell as it stands at `now` (a local date and time).
    void Redraw(const DateTime& now);
    void OnclickBuy() {}
    // A date-time text "yyyy-mm-dd hh:mm:ss" (or with "/"); false when it does not read.
    static bool ParseDateTime(const std::string& text, DateTime& out);
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

private:
    CodeShare::UIItemDataList mItems;
};
