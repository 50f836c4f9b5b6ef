/*
 * Draws two health bars and two numbers from the pair of objects that GetGrabCity returns. A form
 * reset, the build-health event and a unit's attribute change all end in SetGrabCityHP, which
 * works by position: entry 0 is the gate, entry 1 the flag. The build-health event has a handler
 * of its own beside the form's, so a hidden panel is redrawn too. What OnCreated and BossHp
 * subscribe, OnDestroyed removes under the same owner keys.
 */
#include "features/guild/guild/GrabCityTable.h"

#include <string>

#include "app/MPEventArgs.h"
#include "app/MPETypes.h"
#include "app/MPEventManager.h"
#include "platform/ComponentFactory.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "ui/UiClassFields.h"
#include "world/ObjectProperty.h"
#include "world/Unit.h"
#include "world/UnitController.h"

namespace {

plaf::Ref<GrabCityTable> gGrabCity;

// The property indices that move a building's health: the 32-bit cells and, above
// OBJECT_VALUE64_START, the 64-bit health, maximum health and their two companions.
bool IsCityHealthAttr(uint32_t attrId) {
    switch (attrId) {
    case 4: case 37: case 38: case 49: case 99: case 100: case 101:
    case 1003: case 1004: case 1013: case 1014:
        return true;
    default:
        return false;
    }
}

// Null when the reference is empty or the object has no UnitController, so callers need just one
// check.
Unit* UnitOf(const plaf::Ref<plaf::GameObject>& object) {
    plaf::GameObject* gb = object.Get();
    UnitController* controller = gb ? gb->GetComponent<UnitController>() : nullptr;
    return controller ? controller->GetLocatable<Unit>() : nullptr;
}

} // namespace

GrabCityTable* GrabCityTable::instance() { return gGrabCity.Get(); }

void GrabCityTable::OnCreated() {
    TableForm::OnCreated();
    gGrabCity = plaf::Ref<GrabCityTable>(this);
    // The buildings' health is recomputed also while the panel is hidden, when the window's
    // own subscription is off.
    if (MPEventManager* bus = MPEventManager::Instance())
        bus->AddEventHandlerOfObj(&sliders, MPETypes::BATTLE_COUNTRY_MAINVIEW_BUILD_HP, [ref = plaf::Ref<GrabCityTable>(this)](const MPEventArgs&) {
            // Acts only while the panel is inactive; an active one is redrawn through
            // OnMPEventHandler.
            if (GrabCityTable* panel = ref.Get(); panel && !panel->GetGameObject()->ActiveInHierarchy()) panel->ReflushMainViewBuild();
        });
}

void GrabCityTable::OnDestroyed() {
    // The owner key must be the same address that OnCreated passed, &sliders and not this, or the
    // handler would stay registered.
    if (MPEventManager* bus = MPEventManager::Instance()) bus->RemoveAllMPEventHandlerOfObj(&sliders);
    if (mSubscribed)
        for (const plaf::Ref<plaf::GameObject>& object : GetGrabCity())
            if (Unit* unit = UnitOf(object)) unit->RemoveAllAttrEventHandlerOfObj(this);
    TableForm::OnDestroyed();
}

void GrabCityTable::OnReset() {
    TableForm::OnReset();
    ReflushMainViewBuild();
    ReflushFlag();
}

void GrabCityTable::ReflushMainViewBuild() {
    const CityObjects objects = GetGrabCity();
    SetGrabCityHP(objects);
    AttachMessage(objects);
    ReflushFlag();
}

// An empty entry zeroes its bar and leaves its number alone. For a unit with 250 of 1000 health
// the bar gets 0.25 and the label "250". A maximum of 0 skips the division and keeps the bar as it
// was, while the number is still written.
void GrabCityTable::SetGrabCityHP(const CityObjects& objects) {
    for (size_t index = 0; index < objects.size(); ++index) {
        // The list may hold fewer bars than there are objects; a missing bar is skipped.
        plaf::Slider* bar = index < sliders.size() ? sliders[index].Get() : nullptr;
        if (!objects[index].Get()) {
            if (bar) bar->SetValue(0);
            continue;
        }
        const Unit* unit = UnitOf(objects[index]);
        if (!unit) continue;
        const int64_t hp = unit->HP(), maxHp = unit->MaxHP();
        if (maxHp > 0 && bar) bar->SetValue(static_cast<float>(static_cast<double>(hp) / static_cast<double>(maxHp)));
        if (plaf::Label* label = (index == 0 ? m_GateHp : m_FlagHp).Get()) label->SetText(std::to_string(hp));
    }
}

void GrabCityTable::BossHp() {
    for (const plaf::Ref<plaf::GameObject>& object : GetGrabCity())
        if (Unit* unit = UnitOf(object)) {
            unit->AddAttrEventHandlerOfObj(this, [ref = plaf::Ref<GrabCityTable>(this)](uint32_t attrId) {
                if (GrabCityTable* panel = ref.Get()) panel->myOnAttrDataChanged(attrId);
            });
            // Tells OnDestroyed that there are attribute handlers to remove; it stays false when
            // no unit was found.
            mSubscribed = true;
        }
}

void GrabCityTable::myOnAttrDataChanged(uint32_t attrId) {
    if (!GetGameObject()->ActiveInHierarchy() || !IsCityHealthAttr(attrId)) return;
    SetGrabCityHP(GetGrabCity());
}

void GrabCityTable::OnMPEventHandler(const MPEventArgs& args) {
    // Stands before the visibility test, so this redraw does not depend on the panel being active;
    // the base handler and the flag redraw do.
    if (args.Type == MPETypes::BATTLE_COUNTRY_MAINVIEW_BUILD_HP) ReflushMainViewBuild();
    if (!GetGameObject()->ActiveInHierarchy()) return;
    TableForm::OnMPEventHandler(args);
    if (args.Type == MPETypes::BATTLE_COUNTRY_MAINVIEW) ReflushFlag();
}

void GrabCityTable::Register(plaf::ComponentFactory& factory) {
    auto b = factory.Register<GrabCityTable>("GrabCityTable");
    CodeShare::TableFormFields(b);
    b.Field("gangName", &GrabCityTable::gangName)
        .Field("stateLbl", &GrabCityTable::stateLbl)
        .Field("m_GateHp", &GrabCityTable::m_GateHp)
        .Field("m_FlagHp", &GrabCityTable::m_FlagHp)
        .Field("sliders", &GrabCityTable::sliders);
}
