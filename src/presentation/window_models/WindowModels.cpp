/*
 * Makes the window model components known to the component factory, so that a template can create
 * one by its string name and fill the fields listed for it. Each field name is paired with a
 * pointer to the member that receives the value, so a renamed member needs a change here, whereas
 * changing a string would break the templates that use it.
 */
#include "presentation/window_models/WindowModels.h"

#include "platform/ComponentFactory.h"
#include "platform/ui/Widget.h"
#include "presentation/window_models/Icon3DModel.h"
#include "presentation/window_models/Role3DModel.h"
#include "presentation/window_models/yurk_DrawCreatureRT.h"
#include "presentation/window_models/yurk_DrawPlayer.h"
#include "presentation/window_models/yurk_DrawPlayerRT.h"

namespace WindowModels {

void Register() {
    plaf::ComponentFactory::Instance()
        .Register<Role3DModel>("Role3DModel")
        .Field("m_backTarget", &Role3DModel::m_backTarget)
        .Field("m_DisplayModelHeight", &Role3DModel::m_DisplayModelHeight)
        .Field("m_Widget", &Role3DModel::m_Widget);
    plaf::ComponentFactory::Instance()
        .Register<Icon3DModel>("Icon3DModel")
        .Field("m_backTarget", &Icon3DModel::m_backTarget)
        .Field("m_sizeTarget", &Icon3DModel::m_sizeTarget);
    using CodeShare::yurk_DrawPlayer;
    using CodeShare::yurk_DrawPlayerRT;
    // This class and yurk_DrawPlayer live in the namespace CodeShare, but templates name them
    // without it.
    plaf::ComponentFactory::Instance()
        .Register<yurk_DrawPlayerRT>("yurk_DrawPlayerRT")
        .Field("m_isHero", &yurk_DrawPlayerRT::m_isHero)
        .Field("m_camAngle", &yurk_DrawPlayerRT::m_camAngle)
        .Field("m_playerAngle", &yurk_DrawPlayerRT::m_playerAngle);
    plaf::ComponentFactory::Instance().Register<yurk_DrawPlayer>("yurk_DrawPlayer").Field("m_player", &yurk_DrawPlayer::m_player);
    plaf::ComponentFactory::Instance()
        .Register<yurk_DrawCreatureRT>("yurk_DrawCreatureRT")
        .Field("m_originPos", &yurk_DrawCreatureRT::m_originPos)
        .Field("m_camSize", &yurk_DrawCreatureRT::m_camSize);
}

} // namespace WindowModels
