#include "ui/WindowPieceClasses.h"

#include "platform/ComponentFactory.h"
#include "platform/ui/Panel.h"
#include "ui/BackGroundAdd.h"
#include "ui/BackGroundWindow.h"
#include "ui/CharacterVideoForm.h"
#include "ui/UICameraAdaptation.h"
#include "ui/UISfxClip.h"
#include "ui/UiClassFields.h"
#include "ui/wupa_FadeView.h"

namespace CodeShare {

namespace {
template <class T> void BackGroundAddFields(plaf::ComponentFactory::Builder<T>& b) {
    b.template Field<std::string>("prefabName", &BackGroundAdd::prefabName)
        .template Field<plaf::Ref<plaf::Panel>>("m_parentPanel", &BackGroundAdd::m_parentPanel)
        .template Field<int32_t>("depthDiff", &BackGroundAdd::depthDiff);
}
} // namespace

void RegisterWindowPieceClasses() {
    auto& f = plaf::ComponentFactory::Instance();
    {
        auto b = f.Register<BackGroundAdd>("BackGroundAdd");
        BackGroundAddFields(b);
    }
    {
        auto b = f.Register<BackGroundAddT>("BackGroundAddT");
        BackGroundAddFields(b);
    }
    {
        auto b = f.Register<BackGroundWindow>("BackGroundWindow");
        AnimationFormFields(b);
        b.Field("_panel", &BackGroundWindow::_panel)
            .Field("_parentForm", &BackGroundWindow::_parentForm)
            .Field("moneyObj", &BackGroundWindow::moneyObj)
            .Field("goldLbl", &BackGroundWindow::goldLbl)
            .Field("bindGoldLbl", &BackGroundWindow::bindGoldLbl)
            .Field("m_DiamondLbl", &BackGroundWindow::m_DiamondLbl);
    }
    {
        auto b = f.Register<BackGroundWindowT>("BackGroundWindowT");
        AnimationFormFields(b);
        b.Field("_parentForm", &BackGroundWindowT::_parentForm);
    }
    {
        auto b = f.Register<wupa_FadeView>("wupa_FadeView");
        FormFields(b);
        b.Field("m_PanelAnim", &wupa_FadeView::m_PanelAnim)
            .Field("m_Panel", &wupa_FadeView::m_Panel)
            .Field("texUI", &wupa_FadeView::texUI)
            .Field("m_TexBack", &wupa_FadeView::m_TexBack);
    }
    f.Register<CharacterVideoForm>("CharacterVideoForm").Field("m_videoPlayer", &CharacterVideoForm::m_videoPlayer);
    f.Register<UICameraAdaptation>("UICameraAdaptation").Field("uiRoot", &UICameraAdaptation::uiRoot);
    f.Register<UISfxClip>("UISfxClip");
}

} // namespace CodeShare
