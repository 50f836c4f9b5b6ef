/*
 * Drives two short-lived battle views. The occupation view reads the manager's times on every
 * frame and closes itself, while the switch view is set up once through SetupArg and Init and
 * closed by a timed call.
 */
#include "features/guild/siege/SiegeWarStatusViews.h"

#include "data/DataManager.h"
#include "features/guild/SiegeWarMgr.h"
#include "platform/ComponentFactory.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UiClassFields.h"

namespace {
constexpr uint32_t kSwitchAttackerText = 16070, kSwitchDefenderText = 16071;

void SetOccupyFill(const plaf::Ref<plaf::Sprite>& bar, float amount) {
    if (plaf::Sprite* sprite = bar.Get()) sprite->SetFillAmount(amount);
}
} // namespace

void SiegeWarOccupyView::OnOpen() {
    CodeShare::Form::OnOpen();
    SetOccupyFill(timePro, 0);
}

// Fills the bar with the share of the occupation time reached: 3 of 12 gives 0.25. The casts keep
// the fraction, which a whole-number division would drop.
void SiegeWarOccupyView::OnFrame() {
    CodeShare::Form::OnFrame();
    const SiegeWarMgr& siege = SiegeWarMgr::Instance();
    // A time of 0 means that no occupation is running; the bar is hidden and emptied before the
    // view closes.
    if (siege.curOccTime == 0) {
        plaf::SetActive(rootGo, false);
        SetOccupyFill(timePro, 0);
        SafeClose();
        return;
    }
    plaf::SetActive(rootGo, true);
    // Without an occupation time (no global value) the bar stays empty.
    SetOccupyFill(timePro, siege.occupyTime == 0 ? 0.0f
                                           : static_cast<float>(siege.curOccTime) / static_cast<float>(siege.occupyTime));
}

void SiegeWarOccupyView::Register(plaf::ComponentFactory& factory) {
    auto b = factory.Register<SiegeWarOccupyView>("SiegeWarOccupyView");
    CodeShare::FormFields(b);
    b.Field("timePro", &SiegeWarOccupyView::timePro).Field("rootGo", &SiegeWarOccupyView::rootGo);
}

void SiegeWarSwitchView::SetupArg(const CodeShare::FormParamterPtr& p) {
    CodeShare::Form::SetupArg(p);
    const int32_t* side = p ? CodeShare::ArgAs<int32_t>(p->mArg0) : nullptr;
    // Without an i32 argument the side is 0, so the defender's text is shown.
    Init(side ? *side : 0);
}

void SiegeWarSwitchView::Init(int32_t side) {
    // Any side other than 0 counts as attacking.
    plaf::SetText(hint, DataManager::GetText4UI(side != 0 ? kSwitchAttackerText : kSwitchDefenderText));
    // A window opened over the notice meanwhile would keep it open for good: it closes as soon
    // as it is the top again.
    Invoke("CloseGo", kShownSeconds, [this] { IsMustClose(true); });
}

void SiegeWarSwitchView::Register(plaf::ComponentFactory& factory) {
    auto b = factory.Register<SiegeWarSwitchView>("SiegeWarSwitchView");
    CodeShare::FormFields(b);
    b.Field("hint", &SiegeWarSwitchView::hint);
}
