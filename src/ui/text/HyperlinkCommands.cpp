// The command targets of links: tried in order, the first whose prefix begins the target
// decides (so "map" catches every target beginning with those letters, and "loc:" and
// "locpt:" are different commands). Numbers parse strictly; a malformed one opens nothing
// and sends nothing.
#include <algorithm>
#include <cctype>
#include <functional>
#include <string_view>
#include <vector>

#include "app/TextFields.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/ObjectDef.h"
#include "data/ports/GameStatePort.h"
#include "data/rows/MapRows.h"
#include "platform/Browser.h"
#include "platform/Log.h"
#include "ui/DecimalParse.h"
#include "ui/FormManager.h"
#include "ui/UIMainLayer.h"
#include "ui/ports/ChatPort.h"
#include "ui/ports/HeroControllerPort.h"
#include "ui/ports/HeroPort.h"
#include "ui/ports/HudPort.h"
#include "ui/ports/TeamGuildPort.h"
#include "ui/text/HyperlinkActions.h"
#include "ui/text/HyperlinkHelper.h"

namespace CodeShare {

namespace {

using namespace linkaction;

constexpr uint32_t kGangMaterialLevel = 40;

// Judges by the guid's kind alone; it does not look the player up.
bool IsPlayer(ObjGUID guid) { return ObjectDef::IS_KIND_OF(guid, ObjectDef::OBJECT_TYPE::TYPE_PLAYER); }

// A part that is absent and a part that does not parse both give no value, so callers treat them
// alike: they supply a default or drop the link.
template <class T> std::optional<T> PartAt(const std::vector<std::string_view>& parts, size_t i) {
    return i < parts.size() ? ParseDecimal<T>(parts[i]) : std::nullopt;
}

// The browser opens web addresses only.
bool IsWebAddress(std::string_view address) {
    std::string lower(address.substr(0, 6));
    // The parameter is unsigned char because tolower is undefined for negative values, which a
    // plain char can have for non-ASCII bytes.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.rfind("http:", 0) == 0 || lower.rfind("https:", 0) == 0;
}

// One command: the text after its prefix (cut characters), and the name before the link.
using Command = std::function<bool(std::string_view rest, const std::string& name)>;
// `cut` is stored apart from the prefix because it may be longer, to drop a separator that the
// prefix does not include.
struct CommandRow {
    std::string_view prefix;
    size_t cut;
    Command run;
};

// Expects "guid|id|count", as in "9001|12|3". Only the level check refuses the link; a missing or
// malformed part opens nothing but still counts as accepted.
bool GangMaterial(std::string_view rest, const std::string&) {
    if (HeroLevel() < kGangMaterialLevel) {
        PromptText(24247, kGangMaterialLevel);
        return false;
    }
    auto parts = SplitText(rest, '|');
    auto guid = PartAt<uint64_t>(parts, 0);
    auto id = PartAt<uint32_t>(parts, 1);
    auto count = PartAt<int32_t>(parts, 2);
    if (guid && id && count) OpenWindow("wupa_FactionMaterial", std::make_shared<FormParamter>(*guid, *id, *count));
    return true;
}

// Expects a player's guid directly after "map", as in "map123"; anything else is accepted without
// effect. A hero in a team gets one of two prompts, depending on whether that player is a member,
// and the link is refused.
bool MapLink(std::string_view rest, const std::string&) {
    auto value = ParseDecimal<uint64_t>(rest);
    if (!value || !IsPlayer(ObjGUID(*value))) return true;
    ObjGUID player(*value);
    const TeamGuildPort& team = TeamGuildPort::Get();
    if (HeroExists() && AskHook<bool>(team.HasTeam, false)) {
        PromptText(AskHook<bool>(team.IsTeamMember, false, player) ? 400000807 : 400000808);
        return false;
    }
    // HeroExists is tested first because HeroGuid gives the null guid without a hero, which must
    // not count as a match.
    if (HeroExists() && player == HeroGuid()) PromptText(400000816);
    // Another player while the hero has no team: nothing is done with the link yet.
    return true;
}

bool WebLink(std::string_view rest, const std::string&) {
    if (IsWebAddress(rest))
        plaf::Browser::OpenURL(std::string(rest));
    else
        plaf::Log::Warning("Hyperlink: not a web address, not opened: " + std::string(rest));
    return true;
}

// A walk after closing the windows down to the main view.
Command WalkTo(plaf::HookSlot<void(uint32_t)> HeroControllerPort::*slot) {
    // The lambda keeps a pointer to the port's member, not the hook itself. The command table is
    // built once, so this lets a hook that is set later still be found when the link runs.
    return [slot](std::string_view rest, const std::string&) {
        if (auto id = ParseDecimal<uint32_t>(rest)) {
            // Runs only after the id has parsed, so a malformed link leaves the open windows
            // alone.
            CloseToMainView();
            RunHook(HeroControllerPort::Get().*slot, *id);
        }
        return true;
    };
}

bool ToPosition(std::string_view rest, const std::string&) {
    if (!HeroExists()) return false;
    auto parts = SplitText(rest, '|');
    // The seven parts are a guid, two 16-bit numbers, a 32-bit number and three floats, as in
    // "5|1|2|3|1.5|0|2". The hero's own guid is refused.
    if (parts.size() != 7) return false;
    auto guid = PartAt<uint64_t>(parts, 0);
    bool valid = guid && ObjGUID(*guid) != HeroGuid() && PartAt<uint16_t>(parts, 1) && PartAt<uint16_t>(parts, 2) &&
                 PartAt<uint32_t>(parts, 3);
    // `valid` in the loop condition stops at the first bad float and skips the loop when an
    // earlier part has failed.
    for (size_t i = 4; valid && i < 7; ++i) valid = ParseDecimalFloat(parts[i]).has_value();
    return valid;
}

bool WindowLink(std::string_view rest, const std::string&) {
    if (!FormManager::Instance()) return true;
    auto parts = SplitText(rest, ':');
    // Relies on SplitText giving at least one part. "bag:3" opens "bag" with argument 3.
    std::string window(parts[0]);
    // A window name that is just a number is accepted but opens nothing.
    if (ParseDecimal<uint32_t>(window)) return true;
    // -1 stands for no argument, so a missing, malformed or literal -1 part passes a null
    // parameter to the window.
    int32_t argument = PartAt<int32_t>(parts, 1).value_or(-1);
    OpenWindow(window, argument == -1 ? nullptr : std::make_shared<FormParamter>(argument));
    return true;
}

bool QuestLink(std::string_view rest, const std::string&) {
    auto quest = ParseDecimal<uint32_t>(rest);
    if (quest && HeroExists()) RunHook(HeroPort::Get().GoToQuester, *quest, false);
    return true;
}

bool InstanceLink(std::string_view rest, const std::string&) {
    auto id = ParseDecimal<uint32_t>(rest);
    if (!id || !HeroExists()) return true;
    // Pops a single form, unlike the walking links, which close everything down to the main view.
    if (UIMainLayer* main = UIMainLayer::Instance()) main->PopForm();
    MoveToAction action;
    // The id is shifted up ten bits: 3 becomes 3072. Ids below 4194304 fit in 32 bits after the
    // shift.
    action.NpcId = *id << 10;
    action.useSpellTeleprot = false;
    action.MoveType = MoveToAction::MoveToType::MOVE_TO_MAP;
    RunHook(HeroControllerPort::Get().RunMoveToAction, action);
    return true;
}

bool GangHelp(std::string_view, const std::string&) {
    // HeroGangId is also null without a hero, so a missing hero and a hero without a gang get the
    // same prompt.
    if (HeroGangId().IsNull()) {
        PromptText(24248);
        return false;
    }
    OpenWindow("tazo_FactionView", std::make_shared<FormParamter>(std::string("tabFactionHelp")));
    return true;
}

// Expects "map-level" entries joined by "|". The level compared is the team's calculated level
// when there is a team, otherwise the hero's.
bool LevelGroup(std::string_view rest, const std::string&) {
    const TeamGuildPort& team = TeamGuildPort::Get();
    uint32_t level = AskHook<bool>(team.HasTeam, false) ? AskHook<uint32_t>(team.GetCalcLevel, 0u) : HeroLevel();
    auto entries = SplitText(rest, '|');
    std::optional<uint32_t> mapId;
    // Searches from the last entry back and stops at the first that fits. With
    // "101-10|102-30|103-50" and level 35, 103 asks too much and 102 is chosen if the map table
    // has it. The entries must therefore rise in level for the highest fitting one to win.
    for (auto it = entries.rbegin(); it != entries.rend() && !mapId; ++it) {
        auto parts = SplitText(*it, '-');
        if (parts.size() != 2) continue;
        auto map = ParseDecimal<uint32_t>(parts[0]);
        auto from = ParseDecimal<uint32_t>(parts[1]);
        if (map && from && DBMgr::Instance().tblMapInfo->GetEntry(*map) && *from <= level) mapId = map;
    }
    if (!mapId) return true;
    const GameStatePort& state = GameStatePort::Get();
    // Both must match: the current map is the chosen one and the state's UID equals that of the
    // hero's gang. The link is then refused with a prompt and the windows stay open.
    if (AskHook<uint32_t>(state.MAPID, 0u) == *mapId && AskHook<uint32_t>(state.UID, 0u) == HeroGangId().UID()) {
        PromptText(400100015);
        return false;
    }
    CloseToMainView();
    return true;
}

bool ItemTips(std::string_view rest, const std::string&) {
    auto item = ParseDecimal<uint32_t>(rest);
    if (item)
        if (UIMainLayer* main = UIMainLayer::Instance()) main->PushItemTipsByItemID(*item);
    return true;
}

bool NewOperatingActivity(std::string_view rest, const std::string&) {
    auto parts = SplitText(rest, '|');
    // Missing or malformed parts become 0, so the window opens in every case: "7" gives activity 7
    // and tab 0.
    uint32_t activity = PartAt<uint32_t>(parts, 0).value_or(0);
    int32_t tab = PartAt<int32_t>(parts, 1).value_or(0);
    OpenWindow("tazo_NewOperateActivityTableForm", std::make_shared<FormParamter>(activity, tab));
    return true;
}

bool Accept(std::string_view, const std::string&) { return true; }

// Reads a number that nothing uses yet.
bool ReadNumber(std::string_view rest, const std::string&) {
    (void)ParseDecimal<uint32_t>(rest);
    return true;
}

// Built on the first call and kept. A new row whose prefix begins with an earlier row's prefix
// must stand above that row, or it is never reached; this matters most for prefixes without a
// colon.
const std::vector<CommandRow>& HyperlinkCommandTable() {
    static const std::vector<CommandRow> rows = {
        {"gangmaterial:", 13, GangMaterial},
        {"searchteam:", 11, ReadNumber},
        {"map", 3, MapLink},
        {"web:", 4, WebLink},
        {"loc:", 4, WalkTo(&HeroControllerPort::RunMoveToCreatureSpawn)},
        {"locpt:", 6, WalkTo(&HeroControllerPort::RunMoveToCreature)},
        {"stapt:", 6, WalkTo(&HeroControllerPort::RunMoveToStaticObject)},
        {"stains:", 7, Accept},
        {"topos:", 6, ToPosition},
        {"voice:", 6, Accept},
        {"ui:", 3, WindowLink},
        {"popui:", 6, [](std::string_view, const std::string&) {
             CloseToMainView();
             return true;
         }},
        {"quest:", 6, QuestLink},
        {"ins:", 4, InstanceLink},
        {"gangchat:", 9, [](std::string_view, const std::string&) {
             CloseToMainView();
             RunHook(HudPort::Get().MainViewShowChatGangPanel);
             return true;
         }},
        {"ganghelp:", 9, GangHelp},
        {"activity:", 9, Accept},
        {"lvlgroup:", 9, LevelGroup},
        {"itemtips:", 9, ItemTips},
        // Hero::BeginHangUp is an empty hook: the link is handled and does nothing.
        {"hangup", 6, [](std::string_view, const std::string&) { return true; }},
        {"jumpSource", 11, ReadNumber},
        {"newOpac", 8, NewOperatingActivity},
    };
    return rows;
}

} // namespace

// Only a missing or empty target, or a command's own refusal, gives false here, apart from the
// number case below; a target that no row matches is accepted.
bool HyperlinkHelper::ProcessUrl(const std::optional<std::string>& url, const std::string& name, const std::string&,
                                 const ChatFormItemSlotLinks*) {
    if (!url || url->empty()) return false;
    const std::string& target = *url;
    // A target that is a plain number is taken as a guid before the table is searched. The chat
    // form, if there is one, receives it with the name, and the result is false only when that
    // form exists and the guid is a player's.
    if (auto value = ParseDecimal<uint64_t>(target)) {
        const ChatPort& chat = ChatPort::Get();
        bool chatForm = AskHook<bool>(chat.ChatFormExists, false);
        if (chatForm) RunHook(chat.SetChatFormLink, ObjGUID(*value), name);
        return !(chatForm && IsPlayer(ObjGUID(*value)));
    }
    for (const CommandRow& row : HyperlinkCommandTable()) {
        // rfind with position 0 can match only at the start, so this is a prefix test.
        if (target.rfind(row.prefix, 0) != 0) continue;
        // The guard is needed because substr throws past the end: a bare "newOpac" has 7
        // characters but a cut of 8, and gets an empty rest. "newOpac:5|2" gives "5|2".
        std::string_view rest = row.cut < target.size() ? std::string_view(target).substr(row.cut) : std::string_view();
        return row.run(rest, name);
    }
    return true;
}

} // namespace CodeShare
