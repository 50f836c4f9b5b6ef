/*
 * Thin wrappers that let the team pages reach the prompt box, text tables, hero, clock and chat
 * session without including those headers themselves. The prompt helpers funnel into one call, so
 * text looked up by number behaves like text passed in. Recruitment is the one longer path: it
 * builds the line, packs its links and sends both.
 */
#include "features/guild/team/TeamViewSupport.h"

#include "buffer/NetBuffer.h"
#include "data/DataManager.h"
#include "net/GameSession.h"
#include "ui/ports/ChatPort.h"
#include "features/guild/Team.h"
#include "hud/PromptBoxMgr.h"
#include "platform/Clock.h"
#include "ui/Form.h"
#include "ui/FormType.h"
#include "world/Hero.h"

namespace teamview {

void Prompt(const std::string& text) { PromptBoxMgr::PopPromtpBubblingBox(text, true); }
void PromptUi(uint32_t n) { Prompt(UiText(n)); }
void PromptText(uint64_t n) { Prompt(Text(n)); }
std::string UiText(uint32_t n) { return DataManager::GetText4UI(n); }
std::string Text(uint64_t n) { return DataManager::GetTextById(n); }
Team* HeroTeam() { return Hero::Instance().m_Team; }
bool HeroLeads() {
    const Team* team = HeroTeam();
    return team && team->IsTeamLeader();
}
float RealNow() { return plaf::Clock::AppTime(); }
void SendRecruitLine(ChatDef::ChannelType channel, const std::string& text, uint32_t teamId,
                     std::vector<NetBuffer>& chatArgList, int32_t& chatArgSN) {
    // The list and counter belong to the caller and may hold an earlier line's links, so both
    // restart before GetJoinTeamString fills them.
    chatArgList.clear();
    chatArgSN = 0;
    std::string message = text + DataManager::GetJoinTeamString(teamId, chatArgList, chatArgSN);
    const auto& arrange = ChatPort::Get().ArrangeChatMessage4S;
    // With no arrange handler set, the line goes out with null arguments.
    std::unique_ptr<NetBuffer> args = arrange ? arrange(message, chatArgList) : nullptr;
    if (GameSession* session = GameSession::Instance()) session->SendChatMsg(channel, ObjGUID::ObjGUID_NULL, message, args.get());
    PromptUi(1903);
}

void CloseTeamView() { CodeShare::Form::SafeClose(CodeShare::FormType::FORM_TYPE_WUPA_TEAM_VIEW, true, false); }

} // namespace teamview
