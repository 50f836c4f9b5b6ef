// The creature, pet, spirit, static object, dropped item and offline shop content of a head
// plate.
#include <string>

#include "app/StringBuilderManager.h"
#include "data/DataManager.h"
#include "data/LookupEnums.h"
#include "data/rows/CreatureRows.h"
#include "data/rows/ItemRows.h"
#include "features/items/records/inst_item_prop.h"
#include "platform/Transform.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Table.h"
#include "ui/text/ColorTools.h"
#include "world/ClientShow_OfflinePlayerShop.h"
#include "world/Companion.h"
#include "world/Creature.h"
#include "world/Hero.h"
#include "world/LocatableController.h"
#include "world/StaticObject.h"
#include "world/UnitIcon2D.h"
#include "world/UnitIcon2DManager.h"
#include "world/UnitIcon2DParts.h"

using uniticon::FitSign;
using uniticon::kOneLineHeight;
using uniticon::ObjectOf;
using uniticon::SetColor;

namespace {

constexpr uint32_t kUnitElementType = 6;  // UNIT_FIELD_ELEMENT_TYPE
constexpr uint32_t kEquipClass = 1;       // ItemClass::Equip
constexpr uint32_t kGebulingWode = 13000;  // Text4UI::GEBULING_WODE
constexpr uint32_t kGebulingDe = 13001;    // Text4UI::GEBULING_DE
constexpr uint32_t kSuffixSkill = 1754;    // TitleMenu_Skill
constexpr uint32_t kSuffixAddition = 10420;  // ScriptText707
constexpr uint32_t kQualityGreenText = 10489;  // ScriptText776
constexpr uint32_t kSuffixLucky = 10490;   // ScriptText777
constexpr uint32_t kSuffixGems = 10491;    // ScriptText778
constexpr float kNeutralNameOffset = 0.1f;
constexpr float kDropNameOffset = -0.1f;

// Gives null when the plate has no controller or its object is of another kind, which is how each
// Reset method below turns away a plate it does not fit.
template <class T> T* DataOf(const UnitIcon2D& icon) {
    LocatableController* controller = icon.MyLocatableController();
    return controller ? dynamic_cast<T*>(controller->locatable()) : nullptr;
}

plaf::UiColor FromColor32(const plaf::UiColor32& c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

void SetWidgetColor(plaf::Widget* widget, const plaf::UiColor& color) {
    if (!widget) return;
    // The colour is written straight into the field, so the widget has to be told of the change.
    widget->color = color;
    widget->MarkAsChanged();
}

// "<text> +<suffix>", the equipment suffixes' form.
std::string WithSuffix(const std::string& text, const FormatArg& suffix) {
    return StringBuilderManager::FormatArgs("{0} +{1}", {FormatArg(text), suffix});
}

// The text of a dropped equipment item: the quality prefix, the item name and its suffixes.
std::string EquipmentText(const inst_item_prop& record, CommonColorType& colorType) {
    // Builds the text from left to right, each suffix wrapping what is there so far: forge level 7
    // on "Sword" gives "Sword +7", and a spell then gives "Sword +7 +" and the skill word. The
    // order of the tests is therefore the order on screen. The colour goes back through
    // `colorType`, which each quality case sets.
    std::string text;
    switch (record.GetQuality()) {
    case 1: colorType = CommonColorType::Quality_Blue; break;
    case 2: colorType = CommonColorType::Quality_Purple; break;
    case 5:
        text = DataManager::GetText4UI(kQualityGreenText);
        colorType = CommonColorType::Quality_Green;
        break;
    case 6:
        // The suit name goes directly before the item name, with no space added here.
        text = DataManager::GetEquipSuitName(record.GetSuitId());
        colorType = CommonColorType::Quality_BrightGreen;
        break;
    default: colorType = CommonColorType::Quality_White; break;
    }
    text += DataManager::GetItemName(record.itemTypeID);
    if (record.itemEquipForgeLevel != 0) text = WithSuffix(text, record.itemEquipForgeLevel);
    if (inst_item_prop::HasAny(record.itemEquipSpellIdxs)) text = WithSuffix(text, DataManager::GetText4UI(kSuffixSkill));
    if (record.itemEquipAdditionLevel != 0) text = WithSuffix(text, DataManager::GetText4UI(kSuffixAddition));
    if (inst_item_prop::HasAny(record.itemEquipLuckyAttrIdxs)) text = WithSuffix(text, DataManager::GetText4UI(kSuffixLucky));
    // The number of gems follows the gem word without a space, so two gems end the text with that
    // word and "2".
    if (inst_item_prop::HasAny(record.itemEquipInlayGems))
        text = StringBuilderManager::FormatArgs("{0} +{1}{2}", {FormatArg(text), FormatArg(DataManager::GetText4UI(kSuffixGems)),
                                                                FormatArg(static_cast<uint64_t>(record.itemEquipInlayGems->size()))});
    return text;
}

} // namespace

// Makes the background 24 wider than the name label, so a label 100 wide gets 124. It reads the
// label's current width, so call it after the name text has been set.
void UnitIcon2D::FitTextBg() {
    if (m_TextBg && m_OtherName) {
        m_TextBg->width = m_OtherName->width + 24;
        m_TextBg->MarkAsChanged();
    }
}

// --- creatures ---

void UnitIcon2D::ResetCreatureInfo() {
    // Plates are pooled and reused, so the offset left by the previous object is cleared before
    // anything can return early.
    pNameOffset = 0;
    Creature* creature = DataOf<Creature>(*this);
    if (!creature) return;
    const CharPrototype* proto = creature->GetProto();
    // Neutral creatures use the widgets of the "other" group and return before any monster widget
    // is touched.
    if (creature->IsNeutral()) {
        pNameOffset = kNeutralNameOffset;
        SetElementActive(m_OtherGO.Get(), true);
        plaf::SetText(m_OtherName, DataManager::GetCreatureNameByNameFlag(creature, false));
        FitTextBg();
        plaf::SetText(m_OtherTitle, DataManager::GetCreatureTitleWithColor(creature));
        plaf::SetText(m_OtherDes, proto ? DataManager::GetCharDesc(proto->charTypeId) : std::string());
        SetElementActive(ObjectOf(m_OtherTitle), true);
        // The name is filled in but its label is switched off, which leaves the title to be shown.
        SetElementActive(ObjectOf(m_OtherName), false);
        plaf::SetActive(otherHp, false);
        // Laid out last, after the texts and the visibility of its parts have been settled.
        if (m_OtherTable) m_OtherTable->Reposition();
        return;
    }
    plaf::SetText(m_monsterName, creature->Name());
    plaf::SetText(m_monsterTitle, DataManager::GetCreatureTitleWithColor(creature));
    plaf::SetText(m_monsterLevel, StringBuilderManager::Format("({0})", creature->Level()));
    if (m_monsterElement)
        DataManager::SetCreatureElementByElement(m_monsterElement.Get(),
                                                 static_cast<ElementType>(creature->GetS32Value(kUnitElementType)));
    SetColor(m_monsterName, FromColor32(ColorTools::GetMonsterColor()));
    // Without a manager the bar and level keep the colours they already have.
    if (const UnitIcon2DManager* manager = UnitIcon2DManager::Instance()) {
        switch (creature->RaceType()) {
        case CharRaceType::FriendlyForces: SetWidgetColor(m_monsterHp.Get(), manager->Friendly); break;
        case CharRaceType::Neutral: SetWidgetColor(m_monsterHp.Get(), manager->Neutral); break;
        default:
            SetWidgetColor(m_monsterHp.Get(), manager->PlayerColorRed);
            SetColor(m_monsterLevel, manager->PlayerColorRed);
            break;
        }
    }
    SetElementActive(ObjectOf(m_CreatureGO), true);
    SetElementActive(ObjectOf(m_monsterName), true);
    SetElementActive(ObjectOf(m_monsterElement), true);
    // Comes after the general switch-on above so that the prototype's flags have the last word. A
    // creature without a prototype hides nothing.
    plaf::SetActive(m_monsterName, !(proto && proto->charFlags.isHideName));
    plaf::SetActive(m_monsterHp, !(proto && proto->charFlags.isHideHPBar));
    // The bar's group has to be switched on first, because this asks whether the bar is really
    // active within the plate. A bar hidden by its flag is not updated here.
    if (m_monsterHp && uniticon::ActiveInPlate(m_monsterHp->GetGameObject(), GetGameObject())) ShowHpValue();
}

// Sets the bar to the creature's share of health and then decides whether the bar is seen at all.
// It can be called on its own when health changes, since it reads everything afresh from the bound
// creature.
void UnitIcon2D::ShowHpValue() {
    const Creature* creature = DataOf<Creature>(*this);
    if (!creature || !m_CreatureGO) return;
    const int64_t maxHp = creature->MaxHP();
    // A maximum of zero or less counts as no health, which avoids the division and hides the bar
    // below.
    const double x = maxHp <= 0 ? 0.0 : static_cast<double>(creature->HP()) / static_cast<double>(maxHp);
    // Very small shares are raised to 0.0011: 50 of 200 gives 0.25, while 1 of 5000 would be
    // 0.0002 and is drawn as 0.0011.
    m_CreatureGO->SetValue(x > 0.001 ? static_cast<float>(x) : 0.0011f);
    // The percentage is written only while its label can be seen.
    if (m_monsterLblHp && uniticon::ActiveInPlate(m_monsterLblHp->GetGameObject(), GetGameObject()) &&
        m_monsterLblHp->Enabled())
        m_monsterLblHp->SetText(std::to_string(creature->HpWholePercent()) + "%");
    const CharPrototype* proto = creature->GetProto();
    // Tests the unraised share, so a creature at zero health loses its bar although the value set
    // above is 0.0011, and one with the least health left keeps it.
    SetElementActive(ObjectOf(m_CreatureGO), x > 0 && !(proto && proto->charFlags.isHideHPBar));
}

// --- pets and spirits ---

void UnitIcon2D::ResetPetInfo() {
    const Pet* pet = DataOf<Pet>(*this);
    if (!pet) return;
    SetElementActive(m_OtherGO.Get(), true);
    // Switched on explicitly because a reused plate may come from a neutral creature, for which
    // ResetCreatureInfo turns this label off.
    SetElementActive(ObjectOf(m_OtherName), true);
    plaf::SetText(m_OtherName, pet->GetName());
    FitTextBg();
}

// Shows whose spirit it is, above a health bar that follows the local hero and not the spirit
// itself.
void UnitIcon2D::ResetSpiritInfo() {
    const Spirit* spirit = DataOf<Spirit>(*this);
    if (!spirit) return;
    SetElementActive(m_OtherGO.Get(), true);
    SetElementActive(ObjectOf(m_OtherName), true);
    if (const UnitIcon2DManager* manager = UnitIcon2DManager::Instance()) SetColor(m_OtherName, manager->OtherColor);
    plaf::SetActive(otherHp, true);
    // The text runs: first phrase, master's name, second phrase, spirit's name.
    plaf::SetText(m_OtherName, StringBuilderManager::Concat(DataManager::GetText4UI(kGebulingWode), spirit->MasterName(),
                                                      DataManager::GetText4UI(kGebulingDe), spirit->GetName()));
    FitTextBg();
    if (otherHp) {
        const Hero& hero = Hero::Instance();
        const int64_t maxHp = hero.MaxHP();
        // Divides only when both numbers are above zero, and otherwise the bar is full. A hero
        // with 300 of 1200 gives 0.25.
        otherHp->SetValue(hero.HP() > 0 && maxHp > 0 ? static_cast<float>(static_cast<double>(hero.HP()) / maxHp) : 1.0f);
    }
}

// --- static objects and dropped items ---

void UnitIcon2D::ResetStaticObjInfo() {
    pNameOffset = 0;
    // Switched on before the data is looked at, so the group shows even when the object has no
    // data.
    SetElementActive(m_OtherGO.Get(), true);
    const StaticObject* object = DataOf<StaticObject>(*this);
    if (!object) return;
    // A nonzero loot id marks a dropped item, which is named after its item record; other static
    // objects take the branch at the end.
    if (const uint32_t lootId = object->GetLootPrizesId(); lootId != 0) {
        pNameOffset = kDropNameOffset;
        const ItemPrototype* proto = DataManager::GetItemPrototype(lootId);
        const inst_item_prop& record = *object->GetItemProp();
        if (!proto) {
            plaf::SetText(m_OtherName, object->Name());
            // Set explicitly because a reused label may still carry the colour of an earlier item.
            SetColor(m_OtherName, plaf::UiColor{1, 1, 1, 1});
        } else if (proto->itemClass == kEquipClass) {
            CommonColorType colorType = CommonColorType::Quality_White;
            std::string text = EquipmentText(record, colorType);
            SetColor(m_OtherName, ColorTools::GetColorByColorType(colorType));
            plaf::SetText(m_OtherName, text);
        } else if (DataManager::IsItemChequeItem(record.itemTypeID)) {
            plaf::SetText(m_OtherName,
                    StringBuilderManager::Format("{0} {1}", DataManager::GetItemName(record.itemTypeID), record.itemCount));
            ColorTools::SetLabelColorByColorType(m_OtherName.Get(), CommonColorType::Quality_Gloden);
        } else {
            plaf::SetText(m_OtherName, DataManager::GetItemName(record.itemTypeID));
            // The colour comes from the prototype's quality here, whereas equipment above takes it
            // from the quality in its own record.
            if (m_OtherName) DataManager::SetItemQualityLabelColor(m_OtherName.Get(), proto->itemQuality);
        }
        FitTextBg();
    } else {
        plaf::SetText(m_OtherName, object->Name());
        FitTextBg();
        plaf::SetText(m_OtherTitle, DataManager::GetSObjPrototypeTitleWithColor(object->GetProto()));
        // The title is filled and switched on for plain objects only; dropped items do not touch
        // it.
        SetElementActive(ObjectOf(m_OtherTitle), true);
    }
    const SObjPrototype* sobj = object->GetProto();
    // Applies to dropped items and plain objects alike, and an object without a prototype shows
    // its name.
    SetElementActive(ObjectOf(m_OtherName), !(sobj && sobj->sobjFlags.isHideName));
}

// --- offline shops ---

void UnitIcon2D::ResetOfflineShopInfo() {
    if (!m_offlineShop) return;
    SetElementActive(OfflinePlayerShop.Get(), true);
    if (OfflinePlayerShop) OfflinePlayerShop->GetTransform().SetLocalPosition({0, 0, 0});
    if (offlineShopName) {
        // Has to be read before the text changes: the label's height may differ afterwards, and
        // FitSign is given both values to fit the background. Its last argument is true only if
        // label and background both stood at the height of one line beforehand.
        const int h0 = offlineShopName->height;
        offlineShopName->SetText(m_offlineShop->shopName);
        const int h1 = offlineShopName->height;
        FitSign(offlineTopbg.Get(), h0, h1, offlineTopbg && h0 == offlineTopbg->height && h0 == kOneLineHeight);
    }
    // The bracketed hex code colours the name and "[-]" ends the colour. FFEB04 is 255, 235, 4,
    // the same yellow as the manager's default Neutral, but fixed here, so changing that field
    // does not alter it.
    plaf::SetText(offlineplayerName, StringBuilderManager::Format("[FFEB04]{0}[-]", m_offlineShop->OfflinePlayerName));
}
