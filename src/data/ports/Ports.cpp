// The slots of the ports: one set per run, filled by the subsystems at start-up (the host
// wires them). An empty slot answers "none" and a command slot does nothing.
#include "data/ports/GameStatePort.h"
#include "data/ports/GangPort.h"
#include "data/ports/IconSetPort.h"
#include "data/ports/ItemPort.h"
#include "data/ports/MainLayerPort.h"
#include "data/ports/PromptPort.h"
#include "data/ports/QuestNpcPort.h"
#include "data/ports/ResourcePort.h"
#include "data/ports/SpellPort.h"
#include "data/rows/ItemRows.h"

#define PORT_STORAGE_(Port)     \
    Port& Port::Get() {         \
        static Port instance;   \
        return instance;        \
    }                           \
    void Port::Reset() { Get() = Port{}; }

PORT_STORAGE_(GameStatePort)
PORT_STORAGE_(GangPort)
PORT_STORAGE_(IconSetPort)
PORT_STORAGE_(ItemPort)
PORT_STORAGE_(MainLayerPort)
PORT_STORAGE_(PromptPort)
PORT_STORAGE_(QuestNpcPort)
PORT_STORAGE_(ResourcePort)
PORT_STORAGE_(SpellPort)

uint32_t LookupItem::GetItemClass() const {
    const ItemPrototype* proto = GetItemProto();
    return proto ? proto->itemClass : 0;
}

uint32_t LookupItem::GetSubClass() const {
    const ItemPrototype* proto = GetItemProto();
    return proto ? proto->itemSubClass : 0;
}
