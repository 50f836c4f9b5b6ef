// The add-friend window ("AddFriendsForm"): searches players by name and adds a found player
// as a friend with a tap on its cell. The list starts empty at each open and shows the last
// search's players that are not on the black list.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/ObjectRef.h"
#include "platform/ui/Widget.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"

class SocialCharacterInfo;
namespace CodeShare {
class UIItemGrid;
}
namespace plaf {
class GameObject;
class InputField;
class Label;
class Sprite;
}

// One found player: name, career and level, and the add mark or, for a friend or a player
// just added, the added mark.
class NearFriendSlot : public CodeShare::UIItemSlot {
public:
    std::shared_ptr<SocialCharacterInfo> nearFriend;
    plaf::Ref<plaf::Label> nearName, nearZhiYe, nearLevel;
    plaf::Ref<plaf::Sprite> select;
    bool isSelect = false;
    plaf::Ref<plaf::GameObject> alreadySelect, notAlreadySelect;

    void OnReset() override;
    // Shows the added mark and remembers it.
    void MarkAdded();
};

class NearFriendView : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<CodeShare::UIItemGrid> nearFriends;  // NearFriendSlot cells
    plaf::Ref<plaf::InputField> playerName;
    CodeShare::UIItemDataList m_NearPlayerDataList;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_FRIEND_ADD; }
    void OnOpen() override;
    void OnMPEventHandler(const MPEventArgs& args) override;
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    // The search button: an empty input bubbles 1128, the hero's own name 1129, else 357.
    void OnClickSelectPlayer();
    // A cell tap: a friend or a player already asked bubbles 1125; otherwise the add request
    // goes out and the cell is marked added at once.
    void OnClickAddFriend(CodeShare::UIItemSlot* slot);
    void OnClickClose();
    // The found players off the black list, in the order received.
    void LoadSearchPlayerGridData(const std::vector<std::shared_ptr<SocialCharacterInfo>>& list);
    // An empty list, the scroll view back at its start.
    void LoadNearPlayerGridData();
    void Res() { Dirty(true); }

protected:
    void Awake() override;

private:
    void Bind();
};
