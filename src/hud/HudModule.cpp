#include "hud/HudModule.h"

#include "hud/LoginPendingBox.h"
#include "hud/WaitingBox.h"
#include "hud/prompts/ExpPromptBox.h"
#include "hud/prompts/ExpPromptMgr.h"
#include "platform/ComponentFactory.h"
#include "ui/UiClassFields.h"

namespace HudModule {

void Install() {
    auto& factory = plaf::ComponentFactory::Instance();
    {
        auto b = factory.Register<WaitingBox>("WaitingBox");
        CodeShare::TableFormFields(b);
        b.Field("loadingSpr", &WaitingBox::loadingSpr).Field("tipsLabel", &WaitingBox::tipsLabel);
    }
    {
        auto b = factory.Register<LoginPendingBox>("LoginPendingBox");
        CodeShare::AnimationFormFields(b);
        b.Field("m_lblServerName", &LoginPendingBox::m_lblServerName)
            .Field("m_lblPendingCount", &LoginPendingBox::m_lblPendingCount)
            .Field("m_lblPendingTime", &LoginPendingBox::m_lblPendingTime);
    }
    {
        factory.Register<ExpPromptBox>("ExpPromptBox")
            .Field("lblText", &ExpPromptBox::lblText)
            .Field("fDurationTime", &ExpPromptBox::fDurationTime);
        factory.Register<ExpPromptMgr>("ExpPromptMgr")
            .Field("mBoxTemplate", &ExpPromptMgr::mBoxTemplate)
            .Field("lblSpeed", &ExpPromptMgr::lblSpeed);
    }
}

void Uninstall() {}

} // namespace HudModule
