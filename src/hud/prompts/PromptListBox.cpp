/*
 * ShowPromptString appends records, and OnFrame drops the finished ones and hands the first unseen
 * one to the table. The table's IsCanInsert flag is the gate between two messages: it is lowered
 * here and raised again by the line once there is room.
 */
#include "hud/prompts/PromptListBox.h"

#include "app/StringBuilderManager.h"
#include "data/DataManager.h"

bool PromptListBox::IsCanIsnertMessage() const {
    const PromptMessageTable* table = MessageTable.Get();
    return table && table->IsCanInsert();
}

// The records need the speed too, since it divides their display time: 2.4 s at speed 1 is 1.2 s
// at speed 2.
void PromptListBox::SetSpeed(float speed) {
    if (speed == mSpeed) return;
    mSpeed = speed;
    if (PromptMessageTable* table = MessageTable.Get()) table->SetSpeed(speed);
    for (const PromptContentPtr& record : MessageList) record->m_Speed = speed;
}

void PromptListBox::ShowPromptString(const std::string& content) {
    auto record = std::make_shared<PromptContent>();
    record->m_Content = content;
    record->MessageIndex = nIndex;
    record->m_Speed = mSpeed;
    // The index runs from 0 to 10000 and wraps. The table finds a message's line by it, so live
    // messages must not share one.
    nIndex = nIndex >= 10000 ? 0 : nIndex + 1;
    MessageList.push_back(std::move(record));
}

void PromptListBox::OnFrame() {
    Form::OnFrame();
    PromptMessageTable* table = MessageTable.Get();
    if (MessageList.empty()) {
        // Reopens the gate before closing, so the first message of the next opening is not held
        // back.
        if (table) table->IsCanInsert(true);
        Close();
        return;
    }
    // Backwards, so that an erase does not shift records still to be visited. This comes before
    // the gate check because removing a line can open the gate.
    for (size_t i = MessageList.size(); i-- > 0;) {
        PromptContentPtr record = MessageList[i];
        if (!record->IsMessageOverdue() && !record->IsMessageTimeOut()) continue;
        if (table) table->DelPromptMessage(record);
        MessageList.erase(MessageList.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (!table || !table->IsCanInsert() || MessageList.empty()) return;
    for (const PromptContentPtr& record : MessageList) {
        if (record->IsShowing()) continue;
        record->IsShowing(true);
        // Restarts the clock, so time spent waiting does not shorten the display.
        record->m_createTime = PromptContent::Now();
        table->IsCanInsert(false);
        Insert(record);
        break;
    }
}

void PromptBubblingBox::Insert(const PromptContentPtr& record) {
    if (PromptMessageTable* table = MessageTable.Get()) table->InsertPromptMessage(record);
}

namespace {
std::string ChequeString(uint32_t getText, uint32_t chequeType, uint64_t chequeValue) {
    return StringBuilderManager::FormatArgsOrKeep("{0} [00FF00]{1}[-] [FFFF00]{2}[-]",
                                                  {DataManager::GetText4UI(getText), chequeValue,
                                                   DataManager::GetChequeTypeName(chequeType)},
                                                  "cheque text");
}
}  // namespace

std::string PromptBubblingBox::GetChequeString(uint32_t chequeType, uint64_t chequeValue) {
    return ChequeString(321, chequeType, chequeValue);
}

std::string PromptBubblingBox::GetExtChequeString(uint32_t chequeType, uint64_t chequeValue) {
    return ChequeString(322, chequeType, chequeValue);
}

void PromptExpBox::Insert(const PromptContentPtr& record) {
    if (PromptMessageTable* table = MessageTable.Get()) {
        table->InsertPromptExpMessage(record, m_fontSize, m_startPos, m_endPos, m_startAlpha, m_endAlpha);
    }
}
