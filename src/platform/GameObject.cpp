/*
 * Builds, rearranges, searches and destroys the tree of scene objects. An object is owned either
 * by its parent's mChildren or by the driver's root list, and Create, SetParent and Detach pass
 * that ownership on as a unique_ptr. A change of parent or active flag ends in RefreshSubtree,
 * which brings the components' live state, tasks and hook lists in line with the new tree. Destroy
 * only queues the work with the driver; DestroyImmediate runs the hooks at once and hands the
 * memory to the driver's Bury. Hooks may change the tree while these methods run, so the loops
 * that call them walk copied lists and check each entry again.
 */
#include "platform/GameObject.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "platform/FrameDriver.h"
#include "platform/Log.h"

namespace plaf {

namespace {
// Splits "a/b/c" into its names; empty names (a leading, trailing or double "/") are kept
// so a malformed path finds nothing.
std::vector<std::string_view> GameObjectSplitPath(std::string_view path) {
    // The parts are views into the caller's text, so they must not outlive it. There is at least
    // one part: "/a//b" gives "", "a", "", "b", and an empty path gives a single empty name.
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t slash = path.find('/', start);
        parts.push_back(path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return parts;
}

// Depth first, the object itself before its children. An inactive object ends the search of its
// whole branch, so an active child below it is not found.
GameObject* FindActiveByName(GameObject* object, std::string_view name) {
    if (!object->ActiveSelf()) return nullptr;
    if (object->Name() == name) return object;
    for (size_t i = 0; i < object->ChildCount(); ++i)
        if (auto* found = FindActiveByName(object->Child(i), name)) return found;
    return nullptr;
}
} // namespace

namespace {
// Shared by all drivers and atomic, so two objects of the process get different ids whichever
// driver they belong to. Ids start at 1 and are not reused.
std::atomic<int64_t> gNextInstanceId{1};
}

GameObject::GameObject(std::string name, FrameDriver& driver)
    : mName(std::move(name)), mInstanceId(gNextInstanceId.fetch_add(1)), mDriver(driver) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    // A child joins its parent's driver, which need not be the newest one; only a root falls back
    // to Instance().
    FrameDriver* driver = parent ? &parent->mDriver : FrameDriver::Instance();
    if (!driver) throw std::logic_error("GameObject::Create: no FrameDriver");
    std::unique_ptr<GameObject> object(new GameObject(std::move(name), *driver));
    GameObject* raw = object.get();
    raw->mSceneOrder = driver->NextSceneOrder();
    if (parent) {
        raw->mParent = parent;
        parent->mChildren.push_back(std::move(object));
    } else {
        driver->AddRoot(std::move(object));
    }
    return raw;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    // An object under destruction may move only if CanLeaveDestroy allows it. This must be asked
    // before Detach, because the answer depends on the old parent's mDestroying.
    if (parent == mParent || (mDestroying && !CanLeaveDestroy())) return;
    if (parent && (!parent->IsAlive() || parent->mDestroying)) {
        Log::Error("SetParent: \"" + parent->Name() + "\" is destroyed or being destroyed");
        return;
    }
    // IsChildOf counts the object itself, so this refuses both a self-parent and a cycle. Either
    // would leave the subtree owning itself, out of reach of the roots.
    if (parent && parent->IsChildOf(this)) {
        Log::Error("SetParent: \"" + parent->Name() + "\" is \"" + mName + "\" or below it");
        return;
    }
    // Read while the old parent is still linked: Detach clears mParent, and the world values would
    // then no longer include it.
    Vector3 position = mTransform.Position();
    Quaternion rotation = mTransform.Rotation();
    // The subtree takes a new place in the scene order: out of the hook lists until
    // RefreshSubtree puts it back.
    std::vector<GameObject*> objects;
    CollectSubtree(objects);
    for (auto* o : objects)
        for (const auto& c : o->mComponents) mDriver.DropFromHookLists(*c);
    std::unique_ptr<GameObject> self = Detach();
    mParent = parent;
    mTransform.Changed(Transform::kAll, Transform::kAll);  // its world values now come through the new parent
    // The newest number matches the push to the end of the new sibling list. Children keep their
    // numbers, as their order among themselves does not change.
    mSceneOrder = mDriver.NextSceneOrder();
    if (parent)
        parent->mChildren.push_back(std::move(self));
    else
        mDriver.AddRoot(std::move(self));
    if (worldPositionStays) {
        mTransform.SetPosition(position);
        mTransform.SetRotation(rotation);
    }
    // The marks must be cleared before RefreshSubtree, so that the components are refreshed as
    // ordinary ones again.
    if (mDestroying) LeaveDestroy();
    RefreshSubtree();
}

// True only for an object below the one being destroyed, before OnDestroyed was called on anything
// in its subtree. With A > B > C and A being destroyed, B can still move away during A's
// OnDisabled, but not once a component of C has had OnDestroyed. A itself cannot leave, since its
// own parent is not marked.
bool GameObject::CanLeaveDestroy() {
    if (!mParent || !mParent->mDestroying || !IsAlive()) return false;
    std::vector<GameObject*> objects;
    CollectSubtree(objects);
    return std::none_of(objects.begin(), objects.end(), [](const GameObject* o) { return o->mDestroyHooksRun; });
}

void GameObject::LeaveDestroy() {
    std::vector<GameObject*> objects;
    CollectSubtree(objects);
    for (auto* o : objects) {
        o->mDestroying = false;
        for (const auto& c : o->mComponents) c->mDestroying = false;
    }
}

size_t GameObject::SiblingIndex() const {
    if (!mParent) {
        for (size_t i = 0; i < mDriver.RootCount(); ++i)
            if (mDriver.Root(i) == this) return i;
        // Also the answer when the object is not in the list, so 0 alone does not prove it is the
        // first.
        return 0;
    }
    for (size_t i = 0; i < mParent->mChildren.size(); ++i)
        if (mParent->mChildren[i].get() == this) return i;
    return 0;
}

GameObject* GameObject::FindChild(std::string_view name) const {
    for (const auto& child : mChildren)
        if (child->mName == name) return child.get();
    return nullptr;
}

// Starts at this object's children and, unlike Find, also matches inactive ones. An empty path
// looks for a child with an empty name; it does not return this object.
GameObject* GameObject::FindByPath(std::string_view path) const {
    const GameObject* current = this;
    for (auto name : GameObjectSplitPath(path)) {
        current = current->FindChild(name);
        if (!current) return nullptr;
    }
    return const_cast<GameObject*>(current);
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* o = this; o; o = o->mParent)
        if (o == ancestor) return true;
    return false;
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o; o = o->mParent)
        if (!o->mActiveSelf) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (mActiveSelf == active) return;
    // Set before the refresh, which reads the flag through ActiveInHierarchy for the whole
    // subtree.
    mActiveSelf = active;
    RefreshSubtree();
}

void GameObject::CollectSubtree(std::vector<GameObject*>& out) {
    out.push_back(this);
    for (const auto& child : mChildren) child->CollectSubtree(out);
}

void GameObject::RefreshSubtree() {
    std::vector<GameObject*> objects;
    CollectSubtree(objects);
    // Refreshing a component can run its hooks, and these may destroy components or reshape the
    // tree. All are therefore gathered first, as Refs that can be found empty later.
    std::vector<Ref<Component>> components;
    for (auto* o : objects)
        for (const auto& c : o->mComponents) components.emplace_back(c.get());
    for (auto& ref : components) {
        Component* c = ref.Get();
        if (!c) continue;
        c->RefreshLiveEnabled();
        if (!c->IsAlive()) continue;
        // Tasks end when the object goes inactive in the hierarchy, not when just the component is
        // disabled. Delayed calls are not cancelled here.
        if (!c->GetGameObject()->ActiveInHierarchy()) mDriver.StopAllTasks(*c);
        mDriver.UpdateHookLists(*c);
    }
}

// Takes ownership even when it refuses: the component is then freed without any hook. Callers must
// expect null, also when the component is no longer alive after OnCreated or the refresh.
Component* GameObject::Attach(std::unique_ptr<Component> component, uint8_t frameHooks) {
    if (mDestroying || !IsAlive()) {
        Log::Error("AddComponent: \"" + mName + "\" is being destroyed");
        return nullptr;
    }
    Component* raw = component.get();
    // The owner, order and hook bits are set before OnCreated, so the hook can already use its
    // object. Listing waits until the end, when the live state is known.
    raw->mGameObject = this;
    raw->mSceneOrder = mDriver.NextSceneOrder();
    raw->mFrameHooks = frameHooks;
    mComponents.push_back(std::move(component));
    raw->mCreated = true;
    raw->CallHook(&Component::OnCreated);
    if (raw->IsAlive()) raw->RefreshLiveEnabled();
    if (!raw->IsAlive()) return nullptr;
    mDriver.UpdateHookLists(*raw);
    return raw;
}

// Unlinks the object and gives its ownership to the caller, who must place it in a list again or
// bury it; dropping the result frees the whole subtree.
std::unique_ptr<GameObject> GameObject::Detach() {
    if (!mParent) return mDriver.TakeRoot(this);
    auto& siblings = mParent->mChildren;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    mParent = nullptr;
    mTransform.Changed(Transform::kAll, Transform::kAll);
    return self;
}

void GameObject::Destroy(GameObject* object) {
    if (object && object->IsAlive()) object->mDriver.DeferDestroy(object);
}

void GameObject::Destroy(Component* component) {
    // Reaches the driver through the component's object, so the component must have been attached.
    if (component && component->IsAlive()) component->mGameObject->mDriver.DeferDestroy(component);
}

void GameObject::DestroyImmediate(GameObject* object) {
    if (!object || !object->IsAlive() || object->mDestroying) return;
    FrameDriver& driver = object->mDriver;
    FrameDriver::DispatchScope scope(driver);

    std::vector<GameObject*> objects;
    object->CollectSubtree(objects);
    std::vector<Component*> components;
    for (auto* o : objects) {
        // The whole subtree is marked before the first hook runs, so a nested DestroyImmediate on
        // any part of it returns at once.
        o->mDestroying = true;
        for (const auto& c : o->mComponents) components.push_back(c.get());
    }
    // A hook may move an object from below `object` out of this destroy (SetParent): the
    // objects and components that still take part are the alive ones still marked. Memory
    // stays until the dispatch scope ends, so the pointers stay valid meanwhile.
    auto takesPart = [](const Component* c) { return c->IsAlive() && c->mGameObject->mDestroying; };
    for (auto* c : components) {
        if (!takesPart(c)) continue;
        c->mDestroying = true;
        driver.DropFromHookLists(*c);
        c->RefreshLiveEnabled();  // OnDisabled when it was live
    }
    // A separate pass, so that OnDisabled has been dealt with across the subtree before the first
    // OnDestroyed. Components are marked dead only after this loop, so an OnDestroyed hook can
    // still reach the others taking part.
    for (auto* c : components) {
        if (!takesPart(c)) continue;
        // Set before the hook is called: from here on CanLeaveDestroy refuses any subtree that
        // holds this object.
        c->mGameObject->mDestroyHooksRun = true;
        driver.StopAllTasks(*c);
        driver.CancelInvokes(*c, nullptr);
        c->CallHook(&Component::OnDestroyed);
    }
    for (auto* c : components)
        if (takesPart(c)) c->MarkDead();
    for (auto* o : objects)
        if (o->mDestroying) o->MarkDead();
    driver.Bury(object->Detach());
}

void GameObject::DestroyImmediate(Component* component) {
    if (!component || !component->IsAlive() || component->mDestroying) return;
    GameObject* object = component->mGameObject;
    if (object->mDestroying) return;  // its object's destroy handles it
    FrameDriver& driver = object->mDriver;
    FrameDriver::DispatchScope scope(driver);

    // Marked first, so a hook that destroys the same component again returns early.
    component->mDestroying = true;
    driver.DropFromHookLists(*component);
    component->RefreshLiveEnabled();
    driver.StopAllTasks(*component);
    driver.CancelInvokes(*component, nullptr);
    component->CallHook(&Component::OnDestroyed);
    component->MarkDead();
    auto& list = object->mComponents;
    // Looked up only after the hooks, since they may have added or removed components and shifted
    // the list.
    auto it = std::find_if(list.begin(), list.end(), [component](const auto& c) { return c.get() == component; });
    if (it == list.end()) return;
    std::unique_ptr<Component> owned = std::move(*it);
    list.erase(it);
    driver.Bury(std::move(owned));
}

GameObject* GameObject::Find(std::string_view path) {
    FrameDriver* driver = FrameDriver::Instance();
    if (!driver || path.empty()) return nullptr;
    if (path.find('/') == std::string_view::npos) {
        for (size_t i = 0; i < driver->RootCount(); ++i)
            if (auto* found = FindActiveByName(driver->Root(i), path)) return found;
        return nullptr;
    }
    // Only one leading slash is dropped: "/a/b" searches like "a/b", and "/a" matches only a root
    // named "a", whereas "a" without a slash searches at every depth.
    if (path.front() == '/') path.remove_prefix(1);
    auto names = GameObjectSplitPath(path);
    for (size_t i = 0; i < driver->RootCount(); ++i) {
        GameObject* current = driver->Root(i);
        if (current->mName != names[0] || !current->mActiveSelf) continue;
        for (size_t n = 1; current && n < names.size(); ++n) {
            GameObject* next = nullptr;
            // The first active child with the name is taken, with no return to a later sibling of
            // the same name. If the rest of the path fails below it, the search goes on with the
            // next root.
            for (const auto& child : current->mChildren)
                if (child->mActiveSelf && child->mName == names[n]) {
                    next = child.get();
                    break;
                }
            current = next;
        }
        if (current) return current;
    }
    return nullptr;
}

} // namespace plaf
