// Another player's view "qir_OtherPlayerAttributeForm": the 14 equipment cells (a tap opens
// the item's tips in view-only mode, the chosen model turning), the base page (class, level,
// guild, red-name value, potential points) and the two attribute pages listed by the
// career's display rows. Opened with (player, map slot -> item) from the contact pop-up or
// with the player alone from the team window. It keeps the base window kind and does not
// hide the window below it; the page shown stays while the window is pooled.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>

#include "features/pets/attributes/OtherEquipment.h"
#include "features/pets/attributes/PotentialRows.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/Form.h"
#include "ui/UIItemData.h"

class Item;
class Player;
namespace plaf {
class GameObject;
class Label;
}
namespace CodeShare {
class UIItemGrid;
class UIItemSlot;
}

// One equipped item of another player.
class RoleOtherEquip : public CodeShare::UIItemData {
public:
    explicit RoleOtherEquip(std::shared_ptr<Item> item) : Equipitem(std::move(item)) {}
    std::shared_ptr<Item> Equipitem;
};

class OtherPlayerView : public CodeShare::Form, public plaf::UiMessageReceiver {
public:
    enum class CurShowData : uint32_t { Base = 0, NormalAttr = 1, ElementAttr = 2 };

    struct PotenialList : PotentialRows {};
    struct RoleInfo {
        plaf::Ref<plaf::Label> clsName, levelLbl, factionName, redName, potentialPoint, fruitUseAddNum, fruitCutLbl;
        PotenialList m_potenialList;
    };

    plaf::Ref<CodeShare::UIItemGrid> m_equipGrid;
    plaf::Ref<plaf::GameObject> m_baseDataObj, m_attrDataObj;
    RoleInfo m_roleInfo;
    plaf::Ref<CodeShare::UIItemGrid> m_attrGrid;
    std::shared_ptr<Player> m_player;
    uint32_t m_leftPoints = 0;
    uint64_t m_redNameValue = 0;
    std::map<uint32_t, double> m_attr;
    CurShowData m_curshow = CurShowData::Base;
    OtherEquipment::EquipMap Dic_PlayerEquip;

    // (player, equipment map): no map gives an empty one.
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    void OnReset() override;
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    void ResetEquipmentGrid();
    void OnSelectEquip(CodeShare::UIItemSlot* selected, CodeShare::UIItemSlot* previous);
    void OnClickBaseData() { ShowPage(CurShowData::Base); }
    void OnClickNormalAttr() { ShowPage(CurShowData::NormalAttr); }
    void OnClickElementAttr() { ShowPage(CurShowData::ElementAttr); }
    void ResetRightTable();
    void ResetBaseInfo();
    void ResetAttrGrid();
    void OnClickClosePanel();

private:
    void ShowPage(CurShowData page);

    CodeShare::UIItemDataList mEquipRecords, mAttrRecords;
};
