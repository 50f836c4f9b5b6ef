/*
 * Handles replies and pushes about character growth, mounts, pets, titles, unlocks and the
 * attributes of other players. The usual path is to read the packet in wire order, write the
 * result to the hero, the player or a shared manager, and then post an event so that open windows
 * refresh. Handlers for a given player start with a guid, which decides between the local hero and
 * a player found through its controller. State is written before the event goes out, since
 * listeners may read it at once.
 */
#include "handlers/MountPetTitleHandlers.h"

#include <map>
#include <string>

#include "features/pets/eidolons/Actor.h"
#include "control/GameState.h"
#include "control/PlayerController.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/Text4UI.h"
#include "data/rows/ReputationRows.h"
#include "features/activities/ActivityMgr.h"
#include "handlers/HandlerPrompts.h"
#include "handlers/HandlerSupport.h"
#include "hud/mainview/MainView.h"
#include "hud/PromptBoxMgr.h"
#include "net/GameSession.h"
#include "world/Hero.h"
#include "world/Player.h"
#include "world/UnitIcon2DManager.h"

using handlers::FindController;
using handlers::IsLocalPlayer;
using handlers::kHandled;
using handlers::Post;
using handlers::PostRecord;

namespace {

// `count` f64 values under the keys first, first + 1, ...; a key read again keeps the later value.
void ReadAttributes(NetBuffer& packet, uint32_t first, uint32_t count, std::map<uint32_t, double>& into) {
    // With first 1001 and count 87 the keys run from 1001 to 1087. The packet holds values only,
    // so the keys come purely from the order of reading.
    for (uint32_t key = first; key < first + count; ++key) into[key] = packet.Read<double>();
}

} // namespace

// The bindings refer to this object, so it must stay alive while the table can dispatch to it.
void MountPetTitleHandlers::Register(PacketHandlerTable& table) {
    using M = MountPetTitleHandlers;
    handlers::BindMessages<M>(table, *this,
                              {
                                  {GAME_OPCODE::SMSG_QUERY_ATTRIBUTES_RESP, &M::HandleQueryAttributesResp},
                                  {GAME_OPCODE::SMSG_RESET_POTENTIAL, &M::HandleResetPotential},
                                  {GAME_OPCODE::SMSG_SELECT_CAREER_RESP, &M::HandleSelectCareerResp},
                                  {GAME_OPCODE::SMSG_HORSE_NOTICEPACK, &M::HandleHorseNoticepack},
                                  {GAME_OPCODE::SMSG_PET_NEW_PROTO, &M::HandlePetNewProto},
                                  {GAME_OPCODE::SMSG_UPDATE_PET, &M::HandleUpdatePet},
                                  {GAME_OPCODE::SMSG_TITLE_PACKREFRESH, &M::HandleTitlePackrefresh},
                                  {GAME_OPCODE::SMSG_TITLE_NOTICEPACK, &M::HandleTitleNoticepack},
                                  {GAME_OPCODE::SMSG_PUSH_UNLOCK_FUNCTIONS, &M::HandlePushUnlockFunctions},
                                  {GAME_OPCODE::SMSG_ORNAMENT_PACK, &M::HandleOrnamentPack},
                                  {GAME_OPCODE::SMSG_GET_PLAYER_BASE_INFO, &M::HandleGetPlayerBaseInfo},
                                  {GAME_OPCODE::SMSG_FUNCTIONSWITCHES, &M::HandleFunctionswitches},
                              });
}

// The hero posts RefreshHeroAttributes itself; the record follows for the windows that
// listen to records only.
SessionHandleStatus MountPetTitleHandlers::HandleQueryAttributesResp(NetPacketPtr& pck) {
    // The hero reads the whole reply itself, and the record is posted after that, so listeners
    // find the new attributes.
    Hero::Instance().HandleGetHeroAttributes(*pck);
    PostRecord(MPETypes::RefreshHeroAttributes);
    return kHandled;
}

// The packet's arrival is the whole message: nothing is read, and the success text is shown.
SessionHandleStatus MountPetTitleHandlers::HandleResetPotential(NetPacketPtr& /*pck*/) {
    PromptBoxMgr::PopPromtBubblingBoxByText4UI(static_cast<uint32_t>(Text4UI::Potential_ResetSuccess), true);
    return kHandled;
}

SessionHandleStatus MountPetTitleHandlers::HandleSelectCareerResp(NetPacketPtr& pck) {
    if (pck->Read<uint32_t>() == 0)
        PromptBoxMgr::PopPromtBubblingBoxByText4UI(static_cast<uint32_t>(Text4UI::CareerSelector_Successed), true);
    return kHandled;
}

// Updates the mount state of any player that has a controller. For an unknown guid the rest of the
// packet stays unread and no event is posted.
SessionHandleStatus MountPetTitleHandlers::HandleHorseNoticepack(NetPacketPtr& pck) {
    const auto guid = pck->Read<ObjGUID>();
    auto* controller = FindController<PlayerController>(guid, "HandleHorseNoticepack");
    Player* player = controller ? controller->GetLocatable<Player>() : nullptr;
    if (!player) return kHandled;
    player->pMountData.Pack2Data(*pck);
    // Read after Pack2Data, which fills the mount data from the packet. Read earlier, it would
    // give the previous state.
    const bool isRide = player->pMountData.isRide;
    // The main view's ride button belongs to the local player, so the mounts of others must not
    // change it.
    if (IsLocalPlayer(guid))
        if (MainView* main = MainView::Instance()) main->ChangeRideBtnState(isRide);
    // Posted for the local player and others alike. The guid tells listeners whose mount changed.
    PostRecord(MPETypes::MASK_WEAR_RIDE, guid.value, {isRide});
    return kHandled;
}

// Where a new pet's record belongs is not decided: it is read whole and dropped.
SessionHandleStatus MountPetTitleHandlers::HandlePetNewProto(NetPacketPtr& pck) {
    // A local record that ends with the call. Reading into it leaves the game state untouched.
    Enlivener enlivener;
    GameState::Pack2Enlivener(*pck, enlivener);
    return kHandled;
}

SessionHandleStatus MountPetTitleHandlers::HandleUpdatePet(NetPacketPtr& pck) {
    // The guid slot is 0 because the packet names no player, only the value.
    PostRecord(MPETypes::RIDE_MOUNT_UPDATE, 0, {pck->Read<int32_t>()});
    return kHandled;
}

// The first title row in key order of the type and subject whose threshold the value
// reaches is claimed; a row whose condition lacks its subject or threshold is skipped.
SessionHandleStatus MountPetTitleHandlers::HandleTitlePackrefresh(NetPacketPtr& pck) {
    const auto activationType = pck->Read<uint16_t>();
    const auto subject = pck->Read<uint32_t>();
    const auto value = pck->Read<uint32_t>();
    // The sorted table matters here, since the loop stops at the first match. With thresholds 10,
    // 50 and 100 in key order and a value of 60, the row with 10 is claimed and the one with 50 is
    // not looked at.
    for (const auto& [key, title] : DBMgr::Instance().tblChengHaoDesign->GetSortTable()) {
        if (title.activation_type != activationType) continue;
        // The condition holds the subject at index 0 and the threshold at index 1. The size test
        // must come first, as it guards both reads.
        if (title.activation_condition.size() < 2 || title.activation_condition[0] != subject) continue;
        // Reaching the threshold exactly is enough: a value of 50 passes a threshold of 50.
        if (value < title.activation_condition[1]) continue;
        if (GameSession* session = GameSession::Instance()) session->SendGetTitle(title.id);
        // Ends the search after one match, so a packet leads to one claim at most, even when there
        // is no session to send it.
        break;
    }
    return kHandled;
}

SessionHandleStatus MountPetTitleHandlers::HandleTitleNoticepack(NetPacketPtr& pck) {
    const auto guid = pck->Read<ObjGUID>();
    const auto titleId = pck->Read<uint32_t>();
    // The local player's title is stored on the hero directly, without a controller lookup. Others
    // go through the game's controllers, and a player not found there is skipped.
    if (IsLocalPlayer(guid)) {
        Hero::Instance().m_ShowTitleId = titleId;
    } else if (AppGame* app = AppGame::Instance()) {
        LocatableController* controller = app->GetLocatableController(guid);
        if (Player* player = controller ? controller->GetLocatable<Player>() : nullptr) player->m_ShowTitleId = titleId;
    }
    // Runs for a skipped player too. The title is already stored at this point, so a name plate
    // rebuilt from it shows the new one.
    if (UnitIcon2DManager* plates = UnitIcon2DManager::Instance()) plates->AddRestIcon(guid);
    PostRecord(MPETypes::PLAYER_UPDATE_GANG_NAME, guid.value);
    return kHandled;
}

SessionHandleStatus MountPetTitleHandlers::HandlePushUnlockFunctions(NetPacketPtr& pck) {
    GameState& state = GameState::Instance();
    // The count is taken before the push is applied, only for the log: 12 before and 15 after
    // gives 3 new, 15 in all.
    const size_t before = state.allUnlockFunctions.size();
    state.OnPushUnlockFunctions(*pck);
    // Posted after the list has grown, so that a listener checking a function finds it unlocked.
    Post(MPETypes::FUNCTION_UNLOCK);
    plaf::Log::Info("functions unlocked: " + std::to_string(state.allUnlockFunctions.size() - before) + " new, " +
                    std::to_string(state.allUnlockFunctions.size()) + " in all; FUNCTION_UNLOCK posted");
    return kHandled;
}

SessionHandleStatus MountPetTitleHandlers::HandleOrnamentPack(NetPacketPtr& /*pck*/) {
    // A bare signal without data: listeners learn that the ornament holes changed, but nothing of
    // the packet is passed on.
    Post(MPETypes::ORNAMENT_UPDATE_HOLE_INFO);
    return kHandled;
}

// Posted for any player, in the world or not: the view that asked reads it.
SessionHandleStatus MountPetTitleHandlers::HandleGetPlayerBaseInfo(NetPacketPtr& pck) {
    const auto guid = pck->Read<ObjGUID>();
    // The reads are separate statements in wire order. The values then travel in the event by
    // position, so a listener depends on the same sequence.
    const auto a = pck->Read<uint32_t>();
    const auto b = pck->Read<uint32_t>();
    const auto c = pck->Read<uint64_t>();
    std::map<uint32_t, double> attributes;
    // The two blocks cover keys 1 to 24 and 1001 to 1087. They do not overlap, so the map ends up
    // with 111 entries.
    ReadAttributes(*pck, 1, 24, attributes);
    ReadAttributes(*pck, 1001, 87, attributes);
    PostRecord(MPETypes::GetPlayerAttributeData, guid.value, {a, b, c, std::move(attributes)});
    return kHandled;
}

SessionHandleStatus MountPetTitleHandlers::HandleFunctionswitches(NetPacketPtr& pck) {
    // The activity manager reads the packet and keeps the result, and no event is posted from
    // here.
    ActivityMgr::Instance().HandleActivitySwitchesData(*pck);
    return kHandled;
}
