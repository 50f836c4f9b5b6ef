/*
 * Keeps two event side panels current: an event message stores times and counts in fields, and
 * each frame turns them into label text against the server clock. The location and the finish text
 * are the exceptions, written as soon as their message arrives. Every override runs the base
 * panel's version first.
 */
#include "features/activities/views/FortressPanels.h"

#include <string>

#include "app/AppTime.h"
#include "app/DateTime.h"
#include "app/MPEventArgs.h"
#include "features/activities/views/InstanceText.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"

namespace {

using plaf::SetText;
using InstanceText::Text;

enum : uint64_t {
    kLocationText = 15500, kPrepareState = 15501, kToKillText = 15502, kFortressOverText = 15503, kFortressTimeText = 15504,
    kBattleFieldText = 17800,
};

// Monday 1 to Sunday 7.
int32_t ServerWeekday() {
    // Sunday arrives as 0 and becomes 7; the other days keep their number.
    const int day = AppTime::RealServerDateTime().DayOfWeek();
    return day == 0 ? 7 : day;
}

} // namespace

void ImperialFortressForm::OnReset() {
    InstancePanel::OnReset();
    ShowObject(task.Get(), true);
}

void ImperialFortressForm::OnMPEventHandler(const MPEventArgs& args) {
    InstancePanel::OnMPEventHandler(args);
    if (args.Type == MPETypes::IMPERIAL_FORTRESS_FINISH) {
        SetText(StateLbl, Text(kFortressOverText));
        mFinished = true;
    } else if (args.Type == MPETypes::IMPERIAL_FORTRESS_START) {
        mFinished = false;
        // Both values are points on the server clock, not durations: the frame step compares them
        // with Now() directly.
        activityPrepareTime = args.Param<uint32_t>(0);
        battletime = args.Param<uint32_t>(1);
        levelStage = args.Param<uint8_t>(2);
        monsterNum = args.Param<uint8_t>(3);
        contributionPoint = args.Param<uint8_t>(4);
        needKill = args.Param<uint8_t>(5);
        SetText(Location, Text(kLocationText, {ServerWeekday(), levelStage}));
    }
}

void ImperialFortressForm::OnFrame() {
    InstancePanel::OnFrame();
    const int64_t now = Now();
    std::string state;
    // Until a start message has arrived both times are 0, so the second branch runs and shows
    // zeros.
    if (now < activityPrepareTime) {
        SetText(ResidueTime, StringBuilderManager::Format("{0}: {1}", Text(kFortressTimeText), Remaining(activityPrepareTime)));
        state = Text(kPrepareState);
    } else if (now >= battletime) {
        state = Text(kPrepareState);
        SetText(ResidueTime, "00:00:00");
    } else {
        SetText(ResidueTime, StringBuilderManager::Format("{0}: {1}", Text(kFortressTimeText), Remaining(battletime)));
        // Subtracted as signed numbers and held at 0: 20 needed with 23 counted gives -3, shown as
        // 0.
        const int32_t left = int32_t{needKill} - int32_t{monsterNum};
        state = Text(kToKillText, {left < 0 ? 0 : left});
    }
    if (!mFinished) SetText(StateLbl, state);
}

void AncientBattleFieldForm::OnReset() {
    InstancePanel::OnReset();
    ShowObject(task.Get(), true);
}

void AncientBattleFieldForm::OnMPEventHandler(const MPEventArgs& args) {
    InstancePanel::OnMPEventHandler(args);
    // The parameter is a time left, so the clock is added to get a fixed end: 600 received at 1000
    // ends at 1600.
    if (args.Type == MPETypes::ANCIENT_BATTLE_FIELD_START)
        acttime = static_cast<uint64_t>(Now()) + args.Param<uint64_t>(0);
}

void AncientBattleFieldForm::OnFrame() {
    InstancePanel::OnFrame();
    const int64_t now = Now();
    SetText(timeCount, now < static_cast<int64_t>(acttime) ? Remaining(static_cast<int64_t>(acttime)) : "00:00:00");
    SetText(label, Text(kBattleFieldText));
}
