/*
 * Runs two sub-views that share a model view and one selected record: fusing an offspring into the
 * hero's eidolon, and giving that eidolon the look of another kind. ReLoadData asks for fresh
 * data, and the answer redraws whichever sub-view mIsSelectFuse names. Fusion lists the offspring
 * and previews the hero's attributes; fashion lists unlocked kinds ahead of locked ones. Choosing
 * a cell stores its record in mCurSelectSlotData, from which the click handlers build their
 * requests: fusion sends the slot, fashion the kind id. Changing the sub-view drops the record.
 */
#include "features/pets/eidolons/zov_PetFashionView.h"

#include <algorithm>
#include <cmath>

#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/StringTextType.h"
#include "data/rows/CreatureRows.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/PetRows.h"
#include "features/pets/PetWindowTools.h"
#include "features/pets/eidolons/Actor.h"
#include "features/pets/eidolons/EidolonCells.h"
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
#include "ui/widgets/UINormal3DModel.h"

namespace {

constexpr uint32_t kTextFused = 6173, kTextLookChanged = 6174;

std::shared_ptr<PetItemSlotData> KindRecord(uint32_t id, bool locked) {
    auto data = std::make_shared<PetItemSlotData>(id, 0, 0, false);
    data->isLock = locked;
    return data;
}

// Shows kind `id`'s model; gives the kind's creature row, null when it has none.
const CharPrototype* ShowKind(const plaf::Ref<UINormal3DModel>& view, uint32_t id) {
    // A missing model view only skips the drawing; the row is still returned, so the caller can
    // show the name.
    const CharPrototype* kind = DBMgr::Instance().tblCharPrototype->GetEntry(id);
    if (kind)
        if (UINormal3DModel* model = view.Get()) model->ResetModel(kind->modelId, 0, 0);
    return kind;
}

} // namespace

void zov_PetFashionView::Awake() {
    TableForm::Awake();
    plaf::Ref<zov_PetFashionView> self(this);
    if (CodeShare::UIItemGrid* grid = mPetGrid.Get())
        grid->_OnSelect = [self](CodeShare::UIItemSlot* cell) {
            if (zov_PetFashionView* view = self.Get()) view->OnSelectPetSlot(cell);
        };
    if (CodeShare::UIItemGrid* grid = mFashionPetGrid.Get()) {
        grid->AutoSelect(true);
        grid->_OnSelect = [self](CodeShare::UIItemSlot* cell) {
            if (zov_PetFashionView* view = self.Get()) view->OnSelectPetFashionSlot(cell);
        };
    }
    SfxStop_bgblink();
}

void zov_PetFashionView::OnReset() {
    TableForm::OnReset();
    ReLoadData();
    mSelectFashionIndex = -1;
}

void zov_PetFashionView::ReLoadData() {
    // The hero is requested without a callback; the one redraw hangs on the enliveners' answer
    // below.
    EidolonRequests::ReloadActor(nullptr);
    EidolonRequests::ReloadEnliveners([self = plaf::Ref<zov_PetFashionView>(this)] {
        zov_PetFashionView* view = self.Get();
        if (!view) return;
        if (view->mIsSelectFuse) view->OnSelectFuse();
        else view->OnSelectFashion();
    });
}

// --- fusion ---

void zov_PetFashionView::OnSelectFuse() {
    // A record of the other sub-view is never sent from this one.
    if (!mIsSelectFuse) mCurSelectSlotData = nullptr;
    // Set after the test above, which needs the old value: a redraw within fusion keeps the chosen
    // record.
    mIsSelectFuse = true;
    plaf::SetActive(mFuseView, true);
    plaf::SetActive(mFashionView, false);
    RefreshFuseInfo();
}

void zov_PetFashionView::RefreshFuseInfo() {
    SetActorInfo();
    CodeShare::UIItemGrid* grid = mPetGrid.Get();
    if (!grid) return;
    CodeShare::UIItemDataList& list = grid->InitDataProvider();
    for (int32_t i = 0, n = EidolonData::OffspringCount(); i < n; ++i)
        if (const Enlivener* offspring = EidolonData::Offspring(i)) {
            auto data = std::make_shared<PetItemSlotData>(offspring->Id, 0, 0, false);
            // Null offspring are skipped, so a cell's index can differ from the offspring's: with
            // a gap at 1, offspring 0 and 2 land in cells 0 and 1. The slot stored here is what
            // the preview looks up and the fusion request sends.
            data->slot = i;
            list.push_back(std::move(data));
        }
    grid->DataProvider(&list);
}

void zov_PetFashionView::SetActorInfo() {
    const Actor* actor = EidolonData::Hero();
    if (!actor) {
        // Only the name is cleared without a hero; the model and the grids keep what they showed.
        plaf::SetText(mLblName, "");
        return;
    }
    if (const CharPrototype* kind = ShowKind(m3DModel, actor->Id))
        plaf::SetText(mLblName, DBMgr::GetText(kind->charTypeId, STRING_TEXT_TYPE::CHAR_NAME));
    if (CodeShare::UIItemGrid* grid = mSkillGrid.Get()) {
        CodeShare::UIItemDataList& skills = grid->InitDataProvider();
        for (const FSpellInfo& spell : actor->spells)
            skills.push_back(std::make_shared<PetSkillSlotData>(actor->Id, spell.id, spell.lv, true));
        while (skills.size() < kEidolonSkillPlaces) skills.push_back(nullptr);
        grid->DataProvider(&skills);
    }
    if (CodeShare::UIItemGrid* grid = mAttrGrid.Get()) {
        CodeShare::UIItemDataList& attrs = grid->InitDataProvider();
        for (const auto& [id, value] : actor->attrLimits)
            attrs.push_back(std::make_shared<PetAttrSlotData>(id, value, 0, PetAttrSlotData::TextColorType::NoChange, false));
        grid->DataProvider(&attrs);
    }
}

void zov_PetFashionView::OnSelectPetSlot(CodeShare::UIItemSlot* slot) {
    // Cleared first, so a null slot or one without a record leaves OnClickFuse nothing to send.
    mCurSelectSlotData = nullptr;
    if (!slot) return;
    mCurSelectSlotData = slot->GetItemData<PetItemSlotData>();
    const Actor* actor = EidolonData::Hero();
    CodeShare::UIItemGrid* grid = mAttrGrid.Get();
    if (!actor || !grid || !mCurSelectSlotData) return;
    const Enlivener* offspring = EidolonData::Offspring(mCurSelectSlotData->slot);
    CodeShare::UIItemDataList& attrs = grid->InitDataProvider();
    for (const auto& [id, value] : actor->attrLimits) {
        // Negative results become 0 and fractions are dropped: 12.9 gives 12 and -3 gives 0.
        // Clamping before truncating also keeps -0.5 from turning into a negative zero.
        const double next = std::trunc(std::max(0.0, GetNextVal(offspring, id, value)));
        attrs.push_back(std::make_shared<PetAttrSlotData>(id, value, next, PetAttrSlotData::TextColorType::NoChange, false));
    }
    grid->DataProvider(&attrs);
}

void zov_PetFashionView::OnClickFuse() {
    if (!mCurSelectSlotData) return;
    CMsgPetFuse request;
    request.cell = mCurSelectSlotData->slot;
    EidolonRequests::Act(request, [self = plaf::Ref<zov_PetFashionView>(this)] {
        zov_PetFashionView* view = self.Get();
        // Only the reload and the effect need the page; the prompt below appears even if the page
        // is gone.
        if (view) {
            view->ReLoadData();
            view->PlaySfxAttr();
        }
        PetWindowTools::Prompt(kTextFused);
    });
}

void zov_PetFashionView::PlaySfxAttr() {
    CodeShare::UIItemGrid* grid = mAttrGrid.Get();
    if (!grid) return;
    for (CodeShare::UIItemSlot* cell : grid->getComponentsInChildren(true))
        if (auto* attr = dynamic_cast<zov_PetInfoAttrSlot*>(cell)) attr->SfxBlink_stageup();
}

// --- fashion ---

bool zov_PetFashionView::ExcludeSpecialPet(uint32_t id) {
    const std::vector<uint32_t> never = DataManager::GetGlobalValueU32Vals(global_value_Id::NoHuanHuaId);
    return std::find(never.begin(), never.end(), id) != never.end();
}

void zov_PetFashionView::OnSelectFashion() {
    // An offspring's record must not survive the switch, because OnClickFashion would send its
    // kind id as the new look.
    if (mIsSelectFuse) mCurSelectSlotData = nullptr;
    mIsSelectFuse = false;
    plaf::SetActive(mFuseView, false);
    plaf::SetActive(mFashionView, true);
    // -1 stands for no kind chosen and makes RefreshFashionInfo empty the skill grid.
    mSelectFashionIndex = -1;
    RefreshFashionInfo();
}

void zov_PetFashionView::RefreshFashionInfo() {
    mAllEnlivener.clear();
    CodeShare::UIItemGrid* grid = mFashionPetGrid.Get();
    if (!grid) return;
    CodeShare::UIItemDataList& list = grid->InitDataProvider();
    for (uint32_t id : EidolonData::Unlocked()) {
        if (ExcludeSpecialPet(id)) continue;
        mAllEnlivener.push_back(id);
        list.push_back(KindRecord(id, false));
    }
    // Adds the remaining kinds as locked. With 7 and 3 unlocked, 3, 5, 7 and 9 in the table and 9
    // excluded, the list becomes 7, 3, then 5. Excluded kinds never enter mAllEnlivener, so they
    // have to be tested again here.
    for (const auto& [key, row] : DBMgr::Instance().tblPetPrototype->GetHashTable()) {
        const uint32_t id = row.Id;
        if (std::find(mAllEnlivener.begin(), mAllEnlivener.end(), id) != mAllEnlivener.end() || ExcludeSpecialPet(id))
            continue;
        list.push_back(KindRecord(id, true));
    }
    grid->SelectIndex(mSelectFashionIndex);
    grid->DataProvider(&list);
    // SetActorInfo fills this same grid for fusion, so an empty list is handed over to keep the
    // hero's skills from staying on view.
    if (mSelectFashionIndex < 0)
        if (CodeShare::UIItemGrid* skills = mSkillGrid.Get()) {
            CodeShare::UIItemDataList& none = skills->InitDataProvider();
            skills->DataProvider(&none);
        }
}

void zov_PetFashionView::OnSelectPetFashionSlot(CodeShare::UIItemSlot* slot) {
    auto data = slot ? slot->GetItemData<PetItemSlotData>() : nullptr;
    // Unlike in the fusion grid, a cell without a record leaves the earlier choice in place.
    // isLock is not consulted, so a locked kind can be previewed too.
    if (!data) return;
    mCurSelectSlotData = data;
    mSelectFashionIndex = slot->nIndex;
    ShowKind(m3DModel, data->itemId);
}

void zov_PetFashionView::OnClickFashion() {
    if (!mCurSelectSlotData) return;
    CMsgPetChangeModle request;
    request.kind = mCurSelectSlotData->itemId;
    EidolonRequests::Act(request, [self = plaf::Ref<zov_PetFashionView>(this)] {
        zov_PetFashionView* view = self.Get();
        // mSelectFashionIndex is not reset here, so the rebuilt list selects the same index again.
        if (view) view->RefreshFashionInfo();
        PetWindowTools::Prompt(kTextLookChanged);
        if (!view) return;
        // The stop callback goes through the Ref instead of the view pointer, because the page may
        // be gone by the time it runs.
        EidolonSfx::BlinkOnce(*view, view->sfx_bgblink, "SfxStop_bgblink", [self] {
            if (zov_PetFashionView* v = self.Get()) v->SfxStop_bgblink();
        });
    });
}

void zov_PetFashionView::SfxStop_bgblink() { EidolonSfx::Hide(sfx_bgblink); }

// These strings have to match the messages the template sends; any other message returns false as
// not handled.
bool zov_PetFashionView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnSelectFuse") OnSelectFuse();
    else if (message == "OnSelectFashion") OnSelectFashion();
    else if (message == "OnClickFuse") OnClickFuse();
    else if (message == "OnClickFashion") OnClickFashion();
    else return false;
    return true;
}
