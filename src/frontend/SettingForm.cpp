/*
 * Runs the settings window, which switches between a system page and an auto-combat page and
 * offers the ways out of the game. SetupArg picks the page and OnOpen shows it, remembering the
 * hide settings as they were. OnClose saves the settings and compares them with that copy to
 * announce what changed. Button clicks arrive as message names and are matched against a table of
 * methods.
 */
#include "frontend/SettingForm.h"

#include <any>
#include <memory>

#include "app/AppGame.h"
#include "app/FrameHooks.h"
#include "app/MPETypes.h"
#include "app/MPEventManager.h"
#include "data/DataNames.h"
#include "data/Text4UI.h"
#include "frontend/FrontendHooks.h"
#include "frontend/WebTask.h"
#include "frontend/settings/GameSetting.h"
#include "net/GameSession.h"
#include "platform/ComponentFactory.h"
#include "platform/FrameDriver.h"
#include "platform/Log.h"
#include "ui/UIMainLayer.h"
#include "ui/UiClassFields.h"

namespace {

constexpr const char* kSystemView = "SheZhiWindow";
constexpr const char* kAutoCombatView = "AotoFightingWind";

// Does nothing if no hook is installed.
void PathMoveOff() { RunHook(FrontendHooks::Get().HeroPathMoveOff); }

// Always queued, so that two events of one closing keep their order and none is merged.
void RaiseQueued(int32_t type) {
    if (MPEventManager* events = MPEventManager::Instance()) events->AddNewEvent(static_cast<MPETypes>(type), 0);
}

void SetOn(const plaf::Ref<plaf::Toggle>& toggle) {
    if (plaf::Toggle* t = toggle.Get()) t->SetValue(true);
}

} // namespace

void SettingForm::Awake() {
    TableForm::Awake();
    AddChild(kSystemView, true);
    AddChild(kAutoCombatView, true);
}

void SettingForm::SetupArg(const CodeShare::FormParamterPtr& p) {
    TableForm::SetupArg(p);
    if (!p) return;
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so both
    // argument types can be tried in turn. The match is exact: an argument of another type, or no
    // argument, leaves nextTable as it was.
    if (const auto* next = std::any_cast<NextTableOfSetting>(&p->mArg0)) nextTable = *next;
    else if (const auto* index = std::any_cast<int32_t>(&p->mArg0))
        nextTable = *index == 1 ? NextTableOfSetting::AotoFightingWind : NextTableOfSetting::SheZhiWindow;
}

void SettingForm::OnOpen() {
    TableForm::OnOpen();
    // Taken before the player can change anything; OnClose needs it to find the differences.
    m_oldHideSettings = GameSetting::Instance().m_hideSettings_save;
    if (nextTable == NextTableOfSetting::AotoFightingWind) {
        // The page and its toggle are set together, so the lit tab matches the page shown.
        SetNextTable(kAutoCombatView, false, false);
        SetOn(autoSetting);
    } else {
        SetNextTable(kSystemView, false, false);
        SetOn(gameSetting);
    }
    // The answer may come after the window has gone: the label is held weakly.
    RunHook(FrontendHooks::Get().SendOnHookInfo, std::function<void()>([label = time_OffLineOnHook] {
                if (plaf::Label* l = label.Get())
                    l->SetText(AskHook<std::string>(FrontendHooks::Get().OnHookSurplusTime, std::string()));
            }));
}

void SettingForm::OnClose() {
    TableForm::OnClose();
    GameSetting& setting = GameSetting::Instance();
    // Saved before the events are queued, so their handlers run when the new values are already
    // stored.
    setting.Save(false);
    RaiseQueued(static_cast<int32_t>(MPETypes::OnGameSettingChanged));
    // XOR leaves a 1 for each setting that differs: old 0101 and new 0110 give 0011, so bits 0 and
    // 1 each raise an event. A setting switched and switched back raises none.
    const int32_t changed = setting.m_hideSettings_save ^ m_oldHideSettings;
    for (int32_t bit = 0; bit < static_cast<int32_t>(GameSetting::HideType::Count); ++bit)
        if (changed & (1 << bit)) RaiseQueued(static_cast<int32_t>(MPETypes::OnHideOtherPlayerChanged) + bit);
    RunHook(FrameHooks::Get().CheckPlayerVisible);
}

void SettingForm::OnClickGameSetting() { SetNextTable(kSystemView, false, false); }

void SettingForm::OnClickAutoSetting() { SetNextTable(kAutoCombatView, false, false); }

void SettingForm::OnClickCustomerService() {
    if (auto* main = CodeShare::UIMainLayer::Instance()) main->PushForm("CustomerServiceForm", nullptr);
}

void SettingForm::OnClickTurnBackLoginView() {
    if (AppGame* game = AppGame::Instance()) game->LoginOut();
    PathMoveOff();
}

void SettingForm::OnClickTurnBackSeverList() {
    if (AppGame* game = AppGame::Instance()) game->BackToServerList();
    PathMoveOff();
    MPEventManager::Post(MPETypes::EVENT_XUNLUEND);
}

// Sends the logout request only; this method does not open the select window itself.
void SettingForm::OnClickTurnBackSelectRole() {
    if (GameSession* session = GameSession::Instance()) session->SendLogoutCharacter();
    PathMoveOff();
}

// Unlike the method above it sends no logout: it stops the path movement and posts the event.
void SettingForm::OnClickTurnBackSelectRole_Road() {
    PathMoveOff();
    MPEventManager::Post(MPETypes::EVENT_XUNLUEND);
}

void SettingForm::OnClickQuitGame() {
    plaf::Log::Error("退出游戏");
    if (plaf::FrameDriver* driver = plaf::FrameDriver::Instance()) driver->RequestQuit();
    PathMoveOff();
    MPEventManager::Post(MPETypes::EVENT_XUNLUEND);
}

void SettingForm::OnClickOffLineOnHook() {
    // Map id 0, also the answer when no hook is installed, means there is no map to use; the
    // prompt appears and the window stays open.
    if (AskHook<uint32_t>(FrontendHooks::Get().OnHookMapId, 0u) == 0) {
        webtask::Prompt(DataNames::GetText4UI(Text4UI::SettingFrom_OffLineOnHookNotPoint));
        return;
    }
    // This window closes before the next form is pushed.
    SafeClose();
    if (auto* main = CodeShare::UIMainLayer::Instance())
        main->PushForm("OffLineOnHookView", std::make_shared<CodeShare::FormParamter>(false));
}

bool SettingForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    using Click = void (SettingForm::*)();
    // Each name must equal its method's message exactly. A new button needs a row here, otherwise
    // its message falls through to the false below.
    static const std::pair<std::string_view, Click> kClicks[] = {
        {"OnClickGameSetting", &SettingForm::OnClickGameSetting},
        {"OnClickAutoSetting", &SettingForm::OnClickAutoSetting},
        {"OnClickCustomerService", &SettingForm::OnClickCustomerService},
        {"OnClickTurnBackLoginView", &SettingForm::OnClickTurnBackLoginView},
        {"OnClickTurnBackSeverList", &SettingForm::OnClickTurnBackSeverList},
        {"OnClickTurnBackSelectRole", &SettingForm::OnClickTurnBackSelectRole},
        {"OnClickTurnBackSelectRole_Road", &SettingForm::OnClickTurnBackSelectRole_Road},
        {"OnClickQuitGame", &SettingForm::OnClickQuitGame},
        {"OnClickOffLineOnHook", &SettingForm::OnClickOffLineOnHook},
    };
    for (const auto& [name, click] : kClicks)
        if (message == name) {
            (this->*click)();
            return true;
        }
    return false;
}

void SettingForm::Register() {
    auto b = plaf::ComponentFactory::Instance().Register<SettingForm>("SettingForm");
    // The base form's fields are added to the same builder first, then the three references of
    // this window, each under the name given as a string.
    CodeShare::TableFormFields(b);
    b.Field("gameSetting", &SettingForm::gameSetting)
        .Field("autoSetting", &SettingForm::autoSetting)
        .Field("time_OffLineOnHook", &SettingForm::time_OffLineOnHook);
}
