/*
 * Draws the hero's inner cores as a grid, sends requests for the chosen core and places the red
 * dots on the core cells. RefreshNeidanGrid is the centre: enabling calls it on the held data, and
 * a reload of the hero calls it again when the answer comes. It fills the grid, picks a cell and
 * rewires the red dots, while the grid reports a choice to OnSelectNeidanSlot. One-shot flags
 * carry the reason for a redraw to the next core choice, which clears them. The two cell classes
 * remember their last draw, so that effects mark a change.
 */
#include "features/pets/eidolons/zov_PetCultivateView.h"

#include <limits>
#include <string>

#include "app/MPEventManager.h"
#include "data/DataManager.h"
#include "features/pets/PetWindowTools.h"
#include "features/pets/eidolons/Actor.h"
#include "features/pets/eidolons/EidolonData.h"
#include "features/pets/eidolons/EidolonMessages.h"
#include "features/pets/eidolons/EidolonRequests.h"
#include "features/pets/eidolons/EidolonSfx.h"
#include "features/pets/eidolons/EidolonSlotData.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "resources/SfxUILoader.h"
#include "ui/UIItemGrid.h"

namespace {

constexpr uint32_t kTextActivated = 6170, kTextNotAllActive = 6171, kTextUpgraded = 6172;
// Red-dot entries 8 and 9 come from the window's own buttons.
constexpr size_t kButtonDots[] = {8, 9};
constexpr float kRedDotDelay = 0.1f;

} // namespace

std::array<bool, ElfDef::pet_neidan_type_num> zov_PetCultivateView::rde_bufCult{};

// --- one core ---

void zov_PetNeidanSlot::Awake() {
    UIItemSlot::Awake();
    SfxStop_blink();
}

void zov_PetNeidanSlot::OnReset() {
    if (auto data = GetItemData<PetNeidanSlotData>()) {
        plaf::SetActive(gbLock, !data->isActivate);
        // pas_isUnlock starts true, so a first draw never blinks. A locked draw sets it to false,
        // and the next active draw then blinks once. The test has to come before the assignment
        // below, or the change would be lost.
        if (!pas_isUnlock && data->isActivate) EidolonSfx::BlinkOnce(*this, sfx_blink, "SfxStop_blink", [this] { SfxStop_blink(); });
        pas_isUnlock = data->isActivate;
        if (SfxUILoader* unlock = sfx_unlock.Get()) unlock->GetGameObject()->SetActive(data->isActivate);
    }
    UIItemSlot::OnReset();
}

void zov_PetNeidanSlot::SfxStop_blink() { EidolonSfx::Hide(sfx_blink); }

// --- one core attribute ---

zov_PetNeidanAttrSlot::zov_PetNeidanAttrSlot() : pas_valChange(std::numeric_limits<double>::max()) {}

void zov_PetNeidanAttrSlot::Awake() {
    UIItemSlot::Awake();
    SfxStop_stageup();
}

void zov_PetNeidanAttrSlot::OnReset() {
    if (auto data = GetItemData<PetAttrSlotData>()) {
        plaf::SetActive(mGoUnActivate, !data->bIsActivate);
        plaf::SetActive(mGoActivateEd, data->bIsActivate);
        plaf::SetText(data->bIsActivate ? mlblAttrName1 : mlblAttrName, data->typeName);
        plaf::SetText(mlblAttrNextVal, DataManager::GetAttrValueStr(data->type, data->attrTempVal));
        plaf::SetText(mlblAttrLv, "LV" + std::to_string(data->neidanLv));
        // pas_valChange starts at the largest double, so a first draw counts as a change.
        // opt_sfxSkipStageup holds back one effect and is then cleared on the record itself, so a
        // later change shown from the same record does play.
        if (data->attrTempVal != pas_valChange) {
            if (data->opt_sfxSkipStageup) data->opt_sfxSkipStageup = false;
            else EidolonSfx::BlinkOnce(*this, sfx_stageup, "SfxStop_stageup", [this] { SfxStop_stageup(); });
        }
        // Only an active value is remembered: an attribute drawn inactive at 12 and then active at
        // 12 still counts as changed, while a second active draw at 12 does not.
        if (data->bIsActivate) pas_valChange = data->attrTempVal;
    }
    UIItemSlot::OnReset();
}

void zov_PetNeidanAttrSlot::OnClickItem() {
    const plaf::GameObject* active = mGoActivateEd.Get();
    // Goes by the look OnReset last drew, not by the record; without mGoActivateEd the click is
    // ignored.
    if (active && active->ActiveSelf()) UIItemSlot::OnClickItem();
}

void zov_PetNeidanAttrSlot::SfxStop_stageup() { EidolonSfx::Hide(sfx_stageup); }

// --- the page ---

void zov_PetCultivateView::Awake() {
    TableForm::Awake();
    // The callbacks hold a Ref and look the page up on each call, so one that arrives after the
    // page is gone does nothing.
    plaf::Ref<zov_PetCultivateView> self(this);
    if (CodeShare::UIItemGrid* grid = mNeidanGrid.Get()) {
        grid->AutoSelect(true);
        grid->_OnSelect = [self](CodeShare::UIItemSlot* cell) {
            if (zov_PetCultivateView* view = self.Get()) view->OnSelectNeidanSlot(cell);
        };
    }
    if (CodeShare::UIItemGrid* grid = mAttrGrid.Get()) {
        grid->AutoSelect(true);
        grid->_OnSelect = [self](CodeShare::UIItemSlot* cell) {
            if (zov_PetCultivateView* view = self.Get()) view->OnSelectAttrSlot(cell);
        };
    }
}

void zov_PetCultivateView::OnEnabled() {
    // The grid callbacks must be in place before the refresh below selects a cell.
    AwakeOnce();
    OnOpenChaiceNoOpenNeidanGrid = true;
    isOnEnable = true;
    RefreshNeidanGrid();
}

void zov_PetCultivateView::OnReset() {
    ReLoadActorData();
    TableForm::OnReset();
}

void zov_PetCultivateView::ReLoadActorData() {
    EidolonRequests::ReloadActor([self = plaf::Ref<zov_PetCultivateView>(this)] {
        if (zov_PetCultivateView* view = self.Get()) view->RefreshNeidanGrid();
    });
}

void zov_PetCultivateView::RefreshNeidanGrid() {
    CodeShare::UIItemGrid* grid = mNeidanGrid.Get();
    if (!grid) return;
    CodeShare::UIItemDataList& list = grid->InitDataProvider();
    if (const Actor* actor = EidolonData::Hero()) {
        const size_t active = actor->ndLvs.size();
        // Despite its name, true means that all eight cores are active, which OnClickUpgrade
        // requires. Without a hero it keeps its last value.
        mAllLockEd = active == static_cast<size_t>(ElfDef::pet_neidan_type_num);
        for (size_t i = 0; i < static_cast<size_t>(ElfDef::pet_neidan_type_num); ++i)
            list.push_back(std::make_shared<PetNeidanSlotData>(i < active));
    }
    int32_t select = mCurSelectNeidanIndex;
    // With three level arrays held, cells 0 to 2 are active and this selects cell 3. If all cores
    // are active or the flag is not set, the current index is kept, so an ordinary reload stays on
    // the same core.
    if (OnOpenChaiceNoOpenNeidanGrid)
        for (size_t i = 0; i < list.size(); ++i)
            if (auto core = std::dynamic_pointer_cast<PetNeidanSlotData>(list[i]); core && !core->isActivate) {
                select = static_cast<int32_t>(i);
                break;
            }
    OnOpenChaiceNoOpenNeidanGrid = false;
    grid->SelectIndex(select);
    grid->DataProvider(&list);
    RedDotReset();
}

bool zov_PetCultivateView::RightInfoSkip(bool onEnable, bool onActivate, int32_t prev, int32_t now) {
    // Enabling outranks an activation. With both flags false, 2 to 3 gives true, 2 to 2 gives
    // false and -1 to -1 gives true; with only onActivate set, 2 to 3 gives false.
    return onEnable || (!onActivate && (prev != now || prev < 0));
}

void zov_PetCultivateView::OnSelectNeidanSlot(CodeShare::UIItemSlot* slot) {
    if (!slot) return;
    // The old index and both flags are copied before being overwritten, because the flags count
    // for one choice only.
    const int32_t prev = mCurSelectNeidanIndex;
    const bool activated = isOnActivate, enabled = isOnEnable;
    isOnActivate = false;
    isOnEnable = false;
    mCurSelectNeidanIndex = slot->nIndex;
    mCurNeidanSlotData = slot->GetItemData<PetNeidanSlotData>();
    RefreshRightInfo(RightInfoSkip(enabled, activated, prev, mCurSelectNeidanIndex));
    RedDotBtnSet();
}

void zov_PetCultivateView::RedDotBtnSet() {
    for (size_t entry : kButtonDots)
        if (entry < gbRedDotList.size() && gbRedDotList[entry]) gbRedDotList[entry]->nIds.clear();
    if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPETypes::RD_REFRESH_PETS);
}

void zov_PetCultivateView::RedDotReset() {
    CodeShare::UIItemGrid* grid = mNeidanGrid.Get();
    if (!grid) return;
    std::vector<CodeShare::UIItemSlot*> cells;
    for (CodeShare::UIItemSlot* cell : grid->getComponentsInChildren(true))
        if (cell->GetGameObject() != grid->m_template.Get()) cells.push_back(cell);
    if (cells.empty()) return;
    // Eight cells fill entries 0 to 7 and leave the button entries 8 and 9 alone; a ninth cell
    // would run into kButtonDots. Existing pairs are reused and pointed at the current cells.
    for (size_t i = 0; i < cells.size(); ++i) {
        if (gbRedDotList.size() <= i) gbRedDotList.push_back(std::make_shared<RedDotPair>());
        if (!gbRedDotList[i]) gbRedDotList[i] = std::make_shared<RedDotPair>();
        gbRedDotList[i]->nIds.clear();
        gbRedDotList[i]->gbRedDot = plaf::Ref<plaf::GameObject>(cells[i]->GetGameObject()->FindChild("arrow"));
    }
    Invoke("RefreshRedDot", kRedDotDelay, [self = plaf::Ref<zov_PetCultivateView>(this)] {
        if (zov_PetCultivateView* view = self.Get()) view->RefreshRedDot();
    });
}

void zov_PetCultivateView::OnClickActivate() {
    if (mCurSelectNeidanIndex < 0) return;
    CMsgPetNeidanActivate request;
    // Cells count from 0 and the request from 1: cell 3 is sent as core 4.
    request.core = static_cast<uint32_t>(mCurSelectNeidanIndex + 1);
    EidolonRequests::Act(request, [self = plaf::Ref<zov_PetCultivateView>(this)] {
        PetWindowTools::Prompt(kTextActivated);
        zov_PetCultivateView* view = self.Get();
        if (!view) return;
        // Comes before the reload so that its refresh moves on to the first core still locked:
        // once cell 3 is active, cell 4 is chosen.
        view->OnchoiceNextUnAcitivateNeidan();
        view->ReLoadActorData();
        view->isOnActivate = true;
    });
}

void zov_PetCultivateView::OnClickUpgrade() {
    if (!mAllLockEd) {
        PetWindowTools::Prompt(kTextNotAllActive);
        return;
    }
    if (mCurSelectNeidanIndex < 0 || mCurSelectAttrIndex < 0) return;
    CMsgPetNeidanUpgrade request;
    request.core = static_cast<uint32_t>(mCurSelectNeidanIndex + 1);
    // Unlike the core number, the attribute index is sent as it is, counted from 0.
    request.attrIndex = static_cast<uint32_t>(mCurSelectAttrIndex);
    EidolonRequests::Act(request, [self = plaf::Ref<zov_PetCultivateView>(this)] {
        if (zov_PetCultivateView* view = self.Get()) view->ReLoadActorData();
        PetWindowTools::Prompt(kTextUpgraded);
    });
}

void zov_PetCultivateView::RDEbufInit() { rde_bufCult.fill(false); }

void zov_PetCultivateView::RDEbufReset() {
    // Without a hero the buffer keeps its contents.
    if (EidolonData::Hero()) RDEbufInit();
}

bool zov_PetCultivateView::RedDotCheck() {
    RDEbufReset();
    for (bool lit : rde_bufCult)
        if (lit) return true;
    return false;
}

bool zov_PetCultivateView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickActivate") OnClickActivate();
    else if (message == "OnClickUpgrade") OnClickUpgrade();
    else return false;
    return true;
}
