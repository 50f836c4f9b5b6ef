/*
 * Shows notices and plain texts on up to three line labels and takes them off again. Both queues
 * are looked at when something is added and when a line expires, notices first, so they get the
 * free lines before the plain texts. A line in use has an active label and an entry in
 * displayNoticeDataDic; Show sets both, HideExpired clears both, and the two must stay in step.
 */
#include "hud/notices/InstantNotice.h"

#include "app/AppTime.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

namespace {
InstantNotice* gInstantNotice = nullptr;
}

InstantNotice* InstantNotice::Instance() { return gInstantNotice; }

void InstantNotice::Awake() {
    Form::Awake();
    gInstantNotice = this;
    HideFreeLines();
}

// Opening activates the whole window: the free lines are hidden again.
void InstantNotice::OnOpen() {
    Form::OnOpen();
    HideFreeLines();
}

// FirstHiddenSlot judges by the label's active state, so a label left active without an entry
// would not be offered as free.
void InstantNotice::HideFreeLines() {
    for (size_t slot = 0; slot < lbNotice.size(); ++slot) {
        plaf::Label* label = lbNotice[slot].Get();
        if (label && !displayNoticeDataDic.count(static_cast<int>(slot))) label->GetGameObject()->SetActive(false);
    }
}

void InstantNotice::OnDestroyed() {
    if (gInstantNotice == this) gInstantNotice = nullptr;
    Form::OnDestroyed();
}

void InstantNotice::AddNoticeData(NoticeData data) {
    InsertByPriority(noticeDataList, std::move(data));
    NoticeCheck();
    CommonCheck();
}

void InstantNotice::AddNoticeMsg(const std::string& text) {
    commonNoticeList.push_back(text);
    NoticeCheck();
    CommonCheck();
}

int InstantNotice::FirstHiddenSlot() const {
    for (int slot = 0; slot < kSlots && slot < static_cast<int>(lbNotice.size()); ++slot) {
        const plaf::Label* label = lbNotice[static_cast<size_t>(slot)].Get();
        if (label && !label->GetGameObject()->ActiveSelf()) return slot;
    }
    return -1;
}

// The slot must come from FirstHiddenSlot, which has checked that the label exists. triggerTime
// changes meaning here, from the due time to the time of showing, which HideExpired counts from.
void InstantNotice::Show(int slot, NoticeData data, int64_t now) {
    plaf::Label* label = lbNotice[static_cast<size_t>(slot)].Get();
    label->SetText(data.Content);
    label->GetGameObject()->SetActive(true);
    data.triggerTime = now;
    displayNoticeDataDic[slot] = std::move(data);
}

void InstantNotice::NoticeCheck() {
    const int64_t now = AppTime::RealServerTime();
    for (int pass = 0; pass < kSlots && !noticeDataList.empty() && displayNoticeDataDic.size() < kSlots; ++pass) {
        const NoticeData& head = noticeDataList.front();
        // The list is sorted by priority, not by time, so a head that is not yet due holds back
        // due notices behind it.
        if (head.triggerTime > now) return;
        // Due at 100 with a standby of 10, a notice can still be shown at 110 and is dropped at
        // 111.
        if (now - head.triggerTime > static_cast<int64_t>(head.StandbyTime)) {
            noticeDataList.erase(noticeDataList.begin());
            pass = -1;  // the check starts again
            continue;
        }
        int slot = FirstHiddenSlot();
        if (slot < 0) return;
        // Show gets its own copy of head, which refers into the list, so the erase must come
        // after.
        Show(slot, head, now);
        noticeDataList.erase(noticeDataList.begin());
    }
}

void InstantNotice::CommonCheck() {
    const int64_t now = AppTime::RealServerTime();
    for (int pass = 0; pass < kSlots && !commonNoticeList.empty() && displayNoticeDataDic.size() < kSlots; ++pass) {
        int slot = FirstHiddenSlot();
        if (slot < 0) return;
        NoticeData data;
        data.Content = std::move(commonNoticeList.front());
        commonNoticeList.pop_front();
        Show(slot, std::move(data), now);
    }
}

void InstantNotice::HideExpired() {
    const int64_t now = AppTime::RealServerTime();
    for (int slot = 0; slot < kSlots; ++slot) {
        auto it = displayNoticeDataDic.find(slot);
        // Shown at 100 with showTime 2, a line stays at 102 and goes at 103.
        if (it == displayNoticeDataDic.end() || it->second.triggerTime + showTime >= now) continue;
        // Entry and label are both cleared before the two checks, or the slot would not count as
        // free for them.
        displayNoticeDataDic.erase(it);
        if (plaf::Label* label = lbNotice[static_cast<size_t>(slot)].Get()) label->GetGameObject()->SetActive(false);
        NoticeCheck();
        CommonCheck();
    }
}

void InstantNotice::OnFrame() {
    Form::OnFrame();
    nextTime += plaf::Time::DeltaTime();
    if (nextTime < 1) return;
    nextTime = 0;
    HideExpired();
}
