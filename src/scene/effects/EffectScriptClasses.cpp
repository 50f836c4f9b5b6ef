/*
 * Registers five component classies by name, pairing field names with the members they set.
 * Register must run before a template that uses these names is built.
 */
#include "scene/effects/EffectScriptClasses.h"

#include "platform/ComponentFactory.h"
#include "scene/effects/ChainController.h"
#include "scene/effects/DrawScreen.h"
#include "scene/effects/LineRender.h"
#include "scene/effects/Parabola.h"
#include "scene/effects/PlayerDefEffect.h"

namespace EffectScriptClasses {

void Register() {
    auto& f = plaf::ComponentFactory::Instance();
    f.Register<PlayerDefEffect>("PlayerDefEffect")
        .Field("m_onDefPlayEff", &PlayerDefEffect::m_onDefPlayEff)
        .Field("m_distanceFromPlayer", &PlayerDefEffect::m_distanceFromPlayer);
    f.Register<Parabola>("Parabola")
        .Field("targetPosition", &Parabola::targetPosition)
        .Field("target", &Parabola::target)
        .Field("speed", &Parabola::speed);
    // The two ends and the fly-in values are left out because SetChain supplies them at run time.
    f.Register<ChainController>("ChainController")
        .Field("ps_scale", &ChainController::ps_scale)
        .Field("chain_scale", &ChainController::chain_scale)
        .Field("chain_scale_factor", &ChainController::chain_scale_factor)
        .Field("chain", &ChainController::chain)
        .Field("left", &ChainController::left)
        .Field("right", &ChainController::right);
    // Registered by name alone, with no settable fields.
    f.Register<LineRender>("LineRender");
    // Only the references are listed; the rubbing state is set by ResetUI whenever the component
    // is enabled.
    f.Register<DrawScreen>("DrawScreen")
        .Field("show", &DrawScreen::show)
        .Field("parent", &DrawScreen::parent)
        .Field("imgScale", &DrawScreen::imgScale);
}

} // namespace EffectScriptClasses
