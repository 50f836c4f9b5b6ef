// The team info view ("TeamInfoPanel" of the my-team view): the leader picks the team's goal,
// writes a short recruitment message from phrases and emoticons, picks a chat channel and
// publishes the recruitment line with its join link, which also stores the goal and message on
// the server.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "buffer/NetBuffer.h"
#include "net/ChatDef.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Widget.h"
#include "ui/TableForm.h"

namespace CodeShare {
class UIFaceExpression;
}
namespace plaf {
class ComponentFactory;
class InputField;
class Label;
}

class zov_TeamInfoView : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    static constexpr float kPublishCD = 10.0f;  // seconds of real time
    plaf::Ref<plaf::GameObject> m_GoalPanel, m_FacePanel;
    plaf::Ref<CodeShare::UIItemGrid> m_PleasantGrid, m_GoalGrid, m_FaceGrid, m_ChannelGrid;
    plaf::Ref<CodeShare::UIFaceExpression> m_FaceExpression;
    plaf::Ref<plaf::InputField> m_Input;
    plaf::Ref<plaf::Label> m_GoalLbl;
    ChatDef::ChannelType m_ChannelType = ChatDef::ChannelType::tInvalid;
    std::vector<NetBuffer> chatArgList;
    int32_t ChatArgSN = 0;
    CodeShare::UIItemDataList pleasantList, goalList, faceList, channelList;

    void OnReset() override;
    void ResetData();
    void LoadChannelInfo();
    void OnSelectPleasant(CodeShare::UIItemSlot* cell);
    void OnSelectGoal(CodeShare::UIItemSlot* cell);
    void OnSelectFace(CodeShare::UIItemSlot* cell);
    void OnSelectChannel(CodeShare::UIItemSlot* cell);
    // Publishes the recruitment line (prompts 1924 without a goal or a channel, 1052 within 10 s).
    void OnSendTeamInfo();
    void SendTeamInviteInfo();
    void OnClickClose();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    static void Register(plaf::ComponentFactory& factory);

protected:
    void Awake() override;

private:
    static bool HasSelection(const plaf::Ref<CodeShare::UIItemGrid>& grid);
    // The message field's text, or "".
    std::string InputText() const;
    void AppendInput(const std::string& text);
};
