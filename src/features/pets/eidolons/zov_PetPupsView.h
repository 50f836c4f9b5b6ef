// The offspring page of the eidolon hub (base form kind): reloads the offspring cells (456)
// on every redraw, shows one offspring (model, name, skills, attribute caps) and releases the
// chosen cell (469) after a confirmation. The offspring list, its choice and the cell
// expansion are hooks that do nothing, so no cell is ever chosen from the list.
#pragma once

#include <cstdint>

#include "platform/ObjectRef.h"
#include "ui/TableForm.h"

class UINormal3DModel;
class yurk_ConsumeItemSlot;
namespace CodeShare {
class AnimationForm;
class UIItemGrid;
class UIItemSlot;
}
namespace plaf {
class Label;
}

class zov_PetPupsView : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<plaf::Label> mLblName, mExpandDesc;
    plaf::Ref<CodeShare::UIItemGrid> mPetGrid, mSkillGrid, mAttrGrid;
    plaf::Ref<UINormal3DModel> m3DModel;
    plaf::Ref<CodeShare::AnimationForm> mExpandForm;
    plaf::Ref<yurk_ConsumeItemSlot> mConsumeItemSlot;
    int32_t mSelectPetIndex = -1;
    uint32_t mExpandItemId = 0;

    void OnReset() override;

    void ReLoadData();
    void RefreshPetGrid() {}
    void OnSelectPetSlot(CodeShare::UIItemSlot*) {}
    // Shows the offspring of kind `id` held in cell `idx`; kind 0 shows nothing.
    void RefreshPetInfo(uint32_t id, int32_t idx);
    void OnClickRelease();
    void OnClickLockCell() {}
    void OpenExpandForm() {}
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;
};
