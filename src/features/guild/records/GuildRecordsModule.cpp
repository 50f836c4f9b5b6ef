#include "features/guild/records/GuildRecordsModule.h"

namespace GuildRecordsModule {

void Install() {}

void Uninstall() {}

} // namespace GuildRecordsModule
