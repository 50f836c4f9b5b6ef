/*
 * Runs the tabbed eidolon window and the first-get view that sits among its child pages.
 * mIsOpenGet separates the two uses: when it is set, SetupArg shows the first-get page and hands
 * it the eidolon; otherwise OnReset resets the tab grid, whose selection callback reaches
 * SelectTabShow to swap pages. Pages are switched through ShowPage, which ignores an index past
 * the end of mChildForm.
 */
#include "features/pets/eidolons/EidolonTableForm.h"

#include "app/MPEventManager.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/StringTextType.h"
#include "data/rows/CreatureRows.h"
#include "features/pets/eidolons/Actor.h"
#include "features/pets/eidolons/EidolonSlotData.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/FormParamter.h"
#include "ui/UIItemGrid.h"
#include "ui/widgets/UINormal3DModel.h"

namespace {
// An index into mChildForm, so that list needs at least six entries for the view to appear; with
// fewer, the page is skipped.
constexpr size_t kFirstGetPage = 5;
} // namespace

plaf::Ref<tazo_EidolonTableForm> tazo_EidolonTableForm::sInstance;

// --- the first-get view ---

void zov_GetPetView::SetData(const Enlivener& enlivener) {
    plaf::Label* name = mLblName.Get();
    // Blanked first, so a kind missing from tblCharPrototype leaves no name behind from the
    // eidolon shown before.
    if (name) name->SetText("");
    CodeShare::UIItemGrid* attrGrid = mAttrGrid.Get();
    CodeShare::UIItemGrid* skillGrid = mSkillGrid.Get();
    if (!attrGrid || !skillGrid) return;
    CodeShare::UIItemDataList& attrs = attrGrid->InitDataProvider();
    CodeShare::UIItemDataList& skills = skillGrid->InitDataProvider();
    if (const CharPrototype* kind = DBMgr::Instance().tblCharPrototype->GetEntry(enlivener.Id)) {
        if (UINormal3DModel* model = m3DModel.Get()) model->ResetModel(kind->modelId, 0, 0);
        if (name) name->SetText(DBMgr::GetText(kind->charTypeId, STRING_TEXT_TYPE::CHAR_NAME));
    }
    for (const auto& [id, cap] : enlivener.attrLimits)
        attrs.push_back(std::make_shared<PetAttrSlotData>(id, cap, 0, PetAttrSlotData::TextColorType::NoChange, false));
    for (const FSpellInfo& spell : enlivener.spells)
        skills.push_back(std::make_shared<PetSkillSlotData>(enlivener.Id, spell.id, spell.lv, true));
    // Null records pad the skill list: 3 skills are followed by 7 nulls to reach 10, while 12
    // skills stay as they are.
    attrGrid->DataProvider(&attrs);
    while (skills.size() < kEidolonSkillPlaces) skills.push_back(nullptr);
    skillGrid->DataProvider(&skills);
}

void zov_GetPetView::OnClickClose() { SafeClose(); }

bool zov_GetPetView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message != "OnClickClose") return false;
    OnClickClose();
    return true;
}

// --- the hub ---

void tazo_EidolonTableForm::Awake() {
    TableForm::Awake();
    sInstance = plaf::Ref<tazo_EidolonTableForm>(this);
    if (CodeShare::UIItemGrid* grid = mTabGrid.Get()) {
        grid->AutoSelect(true);
        // The callback holds a Ref and checks it on each call, so a selection does nothing once
        // the Ref yields no hub.
        grid->_OnSelect = [self = plaf::Ref<tazo_EidolonTableForm>(this)](CodeShare::UIItemSlot* cell) {
            if (tazo_EidolonTableForm* hub = self.Get()) hub->SelectTabShow(cell);
        };
    }
    if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPETypes::RD_REFRESH_PETS);
}

void tazo_EidolonTableForm::SetupArg(const CodeShare::FormParamterPtr& p) {
    TableForm::SetupArg(p);
    if (p)
        if (const auto* type = CodeShare::ArgAs<CodeShare::FUNC_FORM_ARG>(p->mArg0)) openType = *type;
    // mIsOpenGet is only read here, so it must have its value before the arguments arrive.
    ShowPage(kFirstGetPage, mIsOpenGet);
    if (plaf::GameObject* container = ChildContainer.Get()) container->SetActive(!mIsOpenGet);
    if (mIsOpenGet && p && kFirstGetPage < mChildForm.size()) {
        if (auto* view = dynamic_cast<zov_GetPetView*>(mChildForm[kFirstGetPage].Get())) {
            // The opener may pass the eidolon shared or by value. The pointer only borrows it for
            // this call, and SetData builds its own list records from it.
            const Enlivener* record = nullptr;
            if (const auto* shared = CodeShare::ArgAs<std::shared_ptr<Enlivener>>(p->mArg1)) record = shared->get();
            else if (const auto* plain = CodeShare::ArgAs<Enlivener>(p->mArg1)) record = plain;
            if (record) view->SetData(*record);
        }
    }
    const bool* subview = p ? CodeShare::ArgAs<bool>(p->mArg2) : nullptr;
    // A missing argument resets this to false, whereas openType above keeps its earlier value.
    mIsOpenSubview = subview ? *subview : false;
}

void tazo_EidolonTableForm::OnReset() {
    if (!mIsOpenGet) RestTabGrid();
    TableForm::OnReset();
}

void tazo_EidolonTableForm::RestTabGrid() {
    CodeShare::UIItemGrid* grid = mTabGrid.Get();
    if (!grid) return;
    CodeShare::UIItemDataList& tabs = grid->InitDataProvider();
    grid->SelectIndex(0);
    grid->DataProvider(&tabs);
    RedDotInit();
}

void tazo_EidolonTableForm::SelectTabShow(CodeShare::UIItemSlot* slot) {
    if (!slot) return;
    // With no earlier selection, page 0 is hidden unless it is the one picked. Picking tab 2 first
    // hides page 0 and shows page 2; picking tab 3 next hides 2 and shows 3. The sign is tested
    // before the cast because -1 as size_t would be a huge index.
    if (mCurSelectIndex >= 0) ShowPage(static_cast<size_t>(mCurSelectIndex), false);
    else if (slot->nIndex > 0) ShowPage(0, false);
    mCurSelectIndex = slot->nIndex;
    if (mCurSelectIndex >= 0) ShowPage(static_cast<size_t>(mCurSelectIndex), true);
}

void tazo_EidolonTableForm::RedDotInit() {
    // The pairs are collected once; when the list is already filled, later resets keep it.
    if (!gbRedDotList.empty()) return;
    CodeShare::UIItemGrid* grid = mTabGrid.Get();
    if (!grid) return;
    for (CodeShare::UIItemSlot* cell : grid->getComponentsInChildren(true)) {
        // The grid's template cell is not a tab, so it gets no pair.
        if (cell->GetGameObject() == grid->m_template.Get()) continue;
        auto pair = std::make_shared<RedDotPair>();
        pair->gbRedDot = plaf::Ref<plaf::GameObject>(cell->GetGameObject()->FindChild("redDot"));
        gbRedDotList.push_back(std::move(pair));
    }
}

bool tazo_EidolonTableForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message != "OnClickClose") return false;
    OnClickClose();
    return true;
}

void tazo_EidolonTableForm::ShowPage(size_t index, bool show) {
    if (index >= mChildForm.size()) return;
    if (CodeShare::TableForm* page = mChildForm[index].Get()) page->GetGameObject()->SetActive(show);
}
