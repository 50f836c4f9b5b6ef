/*
 * Shows the guild's applicants and sends the answers to them. Opening the panel only requests the
 * list; the rows are built when RefreshApplyMemberList arrives and the hero's guild model is read.
 * An answer goes to the session and also removes the applicant from that model, either for the
 * whole list through AnswerAll or for one row through the static Answer that a slot calls. Each
 * acceptance also puts a line on the guild channel.
 */
#include "features/guild/guild/WarAllianceApprove.h"

#include <algorithm>
#include <memory>

#include "app/MPEventArgs.h"
#include "app/MPETypes.h"
#include "app/StringBuilderManager.h"
#include "data/DataManager.h"
#include "features/guild/guild/GuildWindowSupport.h"
#include "net/GameSession.h"
#include "platform/ComponentFactory.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/UiClassFields.h"

namespace gw = guildwindows;

namespace {
constexpr uint32_t kJoinedLineText = 12676, kNoApplicantText = 13732;
constexpr uint32_t kAutoJoinLevel = 20;

void EnableButton(const plaf::Ref<plaf::GameObject>& object, bool enabled) {
    if (plaf::GameObject* o = object.Get())
        for (plaf::Button* button : o->GetComponents<plaf::Button>()) button->isEnabled = enabled;
}

// Points at the model's own list, so erasing or clearing through it changes what the next refresh
// shows; null without a guild model.
std::vector<ApplyMemberNewData>* Applicants() {
    Gang* gang = gw::HeroGang();
    return gang ? &gang->m_selfGangInfo.m_applyMemberList : nullptr;
}

void SendAnswer(const ApplyMemberNewData& applicant, bool accepted) {
    if (GameSession* session = gw::Session())
        session->SendGangApplyResp(gw::OwnGuildId(), applicant.m_gangId, applicant.m_PlayerId, accepted);
}

std::string JoinedLine(const ApplyMemberNewData& applicant) {
    return DataManager::GetText4UI(kJoinedLineText, {applicant.m_CharacterName});
}
} // namespace

// ---------------------------------------------------------------- the panel

void WarAllianceApprove::OnOpen() {
    CodeShare::TableForm::OnOpen();
    if (GameSession* session = gw::Session()) session->SendGetGangApplyMember(gw::OwnGuildId());
}

void WarAllianceApprove::OnMPEventHandler(const MPEventArgs& args) {
    CodeShare::TableForm::OnMPEventHandler(args);
    if (args.Type == MPETypes::RefreshApplyMemberList) {
        const auto* list = Applicants();
        // Without a guild model an empty list is drawn, which clears old rows and disables both
        // buttons.
        RefreshApplyList(list ? *list : std::vector<ApplyMemberNewData>{});
    } else if (args.Type == MPETypes::AOTOAGREEAPPLY) {
        AotoAgreeApply();
    }
}

// Rebuilds the rows and switches the panel between its filled and empty state. applyIndex serves
// as the counter: it starts at -1 and rises once per applicant, so three applicants leave it at 2
// and none leave it at -1.
void WarAllianceApprove::RefreshApplyList(const std::vector<ApplyMemberNewData>& list) {
    mRows.clear();
    for (const ApplyMemberNewData& applicant : list) {
        // Each row owns a copy, so a slot's data stays valid after the applicant is erased from
        // the model's list.
        mRows.push_back(std::make_shared<ApplyMemberNewData>(applicant));
        ++applyIndex;
    }
    if (CodeShare::UIItemGrid* grid = m_applyList.Get()) {
        grid->DataProvider(&mRows);
        grid->ResetScrollViewPosition();
    }
    const bool empty = applyIndex == -1;
    if (empty) plaf::SetText(applyLbl, gw::Text(kNoApplicantText));
    // The label's object is visible only for an empty list, while the two buttons below are
    // enabled only for a filled one.
    if (plaf::Label* label = applyLbl.Get()) label->GetGameObject()->SetActive(empty);
    EnableButton(rufuseBtn, !empty);
    EnableButton(agreeBtn, !empty);
    // Back to -1 for the next refresh; otherwise a following empty list would be taken for a
    // filled one.
    if (!empty) applyIndex = -1;
}

void WarAllianceApprove::AnswerAll(bool accepted) {
    std::vector<ApplyMemberNewData>* list = Applicants();
    if (list) {
        for (const ApplyMemberNewData& applicant : *list) {
            SendAnswer(applicant, accepted);
            if (accepted) gw::GuildLine(JoinedLine(applicant));
        }
        // Cleared only after the loop, which still reads names and ids from these entries.
        list->clear();
    }
    // Draws the empty state directly, also when there was no guild model to answer from.
    RefreshApplyList({});
}

void WarAllianceApprove::OnClickApplyAll() { AnswerAll(true); }
void WarAllianceApprove::OnClickRefuseAll() { AnswerAll(false); }

void WarAllianceApprove::AotoAgreeApply() {
    const plaf::Toggle* toggle = m_toggleGreed.Get();
    // A missing toggle is sent as off. The level goes along in both cases.
    if (GameSession* session = gw::Session()) session->SendChangeJoinSettings(gw::OwnGuildId(), kAutoJoinLevel, toggle && toggle->Value());
}

void WarAllianceApprove::OnClickClose() {
    GetGameObject()->SetActive(false);
    // Requests the member list again, since applicants accepted here may have changed it.
    if (GameSession* session = gw::Session()) session->SendGetGangMember(gw::OwnGuildId());
    gw::Raise(static_cast<uint32_t>(MPETypes::RED_DOT_UPDATE));
}

// Static, so that a row can answer without a reference to its panel. It redraws nothing: the
// calling slot hides itself, and the rows are rebuilt at the next refresh.
void WarAllianceApprove::Answer(const ApplyMemberNewData& applicant, bool accepted) {
    SendAnswer(applicant, accepted);
    if (std::vector<ApplyMemberNewData>* list = Applicants()) {
        // Matched by player id because the argument is a copy and not an element of this list. An
        // applicant no longer listed is simply not erased.
        const auto it = std::find_if(list->begin(), list->end(),
                                     [&](const ApplyMemberNewData& a) { return a.m_PlayerId == applicant.m_PlayerId; });
        if (it != list->end()) list->erase(it);
    }
}

bool WarAllianceApprove::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickApplyAll") OnClickApplyAll();
    else if (message == "OnClickRefuseAll") OnClickRefuseAll();
    else if (message == "AotoAgreeApply") AotoAgreeApply();
    else if (message == "OnClickClose") OnClickClose();
    else return false;
    return true;
}

void WarAllianceApprove::Register(plaf::ComponentFactory& factory) {
    auto b = factory.Register<WarAllianceApprove>("WarAllianceApprove");
    CodeShare::TableFormFields(b);
    b.Field("m_applyList", &WarAllianceApprove::m_applyList)
        .Field("m_toggleGreed", &WarAllianceApprove::m_toggleGreed)
        .Field("applyLbl", &WarAllianceApprove::applyLbl)
        .Field("rufuseBtn", &WarAllianceApprove::rufuseBtn)
        .Field("agreeBtn", &WarAllianceApprove::agreeBtn);
}

// ---------------------------------------------------------------- an applicant row

void WarAllianceApproveSlot::OnReset() {
    CodeShare::UIItemSlot::OnReset();
    m_applyMemberData = GetItemData<ApplyMemberNewData>();
    // The same record seen through its base type; both pointers share ownership, and both are null
    // for a slot without data.
    mCurHandlePlayer = m_applyMemberData;
    if (!m_applyMemberData) {
        // A slot without an applicant hides itself and leaves its labels untouched.
        GetGameObject()->SetActive(false);
        return;
    }
    plaf::SetText(m_name, m_applyMemberData->m_CharacterName);
    plaf::SetText(m_sect, DataManager::GetCareerTypeName(0, m_applyMemberData->m_Career));
    plaf::SetText(m_level, std::to_string(m_applyMemberData->m_level));
    plaf::SetText(m_fighting, std::to_string(m_applyMemberData->m_fightValue));
}

void WarAllianceApproveSlot::Answer(bool accepted) {
    if (!m_applyMemberData) return;
    // A local copy keeps the name for the guild line below, whatever happens to m_applyMemberData
    // while the answer is sent and the row is hidden.
    const ApplyMemberNewData applicant = *m_applyMemberData;
    WarAllianceApprove::Answer(applicant, accepted);
    GetGameObject()->SetActive(false);
    if (accepted) gw::GuildLine(JoinedLine(applicant));
}

void WarAllianceApproveSlot::OnClickApply() { Answer(true); }
void WarAllianceApproveSlot::OnClickRefuse() { Answer(false); }

bool WarAllianceApproveSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    // Messages other than these two go on to the base slot, whereas the panel above reports them
    // as not handled.
    if (message == "OnClickApply") OnClickApply();
    else if (message == "OnClickRefuse") OnClickRefuse();
    else return CodeShare::UIItemSlot::ReceiveUiMessage(message, sender);
    return true;
}

void WarAllianceApproveSlot::Register(plaf::ComponentFactory& factory) {
    auto b = factory.Register<WarAllianceApproveSlot>("WarAllianceApproveSlot");
    CodeShare::ItemSlotFields(b);
    b.Field("m_name", &WarAllianceApproveSlot::m_name)
        .Field("m_sect", &WarAllianceApproveSlot::m_sect)
        .Field("m_level", &WarAllianceApproveSlot::m_level)
        .Field("m_fighting", &WarAllianceApproveSlot::m_fighting);
}
