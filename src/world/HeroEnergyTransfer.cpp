// The local player's side of an energy transfer: the request box, the answer with the walk
// to the inviter, the two players facing each other and the channel bar; and the readers of
// the three server messages of the exchange.
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "app/AppGame.h"
#include "app/AppWorldHooks.h"
#include "app/StringBuilderManager.h"
#include "buffer/NetBuffer.h"
#include "combat/records/SpellPrototypeView.h"
#include "data/DataManager.h"
#include "net/GameSession.h"
#include "ui/MessageManager.h"
#include "ui/UIMainLayer.h"
#include "ui/ports/HeroControllerPort.h"
#include "world/Hero.h"
#include "world/HeroActivityHooks.h"
#include "world/HeroEvents.h"
#include "world/UnitController.h"

namespace {

constexpr uint32_t kAcceptButtonText = 23033;
constexpr uint32_t kRefuseButtonText = 23034;

// Null until the hook slot is filled, so each caller tests the result before using it.
LocatableController* HeroScene() { return AskHook<LocatableController*>(AppWorldHooks::Get().HeroController, nullptr); }

void SendApplyResp(ObjGUID inviterGuid, bool isAccept) {
    if (GameSession* session = GameSession::Instance()) session->SendEnergyTransferApplyResp(inviterGuid, isAccept);
}

void SendReady(ObjGUID inviterGuid) {
    if (GameSession* session = GameSession::Instance()) session->SendReadyEnergyTransfer(inviterGuid);
}

// Turns a unit controller to the object, when both are there.
void Face(LocatableController* controller, plaf::GameObject* target) {
    // The cast gives null both for a null controller and for one of another class, so a single
    // test covers both cases.
    auto* unit = dynamic_cast<UnitController*>(controller);
    if (unit && target) unit->FaceToTarget(target);
}

} // namespace

// A request that names the hero itself as inviter is dropped before any box is made.
void Hero::HandleEnergyApply(ObjGUID inviterGuid, const std::string& inviterName, uint32_t inviterLevel) {
    if (inviterGuid == Guid()) return;
    // Equal levels take the first text: hero 60 and inviter 60 give ToHe, hero 59 and inviter 60
    // give ToYou. Both sides are widened to 64 bits so that signedness cannot distort the
    // comparison.
    const Text4UI text = static_cast<int64_t>(GetLevel()) >= static_cast<int64_t>(inviterLevel)
                             ? Text4UI::CGPlayerWantToTransferExpToHe
                             : Text4UI::CGPlayerWantToTransferExpToYou;
    // The button callbacks run after this method has returned, so they copy the inviter's guid and
    // hold no reference to the hero or to the arguments.
    MessageBox* box = MessageManager::Instance().PopMsgBox(
        DataManager::GetText4UI(text, {inviterName}), DataManager::GetText4UI(kAcceptButtonText),
        [inviterGuid](MessageBox*) { SendApplyResp(inviterGuid, true); }, DataManager::GetText4UI(kRefuseButtonText),
        [inviterGuid](MessageBox*) { SendApplyResp(inviterGuid, false); }, nullptr,
        std::make_shared<CDButtonData>(kEnergyApplyCountDown), true);
    if (box) box->CanClose = false;
}

// Runs on both sides of the exchange. The two guids are stored before any branch, even for a
// refusal, because setRotation later works out from them who has to face whom.
void Hero::HandleEnergyTransferApplyResp(bool isAccept, ObjGUID inviterGuid, ObjGUID targetGuid, InstGUID instGuid,
                                         const plaf::Vector3& pos) {
    m_inviterGuid = inviterGuid;
    m_targetGuid = targetGuid;
    // The inviter only tells its listeners. They find the target's guid first and the answer
    // second in the parameters, so this order and these types must stay as they are.
    if (inviterGuid == Guid()) {
        heroevents::Raise(MPETypes::ENERGYTRANSFER_REFRESH, 0, {targetGuid, isAccept});
        return;
    }
    if (targetGuid != Guid() || !isAccept) return;
    // The ready message is sent at once when the inviter is near, and otherwise from the callback
    // of the walk.
    if (ISPlayerInNearby(pos)) SendReady(inviterGuid);
    else OnMoveToTransmitPoint(inviterGuid, instGuid, targetGuid, pos);
}

// The limit itself still counts as near. Without a hero controller the answer is false, which
// leads the caller to the walk.
bool Hero::ISPlayerInNearby(const plaf::Vector3& playerPos) const {
    const LocatableController* scene = HeroScene();
    return scene && scene->GetDistance(playerPos) <= kEnergyNearbyDistance;
}

// The ready message is left to the callback, which copies the guid because it can run after this
// call has ended.
void Hero::OnMoveToTransmitPoint(ObjGUID inviterGuid, InstGUID instGuid, ObjGUID, const plaf::Vector3& inviterPos) {
    RunHook(HeroControllerPort::Get().RunMoveToPosition, instGuid, inviterPos, 0.0f,
            [inviterGuid] { SendReady(inviterGuid); });
}

// Relies on the guids stored by HandleEnergyTransferApplyResp. The hero itself is turned only when
// it is the target, while the other player is turned to the hero in both roles.
void Hero::setRotation() {
    LocatableController* scene = HeroScene();
    AppGame* game = AppGame::Instance();
    if (!scene || !game) return;
    const bool heroIsTarget = m_targetGuid == Guid();
    if (heroIsTarget) Face(scene, game->GetGameObject(m_inviterGuid));
    LocatableController* other = game->GetLocatableController(heroIsTarget ? m_inviterGuid : m_targetGuid);
    if (other && other->IsPlayerController()) Face(other, scene->GetGameObject());
}

// The bar's length is the sum of the spell's stage times: stages of 500 and 1500 give 2000. The
// sum starts from a 64-bit zero so that adding 32-bit times does not wrap. An unknown spell starts
// no bar.
void Hero::HanderReadNETbuffspell(NetBuffer& pck) {
    const auto spellId = pck.Read<uint32_t>();
    const SpellPrototypeView* proto = SpellPrototypeLookup::Find(spellId);
    if (!proto) return;
    const std::vector<uint32_t> stages = proto->SpellStageTimes();
    HandlerStartEnergyTransfer(static_cast<float>(std::accumulate(stages.begin(), stages.end(), uint64_t{0})));
}

// The forms above the main view are closed before the bar is started; without a main layer the bar
// is still started.
void Hero::HandlerStartEnergyTransfer(float chantTime) {
    if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance())
        main->PopAllFormUntilType(CodeShare::FormType::FORM_TYPE_MAINVIEW);
    RunHook(HeroActivityHooks::Get().BeginShowInvertBar, chantTime);
}

// Each read moves the packet's position, so the fields are read in separate statements; as
// arguments of one call their order would not be fixed.
void Hero::ReadEnergyApply(NetBuffer& pck) {
    const auto inviterGuid = pck.Read<ObjGUID>();
    const auto inviterName = pck.Read<std::string>();
    const auto inviterLevel = pck.Read<uint32_t>();
    HandleEnergyApply(inviterGuid, inviterName, inviterLevel);
}

// Here the answer comes first in the packet, before the guids, unlike the parameter order a reader
// might expect from the request.
void Hero::ReadEnergyTransferApplyResp(NetBuffer& pck) {
    const auto isAccept = pck.Read<bool>();
    const auto inviterGuid = pck.Read<ObjGUID>();
    const auto targetGuid = pck.Read<ObjGUID>();
    const auto instGuid = pck.Read<InstGUID>();
    const auto pos = pck.Read<plaf::Vector3>();
    HandleEnergyTransferApplyResp(isAccept, inviterGuid, targetGuid, instGuid, pos);
}
