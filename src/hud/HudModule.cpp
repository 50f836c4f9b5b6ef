#include "hud/HudModule.h"

#include "hud/WaitingBox.h"
#include "platform/ComponentFactory.h"
#include "ui/UiClassFields.h"

namespace HudModule {

void Install() {
    auto b = plaf::ComponentFactory::Instance().Register<WaitingBox>("WaitingBox");
    CodeShare::TableFormFields(b);
    b.Field("loadingSpr", &WaitingBox::loadingSpr).Field("tipsLabel", &WaitingBox::tipsLabel);
}

void Uninstall() {}

} // namespace HudModule
