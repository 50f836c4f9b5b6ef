/*
 * Holds one process-wide instance; Reset assigns into it, so references from Current() stay valid.
 */
#include "platform/SystemInfo.h"

namespace plaf {

SystemInfo& SystemInfo::Current() {
    static SystemInfo info;
    return info;
}

void SystemInfo::Reset() { Current() = SystemInfo{}; }

} // namespace plaf
