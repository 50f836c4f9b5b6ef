// The flat ground mesh of a sector-shaped warning area (radius, half-angle from +z), built
// into the first mesh holder of its object when `update` is set. The values come from the
// template.
#pragma once

#include "platform/Component.h"
#include "platform/ObjectRef.h"

namespace plaf {
class MeshFilter;
}

class WarningSector : public plaf::Component {
public:
    float radius = 0;
    float angle = 0;  // degrees from the forward axis to each edge
    bool update = false;

    void SetSector(float r, float a);

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    plaf::Ref<plaf::MeshFilter> m_filter;
};

// Hides its own object when the template's event fires.
class SpellAnimDispatcher : public plaf::Component {
public:
    void OnEvent();
};
