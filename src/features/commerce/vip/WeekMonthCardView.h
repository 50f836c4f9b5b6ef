// The week and month cards bought with game currency (the welfare window's card tab): the
// status of both from the game server (832), a panel each with its validity, price or daily
// return and one button that buys (830) or claims (831), the countdown of the last day, and
// the privilege lines of each card.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"

struct CardStatusReply;
namespace CodeShare {
class UIItemGrid;
}
namespace plaf {
class Button;
class TextureWidget;
}

// One panel: its widgets (the template's `…Left` or `…Right` fields), the CardBenefit columns
// of its card type and the times the game server last reported.
struct WeekMonthCardPanel {
    plaf::Ref<plaf::Label> validity, buyLbl, rebateLbl, receiveLbl, buyBtnPrice;
    plaf::Ref<plaf::Sprite> currency, buyBtnSpr;
    plaf::Ref<CodeShare::UIItemGrid> itemGrid;
    plaf::Ref<plaf::Button> buyBtn;

    uint32_t priceUnit = 0, price = 0, returnUnit = 0, returnQuantity = 0, lastTime = 0;
    uint64_t expiretime = 0, lastReceivetime = 0;
    bool isBuy = false;
    CodeShare::UIItemDataList items;
};

class WeekMonthCardView : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    static constexpr uint32_t weekCardType = 1, mouthCardType = 2;

    WeekMonthCardPanel left, right;  // the week card, the month card
    plaf::Ref<plaf::GameObject> gbTextureObj_1, gbTextureObj_2;
    plaf::Ref<plaf::TextureWidget> m_ItemTexture_1, m_ItemTexture_2;

    void OnOpen() override;
    void GetStatus();
    void RefreshData() { GetStatus(); }
    void GetData();
    void SetData();
    void GetItemData();
    void RefreshTime();
    void OnClickBuyWeekCard() { OnClickBuy(left, weekCardType); }
    void OnClickBuyMouthCard() { OnClickBuy(right, mouthCardType); }
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void OnFrame() override;

private:
    void ApplyStatus(const CardStatusReply& reply);
    static void DrawPanel(WeekMonthCardPanel& panel, int64_t now);
    void OnClickBuy(WeekMonthCardPanel& panel, uint32_t cardType);
    void ConfirmBuy(uint32_t cardType);

    bool mTexturesLoaded = false;
    int64_t mExpiryAsked = -1;  // the expiry second whose status was asked already
};

// One privilege line: a CardService id (0 for the daily return) of card type 1 or 2.
class WeekMonthCardData : public CodeShare::UIItemData {
public:
    WeekMonthCardData(uint32_t id, uint32_t type) : weekCardID(id), weekCardType(type) {}
    uint32_t weekCardID;
    uint32_t weekCardType;
};

class WeekMonthCardSolt : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> m_exclusiveLbl;
    plaf::Ref<plaf::Sprite> m_currencySpr;
    uint32_t m_vipType = 0, m_addCount = 0, m_returnUnitEveryday = 0, m_returnQuantityEveryday = 0;

    void OnReset() override;
};
