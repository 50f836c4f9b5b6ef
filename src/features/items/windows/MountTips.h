// The tip of a mount item ("MountTips"): name, required level, careers, riding skills with
// their costs, attributes in four display groups (with the hero's potential bonuses),
// durability, experience and level, and expiry; its buttons live in a TipBtnsMgr. It has no
// source list, no special-use buttons and no split panel, and keeps the window kind 0.
//
// What it shares with the other tips comes from ItemTipsBase: the described mount is the
// base's `item` (m_showItem), the open type `openType` (m_openType), the caller's action
// `callBack` (m_itemCB) with `m_btnName`, the text table `attTable` (template field
// "m_attrTable"), the scroll view `m_scrollView` ("m_scroll"), the button grid `btnGrid`
// ("m_btnGrid") and the expiry line `m_itemDuration`.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "features/items/windows/ItemTipsBase.h"
#include "ui/text/TipBtnsMgr.h"

class MountPrototype;
class MountSkill;
enum class PlayerCareer : uint32_t;

class MountTips : public ItemTipsBase {
public:
    plaf::Ref<plaf::Label> m_mountName, m_levelReq, m_careerReq, m_skillInfo;
    std::vector<plaf::Ref<plaf::Label>> m_attrDesList = std::vector<plaf::Ref<plaf::Label>>(4);
    plaf::Ref<plaf::Label> m_durability, m_experience;
    plaf::Ref<plaf::GameObject> m_takeOut, m_putIn, m_equip, m_unequip, m_sell, m_cbBtn, m_tradeBackBtn;
    CodeShare::TipBtnsMgr m_TipsMgr;
    const MountPrototype* m_mountProto = nullptr;
    std::vector<const MountSkill*> m_mountSkillList;
    std::vector<uint32_t> m_mountReserCanUse;
    uint32_t m_durabilityMax = 0;

    // The base's arguments; with a callback the caption is taken too (none: empty).
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    void OnReset() override;
    const Operations& TipOperations() const override;

    void RegisterBtns();
    void GetCareerLimitData();
    std::string GetCareerDetail(int32_t changCount, PlayerCareer careerId) const;
    void ResetSkillInfo();
    void ResetAttrDes();
    void SetDurabilityInfo();
    void SetExperienceInfo();
    // `s` without a last "\n".
    static std::string CheckStr(const std::string& s);
    // The hero's level reaches the row's, or the mount is exempt and the hero reborn.
    bool CanRide() const;

    void OnClickClose();
    void OnClickEquip();
    void OnClickUnequip();
    void OnClickSell();
    void OnClickUpTradeBack();
    void OnClickTradePutItem();
    void OnClickTradeOutItem();
    void OnClickCB();

protected:
    // RegisterBtns, then the base creation step.
    void Awake() override;

private:
    bool IsSpecial() const;
    bool IsBound() const;
};
