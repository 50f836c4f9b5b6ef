// Helpers of the UI toolkit: activation, component searches and listener calls.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/UiTypes.h"

namespace plaf {

class UiTools {
public:
    // The toolkit's activation: activates `object`; when every child of it is inactive,
    // the children are activated the same way. Deactivation is the plain one.
    static void SetActive(GameObject* object, bool active);

    // Components of type T on `root` and below it, depth first (root first).
    template <class T> static std::vector<T*> ComponentsInChildren(const GameObject& root, bool includeInactive) {
        std::vector<T*> out;
        Collect<T>(root, includeInactive, out);
        return out;
    }

    // The union of the active, enabled widgets at and below `content`, in the space of
    // `relativeTo` (`content` itself or one of its ancestors); invalid when there are none.
    static UiBounds RelativeWidgetBounds(const GameObject& relativeTo, const GameObject& content);
    // The height of those widgets at and below `object` in its own space, truncated; 0 without any.
    static int ContentHeight(const GameObject& object);

    // Sets the engine layer of `object` and of every object below it.
    static void SetLayerRecursively(GameObject& object, int layer);

    // Runs a listener, logging (not propagating) an exception it throws.
    template <class F, class... Args> static void SafeCall(std::string_view what, const F& fn, Args&&... args) {
        if constexpr (std::is_constructible_v<bool, const F&>) {
            if (!static_cast<bool>(fn)) return;
        }
        try {
            fn(std::forward<Args>(args)...);
        } catch (const std::exception& e) {
            Log::Error(std::string(what) + " listener failed: " + e.what());
        } catch (...) {
            Log::Error(std::string(what) + " listener failed");
        }
    }

    // The path of names from the topmost ancestor down to `object`, joined by "/".
    static std::string PathOf(const GameObject& object);

private:
    template <class T> static void Collect(const GameObject& o, bool includeInactive, std::vector<T*>& out) {
        if (!includeInactive && !o.ActiveInHierarchy()) return;
        for (T* c : o.GetComponents<T>()) out.push_back(c);
        for (size_t i = 0; i < o.ChildCount(); ++i) Collect<T>(*o.Child(i), includeInactive, out);
    }
};

} // namespace plaf
