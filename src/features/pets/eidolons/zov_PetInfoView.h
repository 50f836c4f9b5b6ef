// The info page of the eidolon hub (kind 238): the hero's eidolon with its model, names,
// attributes, skills and the value of request 472, on two panels (info, wash). The player
// sends it to battle or calls it back (457), renames it (471) and washes (458) or saves (459)
// one attribute. Every redraw and every successful rename, wash or save reloads 455 and 472.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ObjectRef.h"
#include "ui/TableForm.h"

class SfxUILoader;
class UINormal3DModel;
class yurk_ConsumeItemSlot;
namespace CodeShare {
class AnimationForm;
class UIItemGrid;
class UIItemSlot;
}
namespace plaf {
class GameObject;
class InputField;
class Label;
class Slider;
}

class zov_PetInfoView : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<plaf::Label> mLblFightBtn, mLblName, mLblName1, mLblLv, m_richValue, mLblSlider;
    plaf::Ref<plaf::Slider> mSlider;
    plaf::Ref<CodeShare::UIItemGrid> mSkillGrid, mAttrGrid, mWashAttrGrid;
    plaf::Ref<plaf::GameObject> mInfoView, mWashView;
    plaf::Ref<yurk_ConsumeItemSlot> mConsumeItemSlot;
    plaf::Ref<SfxUILoader> mConsumeSFX;
    plaf::Ref<UINormal3DModel> m3DModel;
    plaf::Ref<CodeShare::AnimationForm> mReNameForm;
    plaf::Ref<plaf::InputField> mInputName;
    plaf::Ref<plaf::Label> mReNameDesc;
    plaf::Ref<yurk_ConsumeItemSlot> mReNameConsumeItem;

    int32_t mCurSelectAttrIndex = 0;
    uint32_t mCurWashAttrIndex = 0;
    bool mIsInfo = true;
    std::string mName;

    void OnReset() override;
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_YURK_ELF_FORM; }

    void ReLoadActorData();
    void RefreshName();
    void RefreshFightBtnLbl();
    void RefreshInfo();
    void RefreshWashInfo();
    void OnSelectInfo();
    void OnSelectWash();
    void OnSelectAttrSlot(CodeShare::UIItemSlot* slot);
    void OnClickFight();
    void OnOpenReNameForm();
    void OnClickName();
    void OnClickUpgrade();
    void OnClickSave();
    double GetAttrWashTempVal(uint32_t attrType, double attrVal) const;
    void RefreshConsume() {}
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;

private:
    // The wash list's cell at the selected row, when it is an attribute cell.
    class zov_PetInfoAttrSlot* SelectedWashCell() const;
};
