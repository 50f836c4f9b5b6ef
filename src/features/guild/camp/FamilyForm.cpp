/*
 * Drives the small camp window by passing its controls and its NPC to the shared camp functions.
 * SetupArg stores the NPC, a reset fills the controls, and button messages send the requests. A
 * successful request comes back as FAMILY_REFRESH, which fills the controls again.
 */
#include "features/guild/camp/FamilyForm.h"

#include "app/MPEventArgs.h"
#include "platform/ComponentFactory.h"
#include "platform/ui/Widget.h"
#include "ui/UiClassFields.h"

void FamilyForm::SetupArg(const CodeShare::FormParamterPtr& p) {
    CodeShare::Form::SetupArg(p);
    npc.Read(p);
}

void FamilyForm::OnReset() {
    CodeShare::Form::OnReset();
    SetNPCData();
}

void FamilyForm::SetNPCData() { camp::SetNPCData({npcName, contentLbl, joinBtn, exitBtn}, npc, camp::kDoprianNpc, camp::kBarnettNpc); }

void FamilyForm::OnJoin() {
    // Does nothing for a hero who already has a camp; OnClickJoinFamily itself sends without this
    // test.
    if (camp::HeroCamp() == CharCampType::None) OnClickJoinFamily();
}

void FamilyForm::OnClickJoinFamily() { camp::SendJoin(npc.npcGuid); }
void FamilyForm::OnClickQuitFamily() { camp::SendQuit(npc.npcGuid); }

void FamilyForm::OnMPEventHandler(const MPEventArgs& args) {
    CodeShare::Form::OnMPEventHandler(args);
    if (args.Type == MPETypes::FAMILY_REFRESH) SetNPCData();
}

bool FamilyForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickJoinFamily") OnClickJoinFamily();
    else if (message == "OnClickQuitFamily") OnClickQuitFamily();
    else if (message == "OnJoin") OnJoin();
    else if (message == "OnClickOpenFamilyRankForm") camp::OpenRankForm();
    else if (message == "OnClickClose") SafeClose();
    else return false;
    // Reached for a handled name; an unknown one has already returned false.
    return true;
}

void FamilyForm::Register(plaf::ComponentFactory& factory) {
    auto b = factory.Register<FamilyForm>("FamilyForm");
    // The base form's fields go through the same builder as the ones below.
    CodeShare::FormFields(b);
    b.Field("npcName", &FamilyForm::npcName)
        .Field("contentLbl", &FamilyForm::contentLbl)
        .Field("joinBtn", &FamilyForm::joinBtn)
        .Field("exitBtn", &FamilyForm::exitBtn);
}
