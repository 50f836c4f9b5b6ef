// What the NPC function windows share: the NPC's name, the window's text from a branch row,
// the talk-status heartbeat (once per second of game time while a talk-paused NPC's window
// is open; `nextTime` carries over between openings) and the close that first tells the
// server the talk ended.
#pragma once

#include <any>
#include <string_view>

#include "app/ObjGUID.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"

class Creature;
class npc_function;
class npc_function_branch;
namespace plaf {
class Label;
}

class NpcFunctionForm : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<plaf::Label> npcName;
    plaf::Ref<plaf::Label> contentLbl;
    const Creature* pCreature = nullptr;  // borrowed from the world; read while opening
    const npc_function* npcFunc = nullptr;
    bool isTalkPause = false;
    float nextTime = 0;  // game time of the next heartbeat

    void OnOpen() override;
    // The close button: heartbeat false under talk pause, then the window of this kind
    // closes (main stack first, else the hint stack).
    virtual void OnClickClose();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    ObjGUID NpcGuid() const { return mNpcGuid; }

    // The creature of an argument (const or not); null for anything else.
    static const Creature* CreatureArg(const std::any& value);
    // The branch row of funcVParams1[index]; null when the entry or the row is missing.
    static const npc_function_branch* Branch(const npc_function* function, size_t index);
    // The label := the branch row's text; false (label unchanged) without the row.
    static bool ShowBranchText(const plaf::Ref<plaf::Label>& label, const npc_function* function, size_t index);

protected:
    // Reads (creature, function row, talk pause) from the three arguments.
    void ReadNpcArgs(const std::any& creature, const std::any& function, const std::any& talkPause);
    void OnFrame() override;
    void ShowNpcName();

private:
    ObjGUID mNpcGuid;
    bool mTalkEnded = true;  // the false heartbeat of this opening has gone out
};
