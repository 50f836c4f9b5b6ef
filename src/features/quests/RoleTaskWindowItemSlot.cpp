/*
 * Draws one line of the quest tracker and stacks its title, status text and rewards by their
 * printed heights. OnReset takes the log from the slot's data, fills the labels, then measures
 * them to place the parts and size the background. The text getters read the log and its
 * prototype, and fall back to a stock text or an empty string when one is missing. The quick-spell
 * click calls Hero::GoToQuester directly and not through RoleTaskWindow::StartQuest.
 */
#include "features/quests/RoleTaskWindowItemSlot.h"

#include <array>
#include <cstdint>

#include "app/StringBuilderManager.h"
#include "data/DataManager.h"
#include "data/rows/QuestRows.h"
#include "features/quests/QuestLog.h"
#include "features/quests/QuestTexts.h"
#include "platform/Colliders.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"
#include "scene/TransportManager.h"
#include "world/Hero.h"

namespace {

constexpr uint32_t kMainLineNumText = 18207;  // QUEST_MAIN_LINE_NUM
constexpr uint32_t kNoQuestText = 6243;
constexpr uint32_t kRewardText = 7602;
constexpr float kLineHeight = 26;

// A missing label measures zero, so the layout can be worked out without testing for it again.
plaf::Vector2 SizeOf(const plaf::Ref<plaf::Label>& label) {
    const plaf::Label* l = label.Get();
    return l ? l->PrintedSize() : plaf::Vector2{};
}

} // namespace

void RoleTaskWindowItemSlot::OnReset() {
    UIItemSlot::OnReset();
    // Empty data or a record of another type gives null; the line is then hidden and the layout
    // skipped.
    mQuestLog = dynamic_cast<QuestLog*>(nItemData.get());
    if (!mQuestLog) {
        GetGameObject()->SetActive(false);
        return;
    }
    plaf::Label* content = mContent.Get();
    plaf::Label* title = mTitle.Get();
    plaf::Label* award = m_awardInfo.Get();
    plaf::Sprite* background = bg.Get();
    const std::string text = GetShowContent();
    if (content) content->SetText(text);
    // The base of 105 already includes one line of 26 for each of the three labels, so a label
    // adds only what goes beyond that. A status text 52 high with a title and reward of 26 each
    // gives 105 + 26 + 0 + 0 = 131. An empty label that measures 0 takes 26 off.
    float height = 105 + SizeOf(mContent).y - kLineHeight;
    if (title) title->SetText(GetShowTitle());
    // Measured only after both texts are set, since the printed size depends on them.
    const plaf::Vector2 titleSize = SizeOf(mTitle), contentSize = SizeOf(mContent);
    // A taller title pushes the status text down, with a gap of 6. A title 26 high gives 54 - 32 =
    // 22, one of 52 gives -4.
    const float contentY = 54 - (titleSize.y + 6);
    plaf::BoxCollider* collider = content ? content->GetGameObject()->GetComponent<plaf::BoxCollider>() : nullptr;
    if (content) {
        content->GetTransform().SetLocalPosition({-151.2f, contentY, 0});
        if (collider) {
            collider->size = {contentSize.x, contentSize.y, 0};
            // The box is centred half the width to the right and half the height down, so it
            // covers text that runs from its top left corner. For 200 by 52 the centre is 100,
            // -26.
            collider->center = {contentSize.x * 0.5f, contentSize.y * -0.5f, 0};
        }
    }
    height += titleSize.y - kLineHeight;
    if (award) {
        award->SetText(GetAwardData());
        // The reward goes below the status text with the same gap: from 22, a text 26 high puts it
        // at 22 - 32 = -10.
        award->GetTransform().SetLocalPosition({-201, contentY - (contentSize.y + 6), 0});
    }
    height += SizeOf(m_awardInfo).y - kLineHeight;
    if (background) background->height = static_cast<int>(height);
    // The status text can be hit only when it contains "url". Otherwise its collider is off and
    // cannot intercept a click.
    if (collider) collider->SetEnabled(text.find("url") != std::string::npos);
}

std::string RoleTaskWindowItemSlot::GetQuestType() const {
    const QuestPrototype* proto = mQuestLog ? mQuestLog->GetQuestProto() : nullptr;
    if (!proto) return DataManager::GetText4UI(kNoQuestText, {});
    if (mQuestLog->GetQuestClass() == QuestClass::MainLine)
        return DataManager::GetText4UI(kMainLineNumText, {mQuestLog->QuestMainLineNum + 1});
    return DataManager::GetQuestTypeName(mQuestLog->GetQuestClass());
}

std::string RoleTaskWindowItemSlot::GetShowTitle() const {
    return "[" + GetQuestType() + "]" + (mQuestLog ? mQuestLog->QuestName() : std::string());
}

std::string RoleTaskWindowItemSlot::GetShowContent() const {
    return mQuestLog ? QuestTexts::TrackerStatusText(*mQuestLog) : std::string();
}

std::string RoleTaskWindowItemSlot::GetAwardData() const {
    const QuestPrototype* proto = mQuestLog ? mQuestLog->GetQuestProto() : nullptr;
    // No rewards means no heading either, and the label stays empty.
    if (!proto || proto->questRewardCheques.empty()) return {};
    std::string text = StringBuilderManager::Format("{0}:", DataManager::GetText4UI(kRewardText, {}));
    for (const QuestChequeReward& cheque : proto->questRewardCheques) {
        // Zero amounts are left out but the heading stays, so a list with only zeros yields the
        // heading alone.
        if (cheque.chequeValue == 0) continue;
        text += StringBuilderManager::Format("{0}{1}", DataManager::GetChequeTypeName(cheque.chequeType),
                                             static_cast<uint64_t>(cheque.chequeValue)) +
                " ";
    }
    return text;
}

void RoleTaskWindowItemSlot::OnClickUseQuickSpell() {
    if (TransportManager::IsPlayCutScene() || !mQuestLog) return;
    // The true sets this apart from a click on the line itself, which passes false by way of
    // StartQuest.
    Hero::Instance().GoToQuester(mQuestLog->GetQuestTypeID(), true);
}

bool RoleTaskWindowItemSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OnClickUseQuickSpell") {
        OnClickUseQuickSpell();
        return true;
    }
    // Messages not handled here go on to the base slot.
    return UIItemSlot::ReceiveUiMessage(message, sender);
}

std::string RoleTaskWindowItemSlot::GetQuestIcon(int iconType) {
    static constexpr std::array<const char*, 7> kIcons = {"quest_main_icon",  "quest_daily_icon",    "quest_week_icon",
                                                         "quest_activity_icon", "quest_yin_icon", "quest_minor_icon",
                                                         "quest_adventure_icon"};
    // Icon types count from 1: 1 gives quest_main_icon and 7 gives quest_adventure_icon, while 0,
    // 8 or a negative number gives an empty name.
    if (iconType < 1 || iconType > static_cast<int>(kIcons.size())) return {};
    return kIcons[static_cast<size_t>(iconType - 1)];
}

std::string RoleTaskWindowItemSlot::GetQuestTypeNew() const {
    const QuestPrototype* proto = mQuestLog ? mQuestLog->GetQuestProto() : nullptr;
    if (!proto) return DataManager::GetText4UI(6248, {});
    // Chooses by the raw class number in the prototype. Numbers with neither a case here nor a
    // place in the table below, such as 11 or 21, end at the last text.
    switch (proto->questClass) {
    case 3: return DataManager::GetText4UI(6246, {});
    case 4: return DataManager::GetText4UI(6245, {});
    case 5: return DataManager::GetText4UI(6244, {});
    case 8: return DataManager::GetText4UI(6247, {});
    case 10: return DataManager::GetTextById(100907);
    default: break;
    }
    static constexpr std::array<uint64_t, 9> kFrom12 = {100993, 4013, 41000001, 53001, 400100176,
                                                        41000002, 95018, 100669, 11037};
    // The table starts at class 12, so 12 reads entry 0, 15 reads entry 3 (53001) and 20 reads the
    // last, entry 8. The bounds must change together with the table's length, or the index would
    // leave the array.
    if (proto->questClass >= 12 && proto->questClass <= 20) return DataManager::GetTextById(kFrom12[proto->questClass - 12]);
    return DataManager::GetTextById(113001);
}
