// The icons and colours of the static-data facade (DataManager derives from DataIcons):
// quality, element and colour tables, currencies and cheques, icons, models, sounds and
// the UI widget helpers. ColorTables.cpp, CurrencyLookups.cpp, IconLookups.cpp and
// WidgetHelpers.cpp define them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "data/ChequeType.h"
#include "data/LookupEnums.h"

// Names are enough for these classes, as the header uses them only through pointers. A source file
// that reads their members, or takes a plaf::UiColor result by value, needs the full type.
class NameUnit;
class PagedItemGrid;
class SObjPrototype;
class SpellInfo;
namespace plaf {
class GameObject;
class Label;
class Sprite;
class Widget;
struct UiColor;
} // namespace plaf

// All members are static, so the look-ups need no object and add no state to a DataManager.
// DataManager inherits several such bases side by side: a name declared both here and in another
// base would make DataManager::Name ambiguous, even with different parameters, so member names
// must differ across the bases.
struct DataIcons {
    static constexpr int32_t iconWidth = 110;
    static constexpr int32_t iconHeight = 110;

    // --- quality, element and colour tables (ColorTables*.cpp) ---
    static const std::array<const char*, 11> titleColors;
    static std::string GetQualitySpriteName(uint32_t nQuality);
    static std::string GetQualityColorString(uint32_t quality);
    static std::string GetQualityCircleSpriteName(uint32_t nQuality);
    static void SetQualitySprite(uint32_t nQuality, plaf::Sprite* icon);
    static std::string GetItemQualityStringColor(const std::string& str, uint32_t quality);
    static plaf::UiColor GetItemQualityTextColor(uint32_t quality);
    static void SetItemQualityLabelColor(plaf::Label* label, uint32_t quality);
    // Chat channels are ChatDef::ChannelType numbers.
    static std::string GetColorChatName(int32_t channelNum);
    static std::string GetColorChat(int32_t channelNum);
    static std::string GetColorTextChat(int32_t channelNum, bool full);
    static std::string GetCreatureTitleWithColor(const NameUnit* creature);
    static std::string GetSObjPrototypeTitleWithColor(const SObjPrototype* prototype);
    static plaf::UiColor GetSpellColor(SpellColor color);
    static std::string GetSpellColorString(SpellColor color);
    static std::string GetEleTypeSprite(uint32_t type);
    static std::string GetAmuletTypeName(uint32_t typeId);
    static std::string GetSpellType(const SpellInfo* spell);
    static std::string GetEleType(uint32_t type);
    static std::string GetAttachmType(uint32_t attachId);
    static std::string GetSpellAttrIconName(uint32_t id);
    static void SetElementHeadIconByElement(plaf::Sprite* sprite, uint32_t element, bool setAtlas);
    // Takes the ElementType enum, where the element setters above and below take a uint32_t, so a
    // raw number needs a static_cast here.
    static void SetCreatureElementByElement(plaf::Sprite* sprite, ElementType elementType);
    static void SetElementIconByElement(plaf::Sprite* sprite, uint32_t element, bool setAtlas);
    // PK modes are ObjectDef::PK_MODE numbers.
    static std::string SetPkModeIcon(int32_t nId);
    static std::string SetPkModeIcon2(int32_t nId);
    static std::string SetPkModeText(int32_t nId);
    static plaf::UiColor SetPkTextColor(int32_t nId);
    // Returns four raw bytes, each 0 to 255, where SetPkTextColor returns a plaf::UiColor. The
    // array type doesn't name its channels, so a caller relies on the order in which the
    // definition fills them.
    static std::array<uint8_t, 4> GetPlayerHpColor32(int32_t nId);
    static std::array<uint8_t, 4> GetOtherPlayerHpColor32(int32_t nId);
    static std::string GetEquipStarSprName(bool isFullStar, uint32_t quality);
    static std::string GetEquipStarEffectName(bool isFullStar, uint32_t quality);

    // --- currencies and cheques (CurrencyLookups.cpp) ---
    static std::string GetChequeTypeName(uint32_t chequeType);
    // An enum argument picks this overload and a plain integer picks the uint32_t one, since an
    // integer never converts to an enum by itself. A signed -1 passed there wraps to 4294967295.
    // The other number and enum pairs of this group are chosen the same way.
    static std::string GetChequeTypeName(ChequeType chequeType);
    static std::string GetCurrencyTypeName(uint32_t currencyType);
    static std::string GetCurrencyTypeName(CurrencyType currencyType);
    static std::string GetMoneyStringByChequeType(uint32_t moneyType);
    static std::string GetCostTypeName(uint32_t costType);
    // haveDefaultIcon may be left out here and then counts as false; SetChequeOrItemIcon has no
    // such default, so its callers must state it.
    static uint32_t GetChequeItemTypeID(uint32_t chequeType, bool haveDefaultIcon = false);
    static uint32_t GetCurrencyItemTypeID(uint32_t currencyType);
    static uint32_t GetCurrencyItemTypeID(CurrencyType currencyType);
    static bool IsItemChequeItem(uint32_t itemId);
    static ChequeType GetChequeItemChequeType(uint32_t itemId);
    static std::string GetChequeSpriteName(uint32_t chequeType);
    static std::string GetChequeSpriteName(ChequeType chequeType);
    static std::string GetCurrencySpriteName(uint32_t currencyType);
    static std::string GetCurrencySpriteName(CurrencyType currencyType);
    static std::string GetChequeIconName(uint32_t chequeType);
    static std::string GetChequeIconName(ChequeType chequeType);
    static std::string GetCurrencyIconName(uint32_t currencyType);
    static std::string GetCurrencyIconName(CurrencyType currencyType);
    static void SetChequeOrItemIcon(uint32_t id, plaf::Sprite* icon, bool haveDefaultIcon);

    // --- icons, models, sounds and UI widget helpers (IconLookups*.cpp) ---
    static std::string GetIconPath(uint32_t id, plaf::Sprite* sprite, bool setAltlas);
    // Returns nothing, while the id form returns a string, so only the id form fits in an
    // expression. A literal 0 as first argument picks the id form: int to uint32_t is a built-in
    // conversion and ranks above building a std::string.
    static void GetIconPath(const std::string& name, plaf::Sprite* sprite, bool setAltlas);
    static std::string GetItemIconPath(uint32_t ItemId, plaf::Sprite* sprite, bool bSetAltlas);
    // No value for id 0.
    static std::optional<std::string> GetResourceDBPath(uint32_t id);
    static float GetResourceScale(uint32_t id);
    static std::string GetAssetOrBundlePathById(uint32_t modelId);
    static std::string GetAudioClipById(uint32_t id);
    static std::string GetPlayerAvatarName(uint32_t playerCareer);
    static std::string GetPlayerAvatarPath(uint32_t class_id);
    static std::string GetLevelRealmBaseSpriteByTime(uint32_t nTime);
    static std::string GetItem2DSprite(uint32_t itemId);
    static void SetIcon2MedicineIcon(plaf::Sprite* sprite, bool isAllServer);
    // Genders are PlayerGender numbers (Male 1, Female 2).
    static void SetGenderIcon(plaf::Sprite* spr, uint32_t gender, bool setAtlas);
    static void SetSectIconByCareer(plaf::Sprite* icon, uint32_t career, uint32_t transferNum);
    static std::string GetPlayerHeadIconName(uint32_t career, uint32_t gender) {
        (void)career; (void)gender;
        return "";
    }
    static void SetPlayerHeadIcon(plaf::Sprite* sprite, uint32_t career, uint32_t gender);
    static void SetBtnState(plaf::GameObject* btn, bool isActve);
    static void SetLabelUnderLine(plaf::Label* label);
    // maxPage is a non-const reference: the method can change the caller's variable, so a literal
    // or a constant can't be passed. itemCount is a copy, and the caller's count stays as it was.
    static void ItemGridAddNullByMaxPage(size_t itemCount, PagedItemGrid* itemGrid, int32_t& maxPage);
    static void SetSfxInUI(const std::string& sfxName, plaf::GameObject* partnerObj, plaf::Widget* sp,
                           bool isPanelClip, int32_t layerNum, float size);
    // Returns nothing in spite of its name. The parameters match those of SetSfxInUI and
    // GetItemBackSfx one for one, so a call to the wrong one of the three still compiles.
    static void GetItemFrontSfx(const std::string& sfxName, plaf::GameObject* partnerObj, plaf::Widget* sp,
                                bool isPanelClip, int32_t layerNum, float size);
    static void GetItemBackSfx(const std::string& sfxName, plaf::GameObject* partnerObj, plaf::Widget* sp,
                               bool isPanelClip, int32_t layerNum, float size);

    // inline lets the header hold the definition and still gives one string for the whole program.
    // It starts empty and has no lock, so use from several threads needs ordering by the callers.
    static inline std::string playerSoundId;
};
