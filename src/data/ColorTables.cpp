// The fixed presentation tables of qualities, chat channels, titles, spell grades, elements,
// player-kill modes and stars.
#include <array>

#include "app/StringBuilderManager.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/IconPlacement.h"
#include "data/LookupText.h"
#include "data/ports/ItemPort.h"
#include "data/ports/UnitNamePort.h"
#include "data/rows/CreatureRows.h"
#include "data/rows/SpellRows.h"
#include "platform/ui/Widget.h"

using lookuptext::Client;

// Indexed by a prototype's titleColor, 0 to 10. TitleWithColor checks the index against the
// array's size, so an added entry needs the array size raised but no change there.
const std::array<const char*, 11> DataIcons::titleColors{"[FFFFFF]", "[fefefe]", "[2bc92c]", "[547bf7]",
                                                           "[ff7baa]", "[ad4c4c]", "[e43690]", "[f85ff8]",
                                                           "[ffeb7c]", "[ff8400]", "[fe8136]"};

namespace {

// The colour is six bare hex digits, without brackets: GetItemQualityStringColor adds the
// brackets, and GetItemQualityTextColor reads the digits two by two.
struct QualityLook {
    const char* sprite;
    const char* color;
};

// By quality number; sprites 3 and 7 do not follow the member names.
constexpr std::array<QualityLook, 9> kQualities{{{"quality_white", "dfdfdf"},
                                                 {"quality_blue", "4ba2fb"},
                                                 {"quality_purple", "ad63f7"},
                                                 {"quality_golden", "ffba00"},
                                                 {"quality_red", "ed1616"},
                                                 {"quality_green", "00c64f"},
                                                 {"quality_bright_green", "00c64f"},
                                                 {"quality_orange", "eebf16"},
                                                 {"quality_carmine", "dfdfdf"}}};

// A quality past the table, 9 or more, takes the look of quality 0, so the reference is valid for
// any number.
const QualityLook& Quality(uint32_t q) { return q < kQualities.size() ? kQualities[q] : kQualities[0]; }

// Colours here are complete tags with their brackets, unlike those in QualityLook.
struct ChannelLook {
    const char* name;
    const char* chat;
    // Ends with an open "[" after the colour tag; GetColorTextChat adds the caption and the
    // closing "]" and "[-]".
    const char* prefix;  // "" when the channel has no caption
    // Client text number of the caption; 0 means no caption, and GetColorTextChat then returns an
    // empty string.
    uint32_t caption;
};

// Indexed by channel number from 0. `name` and `chat` are the same except for channel 5, whose
// name is [ffffff] and chat [ffba00].
constexpr std::array<ChannelLook, 7> kChannels{{{"[fbb4d8]", "[fbb4d8]", "", 0},
                                                {"[CAC7EB]", "[CAC7EB]", "[CAC7EB][", 13012},
                                                {"[64C9FB]", "[64C9FB]", "[64C9FB][", 13016},
                                                {"[fbc997]", "[fbc997]", "[FBC997][", 13015},
                                                {"[9fdd71]", "[9fdd71]", "[9FDD71][", 13018},
                                                {"[ffffff]", "[ffba00]", "[FFBA00][", 13013},
                                                {"[FB1E00]", "[FB1E00]", "[FB1E00][", 13014}}};
constexpr ChannelLook kOtherChannel{"[dfdfdf]", "[dfdfdf]", "", 0};

// The sign is tested first, so a negative number never reaches the cast to size_t; it gets
// kOtherChannel, as do numbers from 7 up.
const ChannelLook& Channel(int32_t n) {
    return n >= 0 && n < static_cast<int32_t>(kChannels.size()) ? kChannels[static_cast<size_t>(n)] : kOtherChannel;
}

struct ElementLook {
    const char* sprite;
    const char* headIcon;
    // Takes two arguments from GetEleType: {0} the element's text, {1} client text 13002. The
    // colour tag is repeated after {0}, so {1} starts in the element's colour even if {0} changed
    // it.
    const char* format;
    const char* attachWord;
};

// Ordered by element number less one: element 1 is the "windAtt" entry at index 0, element 5 the
// "fireAtt" entry at index 4. Reordering the entries changes what every caller of Element shows.
constexpr std::array<ElementLook, 5> kElements{{{"windAtt", "windAttr", "[00c64f]({0}[00c64f]{1})", "green"},
                                                {"soilAtt", "soilAttr", "[eebf16]({0}[eebf16]{1})", "yellow"},
                                                {"darkAtt", "darkAttr", "[e22fe2]({0}[e22fe2]{1})", "zi"},
                                                {"waterAtt", "waterAttr", "[78a9f1]({0}[78a9f1]{1})", "blue"},
                                                {"fireAtt", "fireAttr", "[c61e00]({0}[c61e00]{1})", "red"}}};
// Stands for element 0 and numbers above 5. Its empty format is what GetEleType tests for, while
// its head icon is a real name, so a head icon still gets one.
constexpr ElementLook kNoElement{"", "wu_headIcon", "", ""};

const ElementLook& Element(uint32_t n) { return n >= 1 && n <= 5 ? kElements[n - 1] : kNoElement; }

// `text` is a client text number, looked up by SetPkModeText on each call; `color` has float parts
// from 0 to 1, unlike the byte colours of the HP functions below.
struct PkLook {
    const char* icon;
    const char* icon2;
    uint32_t text;
    plaf::UiColor color;
};

// The returned reference stays valid because the looks are function statics, built on the first
// call. Modes without a case, such as 0, 1 and 5, get the peace look.
const PkLook& Pk(int32_t mode) {
    static const PkLook peace{"tubiao_heping", "Icon_liangong", 10492, {0, 0.7764f, 0.3098f, 1}};
    static const PkLook team{"tubiao_zhudui", "Icon_liangong", 10494, {0.2941f, 0.6352f, 0.9843f, 1}};
    static const PkLook guild{"tubiao_zhanmeng", "Icon_jiazu", 10495, {0.8156f, 0.4274f, 0.0117f, 1}};
    static const PkLook anyone{"tubiao_quanti", "Icon_tusha", 10493, {0.7764f, 0.1176f, 0, 1}};
    // Shares its first icon and colour with `anyone`; the second icon and the text tell the two
    // apart.
    static const PkLook alliance{"tubiao_quanti", "Icon_liangong", 16067, {0.7764f, 0.1176f, 0, 1}};
    switch (mode) {
    case 2: return team;
    case 3: return guild;
    case 4: return anyone;
    case 6: return alliance;
    default: return peace;
    }
}

// These two must match the case numbers in Pk, since the HP colours compare the same mode numbers
// against them.
constexpr int32_t kPkGuild = 3;
constexpr int32_t kPkAnyone = 4;

// A title in its prototype's colour; a colour without an entry shows the title plainly.
std::string TitleWithColor(const std::string& title, uint32_t titleColor) {
    // Returns before any tag is added, so a missing title does not become a bare pair of colour
    // tags.
    if (title.empty()) return "";
    if (titleColor >= DataManager::titleColors.size()) return title;
    // "[-]" ends the colour, so text joined after the title does not take it on.
    return std::string(DataManager::titleColors[titleColor]) + title + "[-]";
}

// Accepts both letter cases; any other character counts as 0.
uint8_t HexDigit(char c) {
    if (c >= '0' && c <= '9') return static_cast<uint8_t>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<uint8_t>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<uint8_t>(c - 'A' + 10);
    return 0;
}

} // namespace

std::string DataIcons::GetQualitySpriteName(uint32_t nQuality) { return Quality(nQuality).sprite; }
std::string DataIcons::GetQualityColorString(uint32_t quality) { return Quality(quality).color; }
// Appends to the plain sprite's name, so the fallback carries over: quality 4 gives
// "quality_red_circle" and quality 9 "quality_white_circle".
std::string DataIcons::GetQualityCircleSpriteName(uint32_t nQuality) {
    return GetQualitySpriteName(nQuality) + "_circle";
}

void DataIcons::SetQualitySprite(uint32_t nQuality, plaf::Sprite* icon) {
    // The sprite name comes from the item port, not from kQualities; with no function set there,
    // an empty name is passed on.
    const auto& port = ItemPort::Get().GetSpriteNameByQuality;
    GetIconPath(port ? port(nQuality) : std::string(), icon, true);
}

// Quality 4 turns "Sword" into "[ed1616]Sword[-]".
std::string DataIcons::GetItemQualityStringColor(const std::string& str, uint32_t quality) {
    return lookuptext::Fill("[{0}]{1}[-]", {GetQualityColorString(quality), str});
}

plaf::UiColor DataIcons::GetItemQualityTextColor(uint32_t quality) {
    std::string hex = GetQualityColorString(quality);
    // Reads two hex digits from `i`, so the colour string must have at least six characters, as
    // those in kQualities do. For "4ba2fb", channel(0) is 4 * 16 + 11 = 75, and 75 / 255 is about
    // 0.294.
    auto channel = [&](size_t i) { return static_cast<float>(HexDigit(hex[i]) * 16 + HexDigit(hex[i + 1])) / 255.0f; };
    return {channel(0), channel(2), channel(4), 1};
}

void DataIcons::SetItemQualityLabelColor(plaf::Label* label, uint32_t quality) {
    if (label) label->color = GetItemQualityTextColor(quality);
}

std::string DataIcons::GetColorChatName(int32_t channelNum) { return Channel(channelNum).name; }
std::string DataIcons::GetColorChat(int32_t channelNum) { return Channel(channelNum).chat; }

// For channel 1 the result is "[CAC7EB][", the caption, then "][-] " with a trailing space, ready
// to stand before a message. `full` does not affect it.
std::string DataIcons::GetColorTextChat(int32_t channelNum, bool full) {
    (void)full;
    const ChannelLook& look = Channel(channelNum);
    if (look.caption == 0) return "";
    return lookuptext::Fill(std::string(look.prefix) + Client(look.caption) + "][-] ", {});
}

std::string DataIcons::GetCreatureTitleWithColor(const NameUnit* creature) {
    const CharPrototype* proto = creature ? creature->GetProto() : nullptr;
    if (!proto) return "";
    std::string title = DataManager::GetCharTitle(proto->charTypeId);
    // With this mask bit set the title is a pattern that takes the master's name as {0}. It is
    // filled before the colour tags are put around it.
    if (creature->IsUINameMaskSet(NameUnit::kTitleIncludeMaster)) title = lookuptext::Fill(title, {creature->MasterName()});
    return TitleWithColor(title, proto->titleColor);
}

// Same colouring as for creatures, but the title comes from the SOBJ_TITLE texts by the
// prototype's id, and no name is filled in.
std::string DataIcons::GetSObjPrototypeTitleWithColor(const SObjPrototype* prototype) {
    if (!prototype) return "";
    return TitleWithColor(DBMgr::GetText(prototype->sobjTypeId, STRING_TEXT_TYPE::SOBJ_TITLE), prototype->titleColor);
}

// Holds the same colours as GetSpellColorString, as floats: blue's 105, 204, 255 are the hex 69,
// CC, FF there. Change both together.
plaf::UiColor DataIcons::GetSpellColor(SpellColor color) {
    switch (color) {
    case SpellColor::eBlue: return {105 / 255.0f, 204 / 255.0f, 1, 1};
    case SpellColor::ePurple: return {189 / 255.0f, 77 / 255.0f, 206 / 255.0f, 1};
    case SpellColor::eOrange: return {1, 198 / 255.0f, 0, 1};
    case SpellColor::eRed: return {1, 78 / 255.0f, 78 / 255.0f, 1};
    default: return {1, 250 / 255.0f, 231 / 255.0f, 1};
    }
}

// Gives an opening tag without its "[-]"; the caller has to close the colour.
std::string DataIcons::GetSpellColorString(SpellColor color) {
    switch (color) {
    case SpellColor::eBlue: return "[69CCFF]";
    case SpellColor::ePurple: return "[BD4DCE]";
    case SpellColor::eOrange: return "[FFC600]";
    case SpellColor::eRed: return "[FF4E4EFF]";
    default: return "[FFFAE7]";
    }
}

std::string DataIcons::GetEleTypeSprite(uint32_t type) { return Element(type).sprite; }
std::string DataIcons::GetAmuletTypeName(uint32_t typeId) { return Element(typeId).sprite; }

std::string DataIcons::GetSpellType(const SpellInfo* spell) {
    // Checked here although Element has its own fallback: that one would give an empty name, and
    // this function answers "none" for a null spell or an element outside 1 to 5.
    if (!spell || spell->spellElemType < 1 || spell->spellElemType > 5) return "none";
    return Element(spell->spellElemType).sprite;
}

std::string DataIcons::GetEleType(uint32_t type) {
    const ElementLook& look = Element(type);
    // Numbers outside 1 to 5 stop here, before the element's text is looked up.
    if (*look.format == '\0') return "";
    return lookuptext::Fill(look.format, {DataManager::GetErtlType(type), Client(13002)});
}

std::string DataIcons::GetAttachmType(uint32_t attachId) { return Element(attachId).attachWord; }

// Counts from 0 and has its own order, so an element number for kElements cannot be used here: id
// 1 is the fire icon, while in kElements fire is 5.
std::string DataIcons::GetSpellAttrIconName(uint32_t id) {
    static constexpr std::array<const char*, 5> kIcons{"skill_attr_wood", "skill_attr_fire", "skill_attr_earth",
                                                       "skill_attr_gold", "skill_attr_water"};
    return id < kIcons.size() ? kIcons[id] : "";
}

void DataIcons::SetElementHeadIconByElement(plaf::Sprite* sprite, uint32_t element, bool setAtlas) {
    if (!sprite) return;
    // The name is set first because SetAtlasFromIconSet is handed only the sprite, and so must
    // find the new name on it.
    sprite->spriteName = Element(element).headIcon;
    if (setAtlas) iconplace::SetAtlasFromIconSet(*sprite);
}

void DataIcons::SetCreatureElementByElement(plaf::Sprite* sprite, ElementType elementType) {
    GetIconPath(elementType == ElementType::None ? "wuxing_wu" : "", sprite, true);
}

void DataIcons::SetElementIconByElement(plaf::Sprite* sprite, uint32_t element, bool setAtlas) {
    (void)element;
    GetIconPath("", sprite, setAtlas);
}

// Despite their names, the four SetPk functions set nothing: they return a field of the mode's
// look, and the caller applies it.
std::string DataIcons::SetPkModeIcon(int32_t nId) { return Pk(nId).icon; }
std::string DataIcons::SetPkModeIcon2(int32_t nId) { return Pk(nId).icon2; }
std::string DataIcons::SetPkModeText(int32_t nId) { return Client(Pk(nId).text); }
plaf::UiColor DataIcons::SetPkTextColor(int32_t nId) { return Pk(nId).color; }

// RGBA bytes: yellow for mode 4, green for the rest, unknown modes included.
std::array<uint8_t, 4> DataIcons::GetPlayerHpColor32(int32_t nId) {
    return nId == kPkAnyone ? std::array<uint8_t, 4>{250, 250, 60, 255} : std::array<uint8_t, 4>{46, 199, 46, 255};
}

std::array<uint8_t, 4> DataIcons::GetOtherPlayerHpColor32(int32_t nId) {
    // Guild mode is the one case where other players differ from GetPlayerHpColor32; mode 4 still
    // comes out yellow through the call below.
    if (nId == kPkGuild) return {215, 90, 255, 255};
    return GetPlayerHpColor32(nId);
}

std::string DataIcons::GetEquipStarSprName(bool isFullStar, uint32_t quality) {
    // The base that stays for qualities not named below: 4, 6 and anything higher.
    const char* base = "xing_lv";
    if (quality == 2) base = "xing_zi";
    else if (quality == 3) base = "xing_cheng";
    else if (quality <= 1 || quality == 5) base = "xing_lan";
    // The suffix is 2 for a full star and 1 for an empty one: a full star of quality 3 is
    // "xing_cheng2".
    return std::string(base) + (isFullStar ? "2" : "1");
}

std::string DataIcons::GetEquipStarEffectName(bool isFullStar, uint32_t quality) {
    // Quality 3 has its own pair of effects; the others share one pair, so the effects are coarser
    // than the sprites of GetEquipStarSprName.
    if (quality == 3) return isFullStar ? "sfx_equip_chengshistar" : "sfx_equip_chengkongstar";
    return isFullStar ? "sfx_equip_zishistar" : "sfx_equip_zikongstar";
}
