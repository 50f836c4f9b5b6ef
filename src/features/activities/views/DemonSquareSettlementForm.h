// The Zuvuz Uvavor result ("DemonSquareSettlementForm"): the ranked list of the server's
// result entries with each player's score, position and rewards, and the hero's own line.
#pragma once

#include <string>
#include <string_view>

#include "features/activities/DemonSquareSettlement.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"
#include "ui/UIItemGrid.h"
#include "ui/UIItemSlot.h"

namespace plaf {
class Label;
}

class DemonSquareSettlementData : public CodeShare::UIItemData {
public:
    std::string rankLbl;  // the score
    std::string moneyLbl;
    std::string expLbl;
    std::string playerName;
    std::string rankNum;  // the position
};

class DemonSquareSettlementSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> rankLbl;
    plaf::Ref<plaf::Label> moneyLbl;
    plaf::Ref<plaf::Label> expLbl;
    plaf::Ref<plaf::Label> playerName;
    plaf::Ref<plaf::Label> rankNum;

protected:
    void OnReset() override;
};

class DemonSquareSettlementForm : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<plaf::Label> playerName;
    plaf::Ref<plaf::Label> desLbl;
    plaf::Ref<plaf::Label> rankLbl;
    plaf::Ref<plaf::Label> moneyLbl;
    plaf::Ref<plaf::Label> expLbl;
    plaf::Ref<plaf::Label> rankNum;
    plaf::Ref<CodeShare::UIItemGrid> playerInfoGrid;
    DemonSquareSettlementList playerInfo;
    CodeShare::UIItemDataList PlayerInfoList;

    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_DEMON_SQUARE_SETTLEMENT; }
    void OnClickClose();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    // The hero's band number in the Zuvuz Uvavor bands of its career, from 1; past the last
    // band when none matches.
    static uint32_t GetGroupLvevelData();
    // The experience and money texts of a reward rank; both kept without an award row.
    static void RewardOf(uint32_t rewardRank, std::string& exp, std::string& money);
};
