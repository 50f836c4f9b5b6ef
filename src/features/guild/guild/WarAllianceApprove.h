// The approval panel embedded in the member tab: the own guild's applicants, accepted or
// refused one by one or all at once (removed at once, without waiting for the server), and
// the automatic acceptance switch.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "features/guild/records/ApplyMemberData.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"

namespace plaf {
class ComponentFactory;
class Label;
class Toggle;
}

class WarAllianceApprove : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<CodeShare::UIItemGrid> m_applyList;
    plaf::Ref<plaf::Toggle> m_toggleGreed;
    plaf::Ref<plaf::Label> applyLbl;
    plaf::Ref<plaf::GameObject> rufuseBtn, agreeBtn;
    int32_t applyIndex = -1;

    void OnOpen() override;
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    void RefreshApplyList(const std::vector<ApplyMemberNewData>& list);
    void OnClickApplyAll();
    void OnClickRefuseAll();
    void AotoAgreeApply();
    void OnClickClose();
    // Answers one applicant and removes it from the own guild's list.
    static void Answer(const ApplyMemberNewData& applicant, bool accepted);

    static void Register(plaf::ComponentFactory& factory);

protected:
    void OnMPEventHandler(const MPEventArgs& args) override;

private:
    void AnswerAll(bool accepted);

    CodeShare::UIItemDataList mRows;
};

// One applicant: name, career, level and fighting value, with accept and refuse buttons.
class WarAllianceApproveSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> m_name, m_sect, m_level, m_fighting;
    std::shared_ptr<ApplyMemberNewData> m_applyMemberData;
    std::shared_ptr<FactionMemberInfo> mCurHandlePlayer;

    void OnReset() override;
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
    void OnClickApply();
    void OnClickRefuse();

    static void Register(plaf::ComponentFactory& factory);

private:
    void Answer(bool accepted);
};
