// The request window ("ApplicationFriendsForm"): the friend applications the server lists for
// the hero, each with agree and refuse. It asks for the list on open and shows it at each
// RefreshSocialData; an answer empties it until the refreshed lists arrive.
#pragma once

#include <memory>
#include <string_view>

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
class Label;
class Sprite;
}

// One application: name, career and level, with agree and refuse.
class ApplicationFiendSlot : public CodeShare::UIItemSlot {
public:
    std::shared_ptr<SocialCharacterInfo> nearFriend;  // an ApplyInfo
    plaf::Ref<plaf::Label> nearName, nearZhiYe, nearLevel;
    plaf::Ref<plaf::Sprite> select;
    bool isSelect = false;

    void OnReset() override;
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
    // 350 with the answer (an answer without error refreshes every list), then 356 and the
    // listing window's Refresh.
    void OnClickAgree() { Answer(true); }
    void OnClickRefuse() { Answer(false); }

private:
    void Answer(bool accept);
};

class ApplicationFriendsForm : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<CodeShare::UIItemGrid> nearFriends;  // ApplicationFiendSlot cells
    CodeShare::UIItemDataList m_NearPlayerDataList;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_FRIEND_APPLICATION; }
    void OnOpen() override;
    void OnMPEventHandler(const MPEventArgs& args) override;
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    // Empties the shown list until the next RefreshSocialData.
    void Refresh() { LoadNearPlayerGridData(); }
    // Every application of the hero's list, in its order, each listed by this window.
    void LoadSearchPlayerGridData();
    void LoadNearPlayerGridData();
    void OnClickClose();
    void Res() { Dirty(true); }
};
