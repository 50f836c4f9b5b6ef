// A head-plate manager without its window, for tests that only watch what callers ask of the
// plates: it becomes the manager's instance and holds one bare plate per controller given.
#pragma once

#include "platform/GameObject.h"
#include "world/UnitIcon2D.h"
#include "world/UnitIcon2DManager.h"

namespace platetest {

class BarePlates : public UnitIcon2DManager {
public:
    void Start() { Awake(); }
    // A bare plate for `c`, bound to nothing, under the manager.
    UnitIcon2D* PlateOf(LocatableController& c) {
        plaf::GameObject* plate = plaf::GameObject::Create("plate", GetGameObject());
        auto* icon = plate->AddComponent<UnitIcon2D>();
        m_DicUnitIcons[&c] = icon;
        return icon;
    }
    static BarePlates* Make() {
        auto* plates = plaf::GameObject::Create("Plates")->AddComponent<BarePlates>();
        plates->Start();
        return plates;
    }
};

} // namespace platetest
