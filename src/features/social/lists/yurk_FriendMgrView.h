// The friends view's management panel: every friend with a tick box, the number ticked,
// select all, a friend search, and the removal of the ticked friends.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/ObjectRef.h"
#include "platform/ui/Widget.h"
#include "ui/AnimationForm.h"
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
class Toggle;
}

// One friend: tick box, head, name, level, friendship level and intimacy.
class yurk_FriendMgrSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Toggle> m_toggle;
    plaf::Ref<plaf::Sprite> m_icon;
    plaf::Ref<plaf::Label> m_name, m_level, m_intimacyLevel, m_intimacy;
    std::shared_ptr<SocialCharacterInfo> data;

    void OnReset() override;

protected:
    // The tick box recounts the panel.
    void Awake() override;
};

class yurk_FriendMgrView : public CodeShare::AnimationForm, public plaf::UiMessageReceiver {
public:
    static yurk_FriendMgrView* instance;

    plaf::Ref<CodeShare::UIItemGrid> m_grid;
    plaf::Ref<plaf::Toggle> m_toggle;
    plaf::Ref<plaf::InputField> m_input;
    plaf::Ref<plaf::GameObject> m_deleteSearchValue;
    plaf::Ref<plaf::Label> m_selectNum;

    ~yurk_FriendMgrView() override;
    // Every friend in friend order, then the recount.
    void OnReset() override;
    // Redraws in the next frame on RefreshSocialData.
    void OnMPEventHandler(const MPEventArgs& args) override;
    // The number of ticked cells.
    void OnValueChanged();
    // Every cell takes the select-all toggle's value.
    void OnClickAllSelect();
    // One removal request per ticked friend.
    void OnClickDelete();
    // The friends found replace the list; the count keeps its value.
    void OnClickSearch();
    void OnClickDeleteSeachValue();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnSearchChanged(const std::string& text);
    CodeShare::UIItemDataList mFriends;
    bool mListening = false;
};
