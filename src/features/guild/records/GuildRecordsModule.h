// The guild records' module entry points; the records own no slot yet.
#pragma once

namespace GuildRecordsModule {
void Install();
void Uninstall();
} // namespace GuildRecordsModule
