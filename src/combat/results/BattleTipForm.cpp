/*
 * Collects requests for hit numbers, merges those that arrive close together and starts at most
 * one per target on each tick. A kind with a merge window holds its first request per target until
 * the window ends or the unit dies; other kinds go straight to the target's waiting queue. OnReset
 * takes from the queues and starts a pooled or newly cloned cell through PushToForm; a finished
 * cell comes back through RemoveBattleTip. m_waittingPushTips and m_waitOrder must name the same
 * targets, so they are changed together.
 */
#include "combat/results/BattleTipForm.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "app/AppGame.h"
#include "app/AppWorldHooks.h"
#include "app/InstGUID.h"
#include "app/MPEventArgs.h"
#include "combat/results/BattleTip.h"
#include "platform/BundleTree.h"
#include "platform/GameObject.h"
#include "platform/HookSlot.h"
#include "platform/Log.h"
#include "platform/Task.h"
#include "platform/ui/Widget.h"
#include "world/Hero.h"
#include "world/UnitController.h"
#include "world/WorldHooks.h"

namespace {

constexpr uint16_t kRedFortressMapType = 5;  // every number there reads "Hit"

// The text as a whole 32-bit number; none for words or numbers out of range.
bool ParseWhole(const std::string& text, int32_t& value) {
    const char* end = text.data() + text.size();
    // from_chars stops at the first character that does not fit, so "12a" fails the end test. It
    // takes a leading minus but no plus: "+50" counts as words.
    auto [stop, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc() && stop == end;
}

int32_t WholeOrZero(const std::string& text) {
    int32_t value = 0;
    return ParseWhole(text, value) ? value : 0;
}

bool InWorld(ObjGUID guid) {
    AppGame* app = AppGame::Instance();
    return app && app->GetLocatableController(guid) != nullptr;
}

size_t KindIndex(BattleTipType type) { return static_cast<size_t>(type); }

} // namespace

BattleTipForm* BattleTipForm::instance = nullptr;

// --- requests ---

BattleTipForm::BattleTipsInfo::BattleTipsInfo(UnitController& target, BattleTipType type, std::string des,
                                              bool isCritial)
    : m_targetUnit(&target), m_type(type), m_des(std::move(des)), m_isCritial(isCritial) {
    int32_t value = 0;
    m_isWords = !ParseWhole(m_des, value);
}

ObjGUID BattleTipForm::BattleTipsInfo::targetGuid() const {
    UnitController* target = m_targetUnit.Get();
    return target ? target->Guid : ObjGUID::ObjGUID_NULL;
}

bool BattleTipForm::BattleTipsInfo::IsEnable() const { return !m_des.empty() && m_targetUnit.Get() != nullptr; }

bool BattleTipForm::BattleTipsInfo::IsRecoverType() const {
    return m_type == BattleTipType::RecoverHp || m_type == BattleTipType::RecoverMp ||
           m_type == BattleTipType::RecoverSD || m_type == BattleTipType::RecoverAG;
}

// Merges a later request into this one and reports whether the kinds matched. Words keep the first
// text; numbers are added, "120" and "35" giving "155", and words arriving after a number add 0.
// The critical flag stays that of the first request.
bool BattleTipForm::BattleTipsInfo::IntegrationTips(const BattleTipsInfo& later) {
    if (later.m_type != m_type) return false;
    if (m_isWords) return true;
    // Summed in 64 bits and then clamped, so 2147483647 plus 1 stays at 2147483647 and does not
    // wrap to a negative number.
    const int64_t sum = int64_t{WholeOrZero(m_des)} + WholeOrZero(later.m_des);
    const int64_t clamped = std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                std::numeric_limits<int32_t>::max());
    m_des = std::to_string(clamped);
    return true;
}

bool BattleTipForm::BattleTipsInfo::PushToForm(BattleTipForm& form) const {
    UnitController* target = m_targetUnit.Get();
    if (!target) return false;
    BattleTip* tip = form.GetBattleTip();
    if (!tip) return false;
    // The plus is added just before showing; in m_des it would make the text unreadable as a
    // number and stop the merging.
    std::string text = IsRecoverType() ? "+" + m_des : m_des;
    const InstGUID instance = AskHook<InstGUID>(WorldHooks::Get().InstanceGuid, InstGUID());
    if (instance.TID() == kRedFortressMapType) text = "Hit";
    tip->Begin(*target, m_type, text, m_isCritial);
    return true;
}

// --- the window ---

void BattleTipForm::OnCreated() {
    CodeShare::Form::OnCreated();
    instance = this;
}

void BattleTipForm::OnOpen() {
    CodeShare::Form::OnOpen();
    if (BattleTip* tip = mTemplate.Get()) tip->GetGameObject()->SetActive(false);
    if (m_pushInterval > 0) InvokeRepeating("PushTips", 0, m_pushInterval, [this] { PushTips(); });
}

void BattleTipForm::OnClose() {
    CodeShare::Form::OnClose();
    CancelInvoke("PushTips");
}

void BattleTipForm::OnFrame() {
    CodeShare::Form::OnFrame();
    // With an interval this short the queues are worked off every frame instead of by the
    // repeating call.
    if (m_pushInterval < 0.001f) OnReset();
}

void BattleTipForm::OnDestroyed() {
    CodeShare::Form::OnDestroyed();
    m_unactiveList.clear();  // the cells are children of the window and go with it
    // Another window may have registered itself since; its entry must stay.
    if (instance == this) instance = nullptr;
}

void BattleTipForm::OnMPEventHandler(const MPEventArgs& args) {
    CodeShare::Form::OnMPEventHandler(args);
    if (args.Type != MPETypes::UNIT_DEAD) return;
    const ObjGUID unit{args.UID};
    // A dead unit's held numbers are queued at once, for every kind. The delayed task for such an
    // entry finds it gone and ends.
    for (auto& held : m_integrationDmgInfo) {
        auto it = held.find(unit);
        if (it == held.end()) continue;
        AddTipInfo2WaitPushTips(it->second);
        held.erase(it);
    }
}

void BattleTipForm::AddTips(const BattleTipsInfo& info) {
    if (info.IsEnable()) AddNewBattleTips(info);
}

void BattleTipForm::AddNewBattleTips(const BattleTipsInfo& info) {
    const size_t kind = KindIndex(info.m_type);
    // A kind beyond the configured intervals has no merge window.
    const float window = kind < m_integrationInterval.size() ? m_integrationInterval[kind] : 0.f;
    if (kind >= kKinds || window < 0.01f) {
        AddTipInfo2WaitPushTips(info);
        return;
    }
    const ObjGUID target = info.targetGuid();
    auto& held = m_integrationDmgInfo[kind];
    if (auto it = held.find(target); it != held.end()) {
        // Merging does not restart the wait: with a window of 0.5 s, hits at 0, 0.2 and 0.4 s are
        // queued as one number at 0.5 s.
        it->second.IntegrationTips(info);
        return;
    }
    held.emplace(target, info);
    StartTask(DelayAddTip2WaitPush(target, kind, window));
}

plaf::Task BattleTipForm::DelayAddTip2WaitPush(ObjGUID target, size_t kind, float delay) {
    co_await plaf::WaitSeconds{delay};
    auto& held = m_integrationDmgInfo[kind];
    auto it = held.find(target);
    if (it == held.end()) co_return;
    // Queued before the erase, because the reference passed here points into the entry being
    // erased.
    AddTipInfo2WaitPushTips(it->second);
    held.erase(it);
}

void BattleTipForm::AddTipInfo2WaitPushTips(const BattleTipsInfo& info) {
    // A unit that has gone reads as the null guid; OnReset drops such a queue, as its number can
    // no longer start.
    const ObjGUID target = info.targetGuid();
    auto [it, made] = m_waittingPushTips.try_emplace(target);
    // The map alone would lose the order in which targets first had something waiting.
    if (made) m_waitOrder.push_back(target);
    it->second.push_back(info);
}

void BattleTipForm::PushTips() { Dirty(true); }

// One push tick: at most one new number per target.
void BattleTipForm::OnReset() {
    CodeShare::Form::OnReset();
    // With the hero dead the waiting numbers are dropped, but those still held for merging are
    // left alone.
    if (Hero::Instance().HP() < 1) {
        m_waittingPushTips.clear();
        m_waitOrder.clear();
        return;
    }
    const ObjGUID hero = AppWorldHooks::LocalPlayer();
    for (ObjGUID target : m_waitOrder) {
        auto& queue = m_waittingPushTips[target];
        // The local player's own numbers are kept even when the world look-up does not find the
        // unit.
        if (!InWorld(target) && target != hero) {
            m_readyToRemoveList.push_back(target);
            continue;
        }
        if (queue.empty()) continue;
        BattleTipsInfo next = std::move(queue.front());
        queue.pop_front();
        // A failed start drops the target's whole queue. Otherwise the rest waits, so three
        // numbers on one unit take three ticks.
        if (!next.PushToForm(*this) || queue.empty()) m_readyToRemoveList.push_back(target);
    }
    // Removal waits until here because erasing from m_waitOrder inside the loop would break its
    // iteration.
    for (ObjGUID target : m_readyToRemoveList) {
        m_waittingPushTips.erase(target);
        m_waitOrder.erase(std::remove(m_waitOrder.begin(), m_waitOrder.end(), target), m_waitOrder.end());
    }
    m_readyToRemoveList.clear();
}

BattleTip* BattleTipForm::GetBattleTip() {
    BattleTip* tip = nullptr;
    // Pooled cells may have been destroyed meanwhile; their references give null and are thrown
    // away until a living one turns up.
    while (!tip && !m_unactiveList.empty()) {
        tip = m_unactiveList.back().Get();
        m_unactiveList.pop_back();
    }
    if (!tip) {
        BattleTip* original = mTemplate.Get();
        if (!original) {
            plaf::Log::Warning("BattleTipForm: the window has no number template");
            return nullptr;
        }
        plaf::GameObject* clone = plaf::Instantiate(*original->GetGameObject(), GetGameObject());
        tip = clone ? clone->GetComponent<BattleTip>() : nullptr;
        if (!tip) return nullptr;
    }
    // A clone of the template starts inactive, as OnOpen switched the template off.
    if (!tip->GetGameObject()->ActiveSelf()) tip->GetGameObject()->SetActive(true);
    tip->Initialize();
    tip->Dirty(true);
    BattleTip* last = m_lastShowBT.Get();
    plaf::Widget* lastCenter = last ? last->_center.Get() : nullptr;
    // Each number lies one above the last one shown, so newer ones cover older ones. A finished
    // cell is back at depth 0, so if it was the last shown, the next gets 1.
    tip->SetAllWidgetDepth(last ? (lastCenter ? lastCenter->depth : 0) + 1 : 0);
    m_lastShowBT = plaf::Ref<BattleTip>(tip);
    return tip;
}

void BattleTipForm::RemoveBattleTip(BattleTip& tip) {
    tip.SetAllWidgetDepth(0);
    // A cell can arrive twice, once at the end of its life and again when disabled; a double entry
    // would give one cell to two numbers.
    for (const auto& ref : m_unactiveList)
        if (ref.Get() == &tip) return;
    m_unactiveList.emplace_back(&tip);
}

const BattleTipData& BattleTipForm::GetBattleTipData(BattleTipType type) const {
    // Static, so the returned reference stays valid for a kind outside the table.
    static const BattleTipData kDefault;
    const size_t kind = KindIndex(type);
    return kind < kKinds ? m_battleTipData[kind] : kDefault;
}

size_t BattleTipForm::WaitingCount(ObjGUID target) const {
    auto it = m_waittingPushTips.find(target);
    return it == m_waittingPushTips.end() ? 0 : it->second.size();
}

// The pointer is good until the held request is queued and erased, so it must not be kept across
// frames.
const BattleTipForm::BattleTipsInfo* BattleTipForm::HeldTip(BattleTipType type, ObjGUID target) const {
    const size_t kind = KindIndex(type);
    if (kind >= kKinds) return nullptr;
    auto it = m_integrationDmgInfo[kind].find(target);
    return it == m_integrationDmgInfo[kind].end() ? nullptr : &it->second;
}
