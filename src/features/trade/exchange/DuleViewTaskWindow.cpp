#include "features/trade/exchange/DuleViewTaskWindow.h"

#include "app/MPEventArgs.h"
#include "app/StringBuilderManager.h"
#include "features/guild/Team.h"
#include "features/trade/TradeHooks.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/text/MarkupEscape.h"
#include "world/Hero.h"
#include "world/HeroState.h"
#include "world/Player.h"

namespace {
constexpr const char* kDuelNameFormat = "[-]{0}{1}[-]";
constexpr const char* kOwnColour = "[FF0000]";
constexpr const char* kOpponentColour = "[008EBF]";
}

DuleViewTaskWindow* DuleViewTaskWindow::mInstance = nullptr;

DuleViewTaskWindow* DuleViewTaskWindow::Instance() {
    if (mInstance) return mInstance;
    auto* made = plaf::GameObject::Create("DuleViewTaskWindow")->AddComponent<DuleViewTaskWindow>();
    made->Init();
    return made;
}

void DuleViewTaskWindow::Awake() {
    Form::Awake();
    mInstance = this;
    SetPlayerInfo();
}

void DuleViewTaskWindow::OnDestroyed() {
    if (mInstance == this) mInstance = nullptr;
    Form::OnDestroyed();
}

void DuleViewTaskWindow::SetPlayerInfo() {
    OtherPlayer = AskHook(TradeHooks::Get().DuelPlayer, std::shared_ptr<Player>());
    // Player-chosen names show as typed inside the colour mark-up.
    plaf::SetText(MyName, StringBuilderManager::Format(kDuelNameFormat, kOwnColour, EscapeMarkup(Hero::Instance().Name())));
    plaf::SetText(OtherName, StringBuilderManager::Format(kDuelNameFormat, kOpponentColour,
                                                           EscapeMarkup(OtherPlayer ? OtherPlayer->Name() : std::string())));
    plaf::SetText(MyScore, std::to_string(m_killscores_1));
    plaf::SetText(OtherScore, std::to_string(m_killscores_2));
}

void DuleViewTaskWindow::UpdataDuelinfo(const std::string& name_1, uint32_t killscore_1, const std::string& name_2,
                                        uint32_t killscore_2) {
    (void)name_2;
    const bool heroFirst = name_1 == Hero::Instance().Name();
    plaf::SetText(MyScore, std::to_string(heroFirst ? killscore_1 : killscore_2));
    plaf::SetText(OtherScore, std::to_string(heroFirst ? killscore_2 : killscore_1));
}

void DuleViewTaskWindow::OnMPEventHandler(const MPEventArgs& args) {
    Form::OnMPEventHandler(args);
    if (args.Type == MPETypes::DuelPlayerInfo) {
        const auto* name1 = args.m_Params.size() > 3 ? std::any_cast<std::string>(&args.m_Params[0]) : nullptr;
        const auto* kills1 = name1 ? std::any_cast<uint32_t>(&args.m_Params[1]) : nullptr;
        const auto* name2 = name1 ? std::any_cast<std::string>(&args.m_Params[2]) : nullptr;
        const auto* kills2 = name1 ? std::any_cast<uint32_t>(&args.m_Params[3]) : nullptr;
        if (name1 && kills1 && name2 && kills2) UpdataDuelinfo(*name1, *kills1, *name2, *kills2);
    } else if (args.Type == MPETypes::TEAM_LIST_UPDATE || args.Type == MPETypes::TEAM_CHANGE_LEADER) {
        const Team* heroTeam = Hero::Instance().m_Team;
        plaf::Toggle* toggle = m_toggle.Get();
        if (heroTeam && heroTeam->IsTeamLeader() && toggle && !toggle->Value()) toggle->SetValue(true);
    }
}

void DuleViewTaskWindow::SwitchTab(plaf::GameObject* sender, const plaf::Ref<plaf::GameObject>& show,
                                   const plaf::Ref<plaf::GameObject>& hide) {
    const plaf::Toggle* toggle = sender ? sender->GetComponent<plaf::Toggle>() : nullptr;
    if (!toggle || !toggle->Value()) return;
    if (plaf::GameObject* s = show.Get(); s && !s->ActiveSelf()) s->SetActive(true);
    if (plaf::GameObject* h = hide.Get(); h && h->ActiveSelf()) h->SetActive(false);
}

void DuleViewTaskWindow::OnClickOpenTask(plaf::GameObject* sender) { SwitchTab(sender, task, team); }
void DuleViewTaskWindow::OnClickOpenTeam(plaf::GameObject* sender) { SwitchTab(sender, team, task); }

bool DuleViewTaskWindow::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OnClickOpenTask") OnClickOpenTask(sender);
    else if (message == "OnClickOpenTeam") OnClickOpenTeam(sender);
    else return false;
    return true;
}
