// The wing compose window "ComposeWingForm": every recipe of the wing synthesis table in a
// strip, the selected recipe's materials, money and rate, the special places (wings of given
// sub classes, equipment of given kinds) filled with the least grown suitable bag item or by
// the player, the requirement lines, the success-rate items whose chosen pieces raise the
// rate (capped), the bag's candidates (paged), the hero's gold, the recipe-type list, and the
// compose request (734 in its short layout) with its outcome prompt. Opened with the NPC
// arguments, or without any from the wing tips (the previous state stays).
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "features/growth/compose/ComposeFormBase.h"

class Item;
class WingSynthesis;
class npc_function;
class qir_GameItemSlot;
namespace CodeShare {
class UIItemGrid;
class UIItemSlot;
}
namespace plaf {
class GameObject;
class Label;
class Sprite;
}

class ComposeWingForm : public ComposeFormBase {
public:
    // The kinds of a special place (m_MainType).
    static constexpr uint32_t kEquipPlace = 1, kWingPlace = 2;
    // The rate's cap, and how many success-rate items count toward it.
    static constexpr float kMaxRate = 0.7f;

    plaf::Ref<CodeShare::UIItemGrid> m_NeedSpecialItemGrid;
    plaf::Ref<CodeShare::UIItemGrid> m_SucItemGrid;
    plaf::Ref<plaf::GameObject> m_SucRateItemView;
    plaf::Ref<plaf::Label> m_SucRateInItemView;
    plaf::Ref<plaf::Sprite> m_SucRateBtnSprite;
    plaf::Ref<CodeShare::UIItemGrid> needText;
    plaf::Ref<plaf::Label> m_Gold, m_BindGold;
    plaf::Ref<plaf::GameObject> isShow;

    bool IsShowRule = false;
    const WingSynthesis* m_CurSelectWing = nullptr;
    CodeShare::UIItemDataList m_NeedSpecialItemDataList;
    std::vector<uint32_t> m_MainType, m_SubType;
    int32_t m_CurSelectSpecialGridIdx = -1;
    std::vector<uint32_t> m_SelectSlots, m_LuckNums;
    float m_Step = 0;
    CodeShare::UIItemDataList needTextList;
    std::vector<std::shared_ptr<Item>> sortItemList;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FOMR_TYPE_COMPOSE_WING; }
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnReset() override;
    // Item changes (4) and value updates (782) refill the places and reset the chosen counts;
    // a changed count (825) recomputes the rate.
    void OnMPEventHandler(const MPEventArgs& args) override;

    void GetSelectItemData();
    void OnSelectItem(CodeShare::UIItemSlot* slot);
    void GetNeedItemData();
    void GetSpecialNeedItemData();
    void GetNeedItemText();
    void GetItemData();
    std::shared_ptr<Item> GetLowerItemInBag(uint32_t main, uint32_t sub, size_t index);
    void OnSelectSpecialItem(CodeShare::UIItemSlot* slot);
    void OnSelectBagItem(CodeShare::UIItemSlot* slot);
    void OnSelectSucItem(CodeShare::UIItemSlot* slot);
    void RefreshSucRate();

    void OnClickCompose() override;
    void OnClickShowRule() override;
    void OnClickOpenSucRateView();
    void OnClickCloseSucRateView();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;
    float StripStep() const override { return m_Step; }

private:
    // Fills every special place that has a cell with its automatic choice.
    void FillSpecialPlaces();
    // The active cells of the special places, in place order.
    std::vector<qir_GameItemSlot*> SpecialCells() const;
    // Whether the bag item passes the automatic choice's test of place `index`.
    bool Suits(const Item& item, uint32_t main, uint32_t sub, size_t index) const;
};
