/*
 * Shows the coachman's text, stretches the window when that text is tall, and turns the confirm
 * button into a teleport request. The destination is found in two steps: the function's parameter
 * leads to a transmit row, and that row names the teleport point. Career and level are checked
 * here before the request goes out.
 */
#include "features/quests/npc/NpcTeleportChatForm.h"

#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/NpcFunctionRows.h"
#include "data/rows/SpawnRows.h"
#include "features/quests/npc/NpcRequests.h"
#include "hud/PromptBoxMgr.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/FormParamter.h"
#include "world/Hero.h"

namespace {
constexpr int kTeleportTextFits = 150;
constexpr uint32_t kTransmitKeyStep = 1000;  // funcParam1 x 1000: the limitless_transmit key
constexpr uint32_t kLevelTooLowText = 6356;  // ScriptText457
} // namespace

void NpcTeleportChatForm::SetupArg(const CodeShare::FormParamterPtr& p) {
    NpcFunctionForm::SetupArg(p);
    if (p) ReadNpcArgs(p->mArg0, p->mArg1, p->mArg2);
}

void NpcTeleportChatForm::OnOpen() {
    NpcFunctionForm::OnOpen();
    ShowBranchText(contentLbl, npcFunc, 0);
    LayOut();
}

// Must run after the text is set, because it measures the label. A text 190 high is 40 over the
// limit, so the background grows by 40 and the objects move down by 40; up to 150 the layout stays
// as it is.
void NpcTeleportChatForm::LayOut() {
    const plaf::Label* text = contentLbl.Get();
    if (!text || text->height <= kTeleportTextFits) return;
    const int d = text->height - kTeleportTextFits;
    if (plaf::Sprite* bg = bgSpr.Get()) bg->height += d;
    // Every object below the text moves down by d from its own row.
    for (const auto& obj : objs) {
        plaf::GameObject* go = obj.Get();
        if (!go) continue;
        const float y = go->GetTransform().LocalPosition().y - static_cast<float>(d);
        go->GetTransform().SetLocalPosition(plaf::Vector3{0, y, 0});
    }
}

void NpcTeleportChatForm::OnClickConfirm() {
    if (!npcFunc) return;
    const DBMgr& db = DBMgr::Instance();
    // The parameter is widened to 64 bits before multiplying, so a large one cannot overflow. A
    // funcParam1 of 5 looks up key 5000.
    const limitless_transmit* transmit = db.tblLimitlessTransmit->GetEntry(uint64_t{npcFunc->funcParam1} * kTransmitKeyStep);
    if (!transmit) return;
    const TeleportPoint* destination = db.tblTeleportPoint->GetEntry(transmit->transmitPlace);
    if (!destination) return;
    const Hero& hero = Hero::Instance();
    const auto career = static_cast<uint32_t>(hero.Career());
    // A hero whose career is not in the list gets neither a request nor a prompt.
    for (uint32_t vocation : transmit->vocation) {
        if (vocation != career) continue;
        // A career without its levelReq entry (a short list, or career 0) has no level requirement.
        const bool listed = career >= 1 && career <= transmit->levelReq.size();
        // Careers count from 1 and the list from 0: career 3 is checked against levelReq[2]. A
        // level equal to the requirement is enough.
        if (listed && static_cast<int64_t>(hero.GetLevel()) < static_cast<int64_t>(transmit->levelReq[career - 1])) {
            PromptBoxMgr::PopPromtpBubblingBox(DataManager::GetText4UI(kLevelTooLowText), false);
            return;
        }
        NpcRequests::SendTeleportInstance(NpcGuid(), npcFunc->Id, destination->Id);
    }
}

// Only the confirm message is handled here; the rest goes to the base window.
bool NpcTeleportChatForm::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message != "OnClickConfirm") return NpcFunctionForm::ReceiveUiMessage(message, sender);
    OnClickConfirm();
    return true;
}
