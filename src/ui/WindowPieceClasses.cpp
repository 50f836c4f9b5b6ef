/*
 * Makes the window backgrounds, the fade view, the video form, the camera and effect helpers and
 * the 3D model views known to the component factory by name. For each class the registration
 * yields a typed builder, which then takes the names and member pointers of its fields. Field sets
 * common to several classes go through helper templates first, and the class's own fields follow.
 * The factory singleton is the only state touched.
 */
#include "ui/WindowPieceClasses.h"

#include "platform/ComponentFactory.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "ui/BackGroundAdd.h"
#include "ui/BackGroundWindow.h"
#include "ui/CharacterVideoForm.h"
#include "ui/UICameraAdaptation.h"
#include "ui/UISfxClip.h"
#include "ui/UiClassFields.h"
#include "ui/widgets/PanelWithMouse.h"
#include "ui/widgets/UIAngel3DModl.h"
#include "ui/widgets/UICharacter3DModel.h"
#include "ui/widgets/UINormal3DModel.h"
#include "ui/wupa_FadeView.h"

namespace CodeShare {

namespace {
// A template because each class has its own Builder type. The member pointers belong to
// BackGroundAdd, so T has to be that class or one derived from it; the field types are spelled out
// rather than deduced from a pointer to a base member.
template <class T> void BackGroundAddFields(plaf::ComponentFactory::Builder<T>& b) {
    b.template Field<std::string>("prefabName", &BackGroundAdd::prefabName)
        .template Field<plaf::Ref<plaf::Panel>>("m_parentPanel", &BackGroundAdd::m_parentPanel)
        .template Field<int32_t>("depthDiff", &BackGroundAdd::depthDiff);
}

// The same pattern for classes built on UIModelView: a field added here reaches UINormal3DModel
// and UIAngel3DModl together.
template <class T> void ModelViewFields(plaf::ComponentFactory::Builder<T>& b) {
    b.template Field<plaf::Ref<plaf::Widget>>("m_backTarget", &UIModelView::m_backTarget)
        .template Field<float>("m_DisplayModelHeight", &UIModelView::m_DisplayModelHeight)
        .template Field<float>("m_DisplayHeightOffset", &UIModelView::m_DisplayHeightOffset)
        .template Field<bool>("m_bAutoReposBySize", &UIModelView::m_bAutoReposBySize)
        .template Field<float>("m_fAutoReposUnderSize", &UIModelView::m_fAutoReposUnderSize)
        .template Field<bool>("m_bClipSfx", &UIModelView::m_bClipSfx)
        .template Field<plaf::Ref<plaf::Widget>>("m_Widget", &UIModelView::m_Widget);
}
} // namespace

void RegisterWindowPieceClasses() {
    auto& f = plaf::ComponentFactory::Instance();
    {
        // The helper takes the builder by reference, so it needs a named variable; the block ends
        // that builder's life before the next class is registered.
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
        // Of the fields BackGroundWindow lists for itself, only _parentForm is registered here,
        // and through this class's own member. The two lists are separate, so a change to one does
        // not reach the other.
        auto b = f.Register<BackGroundWindowT>("BackGroundWindowT");
        AnimationFormFields(b);
        b.Field("_parentForm", &BackGroundWindowT::_parentForm);
    }
    {
        // Takes the plain form fields, where the two background windows above take the animation
        // form's.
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
    {
        auto b = f.Register<UINormal3DModel>("UINormal3DModel");
        ModelViewFields(b);
        b.Field("modelRotation", &UINormal3DModel::modelRotation);
    }
    {
        // Has no fields beyond the shared model view ones; modelRotation is registered for
        // UINormal3DModel and UICharacter3DModel.
        auto b = f.Register<UIAngel3DModl>("UIAngel3DModl");
        ModelViewFields(b);
    }
    f.Register<PanelWithMouse>("PanelWithMouse").Field("target", &PanelWithMouse::target);
    // A different class from PanelWithMouse despite the near-identical name: both register target,
    // but degrees and range belong to this one.
    f.Register<PanWithMouse>("PanWithMouse")
        .Field("degrees", &PanWithMouse::degrees)
        .Field("range", &PanWithMouse::range)
        .Field("target", &PanWithMouse::target);
    // Does not go through ModelViewFields: m_backTarget, m_DisplayModelHeight and m_Widget are
    // listed again from its own members, so a change to the shared helper has no effect here.
    f.Register<UICharacter3DModel>("UICharacter3DModel")
        .Field("m_backTarget", &UICharacter3DModel::m_backTarget)
        .Field("m_DisplayModelHeight", &UICharacter3DModel::m_DisplayModelHeight)
        .Field("modelRotation", &UICharacter3DModel::modelRotation)
        .Field("m_bPlayEnterAnim", &UICharacter3DModel::m_bPlayEnterAnim)
        .Field("m_Widget", &UICharacter3DModel::m_Widget);
}

} // namespace CodeShare
