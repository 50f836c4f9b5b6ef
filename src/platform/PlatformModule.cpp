#include "platform/PlatformModule.h"

namespace PlatformModule {

void Install() {}
void Uninstall() {}

} // namespace PlatformModule
