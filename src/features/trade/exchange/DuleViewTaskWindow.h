// The duel field's score panel: both players' names and kills, kept current by the duel-field
// info (event 894), and its two tabs (the quests and, for a team leader, the team) of which
// one shows at a time. One panel exists at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/Form.h"

class Player;
namespace plaf {
class GameObject;
class Label;
class Toggle;
}

class DuleViewTaskWindow : public CodeShare::Form, public plaf::UiMessageReceiver {
public:
    plaf::Ref<plaf::Label> MyName, OtherName, MyScore, OtherScore;
    plaf::Ref<plaf::GameObject> task, team;
    plaf::Ref<plaf::Toggle> m_toggle;
    uint32_t m_killscores_1 = 0, m_killscores_2 = 0;
    std::shared_ptr<Player> OtherPlayer;

    // The panel in place, else a new one.
    static DuleViewTaskWindow* Instance();

    void SetPlayerInfo();
    // The scores of one info group: the hero's are kills 1 when name 1 is the hero's, else kills 2.
    void UpdataDuelinfo(const std::string& name_1, uint32_t killscore_1, const std::string& name_2, uint32_t killscore_2);
    void OnMPEventHandler(const MPEventArgs& args) override;
    void OnClickOpenTask(plaf::GameObject* sender);
    void OnClickOpenTeam(plaf::GameObject* sender);
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;
    void OnDestroyed() override;

private:
    void Init() {}
    // The tab of `show` opens, the other closes, while the reporting toggle is on.
    void SwitchTab(plaf::GameObject* sender, const plaf::Ref<plaf::GameObject>& show, const plaf::Ref<plaf::GameObject>& hide);

    static DuleViewTaskWindow* mInstance;
};
