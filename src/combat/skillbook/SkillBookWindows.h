// The skill book's window classes.
#pragma once

namespace SkillBookWindows {

void Register();

} // namespace SkillBookWindows
