// The skill bar's component classes, by the names the window templates use.
#pragma once

namespace SkillBarClasses {

// "SkillGroupCtrl" and "SkillGroupSlot" with their template fields.
void Register();

} // namespace SkillBarClasses
