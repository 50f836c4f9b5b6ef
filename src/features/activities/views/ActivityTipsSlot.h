// One opening tip of the main screen: the activity's name and the time left ("hh:mm:ss", days
// folded into the hours). Go walks to the activity's NPC, teleports to its map, or offers
// the Red Fortress join; dismiss asks first and may refuse activity tips for the rest of the
// day. A tip that no longer needs showing clears its flag, and the list is rebuilt without it.
#pragma once

#include <memory>
#include <string_view>

#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"

class ActivityTipsData;
namespace plaf {
class Label;
class Toggle;
} // namespace plaf

class ActivityTipsSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> m_mapName;
    plaf::Ref<plaf::Label> m_time;
    std::shared_ptr<ActivityTipsData> m_data;
    plaf::Ref<plaf::GameObject> m_activityCloseView;
    plaf::Ref<plaf::Toggle> m_notHint;

    void OnClickGoActivityMap();
    void OnClickCloseActivityTips();
    void OnClickCancel();
    void OnClickClose();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void OnReset() override;
    void OnFrame() override;
};
