/*
 * Makes the update windows known by name: the component factory gets the class with its bindable
 * fields, and the form register maps the same name to the window kind.
 */
#include "update/UpdateUi.h"

#include "platform/ComponentFactory.h"
#include "ui/FormRegister.h"
#include "ui/UiClassFields.h"
#include "update/LevelResourceUpdateForm.h"
#include "update/ResUpdateForm.h"

namespace {
constexpr const char* kResUpdateForm = "ResUpdateForm";
}

void RegisterUpdateUi() {
    auto b = plaf::ComponentFactory::Instance().Register<ResUpdateForm>(kResUpdateForm);
    CodeShare::FormFields(b);
    // The strings are the names the window template binds by, so renaming a member must not change
    // them.
    b.Field("m_lblUpdateContent", &ResUpdateForm::m_lblUpdateContent)
        .Field("mainPro", &ResUpdateForm::mainPro)
        .Field("m_lblmainProgress", &ResUpdateForm::m_lblmainProgress)
        .Field("m_MainProgressBar", &ResUpdateForm::m_MainProgressBar)
        .Field("subPro", &ResUpdateForm::subPro)
        .Field("m_lblSubProgress", &ResUpdateForm::m_lblSubProgress)
        .Field("m_SubProgressBar", &ResUpdateForm::m_SubProgressBar);
    CodeShare::FormRegister::mapFormNameStr()[kResUpdateForm] = CodeShare::FormType::FORM_TYPE_RES_UPDATE;
    LevelResourceUpdateForm::RegisterClass();
}

void UnregisterUpdateUi() {
    // Erasing a name that is not registered does nothing.
    CodeShare::FormRegister::mapFormNameStr().erase(kResUpdateForm);
    LevelResourceUpdateForm::UnregisterClass();
}
