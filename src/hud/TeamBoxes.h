// The two team questions of the main screen: the invitation into a team (answered with 203,
// refused when its 10 s run out, the count-down on the refuse button) and the party leader's
// call to follow (followed when its 10 s run out, the count-down on the follow button).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class MessageBox;

// The cached team invitation (ServerDataCache teamInviteInfo).
struct TeamInvitation {
    uint32_t teamID = 0;
    std::string playerName;
};

namespace TeamBoxes {

constexpr float kAnswerSeconds = 10;

// The invitation box for the invitation cached now (HudHooks::TeamInvite); nothing without
// one. Each answer sends the team id of the invitation cached when it runs. The main view's
// box can be closed, the main window's cannot.
MessageBox* PopTeamInvitation(bool canClose);

// The follow box with the leader's name; `follow` runs on the first button and when the
// count-down ends, `refuse` on the second.
MessageBox* PopFollowLeader(const std::string& leaderName, std::function<void()> follow, std::function<void()> refuse);

} // namespace TeamBoxes
