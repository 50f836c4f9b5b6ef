/*
 * Turns a control and a hint word into the numbers a hint is laid out by. Measure supplies the
 * size and centre, and Choose looks the word up in a fixed table whose offsets are built from that
 * size. Neither changes the control.
 */
#include "hud/guides/GuidePlacement.h"

#include "platform/Colliders.h"
#include "platform/GameObject.h"
#include "platform/Matrix4x4.h"
#include "platform/Transform.h"
#include "platform/ui/UiTools.h"

namespace GuidePlacement {

Area Measure(const plaf::GameObject& target) {
    Area area;
    if (const auto* box = target.GetComponentInChildren<plaf::BoxCollider>(true)) {
        area.width = box->size.x;
        area.height = box->size.y;
        // The collider may sit on a child, so its centre goes out to world space and back into the
        // target's own space.
        const plaf::Vector3 world = box->GetTransform().LocalToWorldMatrix().MultiplyPoint(box->center);
        area.centre = target.GetTransform().InverseTransformPoint(world);
        return area;
    }
    const plaf::UiBounds bounds = plaf::UiTools::RelativeWidgetBounds(target, target);
    if (!bounds.valid) return area;
    area.width = bounds.Size().x;
    area.height = bounds.Size().y;
    area.centre = bounds.Center();
    return area;
}

Placement Choose(const std::vector<std::string>& hints, float w, float h) {
    Placement p;
    if (hints.size() < 2) return p;
    const std::string& word = hints[1];
    // Each offset reaches half the control plus 20 units from its centre: a height of 60 gives y
    // -50 for the Top words and 50 for the Bottom words. A control measured as zero still gets 20.
    const plaf::Vector3 above{0, -(h / 2 + 20), 0};
    const plaf::Vector3 below{0, h / 2 + 20, 0};
    const plaf::Vector3 right{w / 2 + 20, 0, 0};
    const plaf::Vector3 left{-(w / 2 + 20), 0, 0};
    struct Row {
        const char* word;
        Bubble bubble;
        float angle;
        plaf::Vector3 offset;
    };
    const Row rows[] = {
        {"Top_Left", Bubble::TL, 180, above},   {"Top_Right", Bubble::TR, 180, above},
        {"Bottom_Left", Bubble::BL, 0, below},  {"Bottom_Right", Bubble::BR, 0, below},
        {"Left_Top", Bubble::LT, -90, right},   {"Left_Bottom", Bubble::LB, -90, right},
        {"Right_Top", Bubble::RT, 90, left},    {"Right_Bottom", Bubble::RB, 90, left},
    };
    for (const Row& row : rows) {
        if (word != row.word) continue;
        p.bubble = row.bubble;
        p.arrowAngle = row.angle;
        p.offset = row.offset;
        return p;
    }
    // Words match exactly, case included. "zoom" changes the pointer flag alone, so the default LT
    // bubble still applies.
    if (word == "zoom") p.pointer = false;
    return p;
}

} // namespace GuidePlacement
