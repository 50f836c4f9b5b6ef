/*
 * Keeps one process-wide table from object type to controller class, with the hero's class in a
 * slot of its own.
 */
#include "world/ControllerClasses.h"

#include <map>
#include <optional>

namespace ControllerClasses {

namespace {
struct Table {
    std::map<uint16_t, ControllerClass> byType;
    std::optional<ControllerClass> hero;
};

Table& TheTable() {
    // Built on first use, so registration does not depend on the initialization order of other
    // globals.
    static Table table;
    return table;
}
} // namespace

void Register(uint16_t objectType, ControllerClass controllerClass) {
    TheTable().byType[objectType] = std::move(controllerClass);
}

void RegisterHero(ControllerClass controllerClass) { TheTable().hero = std::move(controllerClass); }

const ControllerClass* Find(ObjGUID guid, bool isHero) {
    Table& table = TheTable();
    // A hero without a registered class gives null and does not fall back to the type table.
    if (isHero) return table.hero ? &*table.hero : nullptr;
    auto it = table.byType.find(guid.TID());
    return it == table.byType.end() ? nullptr : &it->second;
}

void Clear() {
    TheTable().byType.clear();
    TheTable().hero.reset();
}

} // namespace ControllerClasses
