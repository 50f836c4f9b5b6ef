// The declared gain, quest-answer and cue messages round-trip and refuse their truncations.
#include "features/items/ItemGainMessages.h"
#include "features/quests/QuestCueMessages.h"
#include "net/DeclaredMessageTest.h"

namespace itemgainmessagestest {
DECLARED_MESSAGE_TESTS(ItemGain, ItemGainMessageTypes)
} // namespace itemgainmessagestest

namespace questcuemessagestest {
DECLARED_MESSAGE_TESTS(QuestCue, QuestCueMessageTypes)
} // namespace questcuemessagestest
