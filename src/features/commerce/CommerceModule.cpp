#include "features/commerce/CommerceModule.h"

namespace CommerceModule {

void Install() {}

void Uninstall() {}

} // namespace CommerceModule
