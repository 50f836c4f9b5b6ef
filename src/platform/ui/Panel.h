// Panels (depth, alpha and clipping of the widgets below them), the UI root and anchors.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "platform/Component.h"
#include "platform/Matrix4x4.h"
#include "platform/ui/UiTypes.h"

namespace plaf {

class GameObject;

class Panel : public Component {
public:
    enum class Clipping { None = 0, SoftClip = 1, ConstrainButDontClip = 2 };

    int depth = 0;
    // The panel's place among the panels of the same depth (lower first).
    int sortingOrder = 0;
    // The render queue of its first draw call; the ones after it follow.
    int startingRenderQueue = 3000;
    float alpha = 1;
    Clipping clipping = Clipping::None;
    // Centre (x, y) and size (z = width, w = height) of the clip region, before the offset.
    Vector4 baseClipRegion{0, 0, 1920, 1080};
    Vector2 clipOffset{};

    // The clip region in panel space: the base region moved by the clip offset.
    Vector4 FinalClipRegion() const {
        return {baseClipRegion.x + clipOffset.x, baseClipRegion.y + clipOffset.y, baseClipRegion.z, baseClipRegion.w};
    }
    // The visible size: the clip region's size (the whole design screen without clipping).
    Vector2 ViewSize() const;
    // Soft edge widths of the clip region (x, y), on each side.
    Vector2 clipSoftness{4, 4};
    // Whether the panel clips its content (soft clipping).
    bool hasClipping() const { return clipping == Clipping::SoftClip; }
    // The clip region as draw calls use it: centre x, y and half width, half height.
    Vector4 drawCallClipRange() const {
        Vector4 r = FinalClipRegion();
        return {r.x, r.y, r.z * 0.5f, r.w * 0.5f};
    }
    // The panel's world-to-local matrix.
    Matrix4x4 worldToLocal() const;

    // Every panel of the tree under `root` (root included), inactive ones when asked.
    static std::vector<Panel*> AllPanelsOf(GameObject& root, bool includeInactive = true);

    // The notification after the panel has rebuilt its draw calls. Headless nothing is
    // rebuilt; the toolkit's users and tests send it (NotifyDrawCallsUpdated).
    uint64_t AddDrawCallsUpdatedListener(std::function<void()> listener);
    void RemoveDrawCallsUpdatedListener(uint64_t id);
    void NotifyDrawCallsUpdated();

private:
    std::map<uint64_t, std::function<void()>> mDrawCallListeners;
    uint64_t mNextListener = 1;
};

// The root component of the UI; the window manager sits beside it.
class UiRoot : public Component {
public:
    int manualHeight = 1080;
    // The height the UI is laid out at (the manual height: the root scales to it).
    int activeHeight() const { return manualHeight; }
    // UI units per screen pixel: the active height over the screen's height (1 without a
    // screen size).
    float pixelSizeAdjustment() const;
    // The nearest UI root at or above the object, or null.
    static const UiRoot* Above(const GameObject* object);
    // The pixel-size adjustment of the object's UI root; 1 outside a UI root.
    static float PixelSizeAdjustmentOf(const GameObject* object);
};

// Keeps a widget attached to a side of the screen. At every enable the widget moves to that
// side's point of the design screen (the UI root's height, the device's aspect), shifted by
// `pixelOffset` screen pixels; with no side (the default) it stays where it is. Windows
// enable their anchors once their enter clip has ended; a disable and enable re-applies.
class Anchor : public Component {
public:
    enum class Side { None = -1, BottomLeft = 0, Left = 1, TopLeft = 2, Top = 3, TopRight = 4, Right = 5, BottomRight = 6, Bottom = 7, Center = 8 };

    Side side = Side::None;
    Vector2 pixelOffset{};

    // Places the widget now; nothing without a side.
    void Apply();
    int AppliedCount() const { return mApplied; }

protected:
    void OnEnabled() override { Apply(); }

private:
    int mApplied = 0;
};

} // namespace plaf
