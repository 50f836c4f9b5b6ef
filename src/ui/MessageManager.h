// The one entry point for message boxes: fills a record and shows it in the single box
// "MessageBox" of the main stack (a box already on top is refilled instead).
#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "platform/Math.h"
#include "platform/ObjectRef.h"
#include "ui/MessageBox.h"

class NetBuffer;
class UnitController;
enum class BattleTipType : int32_t;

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

    // Two buttons with a don't-prompt kind: when the player chose not to be asked today,
    // `b1listener` runs with no box and nothing is shown (null).
    MessageBox* PopYurkMsgBox(const std::string& des, const std::string& b1str, Response b1listener,
                              const std::string& b2str, Response b2listener, MessageDataPtr msgData,
                              MessageBox::DontPromptType dontPromptType, CDButtonDataPtr cdData = nullptr,
                              bool leftCownDown = true, bool canClose = false);
    // One button with a don't-prompt kind (the toggle shows); it never skips.
    MessageBox* PopYurkMsgBox(const std::string& des, const std::string& b1str, Response b1listener,
                              MessageDataPtr msgData, MessageBox::DontPromptType dontPromptType,
                              CDButtonDataPtr cdData = nullptr, bool canClose = false);
    MessageBox* PopMsgBoxWithSprite(const std::string& des, const std::string& b1str, Response b1listener,
                                    const std::string& b2str, Response b2listener, MessageDataPtr msgData = nullptr,
                                    CDButtonDataPtr cdData = nullptr, bool leftCownDown = true, bool canClose = false);

    // Routes a server system message: the text by id (when `msg` is empty) or as given, filled
    // from the packet's unread bytes (twice with bit 16), to chat on channel 6, then to each
    // channel its flag bits name (SystemMessageRouting.cpp).
    static constexpr uint32_t kFlagTicker = 0x1, kFlagTimedBox = 0x2, kFlagInstant = 0x4, kFlagFloating = 0x8,
                              kFlagMessageBox = 0x10, kFlagFormatTwice = 0x10000;
    void HandlerSetSystemMessage(int8_t channelType, uint32_t msgFlags, uint32_t msgId, const std::string& msg,
                                 NetBuffer* pck);

    // The combat-tip window found (kind 505) or opened ("BattleTipForm") last.
    plaf::Ref<CodeShare::Form> ht;
    // One combat tip over a unit, through the combat-tip window (MessageBoxPops.cpp); nothing
    // when the window can neither be found nor opened.
    void PopBattleTip(UnitController& uc, BattleTipType type, const std::string& des, bool isCritial);
    // One revive count-down marker, through "ReliveCDView" (kind 503); the same rule.
    void PopReliveCD(const plaf::Vector3& vpos, int32_t cd, bool isworld, const std::string& txt);
    // Opens the store's buy window "tazo_StoreBuyForm" with `arg` (a wupa_StoreBuyForm::BuyArg)
    // as its first argument.
    template <class BuyArg> void PopBuyForm(const BuyArg& arg) { PushBuyForm(std::any(arg)); }

private:
    void PushBuyForm(std::any arg);
    static MessageBox::MessageBoxArgPtr TwoButtonArgs(MessageBox::MessageBoxType type, const std::string& des,
                                                      const std::string& b1str, Response b1listener,
                                                      const std::string& b2str, Response b2listener,
                                                      MessageDataPtr msgData, CDButtonDataPtr cdData,
                                                      bool leftCownDown, bool canClose);
};
