// A scene object: a name, a parent and ordered children, active flags, a layer, a
// transform and components. Root objects belong to the scene of the current FrameDriver,
// which must exist before the first object is created.
//
// Destroy() parks the object until the end of the current (or next) frame;
// DestroyImmediate() runs the hooks at once. Either way the object and its subtree
// disappear from the scene and every Ref to them turns null; while a frame or a hook is
// running the memory is released at the end of it, so a hook may destroy its own object.
//
// While an object is being destroyed, a hook (OnDisabled or OnDestroyed of a component in
// the destroyed subtree) may move an object from below it to a place outside that subtree
// with SetParent, as long as no OnDestroyed has run on the moved object or below it yet.
// The moved subtree then leaves the destroy and lives on: its components, which already had
// OnDisabled, get OnEnabled again when their new place is active. Moving the object being
// destroyed itself is ignored; moving anything under an object that is destroyed or being
// destroyed is refused (logged).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Component.h"
#include "platform/FrameHooks.h"
#include "platform/ObjectRef.h"
#include "platform/Transform.h"

namespace plaf {

class FrameDriver;

class GameObject final : public Object {
public:
    // A new active object, last child of `parent`, or a new root of the scene.
    static GameObject* Create(std::string name = "GameObject", GameObject* parent = nullptr);
    ~GameObject() override;

    const std::string& Name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    // A number of its own, never given to another object of the run.
    int64_t GetInstanceID() const { return mInstanceId; }

    GameObject* Parent() const { return mParent; }
    // Moves the object to the end of `parent`'s children (null: a scene root). With
    // `worldPositionStays` the world position and rotation are kept, else the local ones.
    // Refused (logged) when `parent` is this object or below it, or is destroyed or being
    // destroyed. During a destroy, see the rule above.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    size_t ChildCount() const { return mChildren.size(); }
    GameObject* Child(size_t index) const { return index < mChildren.size() ? mChildren[index].get() : nullptr; }
    size_t SiblingIndex() const;
    // The first direct child of that name, active or not.
    GameObject* FindChild(std::string_view name) const;
    // A descendant by path "a/b/c" of child names from this object, active or not.
    GameObject* FindByPath(std::string_view path) const;
    bool IsChildOf(const GameObject* ancestor) const;

    // True from the start of its destroy (or of an ancestor's) until it is dead, or until
    // it is moved out of that destroy.
    bool IsBeingDestroyed() const { return mDestroying; }

    bool ActiveSelf() const { return mActiveSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    int Layer() const { return mLayer; }
    void SetLayer(int layer) { mLayer = layer; }
    // The tag the game's click tests read ("Untagged" until set).
    const std::string& Tag() const { return mTag; }
    void SetTag(std::string tag) { mTag = std::move(tag); }

    Transform& GetTransform() { return mTransform; }
    const Transform& GetTransform() const { return mTransform; }

    // Adds a component (OnCreated, then OnEnabled when the object is active). Null, with
    // an error logged, on an object being destroyed.
    template <class T, class... Args> T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...),
                                      static_cast<uint8_t>(FrameHooksOf<T>() | FixedFrameHookOf<T>() | RenderHookOf<T>())));
    }
    template <class T> T* GetComponent() const {
        for (const auto& c : mComponents)
            if (auto* t = dynamic_cast<T*>(c.get()); t && t->IsAlive()) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : mComponents)
            if (auto* t = dynamic_cast<T*>(c.get()); t && t->IsAlive()) out.push_back(t);
        return out;
    }
    // This object first, then its descendants depth first; inactive ones only when asked.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& child : mChildren)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    // Every T of this object and its descendants, depth first; inactive ones only when asked.
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    size_t ComponentCount() const { return mComponents.size(); }
    Component* ComponentAt(size_t index) const { return index < mComponents.size() ? mComponents[index].get() : nullptr; }

    // Deferred: at the end of the current frame (or of the next one, outside a frame).
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);
    static void DestroyImmediate(GameObject* object);
    static void DestroyImmediate(Component* component);

    // An active object of the scene: by name anywhere (depth first, roots in order) or,
    // when `path` holds a "/", by the path of names from a root.
    static GameObject* Find(std::string_view path);

private:
    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (const auto& child : mChildren) child->CollectInChildren(out, includeInactive);
    }
    friend class FrameDriver;
    friend class Component;
    friend class ComponentFactory;  // adds the components that templates name
    GameObject(std::string name, FrameDriver& driver);

    Component* Attach(std::unique_ptr<Component> component, uint8_t frameHooks);
    // Calls the enable hooks, stops tasks and updates the frame driver's hook lists after an
    // active change or a move of this subtree.
    void RefreshSubtree();
    void CollectSubtree(std::vector<GameObject*>& out);
    // Takes this object out of its parent's (or the scene's) list.
    std::unique_ptr<GameObject> Detach();
    // Whether this object, below one being destroyed, may still be moved out of that destroy.
    bool CanLeaveDestroy();
    // Clears the destroy marks of this subtree once it has been moved out of a destroy.
    void LeaveDestroy();

    std::string mName;
    int64_t mInstanceId;
    FrameDriver& mDriver;
    GameObject* mParent = nullptr;
    uint64_t mSceneOrder = 0;  // among its siblings (or the roots): the order they were placed there
    std::vector<std::unique_ptr<GameObject>> mChildren;
    std::vector<std::unique_ptr<Component>> mComponents;
    Transform mTransform{*this};
    int mLayer = 0;
    std::string mTag = "Untagged";
    bool mActiveSelf = true;
    bool mDestroying = false;
    bool mDestroyHooksRun = false;  // an OnDestroyed of one of its components has begun
};

} // namespace plaf
