// The template classes of the hero's attribute windows, cells and small widgets.
#pragma once

namespace AttributeWindows {
void Register();
void Unregister();
} // namespace AttributeWindows
