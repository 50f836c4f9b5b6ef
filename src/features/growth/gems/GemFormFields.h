// The template fields of the windows built on GemFormBase, for their registration.
#pragma once

#include "features/growth/gems/GemFormBase.h"
#include "platform/ComponentFactory.h"
#include "ui/UiClassFields.h"

template <class W> void GemFormFields(plaf::ComponentFactory::Builder<W>& b) {
    using B = GemFormBase;
    CodeShare::TableFormFields(b);
    b.Field("needItemGrid", &B::needItemGrid)
        .Field("needMoenyIcon", &B::needMoenyIcon)
        .Field("needMoneyLbl", &B::needMoneyLbl)
        .Field("successRateLbl", &B::successRateLbl)
        .Field("sfxGo", &B::sfxGo)
        .Field("ConsumeTemp", &B::ConsumeTemp)
        .Field("ruleDes", &B::ruleDes);
}
