/*
 * Turns a server record into a list entry and decides from its status, flags and opening time how
 * it looks, whether it is listed and whether it can be entered. FromGameServerInfo must run first,
 * as the checks read the fields it fills.
 */
#include "frontend/ServerItem.h"

#include "app/StringBuilderManager.h"
#include "data/DataNames.h"
#include "frontend/LoginServer.h"
#include "platform/Clock.h"
#include "ui/MessageManager.h"

// Any non-zero status wins over the flags, and full wins over hot: status 0 with flags 3 gives
// "serverStatus_full".
std::string GameServerRegister::GetStatusSpName(uint32_t status, uint32_t flags) {
    if (status != 0) return "serverStatus_mainten";
    if (flags & SeverSpecialFlag_Full) return "serverStatus_full";
    if (flags & SeverSpecialFlag_Hot) return "serverStatus_yellow";
    return "serverStatus_normal";
}

void ServerItem::FromGameServerInfo(const GameServerInfo& info) {
    ID = info.ID;
    LogicName = info.LogicName.empty() ? StringBuilderManager::Format("Server{0}", info.ID) : info.LogicName;
    IsOnline = info.IsOnline;
    ExternalIP = info.ExternalIP;
    ExternalPort = info.ExternalPort;
    LogicSpecialFlags = info.LogicSpecialFlags;
    // A zero logic id falls back to the server's own id.
    LogicId = info.LogicID != 0 ? info.LogicID : info.ID;
    m_gsOpenTime = info.LogicOpenTime;
    LogicOpenStatus = IsOnline ? info.LogicOpenStatus : static_cast<uint32_t>(GameServerRegister::eServerStat_Mainten);
}

bool ServerItem::CanShow() const {
    if (LoginServer::Instance().AccountRule == 1) return true;
    if (LogicOpenStatus != GameServerRegister::eServerStat_Normal) return false;
    // An opening time equal to the current clock already counts as open.
    return plaf::Clock::WallClockMs() >= m_gsOpenTime;
}

bool ServerItem::CanEnter() const {
    if (LogicOpenStatus == GameServerRegister::eServerStat_Mainten) return false;
    if (LoginServer::Instance().AccountRule == 1) return true;
    return LogicOpenStatus == GameServerRegister::eServerStat_Normal;
}

void ServerItem::ShowCantEnterMsg() const {
    // A message set on the entry replaces both standard texts.
    std::string text = gsMaintenMsg;
    if (text.empty())
        text = DataNames::GetText4UI(LogicOpenStatus == GameServerRegister::eServerStat_Mainten
                                         ? Text4UI::LoginForm_ServerIsInMainten
                                         : Text4UI::LoginForm_UnknownServerErr);
    MessageManager::Instance().PopMsgBox(text, DataNames::GetText4UI(Text4UI::Common_Confirm), nullptr, nullptr, true);
}
