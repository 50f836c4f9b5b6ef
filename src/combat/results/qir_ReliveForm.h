// The dead hero's revive dialog (kind 511): who killed the hero, the ways back the map
// allows (safe revive, in place, accepting another player's revive, the paid siege-war
// revive) and the automatic safe revive after a wait. Every choice is a one-way request;
// the health component closes the dialog when the hero revives.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/AnimationForm.h"

namespace plaf {
class Label;
class Toggle;
}
class GuildwarRelive;
class MapSpecial;

enum class ReviveType : int32_t { InSitu = 0, MainCity = 1, BackMap = 2, Graveyard = 3, Count = 4, Private = 100 };

class qir_ReliveForm : public CodeShare::AnimationForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<plaf::Label> m_killBy;
    plaf::Ref<plaf::Label> m_countdownToRelive;
    plaf::Ref<plaf::Label> m_autoCostToRelive;
    plaf::Ref<plaf::Toggle> m_tgCostToRelive;
    plaf::Ref<plaf::Label> m_panelLabel;      // child "panelLabel"
    plaf::Ref<plaf::Label> m_safeReviveText;  // child "safeReviveText"
    plaf::Ref<plaf::Button> m_situRevive;
    plaf::Ref<plaf::Button> m_safeRevive;
    plaf::Ref<plaf::Button> m_acceptRevive;
    plaf::Ref<plaf::GameObject> m_guildwarRevive;  // the paid siege-war revive, shown only then

    bool m_isShowSafeRevive = false;
    int32_t m_waitSeconds = 0;
    int32_t m_graveWaitSecond = -1;  // -1: no button wait running
    std::string m_killerName;
    bool m_isSiegeWar = false;
    std::map<uint64_t, const GuildwarRelive*> m_guildwarReliveDictionary;
    uint64_t m_siegeWarDictionaryCount = 0;
    uint32_t m_costType = 0;
    uint32_t m_costNum = 0;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_RELIVE; }
    bool IsNeedSetLayer() override { return true; }
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    void OnClose() override;

    // What the buttons invoke; the first is also the automatic revive.
    void OnClickSafeRevive();
    void OnClickInSituRevive();
    void OnClickGuildwarRelive();
    void AcceptRevive();
    void SendGuildwarRelive();
    void SiegeWarDead();
    // (cost type, count) of the in-place revive; (0, 0) when the map asks nothing.
    std::pair<uint32_t, uint32_t> GetReviveCost() const;

    void InitBaseData();
    void InitSituRevive();
    void ResetSituReviveInfo();
    void InitSafeRevive();
    void SetReviveWait(plaf::Button& btn, float waitTime);
    void ResetSafeReviveInfo();
    void InitLabel();
    void DecreaseTime();
    void OnTimer();

    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;
    void OnDisabled() override;
    void OnReset() override;

private:
    const MapSpecial* Special() const;
    bool MapAllows(ReviveType type) const;
    void ShowSafeLabel(const std::string& text);
};
