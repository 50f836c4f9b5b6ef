/*
 * Passes quest messages to the hero's QuestStorage and shows the server's presentation cues. Quest
 * messages share one path: a template instance per opcode names the storage method, and a common
 * helper finds the storage and calls it. The cues need no storage: the effect and the dialogue
 * arrive as decoded messages, while the prompt, bubble and tip are read by hand because their text
 * arguments fill the rest of the packet. For those three the fixed fields must be read first, as
 * the formatter continues from the packet's cursor.
 */
#include "handlers/QuestCueHandlers.h"

#include <string>

#include "control/GameState.h"
#include "control/HeroController.h"
#include "features/quests/QuestCueMessages.h"
#include "features/quests/QuestStorage.h"
#include "handlers/HandlerSupport.h"
#include "hud/mainview/MainView.h"
#include "hud/PromptBoxMgr.h"
#include "net/FormatArgs.h"
#include "ui/FormParamter.h"
#include "ui/UIMainLayer.h"
#include "world/Creature.h"
#include "world/CreatureController.h"
#include "world/Hero.h"

namespace {

using handlers::kHandled;
using Op = GAME_OPCODE;

using QuestCueHandlersReader = void (QuestStorage::*)(NetBuffer&);

// The hero's quest storage reads the whole message; without one it is left unread.
SessionHandleStatus QuestCueHandlersToStorage(NetPacketPtr& pck, QuestCueHandlersReader reader) {
    // The storage is looked up for each message, so quests that are created later are picked up
    // without registering again. A message that comes too early is logged and dropped, not queued.
    if (QuestStorage* storage = Hero::Instance().GetQuestStorage()) (storage->*reader)(*pck);
    else plaf::Log::Warning("quest message " + std::to_string(pck->Opcode) + " before the hero's quests exist.");
    return kHandled;
}

// Fixes the storage method at compile time, which gives each opcode a plain function of the
// signature the table takes, with no captured state.
template <QuestCueHandlersReader R> SessionHandleStatus Quest(NetPacketPtr& pck) { return QuestCueHandlersToStorage(pck, R); }

// The base text of the id, its placeholders filled when the message has bytes left.
std::string ServerText(uint32_t textId, NetBuffer& packet) {
    // Without bytes left the text is returned unformatted, so a placeholder in it stays visible to
    // the caller; HandlePlayTips tests for one.
    std::string text = FormatArgs::I18N_StrID(textId);
    if (!packet.IsReadableEmpty()) text = FormatArgs::NetPacket_Format(text, packet);
    return text;
}

} // namespace

void QuestCueHandlers::Register(PacketHandlerTable& table) {
    table.Register(Op::SMSG_CREATE_QUEST, &Quest<&QuestStorage::HandleCreateQuestPacket>);
    table.Register(Op::SMSG_REMOVE_QUEST, &Quest<&QuestStorage::HandleRemoveQuestPacket>);
    table.Register(Op::SMSG_UPDATE_QUEST, &Quest<&QuestStorage::HandleUpdateQuestPacket>);
    table.Register(Op::SMSG_SUBMIT_QUEST, &Quest<&QuestStorage::HandleSubmitQuestPacket>);
    table.Register(Op::SMSG_QUEST_FINISH, &Quest<&QuestStorage::HandleQuestFinishPacket>);
    table.Register(Op::SMSG_QUEST_FAILED, &Quest<&QuestStorage::HandleQuestFailedPacket>);
    table.Register(Op::SMSG_UPDATE_QUEST_ARGS, &Quest<&QuestStorage::HandleUpdateQuestArgsPacket>);
    table.Register(Op::SMSG_UPDATE_QUEST_WATCH_STATUS, &Quest<&QuestStorage::HandleUpdateQuestWatchStatusPacket>);
    table.Register(Op::SMSG_QUERY_QUEST_NAVIGATION_RESP, &Quest<&QuestStorage::HandleQueryQuestNavigationRespPacket>);

    // The quest-change messages alone keep the quests; the givers' statuses are not used.
    table.On<SMsgQueryQuestGiverResp>([](const SMsgQueryQuestGiverResp&) {});
    table.On<SMsgPlayUiSfx>([](const SMsgPlayUiSfx& m) {
        if (MainView* view = MainView::Instance()) view->PlayFullSfx(m.isPlay, m.modelId);
    });
    table.On<SMsgPlayDialogue>([](const SMsgPlayDialogue& m) {
        if (HeroController* hero = Hero::Instance().Controller()) hero->StartDialogue(m.questTypeId, m.dialogueId, nullptr, false);
    });
    handlers::BindMessages(table, *this,
                           {{Op::SMSG_PLAY_PROMPT, &QuestCueHandlers::HandlePlayPrompt},
                            {Op::SMSG_PLAY_BUBBLE, &QuestCueHandlers::HandlePlayBubble},
                            {Op::SMSG_PLAY_TIPS, &QuestCueHandlers::HandlePlayTips}});
}

SessionHandleStatus QuestCueHandlers::HandlePlayPrompt(NetPacketPtr& pck) {
    const auto guid = pck->Read<ObjGUID>();
    const auto textId = pck->Read<uint32_t>();
    // Formats even when no bytes are left, unlike ServerText.
    const std::string text = FormatArgs::NetPacket_Format(FormatArgs::I18N_StrID(textId), *pck);
    CreatureController* controller = handlers::ControllerOf<CreatureController>(guid);
    // A creature that is not found does not stop the window: the form then gets the text with a
    // null creature.
    Creature* creature = controller ? controller->m_Creature.Get() : nullptr;
    if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance())
        main->PushForm(kQueryFormName, std::make_shared<CodeShare::FormParamter>(text, creature));
    return kHandled;
}

SessionHandleStatus QuestCueHandlers::HandlePlayBubble(NetPacketPtr& pck) {
    const auto guid = pck->Read<ObjGUID>();
    const auto textId = pck->Read<uint32_t>();
    const auto lifeTime = pck->Read<uint32_t>();
    CreatureController* controller = handlers::ControllerOf<CreatureController>(guid);
    // A bubble needs its creature, so without a controller the message ends here and the text is
    // never built.
    if (!controller) return kHandled;
    controller->ShowBubble(ServerText(textId, *pck), static_cast<float>(lifeTime));
    return kHandled;
}

SessionHandleStatus QuestCueHandlers::HandlePlayTips(NetPacketPtr& pck) {
    const auto instance = pck->Read<InstGUID>();
    const auto textId = pck->Read<uint32_t>();
    const auto seconds = pck->Read<uint32_t>();
    // Only the map id is compared, not the whole instance id. With the hero on map 12, a tip for
    // any instance of map 12 shows and one for map 13 is dropped before its text is built.
    if (!instance.IsNull() && instance.MAPID() != GameState::Instance().MAPID()) return kHandled;
    const std::string text = ServerText(textId, *pck);
    if (text.empty()) return kHandled;
    // Looks at the finished text, so the special box is chosen only when a "%s" remains after the
    // placeholders were filled.
    if (text.find("%s") != std::string::npos) {
        PromptBoxMgr::SpecialPopPromptMsgBox(text, static_cast<float>(seconds), nullptr);
    } else {
        // Only this box replaces a duration of 0, with kDefaultTipSeconds (3); the special box
        // above is handed the 0 as it is.
        PromptBoxMgr::PopPromptMsgBox(text, seconds == 0 ? kDefaultTipSeconds : static_cast<float>(seconds), nullptr);
    }
    return kHandled;
}
