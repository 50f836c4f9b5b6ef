// The guild records' module: the post rights and the guild rules the lower layers ask for.
#pragma once

namespace GuildRecordsModule {
void Install();
void Uninstall();
} // namespace GuildRecordsModule
