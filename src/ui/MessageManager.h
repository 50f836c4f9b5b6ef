// The one entry point for message boxes: fills a record and shows it in the single box
// "MessageBox" of the main stack (a box already on top is refilled instead).
#pragma once

#include <string>

#include "ui/MessageBox.h"

class MessageManager {
public:
    static MessageManager& Instance();

    MessageBox* PushMsgBoxByBoxArgs(const MessageBox::MessageBoxArgPtr& args);
    MessageBox* PopMsgBox(const std::string& des, const std::string& b1str, Response b1listener,
                          CDButtonDataPtr cdData = nullptr, bool canClose = false);
    MessageBox* PopMsgBox(const std::string& des, const std::string& b1str, Response b1listener, const std::string& b2str,
                          Response b2listener, MessageDataPtr msgData = nullptr, CDButtonDataPtr cdData = nullptr,
                          bool leftCownDown = true, bool canClose = false);
    MessageBox* PopMsgBoxTop(const std::string& des, const std::string& b1str, Response b1listener,
                             CDButtonDataPtr cdData = nullptr, bool canClose = false);
    MessageBox* PopMsgBoxTop(const std::string& des, const std::string& b1str, Response b1listener,
                             const std::string& b2str, Response b2listener, MessageDataPtr msgData = nullptr,
                             CDButtonDataPtr cdData = nullptr, bool leftCownDown = true, bool canClose = false);
};
