// The models shown in windows as templates name them: "Role3DModel", "Icon3DModel", the spell
// previews "yurk_DrawPlayerRT" and "yurk_DrawPlayer" and the creature view
// "yurk_DrawCreatureRT", with their template fields. The presentation module registers them at start-up.
#pragma once

namespace WindowModels {

void Register();

} // namespace WindowModels
