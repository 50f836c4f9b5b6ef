/*
 * Lays out a player's head plate as text meshes and keeps its name, title, guild line, loot mark
 * and health bar current. BuildTextMesh creates the meshes once; UpdateTextContent picks the
 * colours, builds the strings with those colours embedded, and writes them to the meshes.
 * SetUnitColor judges the player against the hero, by guild and by the name colour cell, and ends
 * by redrawing the health bar. Property changes and bus events rerun parts of this path, and the
 * frame step checks the bar's fill once a second.
 */
#include <algorithm>
#include <cstdint>

#include "app/MPEventArgs.h"
#include "app/MPEventManager.h"
#include "app/MPETypes.h"
#include "data/DataManager.h"
#include "data/DataNames.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/TextMesh.h"
#include "ui/text/TextMeshEffects.h"
#include "world/Hero.h"
#include "world/IconTextMarkup.h"
#include "world/LocatableController.h"
#include "world/Player.h"
#include "world/TextIconBuilders.h"
#include "world/UnitIcon2DManager2.h"
#include "world/UnitIconHooks.h"

namespace mk = IconTextMarkup;

namespace {

constexpr uint32_t kNameColorCell = 58;  // PLAYER_FIELD_NAME_COLOR
constexpr uint32_t kPkValueCell = 68;    // PLAYER_FIELD_PK_VALUE
constexpr uint64_t kImagePlayerNameText = 400100059;
constexpr uint16_t kImagePlayer = 31;    // TYPE_IMAGEPLAYER
constexpr int32_t kHpFill = 19;
constexpr int32_t kHpFillEnemy = 50;

bool HasCurrentMap() { return AskHook<bool>(UnitIconHooks::Get().HasCurrentMap, false); }

bool IsVietnamese() { return DataManager::Instance().eLang == DataManager::ELang::eLangVN; }

} // namespace

const Player* PlayerIconBuilder::PlayerData() const { return dynamic_cast<const Player*>(Data()); }

bool PlayerIconBuilder::IsLocalPlate() const {
    const Locatable* data = Data();
    const Hero& hero = Hero::Instance();
    // Besides being the hero object itself, a data object matches by Guid. The null test keeps an
    // unset hero Guid from matching another object whose Guid is also unset.
    return data && (data == &hero || (!hero.Guid().IsNull() && data->Guid() == hero.Guid()));
}

// --- layout ---

void PlayerIconBuilder::BuildTextMesh() {
    plaf::GameObject* go = GetGameObject();
    plaf::TextMeshText* loot = mk::MakeMesh(go, "bossLoot", {});
    loot->SetText(mk::SpriteTag("bossLoot"));
    // The text is fixed here and the mesh starts hidden; ShowUnitBossLoot turns it on.
    loot->GetGameObject()->SetActive(false);
    lootMesh = plaf::Ref<plaf::TextMeshText>(loot);
    titleMesh = plaf::Ref<plaf::TextMeshText>(mk::MakeMesh(go, "title", {56, 118, 0}, 48));
    nameMesh = plaf::Ref<plaf::TextMeshText>(mk::MakeMesh(go, "name", {0, 73, 0}));

    // Flag and guild text share this parent, so moving it moves both. Their own offsets add to its
    // 30 units of height, which puts the guild text at (-100, 30, 0) from the plate.
    plaf::GameObject* gangInfo = plaf::GameObject::Create("gangInfo", go);
    gangInfo->GetTransform().SetLocalPosition({0, 30, 0});
    plaf::TextMeshText* flag = mk::MakeMesh(gangInfo, "gangSprite", {-60, 0, 0}, 72);
    flag->SetText(mk::SpriteTag("gangFlag"));
    gangSprite = plaf::Ref<plaf::TextMeshText>(flag);
    plaf::TextMeshText* gang = mk::MakeMesh(gangInfo, "gang", {-100, 0, 0});
    // The zero pivot and bottom-left alignment fix the left edge, so a longer guild name grows to
    // the right and does not run into the flag.
    gang->pivot = {0, 0};
    gang->alignment = plaf::TextAlignment::BottomLeft;
    gangMesh = plaf::Ref<plaf::TextMeshText>(gang);

    plaf::TextMeshText* seize = mk::MakeMesh(go, "SeizeCamp", {});
    seize->alignment = plaf::TextAlignment::Unset;
    seize->SetText(mk::SpriteTag("seize_blue") + " 蓝方");
    // Zero scale keeps this mesh out of sight while its object stays active.
    seize->GetTransform().SetLocalScale({0, 0, 0});
    seizeMesh = plaf::Ref<plaf::TextMeshText>(seize);

    plaf::TextMeshText* hp = mk::MakeMesh(go, "Hp", {102, -5, 0});
    hp->GetTransform().SetLocalScale({0.5f, 0.8f, 1});
    hpSpriteController =
        plaf::Ref<CodeShare::SpriteWidthController>(hp->GetGameObject()->AddComponent<CodeShare::SpriteWidthController>());
    // The carriage return goes back to the start of the same line without opening a new one, so
    // the fill lies over the background.
    hp->SetText(mk::SpriteTag("hp_bg") + "\r" + mk::SpriteIndexTag(kHpFill));
    hpMesh = plaf::Ref<plaf::TextMeshText>(hp);
}

// --- content ---

void PlayerIconBuilder::UpdateTextContent() {
    mk::ClearStringBuilder(nameBuilder);
    // Colours must be settled before the strings, because the colour tags are written into the
    // text.
    SetUnitColor();
    if (const Player* player = PlayerData()) {
        ShowUnitBossLoot();
        ShowTitle(*player);
        ShowName(player->Guid().TID(), *player);
        ShowGang(*player);
        // SetUnitColor also refreshes the bar, but it returns early without a current map, so the
        // call is needed here too.
        ShowHpValue();
    }
    if (titleMesh) titleMesh->SetText(titleBuilder);
    if (nameMesh) {
        nameMesh->SetText(nameBuilder);
        mk::SetOutline(*nameMesh.Get(), outlineColor, 0.05f);
    }
    if (gangMesh) {
        gangMesh->SetText(gangBuilder);
        mk::SetOutline(*gangMesh.Get(), plaf::UiColor{0, 0, 0, 1}, 0.05f);
    }
}

void PlayerIconBuilder::ShowUnitBossLoot() {
    const Player* player = PlayerData();
    const Hero& hero = Hero::Instance();
    // The mark needs both a boss the hero has entered and a loot bonus recorded for this player.
    if (player && hero.m_nEnterBossId != 0 && hero.CheckHasLootBonus(player->Guid())) plaf::SetActive(lootMesh, true);
}

void PlayerIconBuilder::ShowName(uint16_t type, const Player& player) {
    std::string name = player.Name();
    // Only players of type 31 get the substitute name; others with an empty name keep it empty.
    if (type == kImagePlayer && name.empty()) name = DataManager::GetTextById(kImagePlayerNameText);
    if (const UnitIcon2DManager2* manager = UnitIcon2DManager2::Instance()) outlineColor = manager->PassiveEffectCreatureColor;
    mk::AppendColorPre(nameBuilder, nameColor);
    // The prefix goes inside the colour tags and so takes the name's colour: level 3 gives "VIP3 "
    // before the name.
    if (IsVietnamese()) nameBuilder += "VIP" + std::to_string(player.m_vipLv()) + " ";
    nameBuilder += name;
    mk::AppendColorSuf(nameBuilder);
}

void PlayerIconBuilder::ShowGang(const Player& player) {
    // The name and the post's text are joined before the test, so the flag is hidden only when
    // both are empty.
    const std::string g = player.GangName() + DataManager::GetGangPostName(player.GangPost());
    if (g.empty()) {
        plaf::SetActive(gangSprite, false);
        return;
    }
    const std::string flag = player.GangFlag();
    if (flag.empty()) return;
    gangBuilder = flag + "  ";
    mk::AppendColorPre(gangBuilder, gangColor);
    gangBuilder += g;
    mk::AppendColorSuf(gangBuilder);
    plaf::SetActive(gangSprite, true);
}

void PlayerIconBuilder::AppendGangFlagTag() { mk::AppendSpriteTag(gangBuilder, "gangFlag"); }

// --- colours and health ---

void PlayerIconBuilder::SetUnitColor() {
    // Without a current map, a player or the icon manager, the colours and fill chosen earlier
    // stay in force.
    if (!HasCurrentMap()) return;
    const Player* player = PlayerData();
    const UnitIcon2DManager2* manager = UnitIcon2DManager2::Instance();
    if (!player || !manager) return;
    // The normal fill is restored first, so an enemy fill from an earlier pass does not stick when
    // the player no longer counts as foreign.
    hpSpriteIndex = kHpFill;
    const Hero& hero = Hero::Instance();
    const bool local = IsLocalPlate();
    if (hero.IsInWildBossMap() && hero.m_WildBossStatus && hero.m_WildBossStatus->m_bIsBossFinished) {
        // Once the wild boss is finished, the hero's guild alone decides. Two guildless players
        // have equal null ids, so the id comparison would call them friends; the first clause
        // makes everyone else red to a guildless hero, while the hero's own plate stays yellow.
        const bool foreign = (hero.m_gangId() == SIDUID::SIDUID_NULL && !local) || player->m_gangId() != hero.m_gangId();
        nameColor = gangColor = foreign ? manager->PlayerColorRed : manager->PlayerColorYellow;
        if (foreign) hpSpriteIndex = kHpFillEnemy;
    } else {
        gangFlagColor = plaf::UiColor{1, 1, 1, 1};
        const bool ownGuild = local || player->m_gangId() == hero.m_gangId();
        gangColor = ownGuild ? manager->PlayerColorDarkGreen : manager->PlayerColorBlue;
        // A cell value outside 1 to 4 leaves nameColor as it was.
        switch (player->GetS32Value(kNameColorCell)) {
        case 1: nameColor = local ? manager->PlayerColorDarkGreen : manager->PlayerColorGreen; break;
        case 2: nameColor = manager->PlayerColorAggress; break;
        case 3: nameColor = manager->PlayerColorBrown; break;
        case 4: nameColor = manager->PlayerColorRed; break;
        default: break;
        }
    }
    // The fill index may have changed, and only rewriting the mesh text makes it visible. This
    // also restarts the bar's timer.
    ShowHpValue();
}

void PlayerIconBuilder::ShowHpValue() {
    // Every refresh gives the bar its full display time again.
    m_HpBarTimer = m_HpBarExistTime;
    const float x = HpFraction();
    if (hpSpriteController) hpSpriteController->SetRatio(x);
    // At zero health the bar is hidden altogether rather than drawn empty.
    if (x > 0) {
        plaf::SetActive(hpMesh, true);
        if (hpMesh) hpMesh->SetText(mk::SpriteTag("hp_bg") + "\r" + mk::SpriteIndexTag(hpSpriteIndex));
    } else {
        plaf::SetActive(hpMesh, false);
    }
    Hero& hero = Hero::Instance();
    const Player* player = PlayerData();
    // Another player's health is also offered to the hero's team, and TEAM_UPDATE is raised only
    // when the hook answers true. The percentage is capped before narrowing: 5000000000 becomes
    // 2147483647 instead of wrapping.
    if (player && !IsLocalPlate() && hero.m_Team &&
        AskHook<bool>(UnitIconHooks::Get().SetTeamMemberLastPercHP, false, *hero.m_Team, player->Guid(),
                      static_cast<int32_t>(std::min<int64_t>(player->HpWholePercent(), INT32_MAX))))
        if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPETypes::TEAM_UPDATE);
}

void PlayerIconBuilder::HideHpBar() {
    m_HpBarTimer = 0;
    if (!HasCurrentMap()) plaf::SetActive(hpMesh, false);
    // Only a healthy enough player loses the bar. Were the threshold 0.9, a fraction of 1.0 would
    // hide it and 0.5 would leave it showing.
    if (HpFraction() >= m_autoHideHpThreshold) plaf::SetActive(hpMesh, false);
    m_bRepositionNow = true;
}

void PlayerIconBuilder::OnFrame() {
    UnitIconBuilder::OnFrame();
    // Unscaled time keeps the check running at the same pace when game time is slowed or paused.
    m_TimerForCheckHpBarColor += plaf::Time::UnscaledDeltaTime();
    if (m_TimerForCheckHpBarColor >= 1) {
        // The excess is dropped, not carried over: a sum of 1.3 restarts at 0. The check is
        // therefore at least a second apart, never catching up after a long frame.
        m_TimerForCheckHpBarColor = 0;
        LocatableController* controller = BindController.Get();
        if (controller && hpMesh && hpMesh->GetGameObject()->ActiveSelf())
            hpSpriteIndex = AskHook<bool>(UnitIconHooks::Get().CheckUnitCanAttack, false, *controller) ? kHpFillEnemy : kHpFill;
    }
}

// --- reactions ---

void PlayerIconBuilder::AttrChange(uint32_t attrId) {
    UnitIconBuilder::AttrChange(attrId);
    // The PK value cell triggers a recolour as well, although the colour itself is read from the
    // name colour cell.
    if (BindController && (attrId == kNameColorCell || attrId == kPkValueCell)) SetUnitColor();
}

void PlayerIconBuilder::Reset() {
    UnitIconBuilder::Reset();
    SubscribeBus();
}

void PlayerIconBuilder::OnMPEventHandler(const MPEventArgs& args) {
    UnitIconBuilder::OnMPEventHandler(args);
    // The base class has already handled the event by now; only the player-specific reactions are
    // skipped on an inactive plate.
    if (!GetGameObject()->ActiveInHierarchy()) return;
    const Player* player = PlayerData();
    switch (static_cast<int>(args.Type)) {
    case 620:  // ENTER_BOSS_AREA
    case 626:  // BONUS_PLAYER
        ShowUnitBossLoot();
        break;
    case 279:  // ARENA_SERVER_STATE (the team info line is empty)
        m_bRepositionNow = true;
        break;
    case 290:  // GET_VIP_INFO
        if (IsLocalPlate() && IsVietnamese() && nameMesh && player) {
            const Hero& hero = Hero::Instance();
            const int32_t vipLevel = hero.m_VipManager ? AskHook<int32_t>(UnitIconHooks::Get().VipManagerLevel, 0, *hero.m_VipManager) : 0;
            // This writes straight to the mesh, leaving nameBuilder untouched, and takes the level
            // from the VIP manager hook rather than the player cell. Without a manager the level
            // is 0.
            nameMesh->SetText("VIP" + std::to_string(vipLevel) + " " + player->Name());
            m_bRepositionNow = true;
        }
        break;
    case 146: case 152: case 153: case 156: case 224: case 322: case 379:
        // Colours come before the guild line, which embeds gangColor in its text.
        SetUnitColor();
        if (player) {
            ShowTitle(*player);
            ShowGang(*player);
        }
        m_bRepositionNow = true;
        break;
    default: break;
    }
}

void PlayerIconBuilder::SetElementActive(plaf::GameObject* go, bool active) {
    UnitIconBuilder::SetElementActive(go, active);
    // Logged for whichever player's plate element is turned on, not for the hero's alone.
    if (active) plaf::Log::Info("Show my hero icon");
}
