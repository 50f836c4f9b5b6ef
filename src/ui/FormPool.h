// The pool of one window template: the loaded template and its idle copies. Copies are
// handed out last-returned first; at most 11 idle copies are kept (a copy handed back
// while more than 10 are idle is destroyed). Idle copies are parked, inactive, under the
// application's cache root.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/ObjectRef.h"

namespace plaf {
class GameObject;
class Prefab;
}

namespace CodeShare {

// A window template: a loaded template asset, or a live (inactive) object tree to copy.
struct FormTemplate {
    std::shared_ptr<plaf::Prefab> prefab;
    plaf::GameObject* object = nullptr;
    explicit operator bool() const { return prefab || object; }
};

// A plain copy of a template (no pool), inactive, as a scene root; null for an empty template.
plaf::GameObject* CopyTemplate(const FormTemplate& source);

class FormPool {
public:
    static constexpr size_t kMaxIdle = 11;

    FormPool(std::string name, FormTemplate source);

    const std::string& Name() const { return mName; }
    // The last idle copy (placed, scale one, activated) or a new copy (activated).
    plaf::GameObject* Take(const plaf::Vector3& position, const plaf::Quaternion& rotation);
    void Return(plaf::GameObject* copy);
    // Takes `copy` out of the idle list (it is in use again); false when it was not idle.
    bool Reclaim(plaf::GameObject* copy);
    bool IsIdle(const plaf::GameObject* copy) const;
    size_t IdleCount() const;
    // Destroys every idle copy now.
    void DestroyIdle();
    // Destroys every idle copy and releases the template.
    void UnloadForce();

private:
    void Compact();

    std::string mName;
    std::shared_ptr<plaf::Prefab> mPrefab;
    plaf::Ref<plaf::GameObject> mTemplate;
    std::vector<plaf::Ref<plaf::GameObject>> mIdle;
};

} // namespace CodeShare
