/*
 * Gives the module its two entry points, both deliberately empty.
 */
#include "features/social/records/SocialRecordsModule.h"

namespace SocialRecordsModule {

void Install() {}

void Uninstall() {}

} // namespace SocialRecordsModule
