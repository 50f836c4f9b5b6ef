/*
 * Redraws list cells from their data records. A slot's OnReset normally runs the base reset,
 * fetches its record by type and writes the result into the referenced widgets, which may be
 * unset. A missing record is handled per cell: textSlot goes blank, the yurk and zov cells hide
 * their object, and the digit and text-id cells keep what they last showed. Composite texts pass
 * through one helper, so a broken format in the data still shows something.
 */
#include "ui/text/LabelCells.h"

#include <iterator>

#include "app/PlafHelper.h"
#include "app/StringBuilderManager.h"
#include "data/DataManager.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RefSetters.h"
#include "ui/ports/HeroPort.h"
#include "ui/ports/WelfareVipPort.h"

namespace CodeShare {

namespace {

using plaf::SetText;

// A composite format from the text tables; a broken one is shown as it stands.
std::string LabelCellsFormatOrKeep(const std::string& format, const std::vector<FormatArg>& args) {
    return StringBuilderManager::FormatArgsOrKeep(format, args, "cell text format");
}

// The client text of a wing (typeStr 1, type 1-7) or equipment kind (typeStr 2, type 1-4);
// none for another typeStr, "" for another type.
std::optional<std::string> KindName(uint32_t typeStr, uint32_t type) {
    // The position in each array is the type code less one, so the order must not change: wing
    // type 4 reads entry 3, TWO_AND_A_HALF_WINGS.
    static constexpr Text4UI kWings[] = {Text4UI::SPECIAL,
                                         Text4UI::A_GENERATION_OF_WINGS,
                                         Text4UI::SECOND_GENERATION_OF_WINGS,
                                         Text4UI::TWO_AND_A_HALF_WINGS,
                                         Text4UI::THREE_GENERATION_OF_WINGS,
                                         Text4UI::FOUR_GENERATION_OF_WINGS,
                                         Text4UI::FIVE_GENERATION_OF_WINGS};
    static constexpr Text4UI kEquipment[] = {Text4UI::MAYA_EQUIPMENT, Text4UI::SUPERIOR_EQUIPMENT,
                                             Text4UI::PACKAGE_EQUIPMENT, Text4UI::GEMERAL_EQUIPMENT};
    auto pick = [type](const auto& names) {
        // The lower bound matters as much as the upper: type is unsigned, so 0 - 1 would wrap to a
        // huge index.
        return type >= 1 && type <= std::size(names) ? DataManager::GetText4UI(names[type - 1]) : std::string();
    };
    if (typeStr == 1) return pick(kWings);
    if (typeStr == 2) return pick(kEquipment);
    // The caller treats the two failures differently: no value leaves the label blank, while an
    // empty name still prints the level line.
    return std::nullopt;
}

} // namespace

void textSlot::OnReset() {
    UIItemSlot::OnReset();
    plaf::Label* label = _text.Get();
    if (!label) return;
    // Clearing first means that the early returns below cannot leave the text of an earlier record
    // in a reused cell.
    label->SetText("");
    auto data = GetItemData<textSlotData>();
    if (!data) return;
    std::optional<std::string> name = KindName(data->typeStr, data->type);
    if (!name) return;
    std::string chase = DataManager::GetText4UI(Text4UI::WING_CHASE);
    // The four cases drop whichever level is 0. Forge 5 with add 3 gives "+5", the chase word and
    // 3 on the second line; forge 5 alone gives "+5"; add 3 alone gives the chase word and 3. The
    // line break after the name stays in every case.
    if (data->forgrLevel == 0 && data->addLevel == 0)
        label->SetText(LabelCellsFormatOrKeep("{0}\n", {*name}));
    else if (data->forgrLevel == 0)
        label->SetText(LabelCellsFormatOrKeep("{0}\n[78a9f1]{1}{2}", {*name, chase, data->addLevel}));
    else if (data->addLevel == 0)
        label->SetText(LabelCellsFormatOrKeep("{0}\n[78a9f1]+{1}", {*name, data->forgrLevel}));
    else
        label->SetText(LabelCellsFormatOrKeep("{0}\n[78a9f1]+{1}{2}{3}", {*name, data->forgrLevel, chase, data->addLevel}));
}

void NumItemSlot::OnReset() {
    // An index of -1 skips the base reset as well, so this test has to come first.
    if (nIndex == -1) return;
    UIItemSlot::OnReset();
    auto data = GetItemData<NumData>();
    plaf::Sprite* sprite = icon.Get();
    // The range check also makes the narrowing to char below lossless. Any other character keeps
    // the former sprite; u'7' selects "di_7".
    if (!data || !sprite || data->data < u'0' || data->data > u'9') return;
    sprite->spriteName = "di_" + std::string(1, static_cast<char>(data->data));
}

// The text is looked up once, here. The other fields keep their defaults, so the row asks for no
// VIP level and its button name is empty.
yurk_LabelItemData::yurk_LabelItemData(uint64_t textId) : mString(DataManager::GetTextById(textId)) {}

void yurk_LabelItemSlot::OnReset() {
    UIItemSlot::OnReset();
    auto data = GetItemData<yurk_LabelItemData>();
    if (!data) {
        GetGameObject()->SetActive(false);
    } else {
        SetText(mLabel, mFormat.empty() ? data->mString : LabelCellsFormatOrKeep(mFormat, {data->mString}));
        // Copies the finished text, format included, so it must run after mLabel is set.
        if (plaf::Label* copy = mLabel2.Get()) copy->SetText(mLabel ? mLabel.Get()->Text() : "");
        // The button and the lock label are updated only when mBtnName is set.
        if (plaf::Label* button = mBtnName.Get()) {
            plaf::GameObject* btn = PlafHelper::Find(GetGameObject(), "btn");
            if (btn) {
                // A row that needs a VIP level (id not 0) does not take clicks on its button and
                // has it tinted black.
                if (auto* b = btn->GetComponent<plaf::Button>()) b->hasCollider = data->id == 0;
                if (auto* sprite = btn->GetComponent<plaf::Sprite>())
                    sprite->color = data->id != 0 ? plaf::UiColor{0, 0, 0, 1} : plaf::UiColor{1, 1, 1, 1};
                btn->SetActive(!data->mBtnName.empty());
            }
            button->SetText(data->id != 0 ? DataManager::GetText4UI(Text4UI::ScriptText8) : data->mBtnName);
            if (plaf::Label* lock = mLabel3.Get()) {
                uint32_t vip = AskHook<uint32_t>(HeroPort::Get().VipLevel, 0u);
                // Reads the button's state, so it must follow the SetActive above. With id 5, VIP
                // level 3 and an empty button name the lock shows with 5; at VIP level 5, or with
                // the button visible, it stays hidden.
                bool locked = data->id != 0 && vip < data->id && !(btn && btn->ActiveSelf());
                lock->GetGameObject()->SetActive(locked);
                if (locked) lock->SetText(DataManager::GetText4UI(Text4UI::VIP_Unlock_Lv, {data->id}));
            }
        }
    }
    // Also runs for a missing record, for which IsShowRedDot answers no.
    RefreshRedDot();
}

bool yurk_LabelItemSlot::IsShowRedDot() {
    auto data = GetItemData<yurk_LabelItemData>();
    // The question is asked for mID, the row's own level, and not for id, the level it requires.
    return data && AskHook<bool>(WelfareVipPort::Get().IsShowREDDOTBuyVip, false, data->mID);
}

void zov_LabelItemSlot::OnReset() {
    UIItemSlot::OnReset();
    auto data = GetItemData<LabelItemData>();
    if (!data) {
        GetGameObject()->SetActive(false);
        return;
    }
    SetText(mLabel, data->txt);
    if (plaf::Sprite* sprite = mSprite.Get()) DataManager::GetIconPath(data->iconId, sprite, true);
}

void wupa_StringLangItemSlot::OnReset() {
    UIItemSlot::OnReset();
    if (auto data = GetItemData<wupa_StringLangItemData>()) SetText(lblString, DataManager::GetTextById(data->nStringId));
}

} // namespace CodeShare
