// The player part of a head plate: name and its colour, the open shop's sign, amulet and
// camp rank marks, guild and title, leader mark and a team mate's health.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "data/ObjectDef.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/ItemRows.h"
#include "data/rows/SystemRows.h"
#include "features/guild/records/Gang.h"
#include "frontend/settings/GameSetting.h"
#include "platform/Transform.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "ui/text/ColorTools.h"
#include "world/HealthHooks.h"
#include "world/Hero.h"
#include "world/LocatableController.h"
#include "world/Player.h"
#include "world/UnitIcon2D.h"
#include "world/UnitIcon2DParts.h"
#include "world/UnitIconHooks.h"
#include "world/WorldHooks.h"
#include "world/WorldItem.h"

using uniticon::ObjectOf;
using uniticon::SetColor;

namespace {

constexpr uint16_t kPhantomTempleMapType = 6;
constexpr uint32_t kAmuletAttachSlot = 13;  // ItemEquipAttachType::Amulet
constexpr uint32_t kPlayerFlags = 30;       // PLAYER_FIELD_FLAGS
constexpr uint32_t kTeamLeaderFlag = 2;     // TEAM_LEADER

const plaf::UiColor kRed{1, 0, 0, 1};
const plaf::UiColor kBlueSide{0.1f, 0.5f, 1, 1};
const plaf::UiColor kYellow{1, 0.9215686f, 0.0156863f, 1};

// The camp score bands, r[0] to r[5], and the eight rank marks above the last band.
constexpr std::array<const char*, 6> kBandSprites = {"_jia_zu_shi_bing",         "_jia_zu_shi_ren_zhang",
                                                     "_jia_zu_bai_ren_zhang",    "_jia_zu_shi_guan",
                                                     "_jia_zu_hu_wei_dui_zhang", "_jia_zu_qi_shi"};
constexpr std::array<const char*, 8> kRankSprites = {"_jia_zu_tong_shuai",        "_jia_zu_gong_jue", "_jia_zu_hou_gue",
                                                     "_jia_zu_bo_gue",            "_jia_zu_zi_gue",   "_jia_zu_nan_gue",
                                                     "_jia_zu_qi_shi_tuan_zhang", "_jia_zu_qi_shi_dui_zhang"};

// Null when no controller is bound and, through the dynamic_cast, when its object is missing or
// not a Player, so one null test lets a caller leave plates of other objects untouched.
const Player* PlayerOf(const UnitIcon2D& icon) {
    LocatableController* controller = icon.MyLocatableController();
    return controller ? dynamic_cast<const Player*>(controller->locatable()) : nullptr;
}

bool IsLocal(const Player& player) {
    const Hero& hero = Hero::Instance();
    // Matches by address, then by id, so a second object carrying the hero's id also counts as
    // local. The null test keeps two players without an id from matching.
    return &player == &hero || (!hero.Guid().IsNull() && player.Guid() == hero.Guid());
}

} // namespace

// Redraws the player part in one of two exclusive states, shop sign or normal plate. While the
// shop is open, the name colour, amulet, camp, guild and title steps are skipped and their widgets
// keep old content until a call finds it closed. The health bar step at the end runs in both
// states.
void UnitIcon2D::ResetPlayerInfo() {
    const Player* player = PlayerOf(*this);
    if (!player) return;
    SetElementActive(m_PlayerGO.Get(), true);
    const bool shopOpen = player->IsPlayerShopOpenning();
    SetElementActive(m_normalObj.Get(), !shopOpen);
    SetElementActive(m_playerShopTip.Get(), shopOpen);
    if (shopOpen) {
        plaf::SetText(m_playerName, player->Name());
        if (m_shopName) {
            // Read before SetText, because the sign is fitted to the change the new text causes.
            // With 26 before and after, the background becomes 71 high; going from 26 to 52 adds
            // 26 to it.
            const int h0 = m_shopName->height;
            std::string text;
            if (IsLocal(*player)) {
                text = Hero::Instance().ShopName;
            } else {
                // Another player's text falls through m_shopname, the dic_othername entry under
                // the player's name and last ShopName; the first that is not empty wins. ShopName
                // also backs up the hero's own text.
                text = player->m_shopname;
                if (text.empty())
                    if (auto it = player->dic_othername.find(player->Name()); it != player->dic_othername.end()) text = it->second;
            }
            if (text.empty()) text = player->ShopName;
            m_shopName->SetText(text);
            const int h1 = m_shopName->height;
            uniticon::FitSign(shopBg.Get(), h0, h1, h1 == uniticon::kOneLineHeight && h0 == uniticon::kOneLineHeight);
        }
    } else {
        plaf::SetText(m_lblName, player->Name());
        const InstGUID instance = AskHook<InstGUID>(WorldHooks::Get().InstanceGuid, InstGUID());
        // The name colour is written in layers and the last write wins: team side on this map
        // type, slaughter value elsewhere, then the siege war check below may turn it red. Run
        // earlier, that check would be painted over.
        if (instance.TID() == kPhantomTempleMapType) {
            switch (player->GetTeamSide()) {
            case ArenaTeamSide::teamRed: SetColor(m_lblName, kRed); break;
            case ArenaTeamSide::teamBlue: SetColor(m_lblName, kBlueSide); break;
            default: break;
            }
        } else {
            IsPvpRedNamePhaseValue(*player);
        }
        if (plaf::GameObject* name = ObjectOf(m_lblName)) name->GetTransform().SetLocalPosition({0, 45, 0});
        UnitIconHooks& hooks = UnitIconHooks::Get();
        // m_gang is tested here before its id is read. An empty answer leaves the colour alone,
        // and so does one equal to the attacker side.
        if (AskHook<int32_t>(HealthHooks::Get().SiegeWarStatus, 0) == HealthHooks::kSiegeWarPlaying && player->m_gang) {
            std::optional<int32_t> attacker =
                AskHook<std::optional<int32_t>>(hooks.SiegeWarWinAttacker, std::nullopt, player->m_gang->m_selfGangId());
            if (attacker && *attacker != AskHook<int32_t>(hooks.SiegeWarAttackerSide, 0)) SetColor(m_lblName, kRed);
        }

        if (WorldItem* amulet = player->GetEquipment(kAmuletAttachSlot)) {
            plaf::SetActive(m_Amulet, true);
            if (const ItemPrototype* proto = amulet->GetItemProto(); proto && m_Amulet)
                m_Amulet->spriteName = DataManager::GetEleTypeSprite(proto->itemElemType);
        } else {
            plaf::SetActive(m_Amulet, false);
        }

        // Hiding happens here because SetCampIcon returns on CharCampType::None without touching
        // the mark's visibility.
        if (player->CampType() != CharCampType::None) SetCampIcon();
        else plaf::SetActive(m_Camp, false);

        ShowHpValue();
        ShowTitleAndGangName();
        SetElementActive(m_teamLeaderFlag.Get(), player->HasFlag(kPlayerFlags, kTeamLeaderFlag));
    }
    ResetPlayerHPInfo();
}

// Shows the bar only for a player other than the hero, while the hero has a team and the hook
// returns a value. m_teamMember changes together with the bar: the player's id when shown, null
// when hidden.
void UnitIcon2D::ResetPlayerHPInfo() {
    const Player* player = PlayerOf(*this);
    if (!hpExt || !player) return;
    const Hero& hero = Hero::Instance();
    if (hero.m_Team && !IsLocal(*player)) {
        std::optional<double> perc =
            AskHook<std::optional<double>>(UnitIconHooks::Get().TeamMemberHpPerc, std::nullopt, *hero.m_Team, player->Guid());
        if (perc) {
            plaf::SetActive(hpExt, true);
            hpExt->SetValue(static_cast<float>(*perc));
            m_teamMember = player->Guid();
            return;
        }
    }
    plaf::SetActive(hpExt, false);
    m_teamMember = ObjGUID::ObjGUID_NULL;
}

// Each threshold compared is the exclusive upper end of a colour. With t = {10, 20, 30, 40}, 9 is
// yellow, 10 is orange, 20 to 39 is red and 40 is carmine.
void UnitIcon2D::IsPvpRedNamePhaseValue(const Player& player) {
    if (!m_lblName) return;
    const int64_t v = player.GetS64Value(ObjectDef::S64CURRENCY(CurrencyType::SlaughterValue));
    const std::vector<uint32_t> t = DataManager::GetGlobalValueU32Vals(global_value_Id::PvpRedNamePhaseValue);
    if (t.size() < 4) return;  // no usable thresholds: the colour stays
    if (v < static_cast<int64_t>(t[0])) SetColor(m_lblName, kYellow);
    else if (v < static_cast<int64_t>(t[1])) ColorTools::SetLabelColorByColorType(m_lblName.Get(), CommonColorType::Text_Orange);
    else if (v < static_cast<int64_t>(t[3])) ColorTools::SetLabelColorByColorType(m_lblName.Get(), CommonColorType::Text_Red);
    else ColorTools::SetLabelColorByColorType(m_lblName.Get(), CommonColorType::Text_Carmine);
}

void UnitIcon2D::ShowTitleAndGangName() {
    const Player* player = PlayerOf(*this);
    // If one of these checks fails, the guild label and the title both keep their last state.
    if (!player || !m_objTitle || !AskHook<bool>(UnitIconHooks::Get().HasCurrentMap, false) ||
        !GameSetting::Instance().m_PlayerSetting())
        return;
    const std::string gang = player->GangName();
    plaf::SetActive(m_gangLbl, !gang.empty());
    if (!gang.empty()) plaf::SetText(m_gangLbl, gang);
    SetElementActive(m_objTitle.Get(), player->m_ShowTitleId != 0);
}

// The sprite name is a camp prefix plus a rank suffix. The prefix sits in icon_name because
// SetCamp reads it there, so it must be set before SetCamp runs.
void UnitIcon2D::SetCampIcon() {
    icon_name.clear();
    const Player* player = PlayerOf(*this);
    if (!player || player->CampType() == CharCampType::None) return;
    const int64_t s = player->GetS64Value(ObjectDef::S64CURRENCY(CurrencyType::CampScore));
    SetElementActive(ObjectOf(m_Camp), true);
    switch (player->CampType()) {
    case CharCampType::Doprian: icon_name = "duo_pu_rui_en"; break;
    case CharCampType::Barnett: icon_name = "ba_nei_er_te"; break;
    default: break;
    }
    if (!m_Camp || !CampscoreRank || s < 0) return;
    const auto& r = CampscoreRank->u32Vals;
    if (r.size() < kBandSprites.size()) return;  // no usable bands: the sprite stays
    for (size_t band = 0; band < kBandSprites.size(); ++band) {
        // Bounds are inclusive and the first one that holds decides. With r = {10, 20, 30, 40, 50,
        // 60}, a score of 10 takes band 0, 11 takes band 1, and 61 passes them all and goes on to
        // the rank marks.
        if (s <= static_cast<int64_t>(r[band])) {
            m_Camp->spriteName = icon_name + kBandSprites[band];
            return;
        }
    }
    if (IsLocal(*player)) {
        SetCamp(Hero::Instance().CampRankNum);
    } else if (auto it = player->dic_otherCampRank.find(player->Name()); it != player->dic_otherCampRank.end()) {
        SetCamp(it->second);
    }
}

void UnitIcon2D::SetCamp(uint32_t campRankNum) {
    // Ranks count from 1: 1 picks index 0 and 8 picks index 7. Zero must be rejected first, as the
    // unsigned subtraction would wrap to a huge index.
    if (!m_Camp || campRankNum < 1 || campRankNum > kRankSprites.size()) return;
    m_Camp->spriteName = icon_name + kRankSprites[campRankNum - 1];
}
