// The floating prompt window "PromptBubblingBox" and the experience window "PromptExpBox":
// each keeps its accepted messages and hands them one at a time to its sliding list. They
// open outside the window stacks and close themselves when their list runs empty.
#pragma once

#include <string>
#include <vector>

#include "hud/prompts/PromptContent.h"
#include "hud/prompts/PromptMessageTable.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"
#include "ui/Form.h"

class PromptListBox : public CodeShare::Form {
public:
    plaf::Ref<PromptMessageTable> MessageTable;
    std::vector<PromptContentPtr> MessageList;
    int32_t nIndex = 0;
    float mSpeed = 1;

    bool IsCanIsnertMessage() const;
    void SetSpeed(float speed);
    void ShowPromptString(const std::string& content);

protected:
    void OnFrame() override;
    // Hands one record to the list.
    virtual void Insert(const PromptContentPtr& record) = 0;
};

class PromptBubblingBox : public PromptListBox {
public:
    // "{0} [00FF00]{1}[-] [FFFF00]{2}[-]" with the get text, the value and the currency's name.
    static std::string GetChequeString(uint32_t chequeType, uint64_t chequeValue);
    static std::string GetExtChequeString(uint32_t chequeType, uint64_t chequeValue);

protected:
    void Insert(const PromptContentPtr& record) override;
};

class PromptExpBox : public PromptListBox {
public:
    uint32_t m_fontSize = 24;
    plaf::Vector3 m_startPos{};
    plaf::Vector3 m_endPos{0, 120, 0};
    float m_startAlpha = 1;
    float m_endAlpha = 0;

protected:
    void Insert(const PromptContentPtr& record) override;
};
