// The controller class of each object type: its name, which starts the name of the scene
// object of every object it shows, and how it is added to that scene object. The registry
// (AppGame::SpawnGameObject) asks for the class of a new id: the hero's class for the hero's
// own id, else the class of the id's object type. ControllerClassTable.cpp lists the
// client's classes, each controller adding its line there; tests register their own.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "app/ObjGUID.h"
#include "platform/GameObject.h"

class LocatableController;

struct ControllerClass {
    std::string name;
    std::function<LocatableController*(plaf::GameObject&)> add;
};

// The class of controller T under `name`.
template <class T> ControllerClass ControllerClassOf(std::string name) {
    return {std::move(name), [](plaf::GameObject& object) -> LocatableController* { return object.AddComponent<T>(); }};
}

namespace ControllerClasses {

// Registers (or replaces) the class of an object type, or the hero's.
void Register(uint16_t objectType, ControllerClass controllerClass);
void RegisterHero(ControllerClass controllerClass);
// The hero's class for `isHero`, else the class of the id's object type; null when none.
const ControllerClass* Find(ObjGUID guid, bool isHero);
// Forgets every class.
void Clear();
// Registers the client's classes (ControllerClassTable.cpp).
void RegisterClientClasses();

} // namespace ControllerClasses
