// The main view's template carries the activity reminder, whose class the activity views
// register; the HUD's own tests link no activity views, so they bind its fields to this
// stand-in of the same name, which draws nothing.
#pragma once

#include "platform/ComponentFactory.h"
#include "platform/ui/Widget.h"

namespace hudtest {

class ActivityRemindStandIn : public plaf::Component {
public:
    plaf::Ref<plaf::GameObject> gbContent;
    plaf::Ref<plaf::Sprite> sprNameIcon;
    plaf::Ref<plaf::Label> lbName;
    plaf::Ref<plaf::Label> lblRemainTimeTitle;
    plaf::Ref<plaf::Label> lblRemainTime;
};

// The same for the reached-achievement popup on "Effects/AchievementTips".
class AchievementTipsStandIn : public plaf::Component {
public:
    plaf::Ref<plaf::Label> nameLbl;
    plaf::Ref<plaf::Label> vauleLbl;
};

inline void RegisterActivityRemindStandIn() {
    plaf::ComponentFactory::Instance()
        .Register<AchievementTipsStandIn>("zov_AchievementTipsView")
        .Field("nameLbl", &AchievementTipsStandIn::nameLbl)
        .Field("vauleLbl", &AchievementTipsStandIn::vauleLbl);
    plaf::ComponentFactory::Instance()
        .Register<ActivityRemindStandIn>("ActivityRemindRoot")
        .Field("gbContent", &ActivityRemindStandIn::gbContent)
        .Field("sprNameIcon", &ActivityRemindStandIn::sprNameIcon)
        .Field("lbName", &ActivityRemindStandIn::lbName)
        .Field("lblRemainTimeTitle", &ActivityRemindStandIn::lblRemainTimeTitle)
        .Field("lblRemainTime", &ActivityRemindStandIn::lblRemainTime);
}

} // namespace hudtest
