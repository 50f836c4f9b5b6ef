#include "features/guild/GuildModule.h"

namespace GuildModule {

void Install() {}

void Uninstall() {}

} // namespace GuildModule
