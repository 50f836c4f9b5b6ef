// The information tab of "WarAllianceForm": the own guild's name, members, funds, hostile
// guilds, flag and notice; the master edits the notice (the button starts editing, the next
// press saves), and every refresh returns the tab to reading the stored notice.
#pragma once

#include <string_view>

#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"

class GangInformation;
namespace plaf {
class ComponentFactory;
class InputField;
class Label;
}

class WarAllianceInfoView : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<CodeShare::UIItemGrid> mSginGrid;
    plaf::Ref<plaf::Label> mWarAllianceName, mMemberCountLbl, mHostilityCount, GangMoney, mEditorNoticeLab, mWarAlliancePoint;
    plaf::Ref<plaf::InputField> mNoticeInput;
    plaf::Ref<plaf::GameObject> mEditorNotice;

    void OnOpen() override;
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    void SetInfoByFationInfo(const GangInformation* info);
    void InputLimit();
    void OnClickSaveEditNotice();
    // The notice input takes typing (editing mode).
    bool IsEditing() const;

    static void Register(plaf::ComponentFactory& factory);

protected:
    void OnMPEventHandler(const MPEventArgs& args) override;

private:
    void SetEditing(bool editing);

    CodeShare::UIItemDataList mFlagCells;
};
