// The main view's guild-city panel: the health of the city's gate and flag as two bars and
// two numbers, the owning guild's name and the battle's state line.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/ObjectRef.h"
#include "ui/TableForm.h"

namespace plaf {
class ComponentFactory;
class GameObject;
class Label;
class Slider;
}

class GrabCityTable : public CodeShare::TableForm {
public:
    using CityObjects = std::array<plaf::Ref<plaf::GameObject>, 2>;  // gate, flag

    // The panel created last; null when there is none.
    static GrabCityTable* instance();

    plaf::Ref<plaf::Label> gangName, stateLbl, m_GateHp, m_FlagHp;
    std::vector<plaf::Ref<plaf::Slider>> sliders;  // 0 the gate, 1 the flag

    void OnReset() override;
    void OnMPEventHandler(const MPEventArgs& args) override;
    void myOnAttrDataChanged(uint32_t attrId) override;

    void ReflushMainViewBuild();
    // The city's gate and flag; neither is known to the client, so both entries are empty.
    CityObjects GetGrabCity() const { return {}; }
    void SetGrabCityHP(const CityObjects& objects);
    void AttachMessage(const CityObjects&) {}
    void ReflushFlag() {}
    void BossHp();
    void DeattachMessage() { GetGrabCity(); }

    static void Register(plaf::ComponentFactory& factory);

protected:
    // The panel's creation: it is an inactive child view until the main view shows it.
    void OnCreated() override;
    void OnDestroyed() override;

private:
    bool mSubscribed = false;
};
