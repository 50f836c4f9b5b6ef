/*
 * Binds one head plate to its object and keeps what it shows up to date. Reset subscribes to the
 * bound controller and ends in ResetInternal, which hides the parts and calls the filler for the
 * object's type. Later changes come in on two paths, property changes through AttrChange and bus
 * events through OnMPEventHandler, and each leads either to a full redraw or to a narrow update of
 * health or names. The controller is held by reference and looked up on each use, so handlers
 * check it for null. A controller or shop has to be bound before Reset, because the redraw reads
 * it.
 */
#include "platform/ui/RefSetters.h"
#include "world/UnitIcon2D.h"

#include <any>
#include <optional>
#include <stdexcept>

#include "app/MPEventArgs.h"
#include "app/MPEventManager.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/ObjectProperties.h"
#include "data/rows/GlobalValueId.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/ui/Controls.h"
#include "world/Hero.h"
#include "world/LocatableController.h"
#include "world/Player.h"
#include "world/UnitIcon2DParts.h"
#include "world/UnitIconHooks.h"

using uniticon::ObjectOf;

namespace {

using OT = ObjectDef::OBJECT_TYPE;

constexpr uint32_t kHp64 = ObjectProperty::OBJECT_VALUE64_START + 3;     // UNIT64_FIELD_HP
constexpr uint32_t kHpMax64 = ObjectProperty::OBJECT_VALUE64_START + 4;  // UNIT64_FIELD_HP_MAX
constexpr uint32_t kPlayerMp = 99;                                       // PLAYER_FIELD_MP
constexpr uint32_t kPlayerMpMax = 100;                                   // PLAYER_FIELD_MP_MAX
constexpr uint32_t kCreatureFlags = 30;                                  // CREATURE_FIELD_FLAGS
constexpr uint32_t kUnitTitle = 43;                                      // UNIT_FIELD_TITLE

// Also true for the two MP cells, so a change of MP refreshes the health display as well.
bool IsHealthCell(uint32_t attrId) {
    return attrId == kHp64 || attrId == kHpMax64 || attrId == kPlayerMp || attrId == kPlayerMpMax;
}

// An event parameter of the expected type; none (logged) when it is missing or of another type.
template <class T> std::optional<T> ParamOf(const MPEventArgs& args, size_t index) {
    // An index past the end returns none without a log line; only a parameter of the wrong type is
    // reported. The type must match exactly: an int is not accepted where int64_t is expected.
    if (index >= args.m_Params.size()) return std::nullopt;
    if (const T* value = std::any_cast<T>(&args.m_Params[index])) return *value;
    plaf::Log::Warning("head plate: event " + std::to_string(static_cast<int>(args.Type)) + " has an unexpected parameter " +
                       std::to_string(index));
    return std::nullopt;
}

// An object id parameter, given as an ObjGUID or as its 64-bit value.
std::optional<ObjGUID> GuidParam(const MPEventArgs& args, size_t index) {
    // The raw number is tried first, so that this valid form does not cause ParamOf's warning.
    if (index < args.m_Params.size())
        if (const auto* raw = std::any_cast<uint64_t>(&args.m_Params[index])) return ObjGUID(*raw);
    return ParamOf<ObjGUID>(args, index);
}

} // namespace

void UnitIcon2D::MyLocatableController(LocatableController* controller) {
    locatableController = plaf::Ref<LocatableController>(controller);
}

uint16_t UnitIcon2D::ObjectTypeOf() const {
    LocatableController* controller = MyLocatableController();
    Locatable* data = controller ? controller->locatable() : nullptr;
    return data ? data->Guid().TID() : 0;
}

bool UnitIcon2D::IsLocalPlayer() const {
    LocatableController* controller = MyLocatableController();
    const Locatable* data = controller ? controller->locatable() : nullptr;
    if (!data) return false;
    const Hero& hero = Hero::Instance();
    // Matches by address or by id. A hero whose id is still null is not compared by id, otherwise
    // an object with a null id would pass for the local player.
    return data == &hero || (!hero.Guid().IsNull() && data->Guid() == hero.Guid());
}

// --- binding and redraw ---

void UnitIcon2D::Reset() {
    LocatableController* controller = MyLocatableController();
    // A plate for an offline shop has no controller, so it skips the subscription and is only
    // redrawn.
    if (controller) {
        CampscoreRank = DataManager::GetGlobalValue(global_value_Id::FamilyGradeRankType);
        // The old subscription goes before the new one is made, so repeated calls do not add up.
        // This also blanks the labels, so the redraw has to come afterwards.
        RemoveAllEvents();
        mAttrSubscription.Subscribe(this, *controller, [this](uint32_t attrId) { AttrChange(attrId); });
    }
    ResetInternal();
}

void UnitIcon2D::RemoveAllEvents() {
    if (MPEventManager* bus = MPEventManager::Instance()) bus->RemoveAllMPEventHandlerOfObj(this);
    mAttrSubscription.Drop(this);
    for (const plaf::Ref<plaf::Label>* label :
         {&m_lblName, &m_OtherName, &m_gangLbl, &m_monsterName, &m_monsterLevel, &m_monsterTitle, &m_OtherTitle, &m_OtherDes})
        plaf::SetText(*label, "");
}

void UnitIcon2D::ResetInternal() {
    // Parts are hidden first because a reused plate may still show a different kind of object.
    SetElementActive(OfflinePlayerShop.Get(), false);
    SetElementActive(ObjectOf(m_CreatureGO), false);
    SetElementActive(m_PlayerGO.Get(), false);
    SetElementActive(m_OtherGO.Get(), false);
    SetElementActive(ObjectOf(m_Camp), false);
    // A bound shop takes precedence over the controller's type, so releasing a plate must clear
    // it.
    if (m_offlineShop) {
        ResetOfflineShopInfo();
        return;
    }
    switch (static_cast<OT>(ObjectTypeOf())) {
    case OT::TYPE_STATICOBJECT: ResetStaticObjInfo(); break;
    case OT::TYPE_PET: ResetPetInfo(); break;
    case OT::TYPE_SPIRIT: ResetSpiritInfo(); break;
    case OT::TYPE_CREATURE: ResetCreatureInfo(); break;
    case OT::TYPE_PLAYER:
    case OT::TYPE_AUTOPLAYER:
    case OT::TYPE_ESCROW_PLAYER: ResetPlayerInfo(); break;
    default: break;
    }
}

void UnitIcon2D::SetElementActive(plaf::GameObject* go, bool isActive) {
    if (!go) return;
    if (isActive && !go->ActiveSelf()) {
        go->SetActive(true);
        m_bRepositionNow = true;
    }
    const plaf::Vector3 target = isActive ? plaf::Vector3{1, 1, 1} : plaf::Vector3{0, 0, 0};
    // Comparing first means that a redraw which changes nothing does not request a new
    // positioning.
    if (go->GetTransform().LocalScale() != target) {
        go->GetTransform().SetLocalScale(target);
        m_bRepositionNow = true;
    }
}

void UnitIcon2D::RePos() {
    plaf::GameObject* player = m_PlayerGO.Get();
    // Until the player part is visible the flag stays set, and OnFrame tries again on the next
    // frame.
    if (player && player->ActiveInHierarchy() && player->GetTransform().LocalScale() != plaf::Vector3{0, 0, 0})
        m_bRepositionNow = false;
}

// --- property changes and events ---

void UnitIcon2D::AttrChange(uint32_t attrId) {
    LocatableController* controller = MyLocatableController();
    Locatable* data = controller ? controller->locatable() : nullptr;
    if (!data) return;
    switch (data->GetObjectType()) {
    case OT::TYPE_PLAYER: {
        const auto* player = dynamic_cast<const Player*>(data);
        // Health changes of players are followed only for members of the hero's team.
        if (player && Hero::Instance().IsTeamMember(*player)) OnTeammateAttrChanged(attrId);
        break;
    }
    case OT::TYPE_CREATURE: OnCreatueAttrChanged(attrId); break;
    default: break;
    }
}

void UnitIcon2D::OnTeammateAttrChanged(uint32_t attrId) {
    if (IsHealthCell(attrId)) ResetPlayerHPInfo();
}

void UnitIcon2D::OnCreatueAttrChanged(uint32_t attrId) {
    // A change of flags or title redraws the whole plate, while a health change only updates the
    // bar.
    if (attrId == kCreatureFlags || attrId == kUnitTitle) ResetInternal();
    else if (IsHealthCell(attrId)) ShowHpValue();
}

void UnitIcon2D::OnEnabled() {
    // The handler captures this plate by address, and the plate is also the key for removal.
    // RemoveAllEvents therefore has to run before the plate is destroyed, which OnDisabled and
    // OnDestroyed see to.
    if (MPEventManager* bus = MPEventManager::Instance())
        bus->AddEventHandlerOfObj(this, [this](const MPEventArgs& args) { OnMPEventHandler(args); });
}

void UnitIcon2D::OnMPEventHandler(const MPEventArgs& args) {
    // Events that reach an inactive plate are dropped, not kept for later.
    if (!GetGameObject()->ActiveInHierarchy()) return;
    switch (args.Type) {
    case MPETypes::RefreshSelfGangData:
        ResetInternal();
        ShowTitleAndGangName();
        break;
    case MPETypes::RefreshAllianceICON:
    case MPETypes::TEAM_LIST_UPDATE:
    case MPETypes::TEAM_SELF_LEAVE:
    case MPETypes::UPDATE_VIP_STATE:
    case MPETypes::TEAM_CHANGE_LEADER: ResetInternal(); break;
    case MPETypes::JoinGangSuccess:
    case MPETypes::SelfLeaveGang:
    case MPETypes::PlayerRefreshGanginfo: ShowTitleAndGangName(); break;
    case MPETypes::TEAM_UPDATE: {
        // Continues only when the team health bar is switched on and the plate has a team member
        // assigned.
        if (!hpExt || !ObjectOf(hpExt)->ActiveSelf() || m_teamMember.IsNull()) break;
        const Hero& hero = Hero::Instance();
        if (m_teamMember == hero.Guid() || !hero.m_Team) break;
        std::optional<double> perc = AskHook<std::optional<double>>(UnitIconHooks::Get().TeamMemberHpPerc, std::nullopt,
                                                                    *hero.m_Team, m_teamMember);
        // The percentage is narrowed to float before comparing. A double 0.1 differs from the
        // float 0.1, so without the cast the bar would be set again on every update.
        if (perc && hpExt->Value() != static_cast<float>(*perc)) hpExt->SetValue(static_cast<float>(*perc));
        break;
    }
    case MPETypes::GET_VIP_INFO:
        if (IsLocalPlayer()) plaf::SetText(m_lblName, Hero::Instance().Name());
        break;
    case MPETypes::CHANGE_NAME_SUC: {
        std::optional<ObjGUID> id = GuidParam(args, 0);
        std::optional<std::string> name = ParamOf<std::string>(args, 1);
        LocatableController* controller = MyLocatableController();
        Locatable* data = controller ? controller->locatable() : nullptr;
        // Every listening plate receives the event, and only the one whose object has this id
        // changes its label.
        if (id && name && data && data->Guid() == *id) plaf::SetText(m_lblName, *name);
        break;
    }
    case MPETypes::ModifySlaughtervalue: {
        std::optional<ObjGUID> id = GuidParam(args, 0);
        std::optional<int64_t> value = ParamOf<int64_t>(args, 1);
        if (id && value) {
            // The id and value are stored on whichever plate gets the event; the flag below is
            // raised only on the plate of the unit concerned.
            m_guid = *id;
            m_redValue = *value;
            LocatableController* controller = MyLocatableController();
            Locatable* data = controller ? controller->locatable() : nullptr;
            if (data && data->Guid() == *id) m_getHeroRedEvent = true;
        }
        ResetPlayerInfo();
        break;
    }
    case MPETypes::RefreshPlayerShopName: ResetPlayerInfo(); break;
    default: break;
    }
}
