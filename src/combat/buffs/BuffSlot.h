// The buff cells of the lists: the full cell (icon, count-down covers, name, formatted
// description, time, stack count), also for the spell buttons' stand-alone buffs; the icon
// cell of the hero's buff strip, which blinks through a buff's last three seconds; the row of
// the hero's buff tips with its running time; the
// target frame's icon cell, which asks for a rebuild when its buff runs out; and the icon
// cell of a bare spell id.
// Count-downs run against the server clock: a length L in whole seconds and an end E.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"

namespace plaf {
class GameObject;
class Label;
class Sprite;
class TweenAlpha;
}
class BuffDataInfo;

// The length and the end of a count-down from the time still to run; both 0 under 1 ms.
struct BuffCountdown {
    uint32_t length = 0;  // whole seconds
    uint32_t end = 0;     // server seconds
    static BuffCountdown From(int64_t remainingMs);
};

class BuffSlot : public CodeShare::UIItemSlot {
public:
    static constexpr uint32_t kStackText = 6249;
    static constexpr uint32_t kDrinkWineSpell = 50122;  // its stack label is left as it is

    plaf::Ref<plaf::Sprite> mIcon;
    plaf::Ref<plaf::Sprite> mCover;         // fill: the part still to run
    plaf::Ref<plaf::Sprite> mReverseCover;  // fill: the part already run
    plaf::Ref<plaf::Label> mName;
    plaf::Ref<plaf::Label> mDesc;
    plaf::Ref<plaf::Label> mTime;
    plaf::Ref<plaf::Label> mCount;
    uint32_t mEndTime = 0;
    bool mIsCountdown = false;
    bool mIsCover = false, mIsReverseCover = false, mIsTime = false;
    uint32_t mLTime = 0;
    std::shared_ptr<BuffDataInfo> mSlotData;
    int32_t timeExpire = 0;

protected:
    void OnReset() override;
    void OnFrame() override;
};

// What the icon cells of the hero's strip and the target frame and the hero's tip rows share:
// the time still to run at the last redraw, the count-down's L and E, and the once-a-second
// check against game time.
class BuffTimerSlot : public CodeShare::UIItemSlot {
public:
    int64_t surplusTime = 0;
    uint32_t mLTime = 0;
    uint32_t mEndTime = 0;
    float nextTime = 0;  // game time of the next check

protected:
    // The redraw of the icon cells: the spell's icon into `icon`, the time still to run, L and E.
    void DrawIconCell(const BuffDataInfo& buff, const plaf::Ref<plaf::Sprite>& icon);
    // True at most once a second.
    bool SecondPassed();
};

class HeroBuffItemSlot : public BuffTimerSlot {
public:
    static constexpr uint32_t kBlinkSeconds = 3;

    plaf::Ref<plaf::Sprite> buffIcon;
    plaf::Ref<plaf::GameObject> markGo;
    plaf::Ref<plaf::TweenAlpha> tweenAlpha;
    bool showTweenAlpha = false;
    std::shared_ptr<BuffDataInfo> data;

protected:
    void OnReset() override;
    void OnFrame() override;
};

// The row of the hero's buff tip list: icon, name, description and a running time.
class HeroBuffTipsSlot : public BuffTimerSlot {
public:
    plaf::Ref<plaf::Label> buffName;
    plaf::Ref<plaf::Label> des;
    plaf::Ref<plaf::Sprite> headicon;
    std::shared_ptr<BuffDataInfo> data;
    plaf::Ref<plaf::GameObject> markGo;
    plaf::Ref<plaf::Label> buffTime;  // left as it is after the end and without a count-down

protected:
    void OnReset() override;
    void OnFrame() override;
};

// The record the target frame binds: one buff of its target.
class PlayerDebuffData : public CodeShare::UIItemData {
public:
    std::shared_ptr<BuffDataInfo> buffdata;
};

class PlayerBuffItemSlot : public BuffTimerSlot {
public:
    plaf::Ref<plaf::Sprite> buffIcon;
    std::shared_ptr<PlayerDebuffData> data;

protected:
    void OnReset() override;
    // Raises RefreshPlayerBuffData (900) in the check of the buff's end second.
    void OnFrame() override;
};

class CommonBuffData : public CodeShare::UIItemData {
public:
    uint32_t m_BuffID = 0;  // a spell id
    uint32_t m_BuffLevel = 0;
};

class CommonBuffSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Sprite> m_Icon;
    plaf::Ref<plaf::Sprite> m_Bg;  // left as the template has it
    std::shared_ptr<CommonBuffData> m_Data;

protected:
    void OnReset() override;
};
