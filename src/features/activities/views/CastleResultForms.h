// The result windows of Dazade Vidavi ("BloodyCastleSettlementForm": experience and score)
// and Red Fortress ("RedFortressSettlementForm": experience, kills and money, with the exit
// action that asks the server to take the player out).
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"

namespace plaf {
class Label;
}

// Fields are public and hold the last accepted arguments, so they survive between openings of the
// same instance.
class BloodyCastleSettlementForm : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<plaf::Label> desLbl;
    plaf::Ref<plaf::Label> expLbl;
    plaf::Ref<plaf::Label> integralLbl;
    bool finishQuestPlayer = false;
    bool isFinishQuestTeamMember = false;
    // Wider than the experience of the Red Fortress window: the opening argument has to hold a
    // uint64_t here, but a uint32_t there.
    uint64_t totalExp = 0;
    uint32_t totalScore = 0;

    // Replaces only the fields whose argument has the right type, so one unusable argument does
    // not disturb the others.
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FOMR_TYPE_BLOODY_CASTLE_SETTLEMENT; }
    void OnClickClose();
    // Returns true only for a name it handled; the sender plays no part in the choice.
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
};

class RedFortressSettlementForm : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<plaf::Label> desLbl;
    plaf::Ref<plaf::Label> moneyLbl;
    plaf::Ref<plaf::Label> KillPlayerLbl;
    plaf::Ref<plaf::Label> KillMonsterLbl;
    plaf::Ref<plaf::Label> ExpLbl;
    // These four stay zero, and are shown as zero, until an opening supplies them.
    uint32_t money = 0;
    uint32_t killplayer = 0;
    uint32_t killmonster = 0;
    uint32_t exp = 0;

    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FOMR_TYPE_RED_FORTRESS_SETTLEMENT; }
    void OnClickClose();
    // Works apart from OnClickClose: closing the window does not itself call this request.
    void SendExitRedFortress();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
};
