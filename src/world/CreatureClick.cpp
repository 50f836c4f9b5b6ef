// The creature controller's click: the wolf-spirit fortress state asked of the server, the
// altars of that event, the creature's first related quest, the windows of the NPC's
// functions and the buff giver; and the talk and submit steps of quests at an NPC. Every
// later callback (the state reply, the dialogue's completion, the buff window's close) holds
// the controller by its id and looks it up again: a creature removed meanwhile ends it.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "app/AppGame.h"
#include "app/MPEventManager.h"
#include "app/StringBuilderManager.h"
#include "buffer/NetBuffer.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/ObjectProperties.h"
#include "data/Text4UI.h"
#include "data/ports/GameStatePort.h"
#include "data/ports/PromptPort.h"
#include "data/ports/QuestNpcPort.h"
#include "data/rows/CreatureRows.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/MapRows.h"
#include "data/rows/NpcFunctionRows.h"
#include "data/rows/QuestEnums.h"
#include "data/rows/QuestRows.h"
#include "data/rows/ResourceRows.h"
#include "features/guild/records/Gang.h"
#include "net/GameSession.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "ui/FormParamter.h"
#include "ui/MessageManager.h"
#include "ui/UIMainLayer.h"
#include "world/Creature.h"
#include "world/CreatureController.h"
#include "world/Hero.h"
#include "world/NpcClickHooks.h"

namespace {

// OnClickStateReply tests these two together: neither the state nor the map alone turns an NPC
// away.
constexpr uint32_t kDisabledState = 2;
constexpr uint32_t kDisabledMapId = 8;
constexpr const char* kBuffCloseSound = "voice_audio500";

// Null without an application root or when no controller answers to the id. Callbacks that run
// later go through here instead of keeping a controller pointer, so they must test the result.
CreatureController* FindCreatureController(ObjGUID guid) {
    AppGame* root = AppGame::Instance();
    return root ? root->GetController<CreatureController>(guid) : nullptr;
}

void Prompt(Text4UI text) { RunHook(PromptPort::Get().PopPromptBubblingBox, DataManager::GetText4UI(text), false); }

void PlayUiSound(const std::string& name) {
    if (AppGame* root = AppGame::Instance()) root->PlayAudio(name, PlayAudioType::UI, false);
}

// A guild record alone does not count: its id must also be non-zero.
bool HeroHasGuild() {
    const Hero& hero = Hero::Instance();
    return hero.m_gang && hero.m_gang->m_selfGangId() != 0;
}

// One format argument (built in place: a braced list trips a false uninitialised warning).
std::string TextWith(Text4UI text, int64_t value) {
    std::vector<FormatArg> args;
    args.emplace_back(value);
    return DataManager::GetText4UI(text, args);
}

// Null when there is no main layer. Callers that go on to use the form, such as GiveBuff and
// ExecuteQuest, have to test for it.
CodeShare::Form* Push(const std::string& name, CodeShare::FormParamterPtr params) {
    CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance();
    return main ? main->PushForm(name, params) : nullptr;
}

// The three usual parameters: the creature, the function, isTalkPause boxed.
CodeShare::FormParamterPtr NpcParams(const Creature& creature, const npc_function& function, bool isTalkPause) {
    // The creature and the function are boxed as const pointers, not as copies. A form must cast
    // to exactly those pointer types, and the parameters keep neither object alive.
    return std::make_shared<CodeShare::FormParamter>(std::any(&creature), std::any(&function), std::any(isTalkPause));
}

// The sign request of an altar: only from the level in entry 1 of global value 93.
void SignAltar(ObjGUID npc) {
    const std::vector<uint32_t> vals = DataManager::GetGlobalValueU32Vals(global_value_Id::WolfFortrees);
    // A list with fewer than two entries means no level limit. With values {10, 220} the limit is
    // 220: a hero of level 219 gets the prompt, one of level 220 sends the request.
    const uint32_t needed = vals.size() > 1 ? vals[1] : 0;
    if (static_cast<int64_t>(Hero::Instance().GetLevel()) < static_cast<int64_t>(needed)) {
        RunHook(PromptPort::Get().PopPromptBubblingBox, TextWith(Text4UI::WolfSoul_LevelNot, needed),
                true);
        return;
    }
    if (GameSession* session = GameSession::Instance()) session->WolfSpirtSortressSignAltar(npc);
}

void ShowAltarHint(ObjGUID npc, int32_t leftCount) {
    const std::string text = TextWith(Text4UI::WolfSoul_AltarHint, leftCount) + "\n" +
                             DataManager::GetText4UI(Text4UI::WolfSoul_AltarHint_Red);
    const std::string cancel = DataManager::GetText4UI(Text4UI::Common_Cancel);
    // The count is shown either way, but only a count above 0 offers a confirm button, which sends
    // the sign request. At 0 or below the box has just its cancel button. The callback keeps the
    // id by value because it runs after this function has returned.
    if (leftCount > 0)
        MessageManager::Instance().PopMsgBox(text, DataManager::GetText4UI(Text4UI::Common_Confirm),
                                             [npc](MessageBox*) { SignAltar(npc); }, cancel, nullptr);
    else MessageManager::Instance().PopMsgBox(text, cancel, nullptr);
}

std::vector<const npc_function*> NpcFunctions(const Creature& creature) {
    return AskHook<std::vector<const npc_function*>>(NpcClickHooks::Get().NpcFunctions, {}, creature.GetEntry());
}

} // namespace

// The cell is stored signed and cast to unsigned for the bit test. If `flag` holds several bits,
// one match is enough; without a creature the answer is false.
bool CreatureController::HasCreatureFlag(uint32_t flag) const {
    const auto cell = static_cast<uint32_t>(ObjectDef::CREATURE_PROPERTIES::CREATURE_FIELD_FLAGS);
    return m_Creature && (static_cast<uint32_t>(m_Creature->GetS32Value(cell)) & flag) != 0;
}

// Does nothing visible by itself: it only asks for the state, and the click goes on in
// OnClickStateReply once the answer is in. Without a session the click is dropped.
void CreatureController::OnClick() {
    GameSession* session = GameSession::Instance();
    if (!session) return;
    const ObjGUID guid = Guid;
    session->WolfSpritsortessGetState([guid](NetBuffer& reply, int32_t err, bool) {
        if (err != 0) return;
        CreatureController* controller = FindCreatureController(guid);
        if (!controller) return;
        uint8_t state = 0;
        // A reply too short for the one state byte ends the click with a log entry; the exception
        // must not escape into the code that delivers replies.
        try {
            reply.Read(state);
        } catch (const std::exception& e) {
            plaf::Log::Error(std::string("creature click: the fortress state reply is cut: ") + e.what());
            return;
        }
        controller->OnClickStateReply(state);
    });
}

// The order matters: first the refusal by state and map, then the prompt dialogue and the altar
// check, then the base click, and last either one quest or the NPC's functions. The early returns
// keep a refused NPC from reaching the later steps.
void CreatureController::OnClickStateReply(uint8_t state) {
    if (!m_Creature) return;
    const MapInfo* map = AskHook<const MapInfo*>(GameStatePort::Get().CurrentMapInfo, nullptr);
    // Monsters pass this test even with the same state and map, because only an NPC is refused.
    if (state == kDisabledState && map && map->Id == kDisabledMapId && IsNPC()) {
        if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPETypes::NPCDISABLE);
        return;
    }
    // This request does not end the click: the altar, quest and function steps still follow.
    if (HasCreatureFlag(kFlagPromptDialogue))
        if (GameSession* session = GameSession::Instance()) session->SendQueryPromptDialogue(Guid);
    NpcClickHooks& hooks = NpcClickHooks::Get();
    if (AskHook<bool>(hooks.HasAltarBattleView, false)) {
        std::optional<int32_t> left =
            AskHook<std::optional<int32_t>>(hooks.AltarLeftCount, std::nullopt, m_Creature->GetSpawnId());
        // Having a value is what marks an altar, not the size of it: a count of 0 still shows the
        // hint and the click goes on. With no value an NPC is refused, while a creature that is
        // not an NPC falls through to the normal click.
        if (left) {
            ShowAltarHint(Guid, *left);
        } else if (IsNPC()) {
            Prompt(Text4UI::WolfSoul_CantChatNpc);
            return;
        }
    }
    LocatableController::OnClick();

    std::vector<QuestLog*> quests = AskHook<std::vector<QuestLog*>>(hooks.NpcRelationQuests, {}, *m_Creature);
    // Only the first quest is looked at. A null first entry counts as no quest, even if others
    // follow it.
    if (quests.empty() || !quests.front()) {
        OnClickFunction();
        return;
    }
    QuestLog& quest = *quests.front();
    const uint32_t objId = m_Creature->GetEntry();
    const auto objType = static_cast<uint32_t>(QuestObjType::NPCPt);
    const uint32_t questTypeId = AskHook<uint32_t>(hooks.QuestTypeId, 0, quest);
    const int32_t status = AskHook<int32_t>(hooks.QuestStatus, 0, questTypeId);
    // Available is tested before finished, and whatever is neither is run as a quest in progress.
    // Just one of the three hooks runs per click, and the NPC's functions are not opened then.
    if (status == static_cast<int32_t>(QUEST_STATUS::QMGR_QUEST_AVAILABLE))
        RunHook(hooks.RunAvailableQuest, quest, objId, objType);
    else if (AskHook<bool>(hooks.IsQuestFinished, false, quest)) RunHook(hooks.RunFinishedQuest, quest, objId, objType);
    else RunHook(hooks.RunExecuteQuest, quest, objId, objType, 0u);
}

// Reached when the creature has no related quest. The voice comes first and the neutral test after
// it, so a creature that opens no window can still speak.
void CreatureController::OnClickFunction() {
    if (!m_Creature) return;
    const CharPrototype* proto = Proto();
    AppGame* root = AppGame::Instance();
    // The empty test must come before the draw, as an empty list has no valid index. Only
    // creatures entered in m_NpcDir speak, and a sound id without a table row stays silent.
    if (root && proto && !proto->chatSoundIds.empty() && root->m_NpcDir.count(Guid) > 0) {
        const uint32_t soundId = proto->chatSoundIds[plaf::Random::Range(0, static_cast<int>(proto->chatSoundIds.size()))];
        if (const ResourceSound* sound = DBMgr::Instance().tblResourceSound->GetEntry(soundId)) PlayUiSound(sound->strFile);
    }
    if (!m_Creature->IsNeutral()) return;
    const Creature& creature = *m_Creature;
    const bool isTalkPause = HasCreatureFlag(kFlagTalkPause);
    const std::vector<const npc_function*> functions = NpcFunctions(creature);
    // Gossip is only the substitute for an empty function list. A list whose entries are all
    // locked does not get here and opens nothing.
    if (functions.empty()) {
        if (HasCreatureFlag(kFlagGossipDialogue))
            if (GameSession* session = GameSession::Instance()) session->SendQueryGossipDialogue(Guid);
        return;
    }
    // The loop does not stop at the first hit: a creature with an unlocked Chat and an unlocked
    // Shop entry pushes two forms, in list order. Null entries and those with lock id 1 are
    // skipped.
    for (const npc_function* function : functions) {
        if (!function || function->funcLockID == 1) continue;
        const npc_function& f = *function;
        switch (static_cast<CharFuncType>(f.funcType)) {
        case CharFuncType::Chat: Push("NpcSmallChatForm", NpcParams(creature, f, isTalkPause)); break;
        case CharFuncType::Shop:
        case CharFuncType::OpenForm:
        case CharFuncType::RefineStone: Push("NpcFunctionChatForm", NpcParams(creature, f, isTalkPause)); break;
        case CharFuncType::Coachman: Push("NpcTeleportChatForm", NpcParams(creature, f, isTalkPause)); break;
        case CharFuncType::OpenMultiForm: Push("NpcMutifunctionChatForm", NpcParams(creature, f, isTalkPause)); break;
        case CharFuncType::DemonSquare:
        case CharFuncType::BloodyCastle:
        case CharFuncType::PhantomTemple:
        case CharFuncType::SoulSquare:
        case CharFuncType::ImperialFortress:
            RunHook(NpcClickHooks::Get().ShowActivityForm, creature, f, isTalkPause);
            break;
        case CharFuncType::Camp:
            // This form gets the creature's id in place of the pointer, so the first argument has
            // to be cast to ObjGUID.
            Push("FamilyJoinWindow", std::make_shared<CodeShare::FormParamter>(std::any(creature.Guid()), std::any(&f),
                                                                               std::any(isTalkPause)));
            break;
        case CharFuncType::GuildCreate:
            // A guild member gets the alliance form without parameters; others get the same form
            // as OpenMultiForm.
            if (HeroHasGuild()) Push("WarAllianceForm", nullptr);
            else Push("NpcMutifunctionChatForm", NpcParams(creature, f, isTalkPause));
            break;
        case CharFuncType::GiveBuff: GiveBuff(f, isTalkPause); break;
        case CharFuncType::EvolutionExchange:
            Push("EvolutionStoneExchangeView", std::make_shared<CodeShare::FormParamter>(std::any(&creature)));
            break;
        case CharFuncType::RefineTower:
            Push("RefineTowerJoinForm", std::make_shared<CodeShare::FormParamter>(std::any(Guid)));
            break;
        case CharFuncType::SiegeWar: Push("SiegeWarJoinForm", NpcParams(creature, f, isTalkPause)); break;
        case CharFuncType::SiegeWarDefense: {
            auto params = NpcParams(creature, f, isTalkPause);
            // Set before the push, so that the value is already there when the form receives the
            // parameters.
            params->mArg3 = true;
            Push("SiegeWarDefenseForm", params);
            break;
        }
        case CharFuncType::SiegeWarDevilLand:
            // This window is for guild members only; others just see the prompt.
            if (HeroHasGuild()) Push("SiegeWarDevilLandForm", NpcParams(creature, f, isTalkPause));
            else Prompt(Text4UI::SiegeWar_DevilLandNot4Intensify);
            break;
        case CharFuncType::VarcasBarracks:
        case CharFuncType::Lounge: Push("VarcasBarracksForm", NpcParams(creature, f, isTalkPause)); break;
        default: break;  // 0, 12 (the fortress), 17 (PK level), 24 and above
        }
    }
}

// Opens the chat window first and asks for the buff only when that window closes.
void CreatureController::GiveBuff(const npc_function& function, bool isTalkPause) {
    if (!m_Creature) return;
    // funcParam1 is the highest level still served. With a limit of 220, a hero of level 220 gets
    // the window and one of level 221 gets the refusal box.
    if (static_cast<int64_t>(Hero::Instance().GetLevel()) > static_cast<int64_t>(function.funcParam1)) {
        MessageManager::Instance().PopMsgBox(DataManager::GetText4UI(Text4UI::GiveBuffNPC_NoNeed),
                                             DataManager::GetText4UI(Text4UI::Common_Confirm), nullptr);
        return;
    }
    CodeShare::Form* form = Push("NpcSmallChatForm", NpcParams(*m_Creature, function, isTalkPause));
    if (!form) return;
    const ObjGUID guid = Guid;
    plaf::Ref<CodeShare::Form> window(form);
    // The controller's address serves as the key of this handler. The copy in `owner` is only
    // handed to Remove and never followed, so it does no harm if the controller is gone by then.
    form->m_onCloseCallBack.Add(this, [guid, window, owner = static_cast<const void*>(this)] {
        // The buff is requested only if the creature still has a controller; the handler's removal
        // and the closing sound do not depend on that.
        if (FindCreatureController(guid))
            if (GameSession* session = GameSession::Instance()) session->SendReceiveNpcBuff(guid);
        // The handler takes itself off the window, so another close of the same form does not ask
        // for the buff again.
        if (CodeShare::Form* opened = window.Get()) opened->m_onCloseCallBack.Remove(owner);
        PlayUiSound(kBuffCloseSound);
    });
}

// True means that the condition is of a kind handled here, not that a window opened: SubmitItem
// returns true even when the push fails. False covers an unknown quest, an index past the
// conditions and the other condition types.
bool CreatureController::ExecuteQuest(QuestLog& questLog, uint32_t index) {
    NpcClickHooks& hooks = NpcClickHooks::Get();
    const uint32_t questTypeId = AskHook<uint32_t>(hooks.QuestTypeId, 0, questLog);
    const QuestPrototype* proto = DBMgr::Instance().tblQuestPrototype->GetEntry(questTypeId);
    if (!proto || index >= proto->questConditions.size()) return false;
    const QuestCondition& condition = proto->questConditions[index];
    switch (static_cast<QuestConditionType>(condition.conditionType)) {
    case QuestConditionType::SubmitItem: {
        CodeShare::Form* form = Push("SubmitItemForm", nullptr);
        if (form) {
            // The quest and the NPC are set before the form is marked dirty, so that a redraw
            // finds them.
            RunHook(hooks.SetSubmitItemForm, *form, questLog, Guid);
            form->Dirty(true);
        }
        return true;
    }
    case QuestConditionType::TalkNPC: {
        // The dialogue id is the second argument of the condition; a shorter list gives 0.
        const uint32_t dialogueId = condition.conditionArgs.size() > 1 ? condition.conditionArgs[1] : 0;
        const ObjGUID guid = Guid;
        // Captures the quest's type id rather than the QuestLog reference, because the log may no
        // longer exist when the dialogue ends.
        auto onComplete = [guid, questTypeId] {
            CreatureController* controller = FindCreatureController(guid);
            GameSession* session = GameSession::Instance();
            if (!controller || !controller->m_Creature || !session) return;
            session->SendGossipDialogueFinished(guid, questTypeId);
            // The functions are asked for again here instead of being captured, as this runs after
            // ExecuteQuest has returned.
            for (const npc_function* f : NpcFunctions(*controller->m_Creature)) {
                if (!f || static_cast<CharFuncType>(f->funcType) != CharFuncType::GiveBuff) continue;
                // The same limit as in GiveBuff: a level equal to funcParam1 still qualifies. The
                // break below ends the search at the first GiveBuff entry, even if the hero's
                // level was too high for it.
                if (static_cast<int64_t>(f->funcParam1) >= static_cast<int64_t>(Hero::Instance().GetLevel()))
                    session->SendReceiveNpcBuff(guid);
                break;
            }
        };
        RunHook(hooks.StartDialogue, questTypeId, dialogueId, onComplete, HasCreatureFlag(kFlagTalkPause), Guid);
        return true;
    }
    default: return false;
    }
}
