// A record of the friends view's sectioned contact list (a player of a section, or the
// placeholder that keeps an empty section's header), and the section row with its header
// label and red dot.
#pragma once

#include <memory>

#include "platform/ObjectRef.h"
#include "ui/UIItemData.h"
#include "ui/lists/UITableItemGrid.h"

class SocialCharacterInfo;
namespace plaf {
class GameObject;
class Label;
}

class yurk_FriendTableData : public CodeShare::UITableCategoryData {
public:
    yurk_FriendTableData() = default;
    explicit yurk_FriendTableData(std::shared_ptr<SocialCharacterInfo> data) : mdata(std::move(data)) {}
    std::shared_ptr<SocialCharacterInfo> mdata;  // null for a section placeholder
};

class yurk_FriendTableSlot : public CodeShare::UITableItemGrid {
public:
    plaf::Ref<plaf::Label> nLblName;
    plaf::Ref<plaf::GameObject> redDotGo;

    // The header's click: a closed section raises FRIEND_UN_SHOW and the view shows its tips
    // instead of a conversation.
    void OnClickTitle();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    // The header text, and the red dot when a partner of the section has unread lines.
    void OnReset() override;
};
