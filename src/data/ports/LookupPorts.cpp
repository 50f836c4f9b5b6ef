// The port slots of the look-ups: one set per run, filled by the subsystems at start-up.
#include "data/ports/GangPort.h"
#include "data/ports/IconSetPort.h"
#include "data/ports/ItemPort.h"
#include "data/ports/QuestNpcPort.h"
#include "data/ports/ResourcePort.h"
#include "data/ports/SpellPort.h"

#define LOOKUP_PORT_STORAGE_(Port)       \
    Port& Port::Get() {                  \
        static Port instance;            \
        return instance;                 \
    }                                    \
    void Port::Reset() { Get() = Port{}; }

LOOKUP_PORT_STORAGE_(GangPort)
LOOKUP_PORT_STORAGE_(IconSetPort)
LOOKUP_PORT_STORAGE_(ItemPort)
LOOKUP_PORT_STORAGE_(QuestNpcPort)
LOOKUP_PORT_STORAGE_(ResourcePort)
LOOKUP_PORT_STORAGE_(SpellPort)
