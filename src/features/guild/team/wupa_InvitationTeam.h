// The invitation form ("InvitePanel" of the my-team view): online friends, online guild
// members or the players in view, without the members of the hero's team, each with an
// invite button that locks for 10 s of real time.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/ObjGUID.h"
#include "platform/ObjectRef.h"
#include "platform/Task.h"
#include "platform/ui/Widget.h"
#include "ui/TableForm.h"
#include "ui/UIItemSlot.h"

class InvitationMemberInfo;
namespace plaf {
class ComponentFactory;
class Label;
class Sprite;
}

class wupa_InvitationMemberInfoslot : public CodeShare::UIItemSlot {
public:
    static constexpr float kInviteLock = 10.0f;  // seconds of real time
    std::shared_ptr<InvitationMemberInfo> invitationMemberInfo;
    plaf::Ref<plaf::Sprite> headIcon, sectIcon;
    plaf::Ref<plaf::Label> sectName, nameLbl, levelLbl;
    plaf::Ref<plaf::GameObject> btnInvitation, invitedObj;

    void OnReset() override;
    // Only in a team: the lock, then the invitation (201).
    void OnClickInvitation();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

private:
    plaf::Task DelayChangeInvite(float seconds);
};

class wupa_InvitationTeam : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<CodeShare::UIItemGrid> teamMemberGrid, gridTypeList;
    plaf::Ref<plaf::Label> lblNoHint;
    CodeShare::UIItemDataList uIItemDatas;
    CodeShare::UIItemDataList typeRows;
    int32_t viewType = 0;  // 0 friends, 1 guild, 2 nearby

    static wupa_InvitationTeam* instance();

    void OnOpen() override;
    void OnReset() override;
    void OnSelectType(CodeShare::UIItemSlot* cell);
    void OnClickClose() { ShowForm(false); }
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    void LoadFrindDataList();
    void LoadGangDataList();
    void LoadNearDataList();

    static void Register(plaf::ComponentFactory& factory);

protected:
    void Awake() override;
    void OnDestroyed() override;
    void OnMPEventHandler(const MPEventArgs& args) override;

private:
    void RefreshLeft();
    // A new invitee record, unless the player is a listed member of the hero's team.
    void Add(ObjGUID guid, uint32_t career, uint32_t gender, uint32_t level, const std::string& name);
};
