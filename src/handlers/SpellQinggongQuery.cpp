// The server's light-skill query (185): how far the hero can travel on the navigation mesh
// from a point along a direction. Answered at once with one f32.
#include <cmath>

#include "handlers/SpellCombatHandlers.h"
#include "net/GameSession.h"
#include "platform/Log.h"
#include "platform/NavMesh.h"
#include "world/Hero.h"

namespace {

// Let the first ray pass the light-skill area as well.
constexpr uint32_t kQingGongArea = 0x8000;
constexpr float kSampleDistance = 1.0f;

bool IsFinite(const plaf::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The end of the run: the first ray stops at a hit; an end that is not exactly on the mesh
// (the sample moves it in x or z, or finds nothing) is cast again without the extra area.
plaf::Vector3 ReachableEnd(const plaf::Vector3& start, const plaf::Vector3& target, uint32_t mask) {
    plaf::NavMeshHit hit;
    plaf::Vector3 end = plaf::NavMesh::Raycast(start, target, hit, mask | kQingGongArea) ? hit.position : target;
    plaf::NavMeshHit sample;
    const bool sampled = plaf::NavMesh::SamplePosition(end, sample, kSampleDistance, mask);
    const plaf::Vector3 moved = end - sample.position;
    if (!sampled || moved.x != 0 || moved.z != 0) {
        plaf::NavMeshHit again;
        if (plaf::NavMesh::Raycast(start, end, again, mask)) end = again.position;
    }
    return end;
}

} // namespace

float SpellCombatHandlers::QingGongDistance(const plaf::Vector3& start, const plaf::Vector3& dir, float distance,
                                            uint32_t mask) {
    const plaf::Vector3 target = start + dir * distance;
    if (!IsFinite(start) || !IsFinite(target)) {
        plaf::Log::Warning("HandleSpellQinggongQuery: a run that is not finite, answered 0");
        return 0;
    }
    return (ReachableEnd(start, target, mask) - start).Magnitude();
}

SessionHandleStatus SpellCombatHandlers::HandleSpellQinggongQuery(NetPacketPtr& pck, const RPCReqMetaInfo& info) {
    const auto start = pck->Read<plaf::Vector3>();
    const auto dir = pck->Read<plaf::Vector3>();
    const auto distance = pck->Read<float>();
    const float answer = QingGongDistance(start, dir, distance, Hero::Instance().NavAreaMask());
    GameSession* session = GameSession::Instance();
    if (!session) return SessionHandleStatus::SessionHandleSuccess;
    NetPacketPtr reply = NetPacket::New(GAME_OPCODE::CMSG_RPC_INVOKE_RESP);
    reply->Write(answer);
    session->RPCReplyAndDropNetPacket(std::move(reply), info.sn, 0, true);
    return SessionHandleStatus::SessionHandleSuccess;
}
