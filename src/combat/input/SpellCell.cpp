/*
 * Runs one spell button: touches arrive as messages, a release becomes a cast through the owning
 * form, and each frame redraws the cooldown from CoolDownMgr. The appear effect plays from a small
 * pool of copies made on the first frame, both on a click and when a cooldown is about to end. The
 * toggle ring is built only when a spell status is first reported. The cell keeps no cooldown of
 * its own, only the last number of seconds it printed.
 */
#include "combat/input/SpellCell.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "app/AppGame.h"
#include "app/StringBuilderManager.h"
#include "combat/input/SpellButtonChecks.h"
#include "combat/input/SpellButtonHooks.h"
#include "combat/input/SpellDirForm.h"
#include "combat/input/SpellForm.h"
#include "combat/model/CoolDownMgr.h"
#include "platform/BundleTree.h"
#include "platform/GameObject.h"
#include "platform/Renderer.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Widget.h"
#include "resources/SfxUILoader.h"

void SpellCell::OnFirstFrame() {
    DirtyNode::OnFirstFrame();
    if (!m_SpellDirForm) m_SpellDirForm = plaf::Ref<SpellDirForm>(GetGameObject()->GetComponent<SpellDirForm>());
    plaf::GameObject* appear = m_vfxAppear.Get();
    if (!appear) return;
    // The template is switched off and serves only as the source of the copies. The copies are
    // switched off as well, because GetFreeVfx takes an inactive copy as free.
    appear->SetActive(false);
    for (auto& copy : m_vfxs) {
        copy = plaf::Ref<plaf::GameObject>(plaf::Instantiate(*appear, appear->Parent()));
        if (copy) copy->SetActive(false);
    }
}

void SpellCell::OnRelease(bool checkChoose) {
    if (SpellButtonChecks::InputBlocked()) return;
    SpellButtonHooks& hooks = SpellButtonHooks::Get();
    const bool hasController = AskHook<bool>(hooks.HasHeroController, false);
    // The anchor moves on any unblocked release when there is a controller, even if the cell does
    // not handle button messages and returns on the next line.
    if (hasController) RunHook(hooks.ResetCurCombatPosCircle);
    if (!m_bControlBtnMessage) return;
    if (hasController) {
        // The shape-shift refusal comes before the auto-combat pause, so a refused press does not
        // interrupt auto combat.
        if (AskHook<bool>(hooks.IsHeroShapeShift, false)) {
            SpellButtonChecks::Prompt(SpellButtonChecks::kTextShapeShifted);
            return;
        }
        if (AppGame* app = AppGame::Instance(); app && app->IsAutoControl()) RunHook(hooks.UseSkillAutoCombat);
    }
    // Id 0 marks a cell without a spell. The form receives the slot and its type, not the spell
    // id.
    if (SpellForm* form = m_SpellForm.Get(); form && m_SpellId != 0)
        form->CastSpellBySlotId(slotid, checkChoose, slotType);
}

void SpellCell::OnClick() {
    const double now = plaf::Time::Now();
    // A click that comes too early does not move the time stamp: after an effect at 10.0 a click
    // at 10.2 is ignored, and one at 10.4 plays again.
    if (now - m_lastClickTime <= kClickInterval) return;
    m_lastClickTime = now;
    PlayAppareVFX();
}

void SpellCell::OnHide() {
    if (SpellDirForm* dir = m_SpellDirForm.Get()) dir->HideDirForm();
}

plaf::GameObject* SpellCell::GetFreeVfx() const {
    for (const auto& copy : m_vfxs)
        if (plaf::GameObject* vfx = copy.Get(); vfx && !vfx->ActiveSelf()) return vfx;
    return nullptr;
}

void SpellCell::PlayAppareVFX() {
    plaf::GameObject* vfx = GetFreeVfx();
    // With all copies active the call does nothing, which limits how many effects can overlap on a
    // cell.
    if (!vfx) return;
    vfx->SetActive(true);
    for (plaf::ParticleSystem* particles : vfx->GetComponentsInChildren<plaf::ParticleSystem>(true))
        particles->Restart();
}

void SpellCell::MakeToggleSfx() {
    // Circle cells carry the ring on the background and others on the icon. If the preferred
    // sprite is missing the other one is used, and with neither the cell's own object becomes the
    // parent.
    plaf::Sprite* target = (m_IsSmallCircleSkill || m_IsBigCircleSkill) ? Background.Get() : Icon.Get();
    if (!target) target = Icon.Get() ? Icon.Get() : Background.Get();
    plaf::GameObject* parent = target ? target->GetGameObject() : GetGameObject();
    plaf::GameObject* holder = plaf::GameObject::Create("SpellStatusSfx", parent);
    if (Icon) holder->SetLayer(Icon->GetGameObject()->Layer());
    holder->GetTransform().SetLocalScale({1, 1, 1});
    holder->GetTransform().SetLocalPosition({0, 0, 0});
    mSfx = plaf::Ref<SfxUILoader>(holder->AddComponent<SfxUILoader>());
}

void SpellCell::OnSpellStatus(bool isOn) {
    // The holder is made even when the first report is "off"; it is then simply left inactive.
    if (!mSfx) MakeToggleSfx();
    SfxUILoader* sfx = mSfx.Get();
    if (!sfx) return;
    sfx->GetGameObject()->SetActive(isOn);
    if (!isOn) return;
    // The big circle is tested first, so it wins if both shape flags are set.
    if (m_IsBigCircleSkill) sfx->SetSfxName(kBigCircleToggleSfx);
    else if (m_IsSmallCircleSkill) sfx->SetSfxName(kSmallCircleToggleSfx);
    else sfx->SetSfxName(kToggleSfx);
}

void SpellCell::OnReset() {
    DirtyNode::OnReset();
    if (Cover) Cover->SetFillAmount(0);
    if (SpellDirForm* dir = m_SpellDirForm.Get()) dir->Reset();
}

void SpellCell::OnFrame() {
    DirtyNode::OnFrame();
    DrawCooldown();
}

std::string SpellCell::ChargeText(const SpellCooldownInfo& info) {
    if (info.StorageMax <= 1) return {};
    // "#0.00" and back: the count shows at most two decimals and no trailing zeros.
    const std::string rounded = StringBuilderManager::FormatValue(FormatArg(info.MoreCount), "#0.00");
    const float count = std::strtof(rounded.c_str(), nullptr);
    // ExtraMax raises or lowers the limit, which is never shown below 0. With MoreCount 1.5,
    // StorageMax 2 and ExtraMax 1 the text is "1.5/3".
    const float max = std::max(0.0f, info.ExtraMax + static_cast<float>(info.StorageMax));
    return StringBuilderManager::Format("{0}/{1}", count, max);
}

void SpellCell::DrawCooldown() {
    CoolDownMgr* store = CoolDownMgr::Instance();
    if (!store) return;
    SpellCooldownInfo info;
    if (!store->GetCoolDownSpell(static_cast<uint32_t>(GetRealSpellId()), info)) {
        if (Cover) Cover->SetFillAmount(0);
        if (m_SpellId != 0) {
            if (CoverTime) CoverTime->SetText("");
            // The label was just emptied, so the remembered value must go too; otherwise a new
            // cooldown starting at the same second would not be printed.
            nConverTime = -1;
        }
        return;
    }
    const uint64_t remainder = info.GetRemainder();
    float fill = 0;
    if (!info.CanCast()) {
        const double period = static_cast<double>(info.RecoveryTime) + info.CDTime;
        // With RecoveryTime 8000, CDTime 2000 and 4500 remaining the fill is 0.45, and the label
        // below shows 4 because the seconds are cut, not rounded.
        fill = period > 0 ? static_cast<float>(static_cast<double>(remainder) / period) : 0.0f;
        // With a period of 10000 this holds for the last 100 units, possibly over several frames,
        // and each of them may start another free copy.
        if (fill <= kAppearFill) PlayAppareVFX();
    }
    if (Cover) Cover->SetFillAmount(fill);
    const int32_t seconds = static_cast<int32_t>(remainder / 1000);
    if (plaf::Label* label = CoverTime.Get()) {
        // Below one full second the label is hidden, although the cover may still show a
        // remainder. A spell with charges left has an empty cover while its seconds go on
        // counting.
        label->GetGameObject()->SetActive(seconds > 0);
        // The text is set only when the whole second changes, not on every frame.
        if (seconds != nConverTime) {
            label->SetText(std::to_string(seconds));
            nConverTime = seconds;
        }
    }
    if (CdCount) CdCount->SetText(ChargeText(info));
}

// The cells' touches. The release casts the cell's slot with the choice check, as the end of
// a touch does.
bool SpellCell::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnRelease") OnRelease(true);
    else if (message == "OnClick") OnClick();
    else return false;
    return true;
}
