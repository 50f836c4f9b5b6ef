#include "data/DataHooks.h"

DataHooks& DataHooks::Get() {
    static DataHooks hooks;
    return hooks;
}

void DataHooks::Reset() { Get() = DataHooks{}; }
