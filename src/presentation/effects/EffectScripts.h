// The scripts that effect instances carry, as the spell effects start them. The skill
// presentation builds them; until then each records its starts and stops and does nothing
// else. They are components, found among a loaded instance's children.
#pragma once

#include <cstdint>
#include <vector>

#include "app/ObjGUID.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "scene/effects/EffectBundleScript.h"

namespace plaf {
class Transform;
}

// Recorded stops of a stand-in script.
class RecordedBundleScript : public plaf::Component, public EffectBundleScript {
public:
    void StopBundleScript() override { ++stops; }
    int stops = 0;
};

// Only the first of an instance is stopped.
class FireChainEffect : public RecordedBundleScript {
public:
    void Play(ObjGUID targetGuid) { starts.push_back(targetGuid); }
    bool StopsFirstOfKindOnly() const override { return true; }
    std::vector<ObjGUID> starts;
};

// Counts its running ghosts per spell effect (the owner's pointer).
class GhostMoveEffect : public RecordedBundleScript {
public:
    struct Start {
        plaf::Vector3 startPos;
        ObjGUID targetGuid;
        const void* spellEffect;
    };
    void Play(const plaf::Vector3& startPos, ObjGUID targetGuid, const void* spellEffect) {
        starts.push_back({startPos, targetGuid, spellEffect});
    }
    std::vector<Start> starts;
};

// Between two scene nodes: blood sucking, an arc line, a stepped move.
struct NodePairStart {
    const plaf::Transform* caster;
    const plaf::Transform* target;
    bool resetPos = false;
};

class BloodSuckingEffect : public plaf::Component {
public:
    void Play(const plaf::Transform* caster, const plaf::Transform* target) { starts.push_back({caster, target}); }
    std::vector<NodePairStart> starts;
};

class ArcLineEffect : public RecordedBundleScript {
public:
    void Play(const plaf::Transform* start, const plaf::Transform* target) { starts.push_back({start, target}); }
    std::vector<NodePairStart> starts;
};

class MoveByStepEffect : public RecordedBundleScript {
public:
    void Play(const plaf::Transform* caster, const plaf::Transform* target, bool resetPos) {
        starts.push_back({caster, target, resetPos});
    }
    std::vector<NodePairStart> starts;
};
