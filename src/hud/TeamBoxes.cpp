/*
 * Builds the two team boxes and turns each way of answering them into a callback. Both give the
 * box a count-down whose listener does the same as one of the buttons: refusing for the
 * invitation, following for the leader's call. The invitation is read through a hook, once to word
 * the box and again for the answer, so the two reads can differ.
 */
#include "hud/TeamBoxes.h"

#include "data/DataManager.h"
#include "hud/HudHooks.h"
#include "net/GameSession.h"
#include "ui/MessageManager.h"

namespace {

constexpr uint32_t kTeamBeInviteTip = 1920;
constexpr uint32_t kTeamJoinTeam = 1915;
constexpr uint32_t kFriendFormRefuse = 1103;
constexpr uint32_t kFriendFormFollow = 1156;
constexpr uint32_t kTeamLeader = 1927;
constexpr uint32_t kTeamInviteFollow = 1928;

std::shared_ptr<const TeamInvitation> CachedInvitation() {
    return AskHook(HudHooks::Get().TeamInvite, std::shared_ptr<const TeamInvitation>());
}

// Sends team id 0 when the cache has been emptied since the box opened. Without a session nothing
// is sent.
void AnswerInvitation(bool accept) {
    const std::shared_ptr<const TeamInvitation> now = CachedInvitation();
    if (GameSession* session = GameSession::Instance()) session->SendTeamInviteRESP(now ? now->teamID : 0, accept);
}

} // namespace

namespace TeamBoxes {

MessageBox* PopTeamInvitation(bool canClose) {
    const std::shared_ptr<const TeamInvitation> invite = CachedInvitation();
    if (!invite) return nullptr;
    auto countdown = std::make_shared<CDButtonData>(kAnswerSeconds);
    countdown->mListener = [](MessageBox*) { AnswerInvitation(false); };
    // The flag after the count-down is true here and false in PopFollowLeader, in step with the
    // count-down standing on the refuse button here and on the follow button there.
    return MessageManager::Instance().PopYurkMsgBox(
        invite->playerName + DataManager::GetText4UI(kTeamBeInviteTip), DataManager::GetText4UI(kTeamJoinTeam),
        [](MessageBox*) { AnswerInvitation(true); }, DataManager::GetText4UI(kFriendFormRefuse),
        [](MessageBox*) { AnswerInvitation(false); }, nullptr, MessageBox::DontPromptType::DONT_PROMPT_NONE, countdown,
        true, canClose);
}

MessageBox* PopFollowLeader(const std::string& leaderName, std::function<void()> follow, std::function<void()> refuse) {
    auto countdown = std::make_shared<CDButtonData>(kAnswerSeconds);
    // The lambdas hold their own copies of the callbacks because they run after this function has
    // returned. Each tests its copy first, since calling an empty std::function throws.
    countdown->mListener = [follow](MessageBox*) {
        if (follow) follow();
    };
    return MessageManager::Instance().PopYurkMsgBox(
        DataManager::GetText4UI(kTeamLeader) + leaderName + DataManager::GetText4UI(kTeamInviteFollow),
        DataManager::GetText4UI(kFriendFormFollow),
        [follow](MessageBox*) {
            if (follow) follow();
        },
        DataManager::GetText4UI(kFriendFormRefuse),
        [refuse](MessageBox*) {
            if (refuse) refuse();
        },
        nullptr, MessageBox::DontPromptType::DONT_PROMPT_NONE, countdown, false, true);
}

} // namespace TeamBoxes
