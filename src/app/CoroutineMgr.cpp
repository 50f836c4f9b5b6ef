/*
 * Forwards named timed calls either to the component that owns them or to the AppGame root. The
 * pointer type at the call site picks the overload: a non-const component pointer goes to the
 * component, other pointers go to the root under a key made of address and name. Starting,
 * stopping and asking must therefore use the same pointer type and name.
 */
#include "app/CoroutineMgr.h"

#include <cstdio>

#include "app/AppGame.h"
#include "platform/Log.h"

namespace {
// The key of a call the root runs for a foreign owner: the owner's address and the name.
std::string RootKey(const void* owner, const std::string& name) {
    char address[2 * sizeof(void*) + 4];
    std::snprintf(address, sizeof address, "%p", owner);
    return std::string(address) + "/" + name;
}

plaf::Component* Root(const std::string& name) {
    AppGame* root = AppGame::Instance();
    if (!root) plaf::Log::Warning("CoroutineMgr: no root object for \"" + name + "\"");
    return root;
}
} // namespace

void CoroutineMgr::Invoke(const void* owner, const std::string& name, std::function<void()> action, float t) {
    if (auto* root = Root(name)) root->Invoke(RootKey(owner, name), t, std::move(action));
}

void CoroutineMgr::Invoke(plaf::Component* owner, const std::string& name, std::function<void()> action, float t) {
    if (owner) owner->Invoke(name, t, std::move(action));
}

void CoroutineMgr::InvokeRepeating(const void* owner, const std::string& name, std::function<void()> action,
                                   float seconds) {
    // The same number serves as the first delay and as the period.
    if (auto* root = Root(name)) root->InvokeRepeating(RootKey(owner, name), seconds, seconds, std::move(action));
}

void CoroutineMgr::InvokeRepeating(plaf::Component* owner, const std::string& name, std::function<void()> action,
                                   float seconds) {
    if (owner) owner->InvokeRepeating(name, seconds, seconds, std::move(action));
}

void CoroutineMgr::StopCoroutine(const void* owner, const std::string& name) {
    // Asks for the root directly, so stopping without one stays silent, unlike starting.
    if (AppGame* root = AppGame::Instance()) root->CancelInvoke(RootKey(owner, name));
}

void CoroutineMgr::StopCoroutine(plaf::Component* owner, const std::string& name) {
    if (owner) owner->CancelInvoke(name);
}

bool CoroutineMgr::IsInvoking(const void* owner, const std::string& name) {
    AppGame* root = AppGame::Instance();
    return root && root->IsInvoking(RootKey(owner, name));
}

bool CoroutineMgr::IsInvoking(plaf::Component* owner, const std::string& name) {
    return owner && owner->IsInvoking(name);
}
