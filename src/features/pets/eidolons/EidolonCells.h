// The list cells that several eidolon pages share: one attribute (name, next value, stars),
// one skill (its icon; a click does nothing) and one eidolon, pearl or item (icon, name,
// quality frame, cost, remove and lock marks). Each hides its effects when created and plays
// them once on request: shown again, then hidden one second later.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"

class SfxUILoader;
namespace plaf {
class GameObject;
class Label;
class Sprite;
}

class zov_PetInfoAttrSlot : public CodeShare::UIItemSlot {
public:
    std::vector<plaf::Ref<plaf::GameObject>> mStar;
    plaf::Ref<plaf::Label> mlblAttrName, mlblAttrVal, mlblAttrNextVal, mlblAttrRange;
    plaf::Ref<SfxUILoader> sfx_stageup, sfx_levelup;

    void OnReset() override;
    void SfxBlink_stageup();
    void SfxBlink_levelup();
    void SfxStop_stageup();
    void SfxStop_levelup();
    static uint32_t GetHuzhuAttrStar(uint32_t attrType, double attrVal);
    static std::string GetStarColorSpriteName(uint32_t quality);
    // The next-value text: empty for 0, "MAX" when equal, else the sign and the distance from
    // the whole part of the current value, green when above.
    static std::string NextValueText(double attrVal, double attrTempVal);

protected:
    void Awake() override;
};

class zov_PetSkillSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Sprite> _sprIcon;
    plaf::Ref<plaf::GameObject> _flag, _flagHave;
    uint32_t mSpellId = 0;
    uint32_t mSpellLv = 0;

    void OnReset() override;
    void OnClickItem() override {}
};

class zov_PetItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> _name, _costStr;
    plaf::Ref<plaf::Sprite> _sprIcon, _sprQuality;
    plaf::Ref<plaf::GameObject> _sprAdd, _del, _goLock;
    plaf::Ref<SfxUILoader> sfx_blink;

    void OnReset() override;
    void SfxBlink_blink();
    void SfxStop_blink();
    void ResetSlot();

protected:
    void Awake() override;
};
