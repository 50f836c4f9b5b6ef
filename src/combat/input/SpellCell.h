// One spell button of the combat panel: bound to a spell id and a slot of its panel, it
// casts on release and draws the spell's cooldown every frame (radial cover, whole seconds
// left, stored charges), a short "appear" effect when the spell becomes ready and the
// toggle ring of a switched-on spell.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "app/DirtyNode.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"

namespace plaf {
class GameObject;
class Label;
class Sprite;
}
class SfxUILoader;
class SpellCooldownInfo;
class SpellDirForm;
class SpellForm;

class SpellCell : public DirtyNode, public plaf::UiMessageReceiver {
public:
    enum class SpellSlotType : int32_t {
        NORMAL = 0,
        TALISMAN = 1,
        ANGEL = 2,
        MEDICINE_MAN_LURK_BOSS = 3,
        MEDICINE_MAN_CRAZY_BOSS = 4,
        MEDICINE_MAN = 5,
        CAREER_CHANGE = 6,
        COUNT = 7,
    };

    // Copies of the appear effect per cell.
    static constexpr uint32_t SVfxCount = 3;
    // A click plays the appear effect only this long (game seconds) after the last one.
    static constexpr float kClickInterval = 0.3f;
    // A cover at or below this fill counts as ready and plays the appear effect.
    static constexpr float kAppearFill = 0.01f;
    // The toggle effects by cell shape.
    static constexpr const char* kBigCircleToggleSfx = "sfx_ui_spellinterface_002";
    static constexpr const char* kSmallCircleToggleSfx = "sfx_ui_spellinterface_001";
    static constexpr const char* kToggleSfx = "sfx_ui_kaiguanjineng";

    // The template's parts.
    plaf::Ref<plaf::Sprite> Icon;
    plaf::Ref<plaf::Sprite> Background;
    plaf::Ref<plaf::Sprite> Cover;      // radial fill 0..1
    plaf::Ref<plaf::Label> CoverTime;   // whole seconds left
    plaf::Ref<plaf::Label> CdCount;     // stored charges "{0}/{1}"
    plaf::Ref<plaf::GameObject> m_vfxAppear;
    plaf::Ref<plaf::GameObject> m_learnRing;
    plaf::Ref<plaf::GameObject> m_lock;
    plaf::Ref<plaf::GameObject> m_NumOfSkill;
    plaf::Ref<SpellForm> m_SpellForm;
    // The directional overlay on the same object (found there when the template names none).
    plaf::Ref<SpellDirForm> m_SpellDirForm;
    int32_t m_SpellId = 0;
    bool m_IsSmallCircleSkill = false;
    bool m_IsBigCircleSkill = false;
    bool m_bControlBtnMessage = false;
    SpellSlotType slotType = SpellSlotType::NORMAL;
    int32_t slotid = 0;

    int32_t GetRealSpellId() const { return m_SpellId; }
    void SetSpellId(int32_t spellId) { m_SpellId = spellId; }
    int32_t ConverTime() const { return nConverTime; }

    // The end of a touch on the cell: a cast through the panel, unless refused.
    void OnRelease(bool checkChoose);
    void OnPress(bool isPressed) { (void)isPressed; }
    void OnClick();
    // The touches the template binds: "OnRelease" (a cast) and "OnClick".
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
    // Hides the directional overlay.
    void OnHide();
    // Shows or hides the toggle ring, making it on first use.
    void OnSpellStatus(bool isOn);
    void PlayAppareVFX();
    // The first inactive copy of the appear effect; null when all play.
    plaf::GameObject* GetFreeVfx() const;
    const std::array<plaf::Ref<plaf::GameObject>, SVfxCount>& Vfxs() const { return m_vfxs; }
    SfxUILoader* ToggleSfx() const { return mSfx.Get(); }

    // The charge count as the label prints it: "{0}/{1}" with the stored charges rounded to
    // two decimals, or "" for a spell that stores at most one charge.
    static std::string ChargeText(const SpellCooldownInfo& info);

protected:
    void OnFirstFrame() override;
    void OnReset() override;
    void OnFrame() override;

private:
    void DrawCooldown();
    void MakeToggleSfx();

    std::array<plaf::Ref<plaf::GameObject>, SVfxCount> m_vfxs;
    int32_t nConverTime = -1;
    // The first click always plays.
    double m_lastClickTime = -1e9;
    plaf::Ref<SfxUILoader> mSfx;
};
