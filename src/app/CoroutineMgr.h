// Named delayed and repeating calls registered under an owner, in scaled game time.
// A component owner runs them itself, so they end with it; any other owner has them run
// by the root object (AppGame). Without a root the calls are dropped with a warning.
#pragma once

#include <functional>
#include <string>

namespace plaf {
class Component;
}

class CoroutineMgr {
public:
    // Runs `action` once after `t` seconds.
    static void Invoke(const void* owner, const std::string& name, std::function<void()> action, float t);
    static void Invoke(plaf::Component* owner, const std::string& name, std::function<void()> action, float t);
    // Runs `action` every `seconds`, the first time after `seconds`, until stopped.
    static void InvokeRepeating(const void* owner, const std::string& name, std::function<void()> action,
                                float seconds);
    static void InvokeRepeating(plaf::Component* owner, const std::string& name, std::function<void()> action,
                                float seconds);
    // Cancels the calls under (owner, name); nothing when none runs.
    static void StopCoroutine(const void* owner, const std::string& name);
    static void StopCoroutine(plaf::Component* owner, const std::string& name);
    static bool IsInvoking(const void* owner, const std::string& name);
    static bool IsInvoking(plaf::Component* owner, const std::string& name);
};
