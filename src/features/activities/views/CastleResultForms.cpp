/*
 * Carries the values of a finished activity into two result windows in two steps: SetupArg copies
 * the typed opening arguments into fields, and OnOpen turns those fields into label texts.
 * SetupArg has to run before OnOpen, or the labels show the zero defaults or the values of an
 * earlier opening. Button presses arrive as message names in ReceiveUiMessage, which picks the
 * matching action and reports whether it knew the name.
 */
#include "features/activities/views/CastleResultForms.h"

#include <any>

#include "features/activities/ActivityRequests.h"
#include "features/activities/views/InstanceText.h"
#include "platform/ui/RefSetters.h"
#include "ui/FormParamter.h"

namespace {

using plaf::SetText;
using InstanceText::Text;

// The experience text is shared by both windows, so a change of that id affects both.
enum : uint64_t {
    kBloodyCastleDesc = 10802, kExpText = 10442, kScoreText = 10805,
    kRedFortressDesc = 10478, kMoneyText = 10441, kKillMonsterText = 16505, kKillPlayerText = 16504,
};

// The argument when it holds a T; the value stays as it was otherwise.
template <class T> void Take(const std::any& arg, T& value) {
    // The pointer form of any_cast gives null for an empty or differently typed argument instead
    // of throwing. The type must match exactly: a uint32_t passed for totalExp, a uint64_t, is
    // ignored and not widened.
    if (const T* given = std::any_cast<T>(&arg)) value = *given;
}

} // namespace

void BloodyCastleSettlementForm::SetupArg(const CodeShare::FormParamterPtr& p) {
    TableForm::SetupArg(p);
    if (!p) return;
    Take(p->mArg0, finishQuestPlayer);
    Take(p->mArg1, isFinishQuestTeamMember);
    Take(p->mArg2, totalExp);
    Take(p->mArg3, totalScore);
}

void BloodyCastleSettlementForm::OnOpen() {
    TableForm::OnOpen();
    SetText(desLbl, Text(kBloodyCastleDesc));
    SetText(expLbl, Text(kExpText, {totalExp}));
    SetText(integralLbl, Text(kScoreText, {totalScore}));
}

void BloodyCastleSettlementForm::OnClickClose() { SafeClose(GetFormType(), true, false); }

bool BloodyCastleSettlementForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message != "OnClickClose") return false;
    OnClickClose();
    return true;
}

void RedFortressSettlementForm::SetupArg(const CodeShare::FormParamterPtr& p) {
    TableForm::SetupArg(p);
    if (!p) return;
    // All four fields are uint32_t, so Take cannot notice swapped arguments; the opener must keep
    // this order.
    Take(p->mArg0, exp);
    Take(p->mArg1, killplayer);
    Take(p->mArg2, killmonster);
    Take(p->mArg3, money);
}

void RedFortressSettlementForm::OnOpen() {
    TableForm::OnOpen();
    SetText(desLbl, Text(kRedFortressDesc));
    SetText(moneyLbl, Text(kMoneyText, {money}));
    SetText(ExpLbl, Text(kExpText, {exp}));
    SetText(KillMonsterLbl, Text(kKillMonsterText, {killmonster}));
    SetText(KillPlayerLbl, Text(kKillPlayerText, {killplayer}));
}

void RedFortressSettlementForm::OnClickClose() { SafeClose(GetFormType(), true, false); }

// The server takes the player out; the window stays until then.
void RedFortressSettlementForm::SendExitRedFortress() { ActivityRequests::SendExitRedFortress(); }

bool RedFortressSettlementForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickClose") OnClickClose();
    else if (message == "SendExitRedFortress") SendExitRedFortress();
    else return false;
    return true;
}
