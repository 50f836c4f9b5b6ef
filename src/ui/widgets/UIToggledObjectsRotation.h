// Accompanies a toolkit toggle and flips between two sets of objects like a card: the
// shown face turns away (90 degrees, ease-in), the faces swap, the other face turns in
// (ease-out). The first toggle change only sets the faces' visibility.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Controls.h"
#include "ui/AwakeOnEnable.h"

namespace CodeShare {

class UIToggledObjectsRotation : public AwakeOnEnable<plaf::Component> {
public:
    float m_DurationTime = 0.3f;  // each half of the flip
    std::vector<plaf::Ref<plaf::GameObject>> activate;    // shown while the toggle is on
    std::vector<plaf::Ref<plaf::GameObject>> deactivate;  // shown while it is off
    plaf::Ref<plaf::GameObject> target;  // a single object, moved into a list at creation
    bool inverse = false;
    plaf::Ref<plaf::Toggle> m_CurToggle;
    bool m_bIsFirst = true;

    void Toggle();
    static void Set(plaf::GameObject* object, bool state);
    void OnFinished();

protected:
    void Awake() override;

private:
    // The objects that turn away (off when the toggle is on: deactivate) or in.
    std::vector<plaf::Ref<plaf::GameObject>>& Faces(bool shownWhenOn) { return shownWhenOn ? activate : deactivate; }
    bool Value() const { return m_CurToggle && m_CurToggle->Value(); }
};

} // namespace CodeShare
