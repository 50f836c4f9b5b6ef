/*
 * Places and stretches the chain anew on each frame from the current positions of its two ends.
 * SetChain stores the ends and the fly-in time and runs the first Step itself, so the chain does
 * not wait a frame; OnFrame repeats the same Step. The fly-in is kept as remaining time in _flyto
 * against its full length in _flytoMax.
 */
#include "scene/effects/ChainController.h"

#include "platform/GameObject.h"
#include "platform/HookSlot.h"
#include "platform/Renderer.h"
#include "platform/Transform.h"
#include "platform/ui/RefSetters.h"
#include "scene/effects/EffectScriptHooks.h"
#include "scene/posteffect/RealFrameDelta.h"

namespace {

// A fly-in remainder below this ends the fly-in.
constexpr float kFlyInEnd = 0.1f;

void PlaceLocal(const plaf::Ref<plaf::GameObject>& piece, const plaf::Vector3& position) {
    if (plaf::GameObject* go = piece.Get()) go->GetTransform().SetLocalPosition(position);
}

} // namespace

void ChainController::SetChain(plaf::GameObject* source, plaf::GameObject* destination, float duration, float flyto) {
    src = source;
    dest = destination;
    if (duration > 0) RunHook(EffectScriptHooks::Get().SetEffectDuration, *GetGameObject(), duration);
    _flyto = _flytoMax = flyto;
    Step(RealFrameDelta());
}

void ChainController::OnFrame() { Step(RealFrameDelta()); }

void ChainController::Step(float dt) {
    if (!ps) {
        // Collected once; a body assigned to chain after this step does not refresh the list.
        ps.emplace();
        if (plaf::GameObject* body = chain.Get())
            for (plaf::ParticleSystem* renderer : body->GetComponentsInChildren<plaf::ParticleSystem>(true))
                ps->emplace_back(renderer);
    }
    plaf::GameObject* from = src.Get();
    plaf::GameObject* to = dest.Get();
    // Returning here also holds the fly-in, since _flyto is only reduced further down.
    if (!from || !to) {
        plaf::SetActive(chain, false);
        plaf::SetActive(left, from != nullptr);
        plaf::SetActive(right, to != nullptr);
        return;
    }
    plaf::SetActive(chain, true);
    plaf::SetActive(left, true);
    plaf::SetActive(right, true);
    const plaf::Vector3 start = from->GetTransform().Position();
    PlaceLocal(chain, start);
    PlaceLocal(left, start);
    plaf::Vector3 v = to->GetTransform().Position() - start;
    float length = v.Magnitude();
    // With a fly-in of 2 seconds and 1.5 left, share is 0.25: ends 10 apart give a length of 2.5,
    // and the default factor makes it 7.225.
    if (_flyto > 0 && _flytoMax > 0) {
        _flyto -= dt;
        if (_flyto < kFlyInEnd) _flyto = 0;
        float share = (_flytoMax - _flyto) / _flytoMax;
        // A first step with no elapsed time gives a share of 0; 0.1 keeps a direction for
        // LookRotation.
        if (share <= 0) share = 0.1f;
        v = v * share;
        length *= share;
        PlaceLocal(right, start + v);
    } else {
        PlaceLocal(right, to->GetTransform().Position());
    }
    if (ps_scale)
        for (const plaf::Ref<plaf::ParticleSystem>& ref : *ps)
            if (plaf::ParticleSystem* renderer = ref.Get()) renderer->lengthScale = length * chain_scale_factor;
    plaf::GameObject* body = chain.Get();
    if (!body) return;
    if (chain_scale) body->GetTransform().SetLocalScale({1, 1, length * chain_scale_factor});
    body->GetTransform().SetRotation(plaf::LookRotation(v));
}
