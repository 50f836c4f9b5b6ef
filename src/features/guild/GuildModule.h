// The guild module: the guild, siege-war and team models.
#pragma once

namespace GuildModule {
void Install();
void Uninstall();
} // namespace GuildModule
