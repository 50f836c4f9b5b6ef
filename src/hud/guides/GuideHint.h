// Lays a guide's hint out around its control: pointer, text bubble, click and effect areas,
// the dimming panel's clip and the framing effect's scale. The forced guider and the weak
// guide share it; each keeps its own widgets and hands them in.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "hud/guides/GuidePlacement.h"

class GuiderData;
namespace plaf {
class GameObject;
class Panel;
class Sprite;
class Widget;
} // namespace plaf

namespace GuideHint {

struct Widgets {
    plaf::GameObject* content = nullptr;   // root of the hint, placed under the control
    plaf::Widget* clickArea = nullptr;
    plaf::Widget* sfxArea = nullptr;
    plaf::GameObject* clickAreaSfx = nullptr;
    plaf::Panel* bgPanel = nullptr;
    plaf::GameObject* clickObj = nullptr;  // the pointer hint
    plaf::GameObject* zoomObj = nullptr;   // the zoom hint (optional)
    plaf::GameObject* talkObj = nullptr;
    plaf::Sprite* arrow = nullptr;
    std::array<plaf::GameObject*, 8> bubbles{};  // GuidePlacement::Bubble order
};

// The widgets of a guide window whose template fields carry the guides' shared names (the
// zoom hint is the caller's to add).
template <class Guide>
Widgets WidgetsOf(const Guide& g) {
    Widgets w;
    w.content = g.m_gbContent.Get();
    w.clickArea = g.m_ClickArea.Get();
    w.sfxArea = g.m_sfxShowArea.Get();
    w.clickAreaSfx = g.m_gbClickAreaSfx.Get();
    w.bgPanel = g.m_bgPanel.Get();
    w.clickObj = g.m_gbClickObj.Get();
    w.talkObj = g.m_gbTalkObj.Get();
    w.arrow = g.m_gbArrowObj.Get();
    w.bubbles = {g.m_TLContent.Get(), g.m_TRContent.Get(), g.m_BLContent.Get(), g.m_BRContent.Get(),
                 g.m_LTContent.Get(), g.m_LBContent.Get(), g.m_RTContent.Get(), g.m_RBContent.Get()};
    return w;
}

struct Result {
    GuidePlacement::Placement placement;
    int clickWidth = 0, clickHeight = 0;  // the click area, whole pixels
    int sfxWidth = 0, sfxHeight = 0;      // the effect area, whole pixels
};

// Places `w.content` at the control's centre plus the row's offsets and leaves it under the
// window that owns `owner`, keeping its world placement (it does not follow the control).
Result Lay(const Widgets& w, plaf::GameObject& target, plaf::GameObject& owner, const GuiderData& step,
           const std::vector<std::string>& hints);

} // namespace GuideHint
