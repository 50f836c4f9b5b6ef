// The entry points of the window framework's texts and markers (red-dot tree, colours and
// icons, attribute texts, hyperlinks, text widgets): Install fills the hook slots and ports
// they own and registers their components; Uninstall empties the slots again.
#pragma once

namespace UiTextModule {
void Install();
void Uninstall();
} // namespace UiTextModule
