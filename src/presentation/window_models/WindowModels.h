// The models shown in windows as templates name them: "Role3DModel" and "Icon3DModel" with
// their template fields. The presentation module registers them at start-up.
#pragma once

namespace WindowModels {

void Register();

} // namespace WindowModels
