// Item and currency gains as small boxes, three to a column, played batch after batch with
// short pauses (game time). A batch handed over while batches wait joins a waiting one whole.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "platform/Task.h"
#include "ui/UIItemData.h"

class BubblingBox;

class BubblingBoxManager : public plaf::Component {
public:
    static constexpr int QueueSize = 3;

    static BubblingBoxManager* Instance();

    std::deque<std::string> msgQue;
    std::deque<std::string> fightQue;
    std::deque<std::string> attrque;
    std::deque<plaf::Ref<BubblingBox>> lstRefBox;
    std::vector<CodeShare::UIItemDataList> m_data;
    bool m_started = false;

    void PopMsgBox(const CodeShare::UIItemDataList& data);
    void PopMsgBox(const std::string& text);
    void InvokeCorout();
    void DeQueue();
    void DequeueFightValue() {
        if (!fightQue.empty()) fightQue.pop_front();
    }
    size_t MsgCount() const { return msgQue.size(); }
    void Close();
    BubblingBox* GetBubblingBox();
    void ShowFightChangeView(uint64_t, uint64_t) {}

    // The box rows: y of the n-th box (from 1).
    static float RowY(int n);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    plaf::Task WaitExc();
};
