#include "ui/UiHooks.h"

UiHooks& UiHooks::Get() {
    static UiHooks hooks;
    return hooks;
}

void UiHooks::Reset() { Get() = UiHooks{}; }
