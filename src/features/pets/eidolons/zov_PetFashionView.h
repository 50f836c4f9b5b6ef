// The fashion and fusion page of the eidolon hub (base window kind), with two sub-views: the
// fusion view shows the hero's eidolon beside its offspring cells and fuses the chosen one
// into it (462); the fashion view lists the eidolon kinds, unlocked ones first, and gives the
// eidolon the chosen kind's look (463). Every showing reloads the eidolon (455) and the
// offspring cells (456), whose reply draws the current sub-view again.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/ObjectRef.h"
#include "ui/TableForm.h"

class Enlivener;
class PetItemSlotData;
class SfxUILoader;
class UINormal3DModel;
namespace CodeShare {
class UIItemGrid;
class UIItemSlot;
}
namespace plaf {
class GameObject;
class Label;
}

class zov_PetFashionView : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<plaf::Label> mLblName;
    plaf::Ref<plaf::GameObject> mFuseView, mFashionView;
    plaf::Ref<CodeShare::UIItemGrid> mPetGrid, mSkillGrid, mAttrGrid, mFashionPetGrid;
    plaf::Ref<UINormal3DModel> m3DModel;
    std::shared_ptr<PetItemSlotData> mCurSelectSlotData;
    bool mIsSelectFuse = true;
    int32_t mSelectFashionIndex = -1;
    plaf::Ref<SfxUILoader> sfx_bgblink;
    std::vector<uint32_t> mAllEnlivener;

    void OnReset() override;

    void ReLoadData();
    void OnSelectFuse();
    void OnSelectFashion();
    void RefreshFuseInfo();
    void RefreshFashionInfo();
    void SetActorInfo();
    void OnSelectPetSlot(CodeShare::UIItemSlot* slot);
    // The chosen kind becomes the selected record and the model shows it.
    void OnSelectPetFashionSlot(CodeShare::UIItemSlot* slot);
    // The value of an attribute after a fusion: no rule gives one, so 0 (none).
    double GetNextVal(const Enlivener*, uint32_t, double) const { return 0; }
    static bool ExcludeSpecialPet(uint32_t id);
    void OnClickFuse();
    void OnClickFashion();
    void PlaySfxAttr();
    void SfxStop_bgblink();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;
};
