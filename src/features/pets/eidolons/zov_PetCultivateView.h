// The inner-core page of the eidolon hub (kind 238): the eight cores of the hero's eidolon,
// active in order (a core is active when its index is below the number of level arrays
// held), activation of the selected core (460) and, once all eight are active, the upgrade of
// one attribute of it (461). Enabling draws from the held data and selects the first core not
// yet active; a redraw asks for the eidolon again (455). The page owns the cores' red-dot
// buffer, which the red-dot manager clears each time the hero's controller is set up.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "features/pets/eidolons/ElfDef.h"
#include "platform/ObjectRef.h"
#include "ui/TableForm.h"
#include "ui/UIItemSlot.h"

class PetNeidanSlotData;
class SfxUILoader;
class yurk_ConsumeItemSlot;
namespace CodeShare {
class UIItemGrid;
}
namespace plaf {
class GameObject;
class Label;
class Sprite;
}

// One core: its lock mark, and a blink when a core drawn locked is drawn active.
class zov_PetNeidanSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Sprite> icon;
    plaf::Ref<plaf::GameObject> arrow, gbLock;
    plaf::Ref<SfxUILoader> sfx_blink, sfx_unlock;
    bool pas_isUnlock = true;

    void OnReset() override;
    void SfxStop_blink();

protected:
    void Awake() override;
};

// One attribute of a core: the inactive or active look, its level, and the stage-up effect
// when the value shown changes.
class zov_PetNeidanAttrSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::GameObject> mGoUnActivate, mGoActivateEd;
    plaf::Ref<plaf::Label> mlblAttrName, mlblAttrName1, mlblAttrNextVal, mlblAttrLv;
    plaf::Ref<SfxUILoader> sfx_stageup;
    double pas_valChange;

    zov_PetNeidanAttrSlot();
    void OnReset() override;
    // Only an active attribute can be chosen.
    void OnClickItem() override;
    void SfxStop_stageup();

protected:
    void Awake() override;
};

class zov_PetCultivateView : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<plaf::GameObject> mbtnActivate, mbtnUpgrade;
    plaf::Ref<plaf::Label> mLblName;
    plaf::Ref<CodeShare::UIItemGrid> mNeidanGrid, mAttrGrid;
    plaf::Ref<yurk_ConsumeItemSlot> mConsumeItemSlot;

    std::shared_ptr<PetNeidanSlotData> mCurNeidanSlotData;
    int32_t mCurSelectNeidanIndex = 0;
    int32_t mCurSelectAttrIndex = -1;
    bool mAllLockEd = false;
    bool OnOpenChaiceNoOpenNeidanGrid = true;
    bool isOnEnable = false;
    bool isOnActivate = false;

    static std::array<bool, ElfDef::pet_neidan_type_num> rde_bufCult;

    void OnReset() override;
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_YURK_ELF_FORM; }

    void ReLoadActorData();
    void RefreshNeidanGrid();
    void OnSelectNeidanSlot(CodeShare::UIItemSlot* slot);
    // The skip flag a core choice gives the panel: true just after enabling, or when no
    // activation just succeeded and the choice moved (or nothing was chosen before).
    static bool RightInfoSkip(bool onEnable, bool onActivate, int32_t prev, int32_t now);
    void OnSelectAttrSlot(CodeShare::UIItemSlot*) {}
    // The selected core's panel; not drawn (which values a core has is not in the client data).
    void RefreshRightInfo(bool) {}
    void OnClickActivate();
    void OnClickUpgrade();
    void OnchoiceNextUnAcitivateNeidan() { OnOpenChaiceNoOpenNeidanGrid = true; }
    void RedDotReset();
    void RedDotBtnSet();

    static void RDEbufInit();
    static void RDEbufReset();
    static bool RedDotCheck();

    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;
    // Draws from the held data at once; the page does not subscribe to the event bus.
    void OnEnabled() override;
};
