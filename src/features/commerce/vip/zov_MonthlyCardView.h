// The cards bought with real money (the operating hub's card tab): two monthly cards, the
// lifelong card and the privilege card of global value CardsID, drawn from the VIP manager on
// every redraw; a buy button starts the order flow of its card.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"

namespace CodeShare {
class UIItemGrid;
}

class zov_MonthlyCardView : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    // The widgets of one card (the template's `<card>_<widget>` fields).
    struct CardItemData {
        plaf::Ref<CodeShare::UIItemGrid> itemGrid;
        plaf::Ref<plaf::Sprite> price, moneyIcon;
        plaf::Ref<plaf::Label> moneyCount, itemDes1, itemDes2;
        plaf::Ref<plaf::GameObject> buyBtn, getBtn, got;
    };

    uint32_t monthlyCard_Id1 = 0, monthlyCard_Id2 = 0, lifelongCard_Id = 0, privilegeCard_Id = 0;
    CodeShare::UIItemDataList monthlyCard_List1, monthlyCard_List2, lifelongCard_List;
    CardItemData monthlyCard1, monthlyCard2, lifelongCard, privilegeCard;

    void GetCardId();
    void OnReset() override;
    void OnMPEventHandler(const MPEventArgs& args) override;
    void GetMonthlyCardData1() { DrawMonthlyCard(monthlyCard1, monthlyCard_List1, monthlyCard_Id1); }
    void GetMonthlyCardData2() { DrawMonthlyCard(monthlyCard2, monthlyCard_List2, monthlyCard_Id2); }
    void GetLifeLongCardData();
    void GetPrivilegeCardData();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;

private:
    void DrawMonthlyCard(CardItemData& card, CodeShare::UIItemDataList& list, uint32_t id);
    void GetReward(uint32_t id);
};
