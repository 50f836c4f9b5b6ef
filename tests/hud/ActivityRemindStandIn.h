// The main view's template carries the activity reminder, whose class the activity views
// register, and the operating activities' cell, whose class the commerce module registers;
// the HUD's own tests link neither, so they bind their fields to these stand-ins of the same
// names, which draw nothing.
#pragma once

#include "platform/ComponentFactory.h"
#include "platform/ui/Widget.h"
#include "resources/SfxUILoader.h"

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

// The main screen's cell of a group-1 operating activity.
class OperateActivityItemSlotStandIn : public plaf::Component {
public:
    plaf::Ref<plaf::Sprite> nIcon, nFontIcon;
    plaf::Ref<plaf::GameObject> nRedDot;
    plaf::Ref<plaf::Label> nNameLbl;
    plaf::Ref<SfxUILoader> sfxLoader;
};

inline void RegisterActivityRemindStandIn() {
    plaf::ComponentFactory::Instance()
        .Register<OperateActivityItemSlotStandIn>("zov_OperateActivityItemSlot")
        .Field("nIcon", &OperateActivityItemSlotStandIn::nIcon)
        .Field("nFontIcon", &OperateActivityItemSlotStandIn::nFontIcon)
        .Field("nRedDot", &OperateActivityItemSlotStandIn::nRedDot)
        .Field("nNameLbl", &OperateActivityItemSlotStandIn::nNameLbl)
        .Field("sfxLoader", &OperateActivityItemSlotStandIn::sfxLoader);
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
