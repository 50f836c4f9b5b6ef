// The slots of the window framework's ports: one set per run, filled by the later
// subsystems at start-up. An empty slot answers "none" (or the default named beside it)
// and a command slot does nothing.
#include "ui/ports/ChatPort.h"
#include "ui/ports/HeroControllerPort.h"
#include "ui/ports/HeroPort.h"
#include "ui/ports/HudPort.h"
#include "ui/ports/PetPort.h"
#include "ui/ports/TeamGuildPort.h"
#include "ui/ports/WelfareVipPort.h"

#define UI_PORT_STORAGE_(Port) \
    Port& Port::Get() {        \
        static Port instance;  \
        return instance;       \
    }                          \
    void Port::Reset() { Get() = Port{}; }

UI_PORT_STORAGE_(ChatPort)
UI_PORT_STORAGE_(HeroControllerPort)
UI_PORT_STORAGE_(HeroPort)
UI_PORT_STORAGE_(HudPort)
UI_PORT_STORAGE_(PetPort)
UI_PORT_STORAGE_(TeamGuildPort)
UI_PORT_STORAGE_(WelfareVipPort)
