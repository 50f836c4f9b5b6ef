// The social records' module: the player record the social lists, the team rows and the
// guild members share. It fills no slot.
#pragma once

namespace SocialRecordsModule {
void Install();
void Uninstall();
} // namespace SocialRecordsModule
