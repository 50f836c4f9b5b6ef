// The experience lines of the in-world screen: gains rise one after the other from one
// point, from their own queue and pool of line objects; while the hero fights automatically
// a label shows the experience earned per minute from killed monsters.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "app/DirtyNode.h"
#include "hud/prompts/ExpPromptBox.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Widget.h"

class ExpPromptMgr : public MPEventHandleDirtyNode {
public:
    static constexpr float SHOW_RANGE_Y = 100;       // how far a line rises, px
    static constexpr float SPEED_REFRESH_CYCLE = 20;  // s: the window of the rate
    static constexpr uint32_t EXP_KILL_CREATURE = 0;
    static constexpr uint32_t EXP_KILL_EXP_CREATURE = 27;
    static constexpr uint32_t kTenThousandsText = 117101, kGainText = 118100, kRateText = 118101;

    struct ExpData {
        float mExp = 0;   // the gain / SPEED_REFRESH_CYCLE
        float mTime = 0;  // real s since start-up when added
    };

    static ExpPromptMgr* Instance();

    plaf::Ref<ExpPromptBox> mBoxTemplate;
    plaf::Ref<plaf::Label> lblSpeed;

    // One gain of kind `type` with `addition` percent of bonus.
    void InsertPrompt(uint32_t type, int64_t exp, int32_t addition);
    // Queues a line text (empty ignored).
    void InsertPromtp(const std::string& text);
    void ShowPrompt(const std::string& text, float speed);
    ExpPromptBox* GetFreeInCache();
    // Automatic control, the hero's controller in combat, and no cast bar running.
    static bool CheckShowSpeed();
    void UpdatePrompt();
    void UpdateSpeed();

    // An amount as the lines write it: up to 100000 the integer, above in ten-thousands with
    // one decimal, trailing zeros and point dropped, in text 117101.
    static std::string AmountText(double amount);
    // amount / 10000 with one decimal, trailing zeros and point dropped, in text 117101.
    static std::string TenThousandsText(double amount);

    const std::deque<std::string>& PendingTexts() const { return _PromtpQueue; }
    const std::deque<ExpData>& RateEntries() const { return _ExpSpeedQueue; }
    const std::vector<ExpPromptBox*>& Lines() const { return mCacheBoxs; }

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    std::deque<std::string> _PromtpQueue;
    std::deque<ExpData> _ExpSpeedQueue;
    std::vector<ExpPromptBox*> mCacheBoxs;
    ExpPromptBox* _lastShowBox = nullptr;
};
