// Scroll views (a panel whose content is dragged inside its clip region) and the spring
// motion that carries a panel to a position.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "platform/ui/UiTypes.h"

namespace plaf {

class Panel;
class ProgressBar;

// Sits on the object of its panel. A relative move by d shifts that object by d and the
// panel's clip offset by -d, so the content slides inside the fixed clip region.
class ScrollView : public Component {
public:
    enum class Movement { Horizontal = 0, Vertical = 1, Unrestricted = 2, Custom = 3 };

    Movement movement = Movement::Horizontal;
    Vector2 customMovement{1, 0};
    UiPivot contentPivot = UiPivot::TopLeft;
    float centerLineSize = 0;  // the size of one cell along the centre line (centre-cell search)
    bool restrictWithinPanel = true;
    Ref<ProgressBar> horizontalScrollBar;
    Ref<ProgressBar> verticalScrollBar;
    std::vector<std::function<void()>> onDragFinished;

    bool CanMoveHorizontally() const;
    bool CanMoveVertically() const;
    Panel* GetPanel() const;

    void MoveRelative(const Vector3& delta);
    // Back to the position the view had when it first moved (or was first asked to).
    void ResetPosition();
    // The union of the active, enabled widgets below the view, in panel space.
    UiBounds Bounds() const;
    // Moves the content inside the clip region on the movable axes (content smaller than
    // the region is aligned to the content pivot), at once or by spring. True if it moved.
    bool RestrictWithinBounds(bool instant);
    void UpdateScrollbars();
    // A drag: the move on the movable axes, the restriction, the scroll bars and the
    // drag-finished callbacks.
    void Drag(const Vector2& delta);
    // A press on the content stops a spring that carries it; the release keeps the content
    // within the panel and updates the scroll bars.
    void Press(bool pressed);
    void FireDragFinished();

private:
    void RecordStart();
    std::optional<Vector3> mStartPosition;
    Vector2 mStartClipOffset{};
};

class SpringPanel : public Component {
public:
    Vector3 target{};
    float strength = 10;
    std::function<void()> onFinished;

    // Starts (or retargets) the spring of `object`; clears an earlier finished callback.
    static SpringPanel* Begin(GameObject* object, const Vector3& position, float strength);

protected:
    void OnFrame() override;
};

} // namespace plaf
