#include "update/UpdateUi.h"

#include "platform/ComponentFactory.h"
#include "update/ResUpdateForm.h"
#include "ui/FormRegister.h"
#include "ui/UiClassFields.h"

void RegisterUpdateUi() {
    auto b = plaf::ComponentFactory::Instance().Register<ResUpdateForm>("ResUpdateForm");
    CodeShare::FormFields(b);
    b.Field("m_lblUpdateContent", &ResUpdateForm::m_lblUpdateContent)
        .Field("mainPro", &ResUpdateForm::mainPro)
        .Field("m_lblmainProgress", &ResUpdateForm::m_lblmainProgress)
        .Field("m_MainProgressBar", &ResUpdateForm::m_MainProgressBar)
        .Field("subPro", &ResUpdateForm::subPro)
        .Field("m_lblSubProgress", &ResUpdateForm::m_lblSubProgress)
        .Field("m_SubProgressBar", &ResUpdateForm::m_SubProgressBar);
    CodeShare::FormRegister::mapFormNameStr()["ResUpdateForm"] = CodeShare::FormType::FORM_TYPE_RES_UPDATE;
}
