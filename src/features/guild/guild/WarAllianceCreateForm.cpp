/*
 * Runs the founding of a guild in two steps: name and flag first, then a preview that sends the
 * request. The player picks a colour in the palette grid and paints flag cells with it. The flag
 * is held twice, as colour indices in mSignData for the request and as colour strings in mSigns
 * for the grids, and the two must change together. CheckFirstStep guards the way to the second
 * step, and OnOpen starts again with the first step and a blank flag.
 */
#include "features/guild/guild/WarAllianceCreateForm.h"

#include <algorithm>
#include <any>
#include <memory>

#include "app/StringBuilderManager.h"
#include "data/DataIcons.h"
#include "data/DataManager.h"
#include "data/rows/GlobalValueId.h"
#include "features/guild/guild/GuildWindowSupport.h"
#include "features/guild/records/WarAllianceDef.h"
#include "net/GameSession.h"
#include "platform/ComponentFactory.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/UIItemSlot.h"
#include "ui/UiClassFields.h"

namespace {
constexpr uint32_t kCostText = 18002;
constexpr uint32_t kEmptyNameText = 1616, kShortNameText = 1617, kLongNameText = 15805, kSpaceText = 15806,
                   kEmptyFlagText = 1618;

// The length in UTF-16 code units: one per character, two for one beyond the basic plane.
size_t Utf16Length(const std::string& text) {
    // Skips UTF-8 continuation bytes and counts lead bytes, where one from 0xF0 up starts a
    // four-byte character and counts as two units. An ASCII letter, a two-byte letter and an emoji
    // of four bytes make 1 + 1 + 2 = 4, although the string holds 7 bytes.
    size_t units = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) == 0x80) continue;
        units += c >= 0xF0 ? 2 : 1;
    }
    return units;
}

// Makes a new record per call, so painting one flag cell cannot recolour another.
std::shared_ptr<SignItemSlotData> Sign(const std::string& color) {
    auto record = std::make_shared<SignItemSlotData>();
    record->colorStr = color;
    return record;
}
} // namespace

WarAllianceCreateForm::WarAllianceCreateForm() : mSignData(WarAllianceDef::SignCount, 0) {}

void WarAllianceCreateForm::Awake() {
    CodeShare::TableForm::Awake();
    // The grid handlers go through this reference and do nothing when it yields null, instead of
    // relying on a raw this.
    const plaf::Ref<WarAllianceCreateForm> self(this);
    if (CodeShare::UIItemGrid* palette = mCellGrid.Get())
        palette->_OnSelect = [self](CodeShare::UIItemSlot* slot) {
            if (WarAllianceCreateForm* form = self.Get()) form->OnSelectCellItem(slot);
        };
    if (CodeShare::UIItemGrid* flag = mSignGrid.Get())
        flag->_OnSelect = [self](CodeShare::UIItemSlot* slot) {
            if (WarAllianceCreateForm* form = self.Get()) form->OnSelectSignItem(slot);
        };
}

void WarAllianceCreateForm::SetupArg(const CodeShare::FormParamterPtr& p) {
    CodeShare::TableForm::SetupArg(p);
    if (!p) return;
    // An argument of another type gives null here, and mNpcGuid keeps its value.
    if (const auto* npc = std::any_cast<ObjGUID>(&p->mArg1)) mNpcGuid = *npc;
}

void WarAllianceCreateForm::ShowStep() {
    plaf::SetActive(mFirstStep, mStep == 0);
    plaf::SetActive(mSecondStep, mStep != 0);
}

void WarAllianceCreateForm::OnOpen() {
    CodeShare::TableForm::OnOpen();
    mStep = 0;
    ShowStep();
    mCells.clear();
    // The cells follow the order of CellColors, since OnSelectCellItem takes a slot's index as the
    // colour index.
    for (const std::string& color : WarAllianceDef::CellColors) mCells.push_back(Sign(color));
    if (CodeShare::UIItemGrid* palette = mCellGrid.Get()) palette->DataProvider(&mCells);
    mSigns.clear();
    // Every flag cell starts in colour 0, which matches the zeros written to mSignData below.
    for (int32_t i = 0; i < WarAllianceDef::SignCount; ++i) mSigns.push_back(Sign(WarAllianceDef::CellColors[0]));
    std::fill(mSignData.begin(), mSignData.end(), uint8_t{0});
    if (CodeShare::UIItemGrid* flag = mSignGrid.Get()) flag->DataProvider(&mSigns);
    // The global value carries two parts: its key is used for the icon, its value goes into the
    // cost text.
    const uint32_t cost = DataManager::GetGlobalValueKey(global_value_Id::GuildCreateConsume);
    plaf::SetText(moneyLab, DataManager::GetText4UI(kCostText, {DataManager::GetGlobalValueKey(global_value_Id::CreateGuildTeamLvl),
                                                                 DataManager::GetGlobalValueValue(global_value_Id::GuildCreateConsume)}));
    DataManager::SetChequeOrItemIcon(cost, m_moneyIcon.Get(), true);
}

void WarAllianceCreateForm::OnSelectCellItem(CodeShare::UIItemSlot* slot) {
    if (!slot) return;
    const auto record = slot->GetItemData<SignItemSlotData>();
    if (!record || slot->nIndex < 0) return;
    // Narrowed to eight bits, the size of an mSignData entry, so the palette has to stay within
    // 256 colours.
    mColorIndex = static_cast<uint8_t>(slot->nIndex);
    mCellColor = record->colorStr;
}

void WarAllianceCreateForm::OnSelectSignItem(CodeShare::UIItemSlot* slot) {
    // Without a chosen colour a click on the flag paints nothing.
    if (!slot || mCellColor.empty()) return;
    const int index = slot->nIndex;
    // The index is used on both lists, so it is checked against both sizes.
    if (index < 0 || index >= static_cast<int>(mSignData.size()) || index >= static_cast<int>(mSigns.size())) return;
    mSignData[static_cast<size_t>(index)] = mColorIndex;
    // Changes the record that mSigns already holds, so the list given to the grid stays the same
    // and only its slots need a refresh.
    if (auto record = std::dynamic_pointer_cast<SignItemSlotData>(mSigns[static_cast<size_t>(index)]))
        record->colorStr = mCellColor;
    if (CodeShare::UIItemGrid* flag = mSignGrid.Get()) flag->RefreshSlots(static_cast<int>(mSigns.size()));
}

// Returns the text id of the first rule that fails, or 0 when all pass. Both length limits are
// inclusive: if they were 2 and 7, a name of 1 unit would give 1617, one of 8 units 15805, and 2
// or 7 would pass.
uint32_t WarAllianceCreateForm::CheckFirstStep(const std::string& name) const {
    if (name.empty()) return kEmptyNameText;
    const size_t length = Utf16Length(name);
    if (length < DataManager::GetGlobalValueKey(global_value_Id::TheNameOfTheBattleAlliance)) return kShortNameText;
    if (length > DataManager::GetGlobalValueValue(global_value_Id::TheNameOfTheBattleAlliance)) return kLongNameText;
    // front and back need a non-empty string, which the first check ensures. Spaces inside the
    // name are accepted.
    if (name.front() == ' ' || name.back() == ' ') return kSpaceText;
    // One cell in a colour other than 0 is enough; a flag painted only with colour 0 still counts
    // as empty.
    if (std::none_of(mSignData.begin(), mSignData.end(), [](uint8_t b) { return b != 0; })) return kEmptyFlagText;
    return 0;
}

void WarAllianceCreateForm::OnClickNextStep() {
    const plaf::InputField* input = mWarAllianceName.Get();
    const std::string name = input ? input->Value() : std::string();
    // The same handler serves both steps: in the second it sends the request and closes, in the
    // first it checks the input and moves on.
    if (mStep != 0) {
        if (GameSession* session = guildwindows::Session()) session->SendCreateGang(mNpcGuid, name, mSignData);
        // Closed through its stack: a window that only hid itself would stay on top as a closed
        // entry, leaving the window it covers (the NPC's) hidden and unable to close.
        SafeClose();
        return;
    }
    // Any refusal is shown as a prompt, and the form stays at the first step with its input
    // intact.
    if (const uint32_t refusal = CheckFirstStep(name)) return guildwindows::Prompt(refusal);
    mStep = 1;
    ShowStep();
    plaf::SetText(mWarAllianceName2, name);
    // The preview reads the same mSigns list, so it shows the painted colours without a copy.
    if (CodeShare::UIItemGrid* preview = mSecondSignGrid.Get()) preview->DataProvider(&mSigns);
}

void WarAllianceCreateForm::OnClickPreviousStep() {
    // Only the step changes; the painted flag and the chosen colour are kept for further editing.
    mStep = 0;
    ShowStep();
}

bool WarAllianceCreateForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickNextStep") OnClickNextStep();
    else if (message == "OnClickPreviousStep") OnClickPreviousStep();
    else if (message == "OnClickCreate") OnClickCreate();
    else if (message == "OnClickClose") SafeClose();
    else return false;
    return true;
}

void WarAllianceCreateForm::Register(plaf::ComponentFactory& factory) {
    auto b = factory.Register<WarAllianceCreateForm>("WarAllianceCreateForm");
    CodeShare::TableFormFields(b);
    b.Field("mFirstStep", &WarAllianceCreateForm::mFirstStep)
        .Field("mSecondStep", &WarAllianceCreateForm::mSecondStep)
        .Field("mWarAllianceName", &WarAllianceCreateForm::mWarAllianceName)
        .Field("mWarAllianceName2", &WarAllianceCreateForm::mWarAllianceName2)
        .Field("mCellGrid", &WarAllianceCreateForm::mCellGrid)
        .Field("mSignGrid", &WarAllianceCreateForm::mSignGrid)
        .Field("mSecondSignGrid", &WarAllianceCreateForm::mSecondSignGrid)
        .Field("moneyLab", &WarAllianceCreateForm::moneyLab)
        .Field("m_moneyIcon", &WarAllianceCreateForm::m_moneyIcon);
}
