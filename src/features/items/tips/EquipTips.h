// The tip of an equipment item ("EquipTips"): the name in the quality colour, the main
// attribute block (base or best attributes with the forge bonus, durability, level, rebirth,
// weapon usage, requirements, fixed attributes), the career limits, the regenerated
// attribute, the skill, lucky and append block, the excellent attributes, the lucky gem
// effects, the suit pieces and bonuses in a side panel, the inlaid essence and the sell
// price; and its buttons (EquipTipsActions.cpp). The window is pooled: every opening
// rewrites or hides each section.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/OrderedDir.h"
#include "features/items/cells/WearCheck.h"
#include "platform/ObjectRef.h"
#include "platform/Task.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"
#include "ui/UIMainLayer.h"

enum class MPETypes : int32_t;
class Icon3DModel;
class Item;
class equipDecompose;
class ItemEquipPrototype;
class ItemPrototype;
class inst_item_prop;
namespace plaf {
class GameObject;
class Grid;
class Label;
class ScrollView;
class Sprite;
class Table;
}

class EquipTips : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    // --- the template's widgets ---
    plaf::Ref<plaf::Label> itemNameLbl, moneyLbl, mainAttLbl, careerLimitLbl, regenerateLbl, skillLbl, excellentLbl,
        inlayGemsLbl, luckyInlayGemsLbl, suitItemInfo, suitLbl, inlayEssenceLbl;
    std::vector<plaf::Ref<plaf::Label>> intervalLbls;  // the separators; indexes 0 to 5 and 7 are used
    plaf::Ref<plaf::Table> attTable;
    plaf::Ref<plaf::ScrollView> scrollView;
    plaf::Ref<plaf::GameObject> suitObj;
    plaf::Ref<Icon3DModel> m_iconModel;
    plaf::Ref<plaf::Sprite> size, itemQuality;
    plaf::Ref<plaf::Grid> btnGrid;
    plaf::Ref<plaf::GameObject> sellBtn, equipBtn, unloadBtn, forgeBtn, upTradeBackBtn, tradePutBtn, tradeOutBtn,
        callBackBtn, m_discard, m_resolveBtn;

    // --- the window's state (kept between openings until set again) ---
    std::shared_ptr<Item> item;
    CodeShare::TipsOpenType openType = CodeShare::TipsOpenType::None;
    CodeShare::OnClickTipsBtn callBack;
    std::string m_btnName;
    std::shared_ptr<inst_item_prop> itemProp;
    const ItemPrototype* itemProto = nullptr;
    const ItemEquipPrototype* equipProto = nullptr;
    std::string mainAttStr, skillAttStr;
    // The requirement lines come from the wear check of the tips, which holds the requirement
    // map and the cache of global value 230's pairs (kept for the window's life).
    WearCheck wear{WearRules::EquipTips};
    OrderedDir<uint32_t, double> itemAttGroup, bestAttGroup;
    AttLimitGroup& limitAttGroup = wear.attLimitGroup;
    EquipmentAttDic& Dic_EquipmentAtt = wear.Dic_EquipmentAtt;
    std::map<uint32_t, uint32_t> itemGroup;                     // the sell request: slot -> count

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_EQUIP_TIPS; }
    // (item, open type, callback, caption): the item always, the others only when given.
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    // The redraw: the ornament frame width.
    void OnReset() override;
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    // --- the drawing steps, in the order of OnOpen ---
    void InitStringBuilderText();
    void GetItemData();
    void GetEquipName();
    void InitIntervalLbls();
    void GetBaseForgeBestLimitAttData();
    void GetBaseAttData();
    void GetForgeAttData();
    void GetSpecialAttData_Top();
    void GetBestAttData();
    void GetEquipDurability();
    void GetLimitLevel();
    void GetRebornNumLimitData();
    void GetWeaponUsageType();
    void GetLimitAttData();
    void GetPTJPAttData();
    void GetSpecialAttData_Bottom();
    void GetCareerLimitData();
    void GetRegenerateAttData();
    void GetSkillLuckyAppendAttData();
    void GetSkillAttData();
    void GetLuckyAttData();
    void GetAppendAttData();
    void GetExcellentAttData();
    void GetLuckyInlayGemsAttData();
    void GetSuitItemInfo();
    void GetSuitAttData();
    void GetInlayEssenceLbl();
    // Lays the attribute table out now and resets the scroll view at the end of the frame.
    void RepositionAttTable();
    plaf::Task ResetPosition();
    void GetSellMoney();
    // The sell price: prototype price by class, forge, append, excellence and level, rounded
    // half to even.
    double SellPrice() const;

    // --- operations no opening calls ---
    void ResetIconModel();
    void GetInlayGemsAttData();
    void GetBaseData();
    void GetConsumableUseCount();
    void GetEquipDurableData() {}

    // --- buttons (EquipTipsActions.cpp) ---
    void CheckBtnState();
    void SetBtnState();
    // Whether the resolve table has a row that this item reaches.
    bool ItemState() const;
    bool GetItemContrast(const equipDecompose& row) const;
    void ItemPopMsgBox();
    void SendItem();
    void OnClickEquip();
    void OnClickUnLoadEquip();
    void OnClickSell();
    void OnClickResolve();
    void OnClickDiscard();
    void OnClickForge();
    void OnClickUpTradeBack();
    void OnClickTradePutItem();
    void OnClickTradeOutItem();
    void OnClickCallBack();
    void OnClickClose();

private:
    uint32_t ForgeLevel() const;
    bool IsHighestGrade() const;
    // The attribute lines of a group (ids of global values 133 and 134 left out).
    void AppendAttributeLines(const OrderedDir<uint32_t, double>& group);
    // The attack-speed (133) or move-speed (134) lines in `format`.
    void AppendSpecialLines(uint32_t globalId, const char* format);
    void ShowSeparator(size_t index, bool shown);
    // Posts `event` (with the item when asked) when the tip was opened as `openedAs`, then closes.
    void PostAndClose(CodeShare::TipsOpenType openedAs, MPETypes event, bool withItem);
};
