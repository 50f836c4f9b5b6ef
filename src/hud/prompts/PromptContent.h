// One accepted message of the floating or experience prompt window: its text, when it was
// accepted (or started showing), how long it stays and when it is dropped unseen.
#pragma once

#include <memory>
#include <string>

#include "platform/Time.h"
#include "ui/UIItemData.h"

class PromptContent : public CodeShare::UIItemData {
public:
    // Real seconds since start-up.
    static float Now() { return static_cast<float>(plaf::Time::UnscaledNow()); }

    float m_createTime = Now();
    float m_disappearTime = 2.4f;
    float TimeOut = 5;
    std::string m_Content;
    int32_t MessageIndex = 0;
    bool Showing = false;
    float m_Speed = 1;

    bool IsShowing() const { return Showing; }
    void IsShowing(bool value) { Showing = value; }
    bool IsMessageOverdue() const { return Showing && Now() - m_createTime >= m_disappearTime / m_Speed; }
    bool IsMessageTimeOut() const { return Now() - m_createTime >= TimeOut; }
};
using PromptContentPtr = std::shared_ptr<PromptContent>;
