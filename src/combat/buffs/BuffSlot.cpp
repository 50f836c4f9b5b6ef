#include "combat/buffs/BuffSlot.h"

#include "app/AppTime.h"
#include "app/GameTools.h"
#include "app/StringBuilderManager.h"
#include "app/MPEventManager.h"
#include "combat/buffs/HeroBuffTips.h"
#include "combat/model/SpellMgr.h"
#include "combat/model/SpellPrototype.h"
#include "combat/records/BuffDataInfo.h"
#include "data/DataManager.h"
#include "data/rows/SpellRows.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "world/Hero.h"

namespace {

uint32_t ServerSeconds() { return static_cast<uint32_t>(AppTime::RealServerTime()); }

const SpellLevelEffectInfo* EffectRow(const BuffDataInfo& buff) { return buff.pLEProto ? buff.pLEProto->info : nullptr; }

uint32_t SpellIconId(const BuffDataInfo& buff) {
    const auto* spell = dynamic_cast<const SpellPrototype*>(buff.pSpellProto);
    return spell && spell->siInfo ? spell->siInfo->spellIconId : 0;
}

void SetIcon(const plaf::Ref<plaf::Sprite>& sprite, uint32_t iconId) {
    if (plaf::Sprite* s = sprite.Get()) DataManager::GetIconPath(iconId, s, true);
}

} // namespace

BuffCountdown BuffCountdown::From(int64_t remainingMs) {
    if (remainingMs < 1) return {};
    const uint32_t length = BuffCountdownSeconds(remainingMs);
    return {length, length + ServerSeconds()};
}

// --- the full cell ---

void BuffSlot::OnReset() {
    CodeShare::UIItemSlot::OnReset();
    mIsCover = mCover.Get() != nullptr;
    mIsTime = mTime.Get() != nullptr;
    mIsReverseCover = mReverseCover.Get() != nullptr;
    mSlotData = GetItemData<BuffDataInfo>();
    if (!mSlotData) return;
    const BuffDataInfo& buff = *mSlotData;
    if (buff.spellID == 0) {
        if (plaf::Sprite* icon = mIcon.Get()) icon->spriteName.clear();
        return;
    }
    const int64_t remaining = buff.RemainingMs();
    if (remaining >= 1) {
        const BuffCountdown countdown = BuffCountdown::From(remaining);
        mLTime = countdown.length;
        mEndTime = countdown.end;
        mIsCountdown = true;
    } else {
        mIsCountdown = false;
        if (plaf::Sprite* reverse = mReverseCover.Get()) reverse->SetFillAmount(0);
    }
    if (plaf::Label* time = mTime.Get()) time->GetGameObject()->SetActive(mIsCountdown);
    const SpellLevelEffectInfo* effect = EffectRow(buff);
    SetIcon(mIcon, buff.isSpecial ? SpellIconId(buff) : (effect ? effect->spellEffectIconId : 0));
    const uint32_t effectId = effect ? effect->spellLevelEffectID : 0;
    if (plaf::Label* name = mName.Get()) name->SetText(DataManager::GetBuffSpellName(effectId));
    if (plaf::Label* desc = mDesc.Get()) {
        static const std::vector<double> emtryArgs;
        const std::vector<double>& own = buff.descArgs ? *buff.descArgs
                                                        : (buff.pLEProto ? buff.pLEProto->descArgs : emtryArgs);
        const std::vector<double>& extra = buff.descExtraArgs ? *buff.descExtraArgs : emtryArgs;
        std::string text = DataManager::GetBuffSpellDesc(effectId);
        if (!own.empty() || !extra.empty()) {
            std::vector<FormatArg> args;
            for (double v : own) args.emplace_back(v);
            for (double v : extra) args.emplace_back(v);
            text = StringBuilderManager::FormatArgs(text, args);
        }
        desc->SetText(text);
    }
    if (plaf::Label* count = mCount.Get()) {
        const uint32_t maxCount = effect ? effect->spellEffectMaxCount : 0;
        if (maxCount < 2) {
            count->SetText("");
        } else if (buff.spellID != kDrinkWineSpell) {
            const uint32_t stacks = buff.nBuffCount == 0 ? 1 : buff.nBuffCount;
            count->SetText(DataManager::GetText4UI(kStackText, {FormatArg(stacks), FormatArg(maxCount)}));
        }
        if (buff.isSpecial) count->SetText(std::to_string(Hero::Instance().GetSpellBuffCountById(buff.spellID)));
    }
}

void BuffSlot::OnFrame() {
    CodeShare::UIItemSlot::OnFrame();
    if (!mIsCountdown) return;
    timeExpire = static_cast<int32_t>(mEndTime - ServerSeconds());
    if (timeExpire < 0) {
        mIsCountdown = false;
        return;
    }
    if (plaf::Label* time = mTime.Get()) time->SetText(DataManager::GetRemainTime(mEndTime));
    // Under one second of length the covers show empty.
    const float left = mLTime == 0 ? 0.f : static_cast<float>(timeExpire) / static_cast<float>(mLTime);
    if (plaf::Sprite* cover = mCover.Get()) cover->SetFillAmount(left);
    if (plaf::Sprite* reverse = mReverseCover.Get()) reverse->SetFillAmount(mLTime == 0 ? 0.f : 1 - left);
}

// --- the count-down of the icon cells and tip rows ---

void BuffTimerSlot::DrawIconCell(const BuffDataInfo& buff, const plaf::Ref<plaf::Sprite>& icon) {
    SetIcon(icon, SpellIconId(buff));
    surplusTime = buff.RemainingMs();
    const BuffCountdown countdown = BuffCountdown::From(surplusTime);
    mLTime = countdown.length;
    mEndTime = countdown.end;
}

bool BuffTimerSlot::SecondPassed() {
    const float now = static_cast<float>(plaf::Time::Now());
    if (now < nextTime) return false;
    nextTime = now + 1;
    return true;
}

// --- the hero's strip cell ---

void HeroBuffItemSlot::OnReset() {
    CodeShare::UIItemSlot::OnReset();
    showTweenAlpha = false;
    if (plaf::TweenAlpha* tween = tweenAlpha.Get()) tween->SetEnabled(false);
    data = GetItemData<BuffDataInfo>();
    if (!data) return;
    DrawIconCell(*data, buffIcon);
    const SpellLevelEffectInfo* effect = EffectRow(*data);
    if (plaf::GameObject* mark = markGo.Get()) mark->SetActive(effect && effect->spellEffectStyle == 2);
}

void HeroBuffItemSlot::OnFrame() {
    CodeShare::UIItemSlot::OnFrame();
    if (!SecondPassed()) return;
    const uint32_t now = ServerSeconds();
    if (showTweenAlpha || now >= mEndTime || mEndTime - now > kBlinkSeconds) return;
    if (plaf::TweenAlpha* tween = tweenAlpha.Get()) tween->SetEnabled(true);
    showTweenAlpha = true;
}

// --- the hero's tip row ---

void HeroBuffTipsSlot::OnReset() {
    CodeShare::UIItemSlot::OnReset();
    data = GetItemData<BuffDataInfo>();
    if (!data) return;
    DrawIconCell(*data, headicon);
    SetBuffNameAndDesc(*data, buffName, des);
    const SpellLevelEffectInfo* effect = EffectRow(*data);
    if (plaf::GameObject* mark = markGo.Get()) mark->SetActive(effect && effect->spellEffectStyle == 2);
}

void HeroBuffTipsSlot::OnFrame() {
    CodeShare::UIItemSlot::OnFrame();
    if (!SecondPassed()) return;
    const uint32_t now = ServerSeconds();
    if (now >= mEndTime) return;
    // Hours, minutes and seconds; the days count into the hours.
    constexpr int32_t kHoursMinutesSeconds = (1 << 1) | (1 << 2) | (1 << 3);
    if (plaf::Label* time = buffTime.Get())
        time->SetText(GameTools::GetTimeDesByTimeSpan(std::chrono::seconds(mEndTime - now), -1, kHoursMinutesSeconds,
                                                      static_cast<uint32_t>(-1), false, true));
}

// --- the target frame's cell ---

void PlayerBuffItemSlot::OnReset() {
    CodeShare::UIItemSlot::OnReset();
    data = GetItemData<PlayerDebuffData>();
    if (!data || !data->buffdata) return;
    DrawIconCell(*data->buffdata, buffIcon);
}

void PlayerBuffItemSlot::OnFrame() {
    CodeShare::UIItemSlot::OnFrame();
    if (!SecondPassed()) return;
    if (mEndTime != 0 && mEndTime == ServerSeconds())
        if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPETypes::RefreshPlayerBuffData);
}

// --- a bare spell's cell ---

void CommonBuffSlot::OnReset() {
    CodeShare::UIItemSlot::OnReset();
    m_Data = GetItemData<CommonBuffData>();
    if (!m_Data) return;
    const SpellPrototype* spell = SpellMgr::Instance().GetSpellPrototype(m_Data->m_BuffID);
    if (spell && spell->siInfo) SetIcon(m_Icon, spell->siInfo->spellIconId);
}
