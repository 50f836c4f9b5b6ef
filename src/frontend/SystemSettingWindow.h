// The system settings view of the settings window: picture quality and its parts, the
// player limit, the hide options and the audio switches. Every control edits the device
// settings at once; the redraw only shows them back: the handlers ignore what the redraw
// sets, so that showing a value (a player count outside the slider's range, say) never
// writes a setting.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"
#include "ui/TableForm.h"

class SystemSettingWindow : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<plaf::ScrollView> m_scroll;
    plaf::Ref<plaf::Toggle> m_highQuality, m_midQuality, m_lowQuality, m_selfQuality;
    plaf::Ref<plaf::Toggle> m_limitPlayerCount;
    plaf::Ref<plaf::Slider> m_showPlayerCount;
    plaf::Ref<plaf::Label> m_lblPlayerCount;
    uint32_t m_minPlayerCount = 0;
    uint32_t m_maxPlayerCount = 0;
    plaf::Ref<plaf::Toggle> m_bestPerformance, m_mergeTextureTgl;
    plaf::Ref<plaf::Toggle> m_OtherPlayer, m_OtherSFX, m_OtherWing, m_OtherSprite, m_OtherSummon, m_OtherPet,
        m_Monster, m_MonsterSFX, m_SceneGrass;
    plaf::Ref<plaf::Toggle> m_closeMusic, m_closeSound;

    void OnOpen() override;
    void OnReset() override;
    void OnClickHideSettings();

    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    static void Register();

protected:
    void Awake() override;
    void OnDestroyed() override;

private:
    void AttachHandlers();
    // Attaches `handler` to the toggle, skipped while the view redraws.
    void OnToggle(const plaf::Ref<plaf::Toggle>& toggle, std::function<void(bool)> handler);
    void OnPlayerCountSlider(float value);
    void ShowPlayerCount(float count);

    // Removes one handler this view attached.
    std::vector<std::function<void()>> mDetach;
    bool mRedrawing = false;
};
