// The kill banner: killer and victim on two coloured plates, one record after another, and
// the counter of kills and deaths. Driven only through ShowInfo.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "platform/Task.h"

namespace plaf {
class GameObject;
class Label;
}

class KillInfo : public plaf::Component {
public:
    struct Record {
        std::string killName;
        std::string deathName;
        bool selfDead = false;
    };

    plaf::Ref<plaf::GameObject> gbLeftBule, gbLeftRed, gbRightBule, gbRightRed;
    plaf::Ref<plaf::GameObject> gbLeft, gbRight;  // not used
    plaf::Ref<plaf::GameObject> gbWhoKillInfo;
    plaf::Ref<plaf::GameObject> animLeft, animRight;
    plaf::Ref<plaf::GameObject> gbKillInfo;
    plaf::Ref<plaf::Label> lblKillNum, lblDeathNum;
    int32_t xLenth = 500;

    // Queues a banner; the show routine starts when it is not running.
    void ShowInfo(const std::string& killName, const std::string& deathName, bool bSelfDead);
    // The counter's two texts.
    void ShowInfo(const std::string& killnum, const std::string& deathnum);

    bool IsShowing() const { return mRunning; }
    size_t Waiting() const { return mQueue.size(); }

private:
    plaf::Task ExeWait();

    std::deque<Record> mQueue;
    bool mRunning = false;
};
