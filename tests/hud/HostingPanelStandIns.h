// The main view's template carries the hosting, Fairyland, JuYi Hall and guild-city child tables,
// the guild-league panel, the team panel with its member cell and the chat strip with its item
// cells, whose classes the hosting, guild, social and items modules register; tests that open the main view without those
// modules bind them to these stand-ins of the same names: plain tables, windows and cells that
// keep no field.
#pragma once

namespace hudtest {

// Registers the stand-ins; the guild-city and guild-league tables, the strip's cells and the
// chat strip only where no module registered its own.
void RegisterHostingPanelStandIns();

} // namespace hudtest
