#include "features/pets/eidolons/EidolonWindows.h"

#include "features/pets/attributes/yurk_ConsumeItemSlot.h"
#include "features/pets/eidolons/EidolonCells.h"
#include "features/pets/eidolons/EidolonTableForm.h"
#include "features/pets/eidolons/zov_PetInfoView.h"
#include "features/pets/eidolons/zov_PetPupsView.h"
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
const char* const kClasses[] = {"zov_PetInfoAttrSlot", "zov_PetSkillSlot", "zov_PetItemSlot",
                                "tazo_EidolonTableForm", "zov_GetPetView", "zov_PetInfoView", "zov_PetPupsView"};
} // namespace

void Unregister() {
    plaf::ComponentFactory& factory = plaf::ComponentFactory::Instance();
    for (const char* name : kClasses) factory.Unregister(name);
}

void Register() {
    plaf::ComponentFactory& factory = plaf::ComponentFactory::Instance();
    {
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
}

} // namespace EidolonWindows
