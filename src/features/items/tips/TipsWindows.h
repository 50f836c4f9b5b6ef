// The tips windows of this folder, registered with the component factory (the templates name
// them), and how the placeholder windows' argument line writes an item.
#pragma once

namespace TipsWindows {
void Register();
void Unregister();
} // namespace TipsWindows
