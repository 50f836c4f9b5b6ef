/*
 * Measures the control, picks a placement from the hint word and arranges one set of widgets to
 * match. The content root becomes a child of the control while its local position is worked out,
 * then goes to the owner with its world placement kept. Sizes go both to the widgets and into the
 * returned Result, so a caller gets them even where a widget is null.
 */
#include "hud/guides/GuideHint.h"

#include "data/DBMgr.h"
#include "data/StringTextType.h"
#include "data/rows/TutorialRows.h"
#include "hud/guides/GuiderData.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"

namespace GuideHint {

Result Lay(const Widgets& w, plaf::GameObject& target, plaf::GameObject& owner, const GuiderData& step,
           const std::vector<std::string>& hints) {
    Result result;
    const GuidePlacement::Area area = GuidePlacement::Measure(target);
    const GuidePlacement::Placement place = GuidePlacement::Choose(hints, area.width, area.height);
    result.placement = place;
    plaf::GameObject* content = w.content;
    if (content) {
        // The measured centre and the row's offsets are in the control's space, so the content
        // must be its child while they are applied. Position and rotation are zeroed to drop
        // whatever an earlier step left.
        content->SetParent(&target, false);
        content->GetTransform().SetLocalPosition({});
        content->GetTransform().SetLocalRotation({});
    }

    if (w.clickObj) w.clickObj->SetActive(place.pointer);
    if (w.zoomObj) w.zoomObj->SetActive(!place.pointer);
    if (place.pointer) {
        if (w.arrow) {
            w.arrow->GetTransform().SetLocalEulerAngles({0, 0, place.arrowAngle});
            w.arrow->GetTransform().SetLocalPosition(place.offset);
        }
        if (w.talkObj) w.talkObj->GetTransform().SetLocalPosition(place.offset);
    }

    // The bubbles all go off first because the same widgets can serve step after step; only the
    // chosen one comes back on.
    for (plaf::GameObject* bubble : w.bubbles)
        if (bubble) bubble->SetActive(false);
    if (plaf::GameObject* bubble = w.bubbles[static_cast<size_t>(place.bubble)]) {
        bubble->SetActive(true);
        plaf::Label* label = bubble->GetComponentInChildren<plaf::Label>(true);
        if (label) label->SetText(DBMgr::GetText(step.id, STRING_TEXT_TYPE_QIR::TUTORIAL_DESC));
        // The label's height is read after its new text is set, and 50 is added as a margin: 40
        // gives 90.
        if (auto* background = bubble->GetComponentInChildren<plaf::Sprite>(true); background && label)
            background->height = label->height + 50;
    }

    // The click size is truncated after its margin is added, the effect size before: a width of
    // 100.7 gives 130 and 106.
    result.clickWidth = static_cast<int>(area.width + 30);
    result.clickHeight = static_cast<int>(area.height + 20);
    result.sfxWidth = static_cast<int>(area.width) + 6;
    result.sfxHeight = static_cast<int>(area.height) + 6;
    if (w.clickArea) {
        w.clickArea->width = result.clickWidth;
        w.clickArea->height = result.clickHeight;
    }
    if (w.sfxArea) {
        w.sfxArea->width = result.sfxWidth;
        w.sfxArea->height = result.sfxHeight;
    }

    plaf::Vector3 position = area.centre;
    if (const tutorial_proto* row = step.pTutorialProto) {
        position.x += static_cast<float>(row->offsetX);
        position.y += static_cast<float>(row->offsetY);
    }
    if (content) content->GetTransform().SetLocalPosition(position);
    if (w.bgPanel) {
        w.bgPanel->clipping = plaf::Panel::Clipping::SoftClip;
        w.bgPanel->baseClipRegion = {0, 0, static_cast<float>(result.sfxWidth), static_cast<float>(result.sfxHeight)};
    }
    // The scale follows the effect area, so a width of 106 gives 254.4.
    if (w.clickAreaSfx)
        w.clickAreaSfx->GetTransform().SetLocalScale(
            {2.4f * static_cast<float>(result.sfxWidth), 2.4f * static_cast<float>(result.sfxHeight), 0});
    if (content) content->SetParent(&owner, true);
    return result;
}

} // namespace GuideHint
