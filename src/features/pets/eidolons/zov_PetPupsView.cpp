/*
 * Keeps the offspring page up to date, draws one offspring on request and releases the chosen one.
 * Each reset asks for the cells again, and the reply goes to RefreshPetGrid. RefreshPetInfo reads
 * the reloaded records through EidolonData, so it relies on that load. A release passes through a
 * message box and then a request, and its success starts the same reload.
 */
#include "features/pets/eidolons/zov_PetPupsView.h"

#include "app/TextHooks.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/StringTextType.h"
#include "data/rows/CreatureRows.h"
#include "features/pets/PetWindowTools.h"
#include "features/pets/eidolons/Actor.h"
#include "features/pets/eidolons/EidolonData.h"
#include "features/pets/eidolons/EidolonMessages.h"
#include "features/pets/eidolons/EidolonRequests.h"
#include "features/pets/eidolons/EidolonSlotData.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/MessageManager.h"
#include "ui/UIItemGrid.h"
#include "ui/widgets/UINormal3DModel.h"

namespace {
// The two button captions are read as BASE_TEXT, while the question goes through
// TextHooks::ClientText, so the ids are not interchangeable between the two lookups.
constexpr uint32_t kTextReleaseAsk = 6182, kTextReleased = 6183;
constexpr uint32_t kTextRelease = 23033, kTextKeep = 23034;
} // namespace

void zov_PetPupsView::Awake() {
    TableForm::Awake();
    if (CodeShare::UIItemGrid* grid = mPetGrid.Get()) {
        grid->AutoSelect(true);
        grid->_OnSelect = [self = plaf::Ref<zov_PetPupsView>(this)](CodeShare::UIItemSlot* cell) {
            if (zov_PetPupsView* view = self.Get()) view->OnSelectPetSlot(cell);
        };
    }
}

void zov_PetPupsView::OnReset() {
    ReLoadData();
    TableForm::OnReset();
}

void zov_PetPupsView::ReLoadData() {
    EidolonRequests::ReloadEnliveners([self = plaf::Ref<zov_PetPupsView>(this)] {
        if (zov_PetPupsView* view = self.Get()) view->RefreshPetGrid();
    });
}

// Kind and cell are both needed: id picks the model and name, and idx finds the record with the
// skills and caps. A cell with no record is treated like kind 0, with the model hidden, the name
// cleared, no attributes and null skill places.
void zov_PetPupsView::RefreshPetInfo(uint32_t id, int32_t idx) {
    CodeShare::UIItemGrid* attrGrid = mAttrGrid.Get();
    CodeShare::UIItemGrid* skillGrid = mSkillGrid.Get();
    if (!attrGrid || !skillGrid) return;
    CodeShare::UIItemDataList& attrs = attrGrid->InitDataProvider();
    CodeShare::UIItemDataList& skills = skillGrid->InitDataProvider();
    UINormal3DModel* model = m3DModel.Get();
    // An empty cell draws as kind 0 does.
    const Enlivener* offspring = id != 0 ? EidolonData::Offspring(idx) : nullptr;
    if (!offspring) {
        if (model) model->GetGameObject()->SetActive(false);
        plaf::SetText(mLblName, "");
    } else {
        if (model) model->GetGameObject()->SetActive(true);
        if (const CharPrototype* kind = DBMgr::Instance().tblCharPrototype->GetEntry(id)) {
            if (model) model->ResetModel(kind->modelId, 0, 0);
            plaf::SetText(mLblName, DBMgr::GetText(kind->charTypeId, STRING_TEXT_TYPE::CHAR_NAME));
        }
        for (const FSpellInfo& spell : offspring->spells)
            skills.push_back(std::make_shared<PetSkillSlotData>(id, spell.id, spell.lv, true));
        // The number shown for each attribute is the offspring's limit, not a current value.
        for (const auto& [attr, cap] : offspring->attrLimits)
            attrs.push_back(std::make_shared<PetAttrSlotData>(attr, cap, 0, PetAttrSlotData::TextColorType::NoChange, false));
    }
    attrGrid->DataProvider(&attrs);
    while (skills.size() < kEidolonSkillPlaces) skills.push_back(nullptr);
    // Padding with nulls keeps kEidolonSkillPlaces entries bound even for an empty cell.
    skillGrid->DataProvider(&skills);
}

void zov_PetPupsView::OnClickRelease() {
    if (mSelectPetIndex < 0) return;
    // The cell is copied before the box opens, so a selection changed while the box is up cannot
    // alter which offspring is released.
    const int32_t cell = mSelectPetIndex;
    plaf::Ref<zov_PetPupsView> self(this);
    MessageManager::Instance().PopMsgBox(
        TextHooks::ClientText(kTextReleaseAsk), DBMgr::GetText(kTextRelease, STRING_TEXT_TYPE::BASE_TEXT),
        [self, cell](MessageBox*) {
            CMsgPetRelease request;
            request.cell = cell;
            // Act runs only from the confirm handler, and the other button has no handler, so
            // declining sends nothing. The prompt is shown even when the page has gone.
            EidolonRequests::Act(request, [self] {
                if (zov_PetPupsView* view = self.Get()) view->ReLoadData();
                PetWindowTools::Prompt(kTextReleased);
            });
        },
        DBMgr::GetText(kTextKeep, STRING_TEXT_TYPE::BASE_TEXT), nullptr, nullptr, nullptr, true, false);
}

// Returns true for a known message even if its handler had nothing to do, and false for an unknown
// one.
bool zov_PetPupsView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickRelease") OnClickRelease();
    else if (message == "OnClickLockCell") OnClickLockCell();
    else if (message == "OpenExpandForm") OpenExpandForm();
    else return false;
    return true;
}
