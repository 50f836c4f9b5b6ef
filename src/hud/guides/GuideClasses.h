// Registers the guide and show windows' component classes with their template fields.
#pragma once

namespace HudGuides {

void RegisterClasses();

} // namespace HudGuides
