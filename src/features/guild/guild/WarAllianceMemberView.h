// The member tab of "WarAllianceForm": the own guild's members in the model's order with
// post, level, treasure level and online state; a higher post expels a lower one or changes
// its post; the world-channel invitation to join the guild; the embedded approval panel.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "features/guild/records/FactionMemberInfo.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"

class WarAllianceApprove;
namespace plaf {
class ComponentFactory;
class Label;
class Sprite;
}

// The posts of a guild: a smaller value is a higher post.
enum class GUILD_TITLE : int8_t { INVALID = -1, MASTER = 0, SUBMASTER = 1, OFFICER = 2, MEMBER = 3, COUNT = 4 };

class WarAllianceMemberView : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<CodeShare::UIItemGrid> mMemberGrid;
    plaf::Ref<plaf::GameObject> mHandlePanel, mRisePanel, mPowerBtn;
    plaf::Ref<plaf::Label> mRiseLbl, mFmzlbl, mZddzlbl, mCylbl;
    std::vector<plaf::Ref<plaf::Sprite>> mDisStates;
    plaf::Ref<WarAllianceApprove> mApprove;
    FactionMemberInfo mCurHandlePlayer;
    // The post option chosen last, kept across openings.
    GUILD_TITLE mTitle = GUILD_TITLE::INVALID;

    void OnOpen() override;
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    void OnSelectItem(CodeShare::UIItemSlot* slot);
    void RefreshMemberSort(bool isClickChange);
    void SetGrid(const std::vector<FactionMemberInfo>& members);
    std::string GetGangNumber(uint32_t title) const;
    void OnClickWorldInvite();
    void OnClickShowApplyList();
    void OnClickCloseHandlePanel();
    void OnClickHandleKick();
    void OnClickHandleOpenRise();
    void OnClickHandleRise(GUILD_TITLE title);
    void OnClickHandleCloseRise();
    void OnClickHandleRiseConfirm();

    static void Register(plaf::ComponentFactory& factory);

protected:
    void Awake() override;
    void OnMPEventHandler(const MPEventArgs& args) override;

private:
    CodeShare::UIItemDataList mRows;
};

// One member row: name, post, level, treasure level, online state and, for a lower post
// than the own, the button that opens the action panel.
class WarAllianceMemberItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> m_name, m_post, m_sect, m_level, m_treasureLevel, m_state;
    plaf::Ref<plaf::GameObject> m_handleBtn;

    void OnReset() override;
    // The offline text for whole hours since the member was last online.
    static std::string OfflineText(uint64_t hours);

    static void Register(plaf::ComponentFactory& factory);
};
