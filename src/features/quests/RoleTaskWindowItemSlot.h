// One line of the quest tracker: the class caption and name, the status text and the
// currency rewards, laid out by the labels' printed sizes.
#pragma once

#include <string>
#include <string_view>

#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"

namespace plaf {
class Label;
class Sprite;
}
class QuestLog;

class RoleTaskWindowItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> mTitle;
    plaf::Ref<plaf::Label> mContent;
    plaf::Ref<plaf::Label> m_awardInfo;
    plaf::Ref<plaf::Sprite> bg;
    plaf::Ref<plaf::Label> mStatus;  // never written
    QuestLog* mQuestLog = nullptr;

    void OnReset() override;
    std::string GetShowTitle() const;
    std::string GetShowContent() const;
    std::string GetAwardData() const;
    std::string GetQuestType() const;
    // A button of the line: Hero::GoToQuester with the quest and true, unless a transport
    // cut scene plays.
    void OnClickUseQuickSpell();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    // The sprite of an icon type (1 to 7), else the empty text.
    static std::string GetQuestIcon(int iconType);
    // The second class caption of the line's quest.
    std::string GetQuestTypeNew() const;
    // Hooks for later patches.
    void SetColorByQuestType() {}
    std::string GetShowStatus() const { return {}; }
};
