/*
 * Reads the eagle's master and status from the server's packets, sends the player's orders back,
 * and finds the scene objects the bird depends on. GetMaster and GetAttachPoint keep their last
 * result and search again when it is gone. GetMasterAttachPoint reuses GetAttachPoint by swapping
 * the attach id for a moment, so both share one kept node.
 */
#include "world/Eagle.h"

#include "app/AppGame.h"
#include "app/AppWorldHooks.h"
#include "app/PlafHelper.h"
#include "buffer/NetBuffer.h"
#include "net/GameSession.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "world/Companion.h"
#include "world/LocatableController.h"
#include "world/WorldHooks.h"

namespace {

LocatableController* LocalPlayerController() {
    return AskHook<LocatableController*>(AppWorldHooks::Get().HeroController, nullptr);
}

} // namespace

Eagle::Eagle() : Unit(ObjectDef::OBJECT_TYPE::TYPE_EAGLE) {}

Eagle::~Eagle() = default;

void Eagle::ReadFromCreatePacket(NetBuffer& packet) {
    // The parts are read in stream order, each starting where the one before it ended, so these
    // three calls cannot be reordered.
    Unit::ReadFromCreatePacket(packet);
    ReadMasterPart(*this, packet);
    UpdateEagleStatus(packet);
}

void Eagle::UpdateEagleStatus(NetBuffer& packet) {
    uint8_t status = packet.Read<uint8_t>();
    uint64_t ms = packet.Read<uint64_t>();
    CurStatus = static_cast<Status>(status);
    // The age is turned into a local time: with the clock at 12.0 seconds and 1500 ms elapsed, the
    // change is placed at 10.5. The subtraction is done in double and narrowed only at the end.
    LastChangeStatusTime = static_cast<float>(plaf::Time::RealtimeSinceStartup() - static_cast<double>(ms) / 1000.0);
}

void Eagle::SendChangeAction(Action action) {
    if (GameSession* session = GameSession::Instance()) session->SendEagleChangeAction(static_cast<uint8_t>(action));
}

LocatableController* Eagle::GetMaster() {
    if (LocatableController* kept = m_master.Get()) return kept;
    LocatableController* found = nullptr;
    if (AppWorldHooks::IsLocalPlayer(m_masterGuid)) {
        found = LocalPlayerController();
    } else if (AppGame* game = AppGame::Instance()) {
        auto it = game->m_PlayersDir.find(m_masterGuid);
        if (it == game->m_PlayersDir.end() || !it->second) {
            plaf::Log::Error("can find player! guid : " + m_masterGuid.ToString());
            return nullptr;
        }
        // A registered controller of another kind gives null without a log entry, and the next
        // call searches again.
        if (it->second->IsPlayerController()) found = it->second;
    }
    m_master = found;
    return found;
}

plaf::GameObject* Eagle::GetAttachPoint() {
    if (m_attachGuid.IsNull() || m_attachNode.empty()) return nullptr;
    plaf::GameObject* kept = m_attachPoint.Get();
    // Both id and name must match, since either can change while the old node is still alive.
    if (kept && m_oldAttachInfo.first == m_attachGuid && m_oldAttachInfo.second == m_attachNode) return kept;

    LocatableController* target = nullptr;
    if (AppWorldHooks::IsLocalPlayer(m_attachGuid)) {
        target = LocalPlayerController();
    } else if (AppGame* game = AppGame::Instance()) {
        target = game->GetLocatableController(m_attachGuid);
    }
    if (!target) {
        plaf::Log::Error("can find attach target! guid : " + m_attachGuid.ToString());
        return nullptr;
    }
    plaf::GameObject* root = target->IsPlayerController()
                                 ? AskHook<plaf::GameObject*>(WorldHooks::Get().PlayerSkeleton, nullptr, *target)
                                 : target->mModleParent.Get();
    // m_oldAttachInfo is left alone here, so a later call searches again once a root exists.
    if (!root) return kept;
    m_attachPoint = PlafHelper::Find(root, m_attachNode);
    // The pair is recorded even when no node was found; the null node still forces a new search
    // next time.
    m_oldAttachInfo = {m_attachGuid, m_attachNode};
    return m_attachPoint.Get();
}

plaf::GameObject* Eagle::GetMasterAttachPoint() {
    ObjGUID attach = m_attachGuid;
    m_attachGuid = m_masterGuid;
    plaf::GameObject* node = GetAttachPoint();
    // The eagle's own attach id is put back whatever the search returned. When it differs from the
    // master's, alternating this call with GetAttachPoint replaces the kept node each time.
    m_attachGuid = attach;
    m_attachNode = kMasterAttachNode;
    return node;
}
