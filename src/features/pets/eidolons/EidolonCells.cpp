/*
 * Draws the shared eidolon cells from their list records. Each OnReset asks GetItemData for its
 * own record type, fills the widgets and ends in the base OnReset. Without a record the attribute
 * cell leaves its widgets alone, while the skill and item cells switch to an empty look. The
 * effects go through EidolonSfx, where each SfxBlink method is paired with the SfxStop method that
 * its timer runs.
 */
#include "features/pets/eidolons/EidolonCells.h"

#include <cmath>
#include <cstdio>

#include "combat/model/SpellMgr.h"
#include "combat/model/SpellPrototype.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/StringTextType.h"
#include "data/rows/CreatureRows.h"
#include "data/rows/SpellRows.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/items/records/ItemDef.h"
#include "features/items/records/inst_item_prop.h"
#include "features/pets/eidolons/EidolonSfx.h"
#include "features/pets/eidolons/EidolonSlotData.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "resources/SfxUILoader.h"
#include "ui/text/ColorTools.h"
#include "world/Hero.h"

namespace {

// The general number format: whole numbers without a decimal point.
std::string General(double value) {
    char text[32];
    // Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 prints as 0.3. The longest
    // such text, with sign, point and exponent, fits well inside 32 chars.
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

} // namespace

// --- one attribute ---

void zov_PetInfoAttrSlot::Awake() {
    UIItemSlot::Awake();
    SfxStop_stageup();
    SfxStop_levelup();
}

std::string zov_PetInfoAttrSlot::NextValueText(double attrVal, double attrTempVal) {
    if (attrTempVal == 0) return "";
    if (attrTempVal == attrVal) return ColorTools::GetStringColorGreenOrRed("MAX", true);
    const bool up = attrTempVal > attrVal;
    // The distance is measured from the whole part of attrVal, but the sign compares the full
    // values. With 10.6 and 12 the text is "+2", since 12 - 10 = 2; with 10 and 7 it is "-3".
    const std::string text = (up ? "+" : "-") + General(std::fabs(attrTempVal - std::trunc(attrVal)));
    return ColorTools::GetStringColorGreenOrRed(text, up);
}

void zov_PetInfoAttrSlot::OnReset() {
    if (auto data = GetItemData<PetAttrSlotData>()) {
        plaf::SetText(mlblAttrName, data->typeName);
        plaf::SetText(mlblAttrNextVal, NextValueText(data->attrVal, data->attrTempVal));
        if (!mStar.empty()) {
            // The result is used as a limit: star i is lit when i < quality. GetHuzhuAttrStar
            // returns 1 or 0, so a non-zero value lights the first star alone and zero lights
            // none.
            const uint32_t quality = GetHuzhuAttrStar(data->type, data->attrVal);
            const bool colour = data->textColor == PetAttrSlotData::TextColorType::QualityColor;
            for (size_t i = 0; i < mStar.size(); ++i) {
                plaf::GameObject* star = mStar[i].Get();
                if (!star) continue;
                star->SetActive(i < quality);
                if (!colour) continue;
                if (auto* sprite = star->GetComponent<plaf::Sprite>()) sprite->spriteName = GetStarColorSpriteName(quality);
            }
            if (colour)
                if (plaf::Label* name = mlblAttrName.Get()) name->color = DataManager::GetItemQualityTextColor(quality);
        }
    }
    UIItemSlot::OnReset();
}

uint32_t zov_PetInfoAttrSlot::GetHuzhuAttrStar(uint32_t, double attrVal) { return attrVal != 0 ? 1 : 0; }

std::string zov_PetInfoAttrSlot::GetStarColorSpriteName(uint32_t) { return "xing_huang1"; }

void zov_PetInfoAttrSlot::SfxBlink_stageup() {
    EidolonSfx::BlinkOnce(*this, sfx_stageup, "SfxStop_stageup", [this] { SfxStop_stageup(); });
}

void zov_PetInfoAttrSlot::SfxBlink_levelup() {
    EidolonSfx::BlinkOnce(*this, sfx_levelup, "SfxStop_levelup", [this] { SfxStop_levelup(); });
}

void zov_PetInfoAttrSlot::SfxStop_stageup() { EidolonSfx::Hide(sfx_stageup); }
void zov_PetInfoAttrSlot::SfxStop_levelup() { EidolonSfx::Hide(sfx_levelup); }

// --- one skill ---

void zov_PetSkillSlot::OnReset() {
    // Cleared first, so that a cell without a record does not keep the id of the skill it showed
    // before.
    mSpellId = 0;
    if (auto data = GetItemData<PetSkillSlotData>()) {
        mSpellId = data->spellId;
        mSpellLv = data->spellLv;
        if (plaf::Sprite* icon = _sprIcon.Get()) {
            icon->GetGameObject()->SetActive(true);
            const SpellPrototype* proto = SpellMgr::Instance().GetSpellPrototype(mSpellId);
            if (proto && proto->siInfo) DataManager::GetIconPath(proto->siInfo->spellIconId, icon, true);
        }
        if (data->petId == 0) plaf::SetActive(_flag, false);
        // The mark stands for a skill that is not owned, hence the negation.
        plaf::SetActive(_flagHave, !data->isHave);
    } else {
        plaf::SetActive(_flag, false);
        plaf::SetActive(_sprIcon, false);
        plaf::SetActive(_flagHave, false);
    }
    UIItemSlot::OnReset();
}

// --- one eidolon, pearl or item ---

void zov_PetItemSlot::Awake() {
    UIItemSlot::Awake();
    SfxStop_blink();
}

void zov_PetItemSlot::OnReset() {
    auto data = GetItemData<PetItemSlotData>();
    // The add mark depends on the record being null; a record whose itemId is 0 is drawn empty
    // too, but without the add mark.
    plaf::SetActive(_sprAdd, !data);
    plaf::SetActive(_goLock, data && data->isLock);
    if (!data) {
        ResetSlot();
        UIItemSlot::OnReset();
        return;
    }
    plaf::SetActive(_del, data->showDel);
    bool drawn = false;
    if (data->itemId == 0) {
        // This runs after _del was set from the record, so id 0 hides the remove mark even when
        // showDel is true.
        ResetSlot();
    } else if (const CharPrototype* kind = DBMgr::Instance().tblCharPrototype->GetEntry(data->itemId)) {
        // Kinds are looked up before items, so an id found in tblCharPrototype is drawn as an
        // eidolon and the slot is not consulted.
        plaf::SetText(_name, DBMgr::GetText(kind->charTypeId, STRING_TEXT_TYPE::CHAR_NAME));
        if (plaf::Sprite* icon = _sprIcon.Get()) DataManager::GetIconPath(kind->iconId, icon, true);
        drawn = true;
    } else {
        std::shared_ptr<Item> item;
        // Only slots from 1 up are looked up in the bag. The test also keeps the default -1 out of
        // the unsigned cast, where it would become 4294967295.
        if (data->slot >= 1)
            if (ItemStorage* storage = Hero::Instance().GetItemStorage())
                item = storage->GetBagItem(static_cast<uint32_t>(data->slot));
        if (!item) {
            // With no bag item to read, an item made from the type id alone supplies the name,
            // icon and quality.
            auto prop = std::make_shared<inst_item_prop>();
            prop->itemTypeID = data->itemId;
            item = Item::FakeFromItemProp(prop);
        }
        if (item) {
            plaf::SetText(_name, item->GetName());
            if (plaf::Sprite* icon = _sprIcon.Get()) DataManager::GetIconPath(item->GetIconId(), icon, true);
            if (plaf::Sprite* frame = _sprQuality.Get()) frame->spriteName = ItemDef::GetSpriteNameByQuality(item->GetQuality());
            // A non-zero overlap wins over the prepared text: overlap 5 shows "5" even if costStr
            // holds a have/count text.
            plaf::SetText(_costStr, data->overlap != 0 ? std::to_string(data->overlap) : data->costStr);
            drawn = true;
        }
    }
    if (drawn) {
        // ResetSlot switches the icon object off, so a cell that was empty before needs it
        // switched on again.
        plaf::SetActive(_sprIcon, true);
        if (sfx_blink.Get() && data->opt_sfxBlink) data->opt_sfxBlink = false;
    }
    UIItemSlot::OnReset();
}

void zov_PetItemSlot::ResetSlot() {
    plaf::SetText(_costStr, "");
    plaf::SetText(_name, "");
    plaf::SetActive(_del, false);
    if (plaf::Sprite* icon = _sprIcon.Get()) {
        icon->spriteName.clear();
        icon->GetGameObject()->SetActive(false);
    }
    if (plaf::Sprite* frame = _sprQuality.Get()) frame->spriteName = "kuang_wu";
}

void zov_PetItemSlot::SfxBlink_blink() { EidolonSfx::BlinkOnce(*this, sfx_blink, "SfxStop_blink", [this] { SfxStop_blink(); }); }

void zov_PetItemSlot::SfxStop_blink() { EidolonSfx::Hide(sfx_blink); }
