// The list records of the eidolon pages: one attribute, one eidolon, pearl or item, one
// skill, one inner core.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "ui/UIItemData.h"

// The skill lists of the eidolon pages are padded with empty cells to at least this many.
constexpr size_t kEidolonSkillPlaces = 10;

class PetAttrSlotData : public CodeShare::UIItemData {
public:
    enum class TextColorType { NoChange = 0, QualityColor = 1 };

    PetAttrSlotData(uint32_t id, double val, double tempVal, TextColorType setTextColorType, bool isOtherPlayer);

    TextColorType textColor = TextColorType::NoChange;
    uint32_t type = 0;
    uint32_t attrIndx = 0;
    double attrVal = 0;
    double attrTempVal = 0;  // the next or pending value; 0 means none
    uint32_t neidanLv = 0;
    uint32_t nQuality = 0;
    std::string typeName;  // the attribute's name, then its value when activated
    bool bIsActivate = false;
    bool bIsOtherPlayer = false;
    bool opt_sfxSkipStageup = true;

    void InitBaseData();
};

class PetItemSlotData : public CodeShare::UIItemData {
public:
    // `count` 0: no cost text; else "have/count", red when `haveCount` is short.
    PetItemSlotData(uint32_t id, uint32_t count, uint32_t haveCount, bool del);

    uint32_t itemId = 0;  // an eidolon kind or an item type; 0 = nothing
    int32_t slot = -1;    // bag slot or offspring cell
    bool showDel = false;
    uint32_t overlap = 0;
    bool isLock = false;
    std::string costStr;
    bool opt_sfxBlink = false;
};

class PetSkillSlotData : public CodeShare::UIItemData {
public:
    PetSkillSlotData(uint32_t petid, uint32_t id, uint32_t lv, bool have)
        : petId(petid), spellId(id), spellLv(lv), isHave(have) {}

    uint32_t petId = 0;
    uint32_t spellId = 0;
    uint32_t spellLv = 0;
    bool isHave = false;
};

class PetNeidanSlotData : public CodeShare::UIItemData {
public:
    explicit PetNeidanSlotData(bool activate) : isActivate(activate) {}

    bool isActivate = false;
};
