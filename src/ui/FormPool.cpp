/*
 * Makes copies of one window template and keeps returned ones for reuse. Take prefers an idle copy
 * and builds a new one only when none is left; Return deactivates a copy and parks it under the
 * cache root, or destroys it when the list is full. The list holds references that turn null when
 * a copy is destroyed elsewhere, so Take and Return compact it first. CopyTemplate works apart
 * from the pool.
 */
#include "ui/FormPool.h"

#include <algorithm>

#include "app/AppGame.h"
#include "platform/BundleAssets.h"
#include "platform/BundleTree.h"
#include "platform/GameObject.h"
#include "platform/ui/UiTools.h"

namespace CodeShare {

namespace {
// Where idle copies wait: the application's cache root, or a cache object of our own
// when the application root is not there (tools and tests).
plaf::GameObject* CacheRoot() {
    if (AppGame* game = AppGame::Instance(); game && game->_CacheRoot) return game->_CacheRoot;
    // A reference and not a plain pointer, so that a destroyed cache object is noticed and made
    // anew.
    static plaf::Ref<plaf::GameObject> own;
    if (!own) {
        plaf::GameObject* o = plaf::GameObject::Create("_UiCacheRoot");
        o->SetActive(false);
        own = plaf::Ref<plaf::GameObject>(o);
    }
    return own.Get();
}
} // namespace

plaf::GameObject* CopyTemplate(const FormTemplate& source) {
    if (plaf::GameObject* tmpl = source.object) {
        // The template is switched off first, so that its copy starts inactive.
        tmpl->SetActive(false);
        plaf::GameObject* copy = plaf::Instantiate(*tmpl);
        if (copy) copy->SetParent(nullptr, true);
        return copy;
    }
    if (!source.prefab) return nullptr;
    // Built under an inactive holder, so that no hook runs before the copy is placed.
    plaf::GameObject* holder = plaf::GameObject::Create("_TemplateCopy");
    holder->SetActive(false);
    plaf::GameObject* copy = source.prefab->Instantiate({}, {}, holder);
    if (copy) {
        // Switched off while still under the inactive holder; otherwise detaching it would make it
        // active.
        copy->SetActive(false);
        copy->SetParent(nullptr, true);
    }
    // Only after the copy is detached, since a child would be destroyed along with the holder.
    plaf::GameObject::DestroyImmediate(holder);
    return copy;
}

FormPool::FormPool(std::string name, FormTemplate source)
    : mName(std::move(name)), mPrefab(std::move(source.prefab)), mTemplate(source.object) {
    if (plaf::GameObject* t = mTemplate.Get()) t->SetActive(false);  // copies start inactive
}

void FormPool::Compact() {
    mIdle.erase(std::remove_if(mIdle.begin(), mIdle.end(), [](const auto& r) { return !r; }), mIdle.end());
}

size_t FormPool::IdleCount() const {
    return static_cast<size_t>(std::count_if(mIdle.begin(), mIdle.end(), [](const auto& r) { return bool(r); }));
}

// With A and then B returned, the next Take gives B. A live template object is preferred over a
// prefab, and null results when there is neither.
plaf::GameObject* FormPool::Take(const plaf::Vector3& position, const plaf::Quaternion& rotation) {
    Compact();
    if (!mIdle.empty()) {
        plaf::GameObject* copy = mIdle.back().Get();
        mIdle.pop_back();
        copy->SetParent(nullptr, true);
        copy->GetTransform().SetPosition(position);
        copy->GetTransform().SetRotation(rotation);
        copy->GetTransform().SetLocalScale({1, 1, 1});
        copy->SetActive(true);
        return copy;
    }
    plaf::GameObject* copy = nullptr;
    if (plaf::GameObject* tmpl = mTemplate.Get()) copy = plaf::Instantiate(*tmpl, position, rotation);
    else if (mPrefab) copy = mPrefab->Instantiate(position, rotation);
    if (!copy) return nullptr;
    // The pool's name lets the manager find this pool again from the object.
    copy->SetName(mName);
    copy->SetActive(true);
    return copy;
}

void FormPool::Return(plaf::GameObject* copy) {
    if (!copy) return;
    Compact();
    // A second return of the same copy is ignored; listed twice, it would be handed to two users.
    if (IsIdle(copy)) return;
    copy->SetActive(false);
    // With 10 idle the copy is parked as the eleventh; with 11 idle it is destroyed, and the
    // caller's pointer is dead.
    if (mIdle.size() >= kMaxIdle) {
        plaf::GameObject::DestroyImmediate(copy);
        return;
    }
    copy->SetParent(CacheRoot(), true);
    mIdle.emplace_back(copy);
}

bool FormPool::IsIdle(const plaf::GameObject* copy) const {
    return std::any_of(mIdle.begin(), mIdle.end(), [copy](const auto& r) { return r.Get() == copy; });
}

bool FormPool::Reclaim(plaf::GameObject* copy) {
    auto it = std::find_if(mIdle.begin(), mIdle.end(), [copy](const auto& r) { return r.Get() == copy; });
    if (it == mIdle.end()) return false;
    mIdle.erase(it);
    return true;
}

void FormPool::DestroyIdle() {
    // The list is emptied before anything is destroyed, so code run by the destruction finds no
    // half-destroyed entries in the pool.
    auto idle = std::move(mIdle);
    mIdle.clear();
    for (auto& r : idle)
        if (plaf::GameObject* o = r.Get()) plaf::GameObject::DestroyImmediate(o);
}

void FormPool::UnloadForce() {
    DestroyIdle();
    // Lets go of the template object without destroying it; from here on Take returns null.
    mTemplate = {};
    mPrefab.reset();
}

} // namespace CodeShare
