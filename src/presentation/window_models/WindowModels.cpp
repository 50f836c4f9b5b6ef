#include "presentation/window_models/WindowModels.h"

#include "platform/ComponentFactory.h"
#include "platform/ui/Widget.h"
#include "presentation/window_models/Icon3DModel.h"
#include "presentation/window_models/Role3DModel.h"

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
}

} // namespace WindowModels
