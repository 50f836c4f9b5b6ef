// Keeps the scalar registry filled for a test, or empty, and restores it filled.
#pragma once

#include "data/GenericBinaryHelper.h"

struct RegistryScope {
    explicit RegistryScope(bool filled = true) {
        if (filled) GenericBinaryHelper::DoInit();
        else GenericBinaryHelper::Clear();
    }
    ~RegistryScope() { GenericBinaryHelper::DoInit(); }
};
