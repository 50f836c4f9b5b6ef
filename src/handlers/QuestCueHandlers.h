// The quest and presentation cue family: the hero's quest messages (112 to 121) handed to its
// QuestStorage, the quest givers' answer (105, read and dropped; 103, 107, 109 and 111 are
// empty), and the server's cues: the full-screen effect (316), a quest dialogue (317), the
// query window (318), a speech bubble (319) and a timed tip (320), the last three with texts
// whose typed placeholders the rest of the message fills (a text they do not fill throws the
// formatter's error, and nothing shows). Main thread only.
#pragma once

#include "net/NetPacket.h"
#include "net/PacketHandlerTable.h"
#include "net/SessionHandleStatus.h"

class QuestCueHandlers {
public:
    // The query window's template.
    static constexpr const char* kQueryFormName = "ActivityInsideQueryForm";
    // A tip without a duration lasts this long (seconds).
    static constexpr float kDefaultTipSeconds = 3;

    // Binds the built handlers into the table, once per fill.
    void Register(PacketHandlerTable& table);

    // ObjGUID creature, u32 text id, the placeholder values.
    SessionHandleStatus HandlePlayPrompt(NetPacketPtr& pck);
    // ObjGUID creature, u32 text id, u32 life time (ms), the placeholder values.
    SessionHandleStatus HandlePlayBubble(NetPacketPtr& pck);
    // InstGUID instance (null: any map), u32 text id, u32 seconds, the placeholder values.
    SessionHandleStatus HandlePlayTips(NetPacketPtr& pck);
};
