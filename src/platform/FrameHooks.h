// Which frame hooks (OnFirstFrame, OnFrame, OnLateFrame, and the fixed step's OnFixedFrame;
// OnRenderObject apart) a component class overrides, found at compile time when the
// component is added: the frame driver keeps a list per hook and calls only the components
// that have one.
//
// The type of `&Probe::OnFrame` names the class whose OnFrame the name finds: Component when
// no class of the chain overrides it. A hook the probe cannot see (a private override, a
// name found in two bases, a final class) counts as overridden, which is always safe.
#pragma once

#include <cstdint>
#include <type_traits>

namespace plaf {

class Component;

enum FrameHook : uint8_t {
    kFirstFrameHook = 1,
    kFrameHook = 2,
    kLateFrameHook = 4,
    kAllFrameHooks = kFirstFrameHook | kFrameHook | kLateFrameHook,
    kFixedFrameHook = 8,
    // OnRenderObject, found apart from the three above (RenderHookOf).
    kRenderHook = 16,
};

namespace detail {

template <class T> struct FrameHookProbe : T {
    static constexpr uint8_t Hooks() {
        using BaseHook = void (Component::*)();
        constexpr bool baseFirst = requires { requires std::is_same_v<decltype(&FrameHookProbe::OnFirstFrame), BaseHook>; };
        constexpr bool baseFrame = requires { requires std::is_same_v<decltype(&FrameHookProbe::OnFrame), BaseHook>; };
        constexpr bool baseLate = requires { requires std::is_same_v<decltype(&FrameHookProbe::OnLateFrame), BaseHook>; };
        return static_cast<uint8_t>((baseFirst ? 0 : kFirstFrameHook) | (baseFrame ? 0 : kFrameHook) |
                                    (baseLate ? 0 : kLateFrameHook));
    }
    static constexpr uint8_t FixedHook() {
        using BaseHook = void (Component::*)();
        constexpr bool baseFixed = requires { requires std::is_same_v<decltype(&FrameHookProbe::OnFixedFrame), BaseHook>; };
        return baseFixed ? 0 : kFixedFrameHook;
    }
    static constexpr uint8_t RenderHook() {
        using BaseHook = void (Component::*)();
        constexpr bool baseRender = requires { requires std::is_same_v<decltype(&FrameHookProbe::OnRenderObject), BaseHook>; };
        return baseRender ? 0 : kRenderHook;
    }
};

} // namespace detail

// The frame hooks of component class T (its own overrides and those of its bases).
template <class T> constexpr uint8_t FrameHooksOf() {
    if constexpr (std::is_final_v<T>)
        return kAllFrameHooks;
    else
        return detail::FrameHookProbe<T>::Hooks();
}

// kFixedFrameHook when class T overrides the fixed step's hook.
template <class T> constexpr uint8_t FixedFrameHookOf() {
    if constexpr (std::is_final_v<T>)
        return kFixedFrameHook;
    else
        return detail::FrameHookProbe<T>::FixedHook();
}

// kRenderHook when component class T overrides OnRenderObject (or it cannot be seen), else 0.
template <class T> constexpr uint8_t RenderHookOf() {
    if constexpr (std::is_final_v<T>)
        return kRenderHook;
    else
        return detail::FrameHookProbe<T>::RenderHook();
}

} // namespace plaf
