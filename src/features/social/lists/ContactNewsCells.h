// The friends-and-chat view's plain cells: a player's name and level (`TalkFriendSlot`), and the
// four news cells (`NewMsgItemSlot`, by index: 0 friend requests, 1 mail, 2 guild news, 3 a new
// whisper).
#pragma once

#include <memory>

#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"

class SocialCharacterInfo;
class yurk_FriendTableData;
namespace plaf {
class Label;
}

class TalkFriendSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> m_name, m_level;
    std::shared_ptr<SocialCharacterInfo> roleDatas;
    std::shared_ptr<yurk_FriendTableData> data;

    void OnReset() override;
    // Name and level; a record without a player hides the cell.
    void ShowDatas();
};

class NewMsgItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> lbl_title;

    // Cells 0 to 2 keep their state while the mini chat strip is absent.
    void OnReset() override;
    // Opens "NewFriendForm", "SystemView" or "GangInfoView"; the mail and guild cells hide and
    // clear the strip's mark; the whisper cell hides.
    void OnSelected() override;
};
