#include "platform/DeviceInfo.h"

namespace plaf {

DeviceInfo& DeviceInfo::Current() {
    static DeviceInfo info;
    return info;
}

void DeviceInfo::ResetToDefaults() { Current() = DeviceInfo{}; }

} // namespace plaf
