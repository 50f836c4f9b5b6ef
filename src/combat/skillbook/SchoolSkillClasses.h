// Registers the school-skill cells, their host window and the skill unlock shows with the
// component factory.
#pragma once

namespace SchoolSkillClasses {

void Register();

} // namespace SchoolSkillClasses
