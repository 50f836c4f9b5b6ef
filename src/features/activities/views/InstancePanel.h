// What every timed-instance side panel of the main HUD shares: events only while it is
// active (the window base), the task and team tabs, the leader rule, the map's phase sounds
// and the countdown text against the server clock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"

namespace plaf {
class GameObject;
class Toggle;
}

class InstancePanel : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<plaf::GameObject> task;
    plaf::Ref<plaf::GameObject> team;
    plaf::Ref<plaf::Toggle> m_toggle;      // the task tab
    plaf::Ref<plaf::Toggle> m_teamToggle;  // the team tab
    std::vector<uint32_t> AudioList;
    int32_t Index = -1;

    // The tab callbacks: show their own panel and hide the other; with the toggle check only
    // when the toggle that has just changed is on (the toggles' changes), else on every call
    // (the tab buttons' messages).
    void OnClickOpenTask(bool on);
    void OnClickOpenTeam(bool on);
    // The hero leads its team: the tab toggle is switched on.
    void ApplyLeaderRule();
    // The `Audio` list of the current map's type and sub-type row (empty without one).
    void ReadSoundCues();
    // Cue i (0 preparation, 1 waiting, 2 play, 3 ended) once per change of the index.
    void PlayCue(size_t i);

    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    // The server's Unix seconds.
    static int64_t Now();
    // The countdown text of t - now.
    static std::string Remaining(int64_t t);
    static uint32_t CurrentMapType();
    // The times of an instance's stage event: its start, preparation, total and waiting
    // seconds and its level stage (parameters 0, 1, 2, 4 and 3).
    static void ReadStageTimes(const MPEventArgs& args, int64_t& startTime, uint32_t& prepareTime, uint32_t& totalTime,
                               uint8_t& levelStage, uint32_t& waitTime);
    static void ShowObject(plaf::GameObject* object, bool show);

protected:
    // The Imperial Fortress and Ancient Battlefield panels switch without the toggle check.
    explicit InstancePanel(bool checkToggle = true) : mCheckToggle(checkToggle) {}
    void Awake() override;
    void OnMPEventHandler(const MPEventArgs& args) override;

private:
    void SwitchTab(bool on, plaf::GameObject* show, plaf::GameObject* hide);
    bool mCheckToggle;
};
