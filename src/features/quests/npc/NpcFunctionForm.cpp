/*
 * Gives the NPC function windows their shared arguments, name label, branch texts, heartbeat and
 * close. ReadNpcArgs runs before the window opens and sets up the state that OnFrame and
 * OnClickClose share. While the talk is paused and not yet ended, OnFrame reports it as active;
 * closing reports its end.
 */
#include "features/quests/npc/NpcFunctionForm.h"

#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/NpcFunctionRows.h"
#include "features/quests/npc/NpcRequests.h"
#include "platform/Time.h"
#include "platform/ui/Widget.h"
#include "ui/FormParamter.h"
#include "world/Creature.h"

namespace {
constexpr float kHeartbeatSeconds = 1.0f;
}

// std::any matches the exact stored type, so a const and a non-const creature pointer each need
// their own try.
const Creature* NpcFunctionForm::CreatureArg(const std::any& value) {
    if (const auto* creature = CodeShare::ArgAs<const Creature*>(value)) return *creature;
    if (const auto* creature = CodeShare::ArgAs<Creature*>(value)) return *creature;
    return nullptr;
}

const npc_function_branch* NpcFunctionForm::Branch(const npc_function* function, size_t index) {
    if (!function || index >= function->funcVParams1.size()) return nullptr;
    return DBMgr::Instance().tblNpcFunctionBranch->GetEntry(function->funcVParams1[index]);
}

bool NpcFunctionForm::ShowBranchText(const plaf::Ref<plaf::Label>& label, const npc_function* function, size_t index) {
    const npc_function_branch* branch = Branch(function, index);
    if (!branch) return false;
    if (plaf::Label* l = label.Get()) l->SetText(DataManager::GetNpcFunctionChatDesc(branch->Id));
    return true;
}

// The GUID is copied here, so heartbeats and the close don't touch the borrowed creature.
// mTalkEnded starts as true without a talk pause, and with one it is armed again at each opening.
void NpcFunctionForm::ReadNpcArgs(const std::any& creature, const std::any& function, const std::any& talkPause) {
    pCreature = CreatureArg(creature);
    const auto* row = CodeShare::ArgAs<const npc_function*>(function);
    npcFunc = row ? *row : nullptr;
    const auto* pause = CodeShare::ArgAs<bool>(talkPause);
    isTalkPause = pause && *pause;
    mNpcGuid = pCreature ? pCreature->Guid() : ObjGUID();
    mTalkEnded = !isTalkPause;
}

void NpcFunctionForm::OnOpen() {
    TableForm::OnOpen();
    ShowNpcName();
}

void NpcFunctionForm::ShowNpcName() {
    if (plaf::Label* label = npcName.Get()) label->SetText(DataManager::GetCreatureNameByNameFlag(pCreature, true));
}

void NpcFunctionForm::OnFrame() {
    TableForm::OnFrame();
    if (!isTalkPause || mTalkEnded) return;
    const auto now = static_cast<float>(plaf::Time::Now());
    if (now < nextTime) return;
    // Counted from the current frame, not from the missed due time: a beat sent at 12.3 makes the
    // next one due at 13.3, with no catching up after a long frame.
    nextTime = now + kHeartbeatSeconds;
    NpcRequests::SendSyncNpcTalkStatus(mNpcGuid, true);
}

void NpcFunctionForm::OnClickClose() {
    if (isTalkPause && !mTalkEnded) {
        // Set before the close, so a second click sends no second end message and OnFrame sends no
        // more heartbeats.
        mTalkEnded = true;
        NpcRequests::SendSyncNpcTalkStatus(mNpcGuid, false);
    }
    // GetFormType is virtual, so this closes the window kind of the derived class.
    SafeClose(GetFormType(), true, false);
}

bool NpcFunctionForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message != "OnClickClose") return false;
    OnClickClose();
    return true;
}
