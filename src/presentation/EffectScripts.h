// The scripts that effect instances carry, as the spell effects start them. The effects
// subsystem replaces these stand-ins; until then each records its starts and does nothing
// else. They are components, found among a loaded instance's children.
#pragma once

#include <cstdint>
#include <vector>

#include "app/ObjGUID.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace plaf {
class Transform;
}

// A particle chain from `parent` (or the hand node) to the target unit.
class ChainParticle : public plaf::Component {
public:
    struct Start {
        const plaf::Transform* parent;
        ObjGUID targetGuid;
        const plaf::Transform* handTrans;
    };
    void Play(const plaf::Transform* parent, ObjGUID targetGuid, const plaf::Transform* handTrans) {
        starts.push_back({parent, targetGuid, handTrans});
    }
    std::vector<Start> starts;
};

class FireChainEffect : public plaf::Component {
public:
    void Play(ObjGUID targetGuid) { starts.push_back(targetGuid); }
    std::vector<ObjGUID> starts;
};

// Counts its running ghosts per spell effect (the owner's pointer).
class GhostMoveEffect : public plaf::Component {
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

class ArcLineEffect : public plaf::Component {
public:
    void Play(const plaf::Transform* start, const plaf::Transform* target) { starts.push_back({start, target}); }
    std::vector<NodePairStart> starts;
};

class MoveByStepEffect : public plaf::Component {
public:
    void Play(const plaf::Transform* caster, const plaf::Transform* target, bool resetPos) {
        starts.push_back({caster, target, resetPos});
    }
    std::vector<NodePairStart> starts;
};

// Gives the child nodes new random rotations.
class RandomRota : public plaf::Component {
public:
    void ReRandom() { ++rerandoms; }
    int rerandoms = 0;
};
