// The main screen's activity reminder: the activity the hero's reminder timer picked, with
// its icon, name and a minutes-and-seconds countdown to its start, its end or the end of its
// preparation (by the mode of the last pick). The head follows the activity's link; close
// drops the activity from the hero's reminder list until the next login.
#pragma once

#include <cstdint>
#include <string_view>

#include "app/DirtyNode.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"

class activity_prototype;
namespace plaf {
class Label;
class Sprite;
} // namespace plaf

class ActivityRemindRoot : public MPEventHandleDirtyNode, public plaf::UiMessageReceiver {
public:
    static constexpr float kRefreshSeconds = 0.5f;
    static constexpr uint32_t kNoEnd = 4294967295u;

    plaf::Ref<plaf::GameObject> gbContent;
    plaf::Ref<plaf::Sprite> sprNameIcon;
    plaf::Ref<plaf::Label> lbName;
    plaf::Ref<plaf::Label> lblRemainTimeTitle;
    plaf::Ref<plaf::Label> lblRemainTime;
    const activity_prototype* mActivityRemind = nullptr;
    uint32_t nCloseTimeStamp = 0;
    float fUpdateTime = 0;
    int32_t funcType = 0;

    void ShowActivity(uint32_t activityId);
    void OnClickHead();
    void OnClickClose();
    // True (after the bubble and the close) when the hero is inside a White Tiger Hall.
    bool CheckAlreadyInActivityMap(uint32_t service);
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void OnMPEventHandler(const MPEventArgs& args) override;
    void OnReset() override;
    void OnFrame() override;
};
