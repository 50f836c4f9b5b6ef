#include "features/social/SocialModule.h"

namespace SocialModule {

void Install() {}

void Uninstall() {}

} // namespace SocialModule
