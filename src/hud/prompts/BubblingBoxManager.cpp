/*
 * Gains handed to PopMsgBox collect in m_data, and after a short delay InvokeCorout starts
 * WaitExc, which shows each batch in pooled boxes. The flag m_started is up while WaitExc runs, so
 * one run plays at a time and picks up batches that arrive meanwhile.
 */
#include "hud/prompts/BubblingBoxManager.h"

#include "hud/prompts/BubblingBox.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "ui/FormManager.h"
#include "ui/UIGameItemData.h"

namespace {
BubblingBoxManager* gBubblingBoxManager = nullptr;
}

BubblingBoxManager* BubblingBoxManager::Instance() { return gBubblingBoxManager; }

void BubblingBoxManager::OnCreated() { gBubblingBoxManager = this; }

void BubblingBoxManager::OnDestroyed() {
    // A newer instance may have registered itself already; it must not be wiped.
    if (gBubblingBoxManager == this) gBubblingBoxManager = nullptr;
}

// The rows repeat every three boxes: n = 1 gives 4, n = 2 gives -40, n = 3 gives -84, and n = 4 is
// back at 4.
float BubblingBoxManager::RowY(int n) {
    switch (n % QueueSize) {
        case 1: return 4;
        case 2: return -40;
        default: return -84;
    }
}

void BubblingBoxManager::PopMsgBox(const CodeShare::UIItemDataList& data) {
    if (data.empty()) return;
    // A batch that joins a waiting one joins it whole: taking only its first record would
    // lose the rest.
    if (m_data.empty()) {
        m_data.push_back(data);
    } else if (m_started) {
        // While playing, m_data[0] is the batch on screen and m_data[1] the one waiting, so there
        // are never more than two.
        if (m_data.size() == 2) m_data[1].insert(m_data[1].end(), data.begin(), data.end());
        else m_data.push_back(data);
    } else {
        m_data[0].insert(m_data[0].end(), data.begin(), data.end());
    }
    Invoke("InvokeCorout", 0.5f, [this] { InvokeCorout(); });
}

void BubblingBoxManager::PopMsgBox(const std::string&) {
    plaf::Log::Warning("[WARN]use PromptBoxMgr.Instance.PopPromtpBubblingBox instead");
}

void BubblingBoxManager::InvokeCorout() {
    // WaitExc takes later batches itself; a second run would erase batches under the first.
    if (m_started) return;
    StartTask("WaitExc", WaitExc());
}

void BubblingBoxManager::DeQueue() {
    if (!msgQue.empty()) msgQue.pop_front();
    if (lstRefBox.empty()) return;
    // Read before the pop removes the reference; it is null if the box is already gone.
    BubblingBox* oldest = lstRefBox.front().Get();
    lstRefBox.pop_front();
    if (oldest) oldest->Close();
}

// m_data stays untouched, because a running WaitExc reads m_data.front() again after its pauses.
void BubblingBoxManager::Close() {
    lstRefBox.clear();
    msgQue.clear();
    fightQue.clear();
    attrque.clear();
}

BubblingBox* BubblingBoxManager::GetBubblingBox() {
    CodeShare::FormManager* manager = CodeShare::FormManager::Instance();
    auto* box = manager ? dynamic_cast<BubblingBox*>(manager->GetFreeInCache("BubblingBox")) : nullptr;
    if (box) box->GetGameObject()->SetParent(manager->QueryRoot(), false);
    return box;
}

plaf::Task BubblingBoxManager::WaitExc() {
    m_started = true;
    while (!m_data.empty()) {
        int n = 0;
        // By index: records may join the batch while it plays.
        for (size_t i = 0; i < m_data.front().size(); ++i) {
            auto record = std::dynamic_pointer_cast<CodeShare::UIGameItemData>(m_data.front()[i]);
            if (!record) continue;
            if (BubblingBox* box = GetBubblingBox()) {
                lstRefBox.emplace_back(box);
                box->Open();
                box->ShowBox(record->pItem ? record->pItem->GetItemTypeID() : 0, record->chequeType, record->chequeValue);
                box->GetTransform().SetLocalPosition({0, RowY(n + 1), -1000});
            }
            // Counts shown records, not indices, so a skipped one leaves no gap. With four records
            // the boxes come 0.2 s apart, and the fourth follows the third after 1.7 s, in the top
            // row again.
            ++n;
            if (n % QueueSize == 0) co_await plaf::WaitSeconds(1.5f);
            co_await plaf::WaitSeconds(0.2f);
        }
        co_await plaf::WaitSeconds(1.3f);
        m_data.erase(m_data.begin());
    }
    m_started = false;
}
