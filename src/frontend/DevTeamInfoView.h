// The credits view, opened from the login window: the names, posts and pictures of the
// development team one after the other, on the timetable of the table
// "auto_devteam_introduce" (each row's start and end second counted from the opening).
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "data/rows/InterfaceRows.h"
#include "platform/ObjectRef.h"
#include "platform/Task.h"
#include "platform/ui/Button.h"
#include "platform/ui/Widget.h"
#include "ui/Form.h"

class DevTeamInfoView : public CodeShare::Form, public plaf::UiMessageReceiver {
public:
    static constexpr const char* kName = "DevTeamInfoView";
    static constexpr float kNotStarted = std::numeric_limits<float>::max();

    plaf::Ref<plaf::Label> m_teamName;
    plaf::Ref<plaf::Label> m_teamPosts;
    plaf::Ref<plaf::Label> m_devName;
    plaf::Ref<plaf::TextureWidget> m_showTexture;
    std::vector<DevTeamIntroduce> m_showList;
    int32_t m_curShowIdx = 0;
    int32_t m_maxShowIdx = 0;
    float m_startTime = kNotStarted;
    float m_slowShowHideTime = 0.1f;

    bool IsNeedSetLayer() override { return true; }
    void OnOpen() override;
    void OnClose() override;
    void ClearShowInfo();
    void StartShowDevTeamInfo();
    float GetPassedTimeSinceStart() const;
    void Change2TeamInfo(const DevTeamIntroduce& showInfo);
    void OnClickClose();

    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    static void Register();

private:
    plaf::Task RunShowDevTeamInfo();
    plaf::Task Change2Lable(plaf::Ref<plaf::Label> target, std::string toStr);
    plaf::Task Change2Texture(std::string texturePath);
};
