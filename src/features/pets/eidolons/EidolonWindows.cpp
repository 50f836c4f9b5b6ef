/*
 * Ties the eidolon hub, its pages and its cells to the names that window templates use, through
 * the component factory. Register makes one factory entry per class: a class name, then pairs that
 * link a field name to a public member. Cell classes first pass through CodeShare::ItemSlotFields
 * and page classes through CodeShare::TableFormFields, and then add their own fields. Unregister
 * removes the same classes by walking kClasses. Neither function keeps state of its own; the
 * entries live in the factory singleton.
 */
#include "features/pets/eidolons/EidolonWindows.h"

#include "features/pets/attributes/yurk_ConsumeItemSlot.h"
#include "features/pets/eidolons/EidolonCells.h"
#include "features/pets/eidolons/EidolonTableForm.h"
#include "features/pets/eidolons/zov_PetCultivateView.h"
#include "features/pets/eidolons/zov_PetFashionView.h"
#include "features/pets/eidolons/zov_PetInfoView.h"
#include "features/pets/eidolons/zov_PetPupsView.h"
#include "features/pets/eidolons/zov_PetSkillView.h"
#include "platform/ComponentFactory.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "resources/SfxUILoader.h"
#include "ui/AnimationForm.h"
#include "ui/UIItemGrid.h"
#include "ui/UiClassFields.h"
#include "ui/widgets/UINormal3DModel.h"

namespace EidolonWindows {

namespace {
// The names Unregister removes, kept by hand in step with the twelve Register calls below. A class
// added to Register but not here would stay in the factory after Unregister, and a misspelt name
// would still compile.
const char* const kClasses[] = {"zov_PetInfoAttrSlot", "zov_PetSkillSlot", "zov_PetItemSlot",
                                "tazo_EidolonTableForm", "zov_GetPetView", "zov_PetInfoView", "zov_PetPupsView",
                            "zov_PetSkillView", "zov_PetNeidanSlot", "zov_PetNeidanAttrSlot",
                            "zov_PetCultivateView", "zov_PetFashionView"};
} // namespace

// Works by name alone, so it needs none of the class types.
void Unregister() {
    plaf::ComponentFactory& factory = plaf::ComponentFactory::Instance();
    for (const char* name : kClasses) factory.Unregister(name);
}

// Each class has its own block so that the builder can be called b each time, although its type
// follows from the class. The compiler checks the member pointers but not the quoted names: when a
// member is renamed, the string has to stay what the templates use.
void Register() {
    plaf::ComponentFactory& factory = plaf::ComponentFactory::Instance();
    {
        // zov_PetFashionView finds cells of this class by dynamic_cast in its mAttrGrid and plays
        // the stage-up blink on them after a fusion.
        auto b = factory.Register<zov_PetInfoAttrSlot>("zov_PetInfoAttrSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("mStar", &zov_PetInfoAttrSlot::mStar)
            .Field("mlblAttrName", &zov_PetInfoAttrSlot::mlblAttrName)
            .Field("mlblAttrVal", &zov_PetInfoAttrSlot::mlblAttrVal)
            .Field("mlblAttrNextVal", &zov_PetInfoAttrSlot::mlblAttrNextVal)
            .Field("mlblAttrRange", &zov_PetInfoAttrSlot::mlblAttrRange)
            .Field("sfx_stageup", &zov_PetInfoAttrSlot::sfx_stageup)
            .Field("sfx_levelup", &zov_PetInfoAttrSlot::sfx_levelup);
    }
    {
        auto b = factory.Register<zov_PetSkillSlot>("zov_PetSkillSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("_sprIcon", &zov_PetSkillSlot::_sprIcon)
            .Field("_flag", &zov_PetSkillSlot::_flag)
            .Field("_flagHave", &zov_PetSkillSlot::_flagHave);
    }
    {
        auto b = factory.Register<zov_PetItemSlot>("zov_PetItemSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("_name", &zov_PetItemSlot::_name)
            .Field("_costStr", &zov_PetItemSlot::_costStr)
            .Field("_sprIcon", &zov_PetItemSlot::_sprIcon)
            .Field("_sprQuality", &zov_PetItemSlot::_sprQuality)
            .Field("_sprAdd", &zov_PetItemSlot::_sprAdd)
            .Field("_del", &zov_PetItemSlot::_del)
            .Field("_goLock", &zov_PetItemSlot::_goLock)
            .Field("sfx_blink", &zov_PetItemSlot::sfx_blink);
    }
    {
        auto b = factory.Register<tazo_EidolonTableForm>("tazo_EidolonTableForm");
        CodeShare::TableFormFields(b);
        // mChildForm holds references to the base class TableForm, so pages of different classes
        // share one list. The chosen tab's cell index picks the entry, so the order of the list
        // must match the order of the tabs. mIsOpenGet is bound too, which makes its initial true
        // a default; openType, mIsOpenSubview and mCurSelectIndex are run-time state and are left
        // out.
        b.Field("mTabGrid", &tazo_EidolonTableForm::mTabGrid)
            .Field("mChildForm", &tazo_EidolonTableForm::mChildForm)
            .Field("m_SkillDes", &tazo_EidolonTableForm::m_SkillDes)
            .Field("mIsOpenGet", &tazo_EidolonTableForm::mIsOpenGet);
    }
    {
        auto b = factory.Register<zov_GetPetView>("zov_GetPetView");
        CodeShare::TableFormFields(b);
        b.Field("mLblName", &zov_GetPetView::mLblName)
            .Field("mSkillGrid", &zov_GetPetView::mSkillGrid)
            .Field("mAttrGrid", &zov_GetPetView::mAttrGrid)
            .Field("m3DModel", &zov_GetPetView::m3DModel);
    }
    {
        auto b = factory.Register<zov_PetInfoView>("zov_PetInfoView");
        CodeShare::TableFormFields(b);
        // The rename widgets are bound as fields of this page, so no separate class is registered
        // for them.
        b.Field("mLblFightBtn", &zov_PetInfoView::mLblFightBtn)
            .Field("mLblName", &zov_PetInfoView::mLblName)
            .Field("mLblName1", &zov_PetInfoView::mLblName1)
            .Field("mLblLv", &zov_PetInfoView::mLblLv)
            .Field("m_richValue", &zov_PetInfoView::m_richValue)
            .Field("mSlider", &zov_PetInfoView::mSlider)
            .Field("mLblSlider", &zov_PetInfoView::mLblSlider)
            .Field("mSkillGrid", &zov_PetInfoView::mSkillGrid)
            .Field("mAttrGrid", &zov_PetInfoView::mAttrGrid)
            .Field("mWashAttrGrid", &zov_PetInfoView::mWashAttrGrid)
            .Field("mInfoView", &zov_PetInfoView::mInfoView)
            .Field("mWashView", &zov_PetInfoView::mWashView)
            .Field("mConsumeItemSlot", &zov_PetInfoView::mConsumeItemSlot)
            .Field("mConsumeSFX", &zov_PetInfoView::mConsumeSFX)
            .Field("m3DModel", &zov_PetInfoView::m3DModel)
            .Field("mReNameForm", &zov_PetInfoView::mReNameForm)
            .Field("mInputName", &zov_PetInfoView::mInputName)
            .Field("mReNameDesc", &zov_PetInfoView::mReNameDesc)
            .Field("mReNameConsumeItem", &zov_PetInfoView::mReNameConsumeItem);
    }
    {
        auto b = factory.Register<zov_PetPupsView>("zov_PetPupsView");
        CodeShare::TableFormFields(b);
        b.Field("mLblName", &zov_PetPupsView::mLblName)
            .Field("mPetGrid", &zov_PetPupsView::mPetGrid)
            .Field("mSkillGrid", &zov_PetPupsView::mSkillGrid)
            .Field("mAttrGrid", &zov_PetPupsView::mAttrGrid)
            .Field("m3DModel", &zov_PetPupsView::m3DModel)
            .Field("mExpandForm", &zov_PetPupsView::mExpandForm)
            .Field("mConsumeItemSlot", &zov_PetPupsView::mConsumeItemSlot)
            .Field("mExpandDesc", &zov_PetPupsView::mExpandDesc);
    }
    {
        auto b = factory.Register<zov_PetSkillView>("zov_PetSkillView");
        CodeShare::TableFormFields(b);
        // Several names differ by one letter, such as mLSkillGrid and mRSkillGrid. If two members
        // have the same type, a swapped pair still compiles, so compare string and pointer on each
        // line when editing.
        b.Field("mAllView", &zov_PetSkillView::mAllView)
            .Field("mAllMenu", &zov_PetSkillView::mAllMenu)
            .Field("mBagGo", &zov_PetSkillView::mBagGo)
            .Field("mCellGo", &zov_PetSkillView::mCellGo)
            .Field("mSkillGo", &zov_PetSkillView::mSkillGo)
            .Field("mLSkillGrid", &zov_PetSkillView::mLSkillGrid)
            .Field("mRSkillGrid", &zov_PetSkillView::mRSkillGrid)
            .Field("mSelectGrid", &zov_PetSkillView::mSelectGrid)
            .Field("mLblSelectGrid", &zov_PetSkillView::mLblSelectGrid)
            .Field("mLPetItem", &zov_PetSkillView::mLPetItem)
            .Field("mRPetItem", &zov_PetSkillView::mRPetItem)
            .Field("mDescTips", &zov_PetSkillView::mDescTips)
            .Field("mLblTips", &zov_PetSkillView::mLblTips)
            .Field("mLblGatherConsumeNum", &zov_PetSkillView::mLblGatherConsumeNum)
            .Field("mLblLuckVal", &zov_PetSkillView::mLblLuckVal)
            .Field("mWashSkillGrid", &zov_PetSkillView::mWashSkillGrid)
            .Field("mWashPetItem", &zov_PetSkillView::mWashPetItem)
            .Field("mWashConsumeItemSlot", &zov_PetSkillView::mWashConsumeItemSlot)
            .Field("mSyntheticConsumeItemSlot", &zov_PetSkillView::mSyntheticConsumeItemSlot)
            .Field("mLearnBagGrid", &zov_PetSkillView::mLearnBagGrid)
            .Field("mLblLearnConsumeNum", &zov_PetSkillView::mLblLearnConsumeNum)
            .Field("mLblSwitchConsumeNum", &zov_PetSkillView::mLblSwitchConsumeNum);
    }
    {
        auto b = factory.Register<zov_PetNeidanSlot>("zov_PetNeidanSlot");
        CodeShare::ItemSlotFields(b);
        // The core page places its red dots by looking for a child object called "arrow" under the
        // cell, not by reading the arrow field, so that object's name matters apart from this
        // binding. pas_isUnlock is unbound because it is the cell's memory of its last draw.
        b.Field("icon", &zov_PetNeidanSlot::icon)
            .Field("arrow", &zov_PetNeidanSlot::arrow)
            .Field("gbLock", &zov_PetNeidanSlot::gbLock)
            .Field("sfx_blink", &zov_PetNeidanSlot::sfx_blink)
            .Field("sfx_unlock", &zov_PetNeidanSlot::sfx_unlock);
    }
    {
        auto b = factory.Register<zov_PetNeidanAttrSlot>("zov_PetNeidanAttrSlot");
        CodeShare::ItemSlotFields(b);
        // Two name labels are bound because the inactive and the active look each have one;
        // OnReset writes just the label of the look it shows. pas_valChange is left out, as the
        // constructor gives it its starting value.
        b.Field("mGoUnActivate", &zov_PetNeidanAttrSlot::mGoUnActivate)
            .Field("mGoActivateEd", &zov_PetNeidanAttrSlot::mGoActivateEd)
            .Field("mlblAttrName", &zov_PetNeidanAttrSlot::mlblAttrName)
            .Field("mlblAttrName1", &zov_PetNeidanAttrSlot::mlblAttrName1)
            .Field("mlblAttrNextVal", &zov_PetNeidanAttrSlot::mlblAttrNextVal)
            .Field("mlblAttrLv", &zov_PetNeidanAttrSlot::mlblAttrLv)
            .Field("sfx_stageup", &zov_PetNeidanAttrSlot::sfx_stageup);
    }
    {
        auto b = factory.Register<zov_PetCultivateView>("zov_PetCultivateView");
        CodeShare::TableFormFields(b);
        // Widgets only: the selected indices and one-shot flags start from their member
        // initialisers and are changed by the page's own methods.
        b.Field("mbtnActivate", &zov_PetCultivateView::mbtnActivate)
            .Field("mbtnUpgrade", &zov_PetCultivateView::mbtnUpgrade)
            .Field("mLblName", &zov_PetCultivateView::mLblName)
            .Field("mNeidanGrid", &zov_PetCultivateView::mNeidanGrid)
            .Field("mAttrGrid", &zov_PetCultivateView::mAttrGrid)
            .Field("mConsumeItemSlot", &zov_PetCultivateView::mConsumeItemSlot);
    }
    {
        auto b = factory.Register<zov_PetFashionView>("zov_PetFashionView");
        CodeShare::TableFormFields(b);
        // mFuseView and mFashionView must be separate objects, since the page switches one on and
        // the other off. m3DModel serves both: the hero's eidolon in fusion, the chosen kind in
        // fashion.
        b.Field("mLblName", &zov_PetFashionView::mLblName)
            .Field("mFuseView", &zov_PetFashionView::mFuseView)
            .Field("mFashionView", &zov_PetFashionView::mFashionView)
            .Field("mPetGrid", &zov_PetFashionView::mPetGrid)
            .Field("mSkillGrid", &zov_PetFashionView::mSkillGrid)
            .Field("mAttrGrid", &zov_PetFashionView::mAttrGrid)
            .Field("mFashionPetGrid", &zov_PetFashionView::mFashionPetGrid)
            .Field("m3DModel", &zov_PetFashionView::m3DModel)
            .Field("sfx_bgblink", &zov_PetFashionView::sfx_bgblink);
    }
}

} // namespace EidolonWindows
