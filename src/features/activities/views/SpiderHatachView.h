// The Spider Hatch view of the main screen (shown on the task-bar switch value 2): the state
// text of the server's info pushes and one countdown at a time, on real time, with a caption.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "features/activities/views/InstancePanel.h"
#include "platform/Task.h"

namespace plaf {
class Label;
}

class SpiderHatachView : public InstancePanel {
public:
    plaf::Ref<plaf::Label> m_curInfo;
    plaf::Ref<plaf::Label> m_leftTime;
    plaf::Ref<plaf::GameObject> m_infoObj;
    plaf::Ref<plaf::GameObject> m_teamObj;
    float m_endTime = 0;
    bool m_isWaiting = false;

    void OnClickInfo();
    void OnClickTeam();
    // Starts the countdown of `timeLong` seconds with the caption `frontStr`.
    void ResetLeftTime(int64_t timeLong, std::string frontStr);
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void OnMPEventHandler(const MPEventArgs& args) override;

private:
    plaf::Task CountDown(int64_t timeLong, std::string frontStr);
    void StartCountDown(int64_t seconds);
};
