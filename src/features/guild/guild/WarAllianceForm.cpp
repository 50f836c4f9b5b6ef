/*
 * Runs the own guild's window: it loads the three tab views as children, switches between them and
 * handles leaving or disbanding. Opening it requests fresh data and also raises a local refresh,
 * so buttons and tabs can draw from the held data before the answers come. The own post picks the
 * way out: post 0 disbands through a panel inside the window, other posts leave through a message
 * box. Both ways send a request and hide the window without waiting for the result.
 */
#include "features/guild/guild/WarAllianceForm.h"

#include <any>
#include <chrono>
#include <string>

#include "app/GameTools.h"
#include "app/MPEventArgs.h"
#include "app/MPETypes.h"
#include "app/StringBuilderManager.h"
#include "features/guild/guild/GuildWindowSupport.h"
#include "features/guild/records/GangConfig.h"
#include "net/GameSession.h"
#include "platform/ComponentFactory.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "data/DataManager.h"
#include "ui/MessageManager.h"
#include "ui/UIMainLayer.h"
#include "ui/UiClassFields.h"

namespace gw = guildwindows;

namespace {
constexpr uint32_t kGuildLeftLineText = 12676;
constexpr uint32_t kLeaveQuestionText = 1642, kLeaveText = 802, kStayText = 800;
constexpr const char* kGuildListWindow = "WarAllianceListView";
} // namespace

void WarAllianceForm::Awake() {
    CodeShare::TableForm::Awake();
    // The children are added once here, under the same names that SetNextTable later uses to pick
    // one.
    for (const char* view : {kInfoView, kMemberView, kDiplomaticView}) AddChild(view, true);
}

void WarAllianceForm::OnOpen() {
    CodeShare::TableForm::OnOpen();
    // Each opening starts on the information tab, whichever tab was shown last.
    SetNextTable(kInfoView, false, false);
    if (GameSession* session = gw::Session()) session->SendGetSelfGangInfo(gw::OwnGuildId());
    // Raised locally between the two requests: the handler below sets the leave and disband
    // buttons from the post known now.
    gw::Raise(static_cast<uint32_t>(MPETypes::RefreshSelfGangData));
    if (GameSession* session = gw::Session()) session->SendGetGangMember(gw::OwnGuildId());
}

void WarAllianceForm::OnMPEventHandler(const MPEventArgs& args) {
    CodeShare::TableForm::OnMPEventHandler(args);
    switch (args.Type) {
    case MPETypes::RefreshSelfGangData:
        // The two conditions are opposites, so exactly one button shows: disband for post 0, leave
        // for the others.
        plaf::SetActive(mBtnExit, gw::OwnPost() != 0);
        plaf::SetActive(mBtnDisband, gw::OwnPost() == 0);
        break;
    case MPETypes::ISWHETHERSHOW: GetGameObject()->SetActive(false); break;
    case MPETypes::EXITTOWARR: {
        // The guild the hero left: the model has already forgotten its own.
        const auto* left = args.m_Params.empty() ? nullptr : std::any_cast<std::string>(&args.m_Params[0]);
        // A missing parameter, or one that is not a std::string, gives the line an empty name
        // instead of failing.
        gw::GuildLine(DataManager::GetText4UI(kGuildLeftLineText, {left ? *left : std::string()}));
        break;
    }
    default: break;
    }
}

void WarAllianceForm::ShowTab(plaf::GameObject* sender, const char* view) {
    // The message of a toggle that is not on is dropped; otherwise the tab being left would select
    // its own view again.
    if (gw::ToggleOn(sender)) SetNextTable(view, false, false);
}

void WarAllianceForm::OnClickShowInfoView(plaf::GameObject* sender) { ShowTab(sender, kInfoView); }
void WarAllianceForm::OnClickShowMemberView(plaf::GameObject* sender) { ShowTab(sender, kMemberView); }
void WarAllianceForm::OnClickShowDiplomaticView(plaf::GameObject* sender) { ShowTab(sender, kDiplomaticView); }

void WarAllianceForm::OnClickShowDiplomaticListView(plaf::GameObject* sender) {
    if (!gw::ToggleOn(sender)) return;
    // This tab has no child view. It pushes a separate window, and the current table stays
    // selected underneath.
    if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance()) main->PushForm(kGuildListWindow, nullptr);
}

void WarAllianceForm::OnClickDisband() {
    // Without a guild there is nothing to leave, and the post would say nothing useful.
    if (!gw::HeroGang()) return;
    if (gw::OwnPost() == 0) {
        // Sends nothing yet: OnClickConfirmOk or OnClickConfirmCancel finishes the disbanding.
        plaf::SetActive(mDisbandConfirm, true);
        return;
    }
    const GangConfig& rules = GangConfig::instance();
    const std::string delay = GameTools::GetTimeDesByTimeSpan(std::chrono::seconds(rules.m_GuildQuitRejoin), -1, -2,
                                                              static_cast<uint32_t>(-1), false, true);
    // The argument order matters, as the text takes them by position: first the loss on quitting,
    // then the rejoin delay already turned into words.
    const std::string question = DataManager::GetText4UI(kLeaveQuestionText, {rules.m_QuitGuildLossFC.second, delay});
    // The box may be answered after this form is gone, so the callback holds a Ref and not the
    // bare pointer.
    const plaf::Ref<WarAllianceForm> self(this);
    MessageManager::Instance().PopMsgBox(
        question, gw::Text(kLeaveText),
        [self](MessageBox*) {
            // The session and guild id are looked up at the answer, not when the box opened. The
            // request does not depend on the form still existing; only hiding it does.
            if (GameSession* session = gw::Session()) session->SendLeaveGang(gw::OwnGuildId());
            if (WarAllianceForm* form = self.Get()) form->GetGameObject()->SetActive(false);
        },
        gw::Text(kStayText), [](MessageBox*) {}, nullptr, nullptr, true, true);
}

void WarAllianceForm::OnClickConfirmOk() {
    // The panel is switched off separately because hiding the window does not reset it and OnOpen
    // does not either; it would be showing again at the next opening.
    plaf::SetActive(mDisbandConfirm, false);
    GetGameObject()->SetActive(false);
    if (GameSession* session = gw::Session()) session->SendDisBandGang(gw::OwnGuildId());
}

void WarAllianceForm::OnClickConfirmCancel() { plaf::SetActive(mDisbandConfirm, false); }

// The close button goes through SafeClose, while leaving and disbanding merely deactivate the
// window object.
bool WarAllianceForm::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OnClickShowInfoView") OnClickShowInfoView(sender);
    else if (message == "OnClickShowMemberView") OnClickShowMemberView(sender);
    else if (message == "OnClickShowDiplomaticView") OnClickShowDiplomaticView(sender);
    else if (message == "OnClickShowDiplomaticListView") OnClickShowDiplomaticListView(sender);
    else if (message == "OnClickDisband") OnClickDisband();
    else if (message == "OnClickConfirmOk") OnClickConfirmOk();
    else if (message == "OnClickConfirmCancel") OnClickConfirmCancel();
    else if (message == "OnClickClose") SafeClose();
    else return false;
    return true;
}

void WarAllianceForm::Register(plaf::ComponentFactory& factory) {
    auto b = factory.Register<WarAllianceForm>("WarAllianceForm");
    CodeShare::TableFormFields(b);
    b.Field("mBtnExit", &WarAllianceForm::mBtnExit)
        .Field("mBtnDisband", &WarAllianceForm::mBtnDisband)
        .Field("mDisbandConfirm", &WarAllianceForm::mDisbandConfirm);
}
