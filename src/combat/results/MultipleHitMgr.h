// The hero's consecutive-hit counter: the running total, a bar that empties over the reset
// time, and a flying number that counts up through the hits added since the last run. The
// intervals use real time, the run's own waits game time; the shown total only rises.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"
#include "platform/Task.h"

namespace plaf {
class GameObject;
class Label;
class Sprite;
}
class MultipleHitMgr;

// The flying number of a run.
class MultipleHitNum : public plaf::Component {
public:
    plaf::Ref<plaf::Label> lblNum;
    plaf::Ref<MultipleHitMgr> owner;

    bool bIsShowing() const;
    // Label alpha 1 and every tween on the cell's object stopped.
    void Reset();
    void Begin(uint32_t start, uint32_t end, float speed);

protected:
    void OnEnabled() override;

private:
    plaf::Task ShowAnim(float duration, uint32_t start, uint32_t end);
    bool mStarted = false;
};

class MultipleHitMgr : public plaf::Component {
public:
    static MultipleHitMgr* Instance() { return _Instance; }

    plaf::Ref<plaf::GameObject> gbContent;
    plaf::Ref<plaf::Label> lblNum;
    plaf::Ref<plaf::Sprite> sprForeBg;
    plaf::Ref<MultipleHitNum> mHitTemplate;
    std::vector<plaf::Ref<MultipleHitNum>> mCacheBoxs;

    float F_RESET_TIME = 4;
    float F_ADD_INTERVAL_TIME = 0.1f;
    float F_SHOW_INTERVAL_TIME = 0.5f;
    float F_COMMON_SPEED = 4;
    plaf::Vector3 V3_START_POSITION{-150, 0, 0};
    float F_SCALE_SIZE_1 = 0.7f;
    float F_SCALE_SIZE_2 = 1.2f;
    float F_FADE_OUT_TIME = 0.5f;

    uint32_t nCurShowNum = 0;  // 0 = idle
    uint32_t nCurStartNum = 0;
    uint32_t nCurEndNum = 0;
    float fLastShowTime = 0;
    float fLastAddTime = -1000;

    // Counts `time` hits unless the last counted hit is under F_ADD_INTERVAL_TIME old.
    void AddHint(uint32_t time);
    void RealAddHint(uint32_t time);
    // Raises the shown total (never lowers it).
    void SetShowNum(uint32_t num);
    void ClearData();
    MultipleHitNum* GetFreeInCache();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    static MultipleHitMgr* _Instance;
    bool mStarted = false;
};
