// The refine, essence and treasure windows and the element stage cells, registered under
// their template names.
#pragma once

namespace SpecialWindows {
void Register();
} // namespace SpecialWindows
