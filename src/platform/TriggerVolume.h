// Trigger volumes: a box in its object's space that reports other colliders entering and
// leaving it to the components of its object that take the reports (TriggerReceiver). The
// headless platform simulates no overlaps: tests and tools report the contacts (Enter,
// Leave); a volume reports only while active and enabled, and a leave only for a collider
// that is inside.
#pragma once

#include <string>
#include <vector>

#include "platform/ComponentFactory.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"

namespace plaf {

class GameObject;

// The other collider of a contact: its object, and that object's layer, tag and parent.
struct TriggerContact {
    GameObject* other = nullptr;
    int Layer() const;
    const std::string& Tag() const;
    GameObject* Parent() const;
};

class TriggerReceiver {
public:
    virtual ~TriggerReceiver() = default;
    virtual void OnTriggerEnter(const TriggerContact& /*contact*/) {}
    virtual void OnTriggerExit(const TriggerContact& /*contact*/) {}
};

class TriggerVolume : public Component {
public:
    Vector3 center{};
    Vector3 size{1, 1, 1};

    // `other` enters or leaves the volume: every TriggerReceiver on this object hears of it.
    // False when nothing was reported (volume not live, already inside, not inside).
    bool Enter(GameObject& other);
    bool Leave(GameObject& other);
    // The colliders inside.
    size_t InsideCount() const;

protected:
    // Those inside leave silently: the engine reports no exits for a disabled volume.
    void OnDisabled() override { mInside.clear(); }

private:
    void Report(GameObject& other, bool enter);
    std::vector<Ref<GameObject>> mInside;
};

} // namespace plaf
