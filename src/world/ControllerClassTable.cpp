// The controller classes of the client by object type. Each controller adds its line:
//   2 StaticObjectController, 3 EffectObjectController, 4 AuraObjectController,
//   6 PetController, 7 EagleController, 8 SpiritController, 9 CreatureController,
//   10 PlayerController (the hero's own id: HeroController, RegisterHero),
//   11 and 12 AutoPlayerController.
// e.g.  Register(9, ControllerClassOf<CreatureController>("CreatureController"));
// Any other type (the statue type 25 among them) has no class: its objects are not made.
#include "world/ControllerClasses.h"

#include "world/AuraObjectController.h"
#include "world/CreatureController.h"
#include "world/EagleController.h"
#include "world/EffectObjectController.h"
#include "world/PetController.h"
#include "world/SpiritController.h"
#include "world/StaticObjectController.h"

namespace ControllerClasses {

void RegisterClientClasses() {
    Register(2, ControllerClassOf<StaticObjectController>("StaticObjectController"));
    Register(3, ControllerClassOf<EffectObjectController>("EffectObjectController"));
    Register(4, ControllerClassOf<AuraObjectController>("AuraObjectController"));
    Register(6, ControllerClassOf<PetController>("PetController"));
    Register(7, ControllerClassOf<EagleController>("EagleController"));
    Register(8, ControllerClassOf<SpiritController>("SpiritController"));
    Register(9, ControllerClassOf<CreatureController>("CreatureController"));
}

} // namespace ControllerClasses
