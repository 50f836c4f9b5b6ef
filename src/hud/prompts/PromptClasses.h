// Registers the prompt windows' component classes with their template fields.
#pragma once

namespace HudPrompts {

void RegisterClasses();

} // namespace HudPrompts
