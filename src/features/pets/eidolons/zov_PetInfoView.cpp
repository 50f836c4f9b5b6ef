/*
 * Draws the hero's eidolon on whichever of two panels is open and sends the player's changes to
 * it. Reset, rename, wash and save all meet in ReLoadActorData, whose reply refreshes the name,
 * the fight label and the open panel from EidolonData::Hero(). Button handlers build a request,
 * hand it to EidolonRequests::Act and touch the page inside the callback. The chosen wash row is
 * kept in two forms, a grid row for finding its cell and an attribute id for the requests, and
 * OnSelectAttrSlot sets both together.
 */
#include "features/pets/eidolons/zov_PetInfoView.h"

#include <cmath>
#include <cstdio>

#include "app/StringBuilderManager.h"
#include "buffer/NetBuffer.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/StringTextType.h"
#include "data/rows/CreatureRows.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/SystemRows.h"
#include "features/pets/PetWindowTools.h"
#include "features/pets/attributes/yurk_ConsumeItemSlot.h"
#include "features/pets/eidolons/Actor.h"
#include "features/pets/eidolons/EidolonCells.h"
#include "features/pets/eidolons/EidolonData.h"
#include "features/pets/eidolons/EidolonMessages.h"
#include "features/pets/eidolons/EidolonRequests.h"
#include "features/pets/eidolons/EidolonSlotData.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "resources/SfxUILoader.h"
#include "ui/AnimationForm.h"
#include "ui/UIItemGrid.h"
#include "ui/widgets/UINormal3DModel.h"

namespace {

constexpr uint32_t kTextFighting = 6175, kTextResting = 6176;
constexpr uint32_t kTextNowFights = 6177, kTextNowRests = 6178;
constexpr uint32_t kTextRenamed = 6179, kTextWashSaved = 6180, kTextRenameCost = 6181;

// The value of 472: the nearest whole number, no decimals.
std::string WholeNumber(double value) {
    // snprintf stays inside the 48 bytes, so a longer value is cut after 47 characters. 1234.6
    // gives "1235".
    char text[48];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

} // namespace

void zov_PetInfoView::Awake() {
    TableForm::Awake();
    if (CodeShare::UIItemGrid* grid = mWashAttrGrid.Get()) {
        grid->AutoSelect(true);
        // The callback keeps a plaf::Ref instead of a bare this and does nothing when Get()
        // returns null.
        grid->_OnSelect = [self = plaf::Ref<zov_PetInfoView>(this)](CodeShare::UIItemSlot* cell) {
            if (zov_PetInfoView* view = self.Get()) view->OnSelectAttrSlot(cell);
        };
    }
}

void zov_PetInfoView::OnReset() {
    ReLoadActorData();
    mCurSelectAttrIndex = 0;
    TableForm::OnReset();
}

// Sends two independent requests. Their replies fill different parts of the page, so either may
// arrive first.
void zov_PetInfoView::ReLoadActorData() {
    plaf::Ref<zov_PetInfoView> self(this);
    EidolonRequests::ReloadActor([self] {
        zov_PetInfoView* view = self.Get();
        // With no eidolon loaded the page keeps what it showed before.
        if (!view || !EidolonData::Hero()) return;
        view->RefreshName();
        view->RefreshFightBtnLbl();
        // The panel is tested when the reply runs, so a player who changed panels while waiting
        // gets the one now open drawn.
        if (view->mIsInfo) view->RefreshInfo();
        else view->RefreshWashInfo();
    });
    EidolonRequests::Send(CMsgPetGetRich{}, [self](NetBuffer& reply) {
        const double value = reply.Read<double>();
        if (zov_PetInfoView* view = self.Get()) plaf::SetText(view->m_richValue, WholeNumber(value));
    });
}

// mLblName1 gets the kind's name and mLblName the eidolon's own name. An eidolon without its own
// name shows the kind's name in both.
void zov_PetInfoView::RefreshName() {
    const Actor* actor = EidolonData::Hero();
    if (!actor) return;
    std::string kindName;
    if (const CharPrototype* kind = DBMgr::Instance().tblCharPrototype->GetEntry(actor->Id)) {
        if (UINormal3DModel* model = m3DModel.Get()) model->ResetModel(kind->modelId, 0, 0);
        kindName = DBMgr::GetText(kind->charTypeId, STRING_TEXT_TYPE::CHAR_NAME);
    }
    plaf::SetText(mLblName1, kindName);
    const std::string shown = actor->name.empty() ? kindName : actor->name;
    plaf::SetText(mLblName, shown);
    // The text is read back from the label because OnClickName compares the typed name with what
    // the player sees. Without a label the computed name is kept.
    mName = mLblName.Get() ? mLblName.Get()->Text() : shown;
}

void zov_PetInfoView::RefreshFightBtnLbl() {
    const Actor* actor = EidolonData::Hero();
    if (!actor) return;
    plaf::SetText(mLblFightBtn, DataManager::GetText4UI(actor->isFighting ? kTextFighting : kTextResting));
}

// Redraws from the eidolon already loaded and sends nothing. Both grids must exist, or neither is
// filled.
void zov_PetInfoView::RefreshInfo() {
    CodeShare::UIItemGrid* attrGrid = mAttrGrid.Get();
    CodeShare::UIItemGrid* skillGrid = mSkillGrid.Get();
    if (!attrGrid || !skillGrid) return;
    CodeShare::UIItemDataList& attrs = attrGrid->InitDataProvider();
    CodeShare::UIItemDataList& skills = skillGrid->InitDataProvider();
    if (const Actor* actor = EidolonData::Hero()) {
        for (const auto& [id, value] : actor->attrs)
            attrs.push_back(
                std::make_shared<PetAttrSlotData>(id, value, 0, PetAttrSlotData::TextColorType::QualityColor, false));
        for (const FSpellInfo& spell : actor->spells)
            skills.push_back(std::make_shared<PetSkillSlotData>(actor->Id, spell.id, spell.lv, true));
    }
    attrGrid->DataProvider(&attrs);
    while (skills.size() < kEidolonSkillPlaces) skills.push_back(nullptr);
    // Null entries pad the skills to kEidolonSkillPlaces, so unused places still have an entry.
    // With no eidolon every place is null. A longer list is not cut.
    skillGrid->DataProvider(&skills);
}

void zov_PetInfoView::RefreshWashInfo() {
    RefreshConsume();
    CodeShare::UIItemGrid* grid = mWashAttrGrid.Get();
    if (!grid) return;
    CodeShare::UIItemDataList& rows = grid->InitDataProvider();
    if (const Actor* actor = EidolonData::Hero()) {
        for (const auto& [id, value] : actor->attrs) {
            // trunc drops the fraction towards zero, so 12.9 would become 12 and -3.7 would become
            // -3.
            const double pending = std::trunc(GetAttrWashTempVal(id, value));
            rows.push_back(
                std::make_shared<PetAttrSlotData>(id, value, pending, PetAttrSlotData::TextColorType::QualityColor, false));
        }
    }
    // The kept row is set again on the new list, so a redraw after a wash asks for the row the
    // player was on.
    grid->SelectIndex(mCurSelectAttrIndex);
    grid->DataProvider(&rows);
}

double zov_PetInfoView::GetAttrWashTempVal(uint32_t, double) const { return 0; }

// The row finds the cell again in SelectedWashCell. Despite its name, mCurWashAttrIndex holds the
// attribute's type, which goes out as attrId in the wash and save requests.
void zov_PetInfoView::OnSelectAttrSlot(CodeShare::UIItemSlot* slot) {
    if (!slot) return;
    auto data = slot->GetItemData<PetAttrSlotData>();
    if (!data) return;
    mCurSelectAttrIndex = slot->nIndex;
    mCurWashAttrIndex = data->type;
    RefreshConsume();
}

void zov_PetInfoView::OnSelectInfo() {
    // The flag is set before drawing because a reload reply still on its way picks its panel by
    // it.
    mIsInfo = true;
    plaf::SetActive(mInfoView, true);
    plaf::SetActive(mWashView, false);
    RefreshInfo();
}

void zov_PetInfoView::OnSelectWash() {
    if (SfxUILoader* sfx = mConsumeSFX.Get()) sfx->GetGameObject()->SetActive(false);
    mIsInfo = false;
    plaf::SetActive(mInfoView, false);
    plaf::SetActive(mWashView, true);
    // Row and attribute id are cleared before the redraw, since RefreshWashInfo selects the row
    // found here. Selecting a cell then supplies the real id.
    mCurSelectAttrIndex = 0;
    mCurWashAttrIndex = 0;
    RefreshWashInfo();
}

void zov_PetInfoView::OnClickFight() {
    const Actor* actor = EidolonData::Hero();
    if (!actor) return;
    CMsgPetFight request;
    // The request carries the wanted state, the opposite of the present one. A resting eidolon
    // sends fight = true.
    request.fight = !actor->isFighting;
    EidolonRequests::Act(request, [self = plaf::Ref<zov_PetInfoView>(this)] {
        // The eidolon is looked up again because the record seen at the click may have been
        // replaced or dropped by now.
        Actor* hero = EidolonData::Hero();
        if (!hero) return;
        // The local flag flips only in this callback, and the label and prompt are both chosen
        // from the new value. From false it becomes true, giving label 6175 and prompt 6177. The
        // prompt appears even if the page is gone.
        hero->isFighting = !hero->isFighting;
        if (zov_PetInfoView* view = self.Get()) view->RefreshFightBtnLbl();
        PetWindowTools::Prompt(hero->isFighting ? kTextNowFights : kTextNowRests);
    });
}

// One global value supplies both halves of the price: its key says what is paid with and its value
// how much. The label and the cost cell are filled from the same pair, so they agree.
void zov_PetInfoView::OnOpenReNameForm() {
    const uint32_t key = DataManager::GetGlobalValueKey(global_value_Id::PetChangeName);
    const uint32_t value = DataManager::GetGlobalValueValue(global_value_Id::PetChangeName);
    plaf::SetText(mReNameDesc, DataManager::GetText4UI(kTextRenameCost, {FormatArg(std::to_string(value)),
                                                                                    FormatArg(DataManager::GetChequeTypeName(key))}));
    if (yurk_ConsumeItemSlot* cost = mReNameConsumeItem.Get()) cost->ResetData(key, value, -1, false);
    // Clearing the field means OnClickName sends nothing until the player has typed something.
    if (plaf::InputField* input = mInputName.Get()) input->SetValue("");
    if (CodeShare::AnimationForm* panel = mReNameForm.Get()) panel->Open();
}

void zov_PetInfoView::OnClickName() {
    plaf::InputField* input = mInputName.Get();
    const std::string text = input ? input->Value() : std::string();
    // An empty field, no eidolon or an unchanged name sends nothing and leaves the panel open.
    if (text.empty() || !EidolonData::Hero() || text == mName) return;
    CMsgPetRename request;
    request.name = text;
    EidolonRequests::Act(request, [self = plaf::Ref<zov_PetInfoView>(this)] {
        PetWindowTools::Prompt(kTextRenamed);
        zov_PetInfoView* view = self.Get();
        if (!view) return;
        // The new name reaches the labels and mName through the reload, not from the typed text.
        view->ReLoadActorData();
        if (CodeShare::AnimationForm* panel = view->mReNameForm.Get()) panel->Close();
    });
}

// Gives null when the grid is missing or the row has no attribute cell, so callers test the result
// before playing an effect.
zov_PetInfoAttrSlot* zov_PetInfoView::SelectedWashCell() const {
    CodeShare::UIItemGrid* grid = mWashAttrGrid.Get();
    return grid ? dynamic_cast<zov_PetInfoAttrSlot*>(grid->GetUIItemSlot(mCurSelectAttrIndex)) : nullptr;
}

void zov_PetInfoView::OnClickUpgrade() {
    // A negative row means none is chosen, and nothing is sent.
    if (mCurSelectAttrIndex < 0) return;
    CMsgPetWash request;
    request.attrId = mCurWashAttrIndex;
    EidolonRequests::Act(request, [self = plaf::Ref<zov_PetInfoView>(this)] {
        zov_PetInfoView* view = self.Get();
        if (!view) return;
        // The reload redraws the rows in its own callback. The effect plays on the cell found at
        // the row selected now, which may differ from the row at the click.
        view->ReLoadActorData();
        if (zov_PetInfoAttrSlot* cell = view->SelectedWashCell()) cell->SfxBlink_stageup();
    });
}

// Takes the same path as OnClickUpgrade with the save request, then plays the other effect and
// shows a prompt.
void zov_PetInfoView::OnClickSave() {
    if (mCurSelectAttrIndex < 0) return;
    CMsgPetWashSave request;
    request.attrId = mCurWashAttrIndex;
    EidolonRequests::Act(request, [self = plaf::Ref<zov_PetInfoView>(this)] {
        zov_PetInfoView* view = self.Get();
        if (!view) return;
        view->ReLoadActorData();
        if (zov_PetInfoAttrSlot* cell = view->SelectedWashCell()) cell->SfxBlink_levelup();
        PetWindowTools::Prompt(kTextWashSaved);
    });
}

// The strings must match the messages sent by the controls exactly. An unknown one returns false,
// which tells the caller it was not handled here.
bool zov_PetInfoView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnSelectInfo") OnSelectInfo();
    else if (message == "OnSelectWash") OnSelectWash();
    else if (message == "OnClickFight") OnClickFight();
    else if (message == "OnOpenReNameForm") OnOpenReNameForm();
    else if (message == "OnClickName") OnClickName();
    else if (message == "OnClickUpgrade") OnClickUpgrade();
    else if (message == "OnClickSave") OnClickSave();
    else return false;
    return true;
}
