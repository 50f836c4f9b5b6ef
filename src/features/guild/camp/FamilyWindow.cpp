/*
 * Runs the full camp window: a base view and an info view with the camp's introduction. SetupArg
 * stores the NPC, opening writes the introduction and shows the base view, and a reset fills the
 * controls through the shared camp code. Joining is refused in a team and leaving is confirmed
 * first; a successful request returns as FAMILY_REFRESH, which fills the controls again.
 */
#include "features/guild/camp/FamilyWindow.h"

#include <any>
#include <string>

#include "app/MPEventArgs.h"
#include "data/DataManager.h"
#include "data/rows/QuestEnums.h"
#include "platform/ComponentFactory.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/MessageManager.h"
#include "ui/UIMainLayer.h"
#include "ui/UiClassFields.h"
#include "world/Creature.h"
#include "world/Hero.h"

namespace {
constexpr uint32_t kInTeamText = 1696, kQuitAskText = 1697, kQuitButton = 2226, kCancelButton = 2225;
constexpr uint32_t kDoprianIntro[] = {15200, 15201}, kBarnettIntro[] = {15203, 15204};
constexpr const char* kQuestForm = "RoleTaskForm";
} // namespace

void FamilyWindow::SetupArg(const CodeShare::FormParamterPtr& p) {
    CodeShare::Form::SetupArg(p);
    npc.Read(p);
}

void FamilyWindow::OnOpen() {
    CodeShare::Form::OnOpen();
    // Works from the guid that SetupArg stored.
    InitIntroduceText();
    OnClickBaseView();
}

void FamilyWindow::OnReset() {
    CodeShare::Form::OnReset();
    SetNPCData();
}

// The NPC ids come from the window's registered fields, not from the constants in camp.
void FamilyWindow::SetNPCData() { camp::SetNPCData({npcName, contentLbl, joinBtn, exitBtn}, npc, m_doprianID, m_barnettID); }

void FamilyWindow::InitIntroduceText() {
    const Creature* creature = camp::NpcCreature(npc.npcGuid);
    if (!creature) return;
    std::string text;
    // An NPC that is not the Doprian one gets the Barnett texts. The two arrays must keep equal
    // lengths: otherwise the conditional yields a pointer, which a range-based for cannot walk.
    for (uint32_t id : camp::NpcTypeId(*creature) == m_doprianID ? kDoprianIntro : kBarnettIntro)
        text += DataManager::GetText4UI(id) + "\n";
    plaf::SetText(m_infoText, text);
}

void FamilyWindow::OnJoin() {
    // A hero with a camp is turned away silently, before the team test.
    if (camp::HeroCamp() == CharCampType::None) OnClickJoinFamily();
}

void FamilyWindow::OnClickJoinFamily() {
    // Stops before the request: a hero in a team gets the prompt and nothing is sent.
    if (Hero::Instance().m_Team) {
        camp::Prompt(kInTeamText);
        return;
    }
    camp::SendJoin(npc.npcGuid);
}

void FamilyWindow::OnClickQuitFamily() {
    // Copied so that the callback holds the guid and not the window, which may be closed before
    // the player answers.
    const ObjGUID guid = npc.npcGuid;
    MessageManager::Instance().PopMsgBox(
        DataManager::GetText4UI(kQuitAskText), DataManager::GetText4UI(kQuitButton), [guid](MessageBox*) { camp::SendQuit(guid); },
        DataManager::GetText4UI(kCancelButton), nullptr, nullptr, nullptr, true, true);
}

void FamilyWindow::OnClickFamilyQuest() {
    CodeShare::PushMainForm(kQuestForm, std::make_shared<CodeShare::FormParamter>(std::any(QuestClass::Family)));
}

void FamilyWindow::OnClickInfoView() {
    plaf::SetActive(m_baseView, false);
    plaf::SetActive(m_infoView, true);
}

void FamilyWindow::OnClickBaseView() {
    // OnOpen also comes through here, so the window starts with the info view hidden, whichever
    // view was shown last.
    plaf::SetActive(m_infoView, false);
    plaf::SetActive(m_baseView, true);
}

void FamilyWindow::OnMPEventHandler(const MPEventArgs& args) {
    CodeShare::Form::OnMPEventHandler(args);
    if (args.Type == MPETypes::FAMILY_REFRESH) SetNPCData();
}

bool FamilyWindow::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickJoinFamily") OnClickJoinFamily();
    else if (message == "OnClickQuitFamily") OnClickQuitFamily();
    else if (message == "OnJoin") OnJoin();
    else if (message == "OnClickFamilyQuest") OnClickFamilyQuest();
    else if (message == "OnClickInfoView") OnClickInfoView();
    else if (message == "OnClickBaseView") OnClickBaseView();
    else if (message == "OnClickOpenFamilyRankForm") camp::OpenRankForm();
    else if (message == "OnClickClose") SafeClose();
    else return false;
    return true;
}

void FamilyWindow::Register(plaf::ComponentFactory& factory) {
    auto b = factory.Register<FamilyWindow>("FamilyWindow");
    CodeShare::FormFields(b);
    b.Field("npcName", &FamilyWindow::npcName)
        .Field("contentLbl", &FamilyWindow::contentLbl)
        .Field("joinBtn", &FamilyWindow::joinBtn)
        .Field("exitBtn", &FamilyWindow::exitBtn)
        .Field("m_baseView", &FamilyWindow::m_baseView)
        .Field("m_infoView", &FamilyWindow::m_infoView)
        .Field("m_infoText", &FamilyWindow::m_infoText)
        .Field("m_doprianID", &FamilyWindow::m_doprianID)
        .Field("m_barnettID", &FamilyWindow::m_barnettID);
}
