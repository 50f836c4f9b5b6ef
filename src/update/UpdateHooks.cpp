#include "update/UpdateHooks.h"

UpdateHooks& UpdateHooks::Get() {
    static UpdateHooks hooks;
    return hooks;
}
