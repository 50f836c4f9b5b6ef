/*
 * Fills a boss cell and a quiz reward cell from their records whenever the slot is reset. The
 * reward cell also answers the OnShowTips message by opening the tip of its box. Neither slot
 * stores its record; each method fetches it again and does nothing without one.
 */
#include "features/activities/views/ActivityCells.h"

#include "data/DataManager.h"
#include "features/activities/views/InstanceText.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UIMainLayer.h"
#include "world/Hero.h"

namespace {

using plaf::SetText;
using InstanceText::Text;

// The first text takes the number of right answers as its argument; the second replaces the name
// when there is no box.
enum : uint64_t { kQuizRightAnswersText = 6260, kQuizNoBoxText = 6261 };

} // namespace

void bossSlot::OnReset() {
    UIItemSlot::OnReset();
    auto data = GetItemData<bossData>();
    if (!data) return;
    // Exactly one of the two objects is shown: 0.35 fills the bar to 0.35 and shows live, while 0
    // or less gives an empty bar and shows death.
    const bool alive = data->hpValue > 0;
    if (plaf::Slider* slider = hpSlider.Get()) slider->SetValue(alive ? data->hpValue : 0);
    plaf::SetActive(live, alive);
    plaf::SetActive(death, !alive);
}

void WorldQuestionAwardSlot::OnReset() {
    UIItemSlot::OnReset();
    auto data = GetItemData<WorldQuestionAwardData>();
    if (!data) return;
    plaf::Sprite* icon = spIcon.Get();
    if (data->nBoxId == 0) {
        SetText(lblNum, "");
        SetText(lblName, Text(kQuizNoBoxText));
        if (icon) {
            icon->spriteName.clear();
            icon->GetGameObject()->SetActive(false);
        }
        plaf::SetActive(goGet, false);
        return;
    }
    // Undo what the branch without a box may have left on this slot: its text in the name label
    // and the hidden icon object.
    SetText(lblName, "");
    if (icon) {
        icon->GetGameObject()->SetActive(true);
        DataManager::GetItemIconPath(data->nBoxId, icon, true);
    }
    SetText(lblNum, Text(kQuizRightAnswersText, {data->nRightNum}));
    // Reaching the number is enough: with 5 needed, 4 right answers hide the mark and 5 show it.
    plaf::SetActive(goGet, Hero::Instance().m_nRightNum >= data->nRightNum);
}

void WorldQuestionAwardSlot::OnShowTips() {
    auto data = GetItemData<WorldQuestionAwardData>();
    if (!data || data->nBoxId == 0) return;
    if (CodeShare::UIMainLayer* layer = CodeShare::UIMainLayer::Instance()) layer->PushItemTipsByItemID(data->nBoxId);
}

bool WorldQuestionAwardSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message != "OnShowTips") return UIItemSlot::ReceiveUiMessage(message, sender);
    OnShowTips();
    return true;
}
