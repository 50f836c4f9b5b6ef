// The instant notice lines: up to three texts at once on the first hidden line labels, each
// hidden again after `showTime` seconds of server time (checked once a second of game time).
// Queued notices wait for their due time and are dropped once they waited longer than their
// standby time; plain texts follow the notices.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "hud/notices/NoticeData.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Widget.h"
#include "ui/Form.h"

class InstantNotice : public CodeShare::Form {
public:
    static constexpr int kSlots = 3;

    static InstantNotice* Instance();

    std::vector<plaf::Ref<plaf::Label>> lbNotice;
    std::vector<NoticeData> noticeDataList;
    std::map<int, NoticeData> displayNoticeDataDic;
    std::deque<std::string> commonNoticeList;
    int64_t showTime = 2;
    float nextTime = 0;

    void AddNoticeData(NoticeData data);
    void AddNoticeMsg(const std::string& text);

    void OnOpen() override;

protected:
    void Awake() override;
    void OnDestroyed() override;
    void OnFrame() override;

private:
    void NoticeCheck();
    void CommonCheck();
    // The lowest slot whose label is hidden; -1 when none.
    int FirstHiddenSlot() const;
    void Show(int slot, NoticeData data, int64_t now);
    void HideExpired();
    // Hides every line that shows no entry.
    void HideFreeLines();
};
