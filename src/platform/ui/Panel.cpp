/*
 * Answers size and matrix questions for panels, relays their draw-call notification to listeners,
 * and places anchored widgets at a side of the screen. Anchor::Apply finds its UiRoot by walking
 * up the parents and computes in that root's units, then converts the point to the space of the
 * widget's parent.
 */
#include "platform/ui/Panel.h"

#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/ui/UiTools.h"

namespace plaf {

Vector2 Panel::ViewSize() const {
    if (clipping == Clipping::None) return {1920, 1080};
    return {baseClipRegion.z, baseClipRegion.w};
}

Matrix4x4 Panel::worldToLocal() const { return GetTransform().WorldToLocalMatrix(); }

std::vector<Panel*> Panel::AllPanelsOf(GameObject& root, bool includeInactive) {
    return UiTools::ComponentsInChildren<Panel>(root, includeInactive);
}

uint64_t Panel::AddDrawCallsUpdatedListener(std::function<void()> listener) {
    const uint64_t id = mNextListener++;
    mDrawCallListeners.emplace(id, std::move(listener));
    return id;
}

void Panel::RemoveDrawCallsUpdatedListener(uint64_t id) { mDrawCallListeners.erase(id); }

void Panel::NotifyDrawCallsUpdated() {
    // The ids are copied because a listener may change the map while it runs; one added meanwhile
    // waits for the next notification.
    std::vector<uint64_t> ids;
    for (const auto& entry : mDrawCallListeners) ids.push_back(entry.first);
    for (uint64_t id : ids) {
        auto it = mDrawCallListeners.find(id);  // a listener may remove others
        if (it == mDrawCallListeners.end()) continue;
        // A copy, so that a listener that removes itself does not destroy the function being
        // executed.
        std::function<void()> listener = it->second;
        if (listener) listener();
    }
}

const UiRoot* UiRoot::Above(const GameObject* object) {
    // Starts at the object itself; a null object skips the loop and yields null, which
    // PixelSizeAdjustmentOf turns into 1.
    for (; object; object = object->Parent())
        if (const UiRoot* root = object->GetComponent<UiRoot>()) return root;
    return nullptr;
}

float UiRoot::pixelSizeAdjustment() const {
    const int height = Screen::CurrentResolution().height;
    return height > 0 ? static_cast<float>(activeHeight()) / static_cast<float>(height) : 1.0f;
}

float UiRoot::PixelSizeAdjustmentOf(const GameObject* object) {
    const UiRoot* root = Above(object);
    return root ? root->pixelSizeAdjustment() : 1.0f;
}

void Anchor::Apply() {
    if (side == Side::None) return;
    GameObject* self = GetGameObject();
    const Resolution screen = Screen::CurrentResolution();
    if (screen.width <= 0 || screen.height <= 0) return;
    const UiRoot* root = UiRoot::Above(self);
    const float height = root ? static_cast<float>(root->activeHeight()) : static_cast<float>(screen.height);
    // A 1440 x 720 screen under a root of height 1080 gives 1.5 units per pixel, so halfW is 1080
    // and halfH 540.
    const float uiPerPixel = height / static_cast<float>(screen.height);
    const float halfW = static_cast<float>(screen.width) * uiPerPixel * 0.5f;
    const float halfH = height * 0.5f;

    Vector3 point{};
    switch (side) {
    case Side::BottomLeft: point = {-halfW, -halfH, 0}; break;
    case Side::Left: point = {-halfW, 0, 0}; break;
    case Side::TopLeft: point = {-halfW, halfH, 0}; break;
    case Side::Top: point = {0, halfH, 0}; break;
    case Side::TopRight: point = {halfW, halfH, 0}; break;
    case Side::Right: point = {halfW, 0, 0}; break;
    case Side::BottomRight: point = {halfW, -halfH, 0}; break;
    case Side::Bottom: point = {0, -halfH, 0}; break;
    case Side::Center: case Side::None: break;
    }
    point.x += pixelOffset.x * uiPerPixel;
    point.y += pixelOffset.y * uiPerPixel;

    // The point is in the root's space; the widget's local position is in its parent's.
    Transform& transform = self->GetTransform();
    // Goes from root space to world and then into the parent's space, so that offsets or scales of
    // objects in between do not shift the result. Without a root both steps are skipped and the
    // point is used as the local position.
    if (root && root->GetGameObject() != self) point = root->GetTransform().LocalToWorldMatrix().MultiplyPoint(point);
    if (const Transform* parent = transform.Parent(); parent && root) point = parent->InverseTransformPoint(point);
    const Vector3 local = transform.LocalPosition();
    // Only x and y are placed; z keeps its value.
    transform.SetLocalPosition({point.x, point.y, local.z});
    ++mApplied;
}

} // namespace plaf
