/*
 * InsertPrompt turns a gain into text for _PromtpQueue, and UpdatePrompt releases the texts one by
 * one through ShowPrompt into pooled lines. Kill gains made under automatic combat also go to
 * _ExpSpeedQueue, from which UpdateSpeed works out the rate label. Both updates run each frame
 * from OnFrame.
 */
#include "hud/prompts/ExpPromptMgr.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/AppGame.h"
#include "app/StringBuilderManager.h"
#include "data/DataManager.h"
#include "hud/prompts/ExpPromptHooks.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

namespace {

ExpPromptMgr* gExpPromptMgr = nullptr;

constexpr double kPlainLimit = 100000;

float ExpPromptMgrRealNow() { return static_cast<float>(plaf::Time::RealtimeSinceStartup()); }

// A new line beside the template: the engine would clone it; the line copies the label's look.
ExpPromptBox* NewLine(ExpPromptBox& model) {
    plaf::GameObject* source = model.GetGameObject();
    plaf::GameObject* line = plaf::GameObject::Create(source->Name(), source->Parent());
    auto* label = line->AddComponent<plaf::Label>();
    if (plaf::Label* look = model.lblText.Get()) {
        label->fontSize = look->fontSize;
        label->width = look->width;
        label->height = look->height;
    }
    auto* box = line->AddComponent<ExpPromptBox>();
    // Without this reference bIsShowing would stay false and Begin would return at once.
    box->lblText = plaf::Ref<plaf::Label>(label);
    return box;
}

} // namespace

ExpPromptMgr* ExpPromptMgr::Instance() { return gExpPromptMgr; }

void ExpPromptMgr::OnCreated() {
    MPEventHandleDirtyNode::OnCreated();
    gExpPromptMgr = this;
}

// The template's parts are bound by now.
void ExpPromptMgr::OnFirstFrame() {
    MPEventHandleDirtyNode::OnFirstFrame();
    // The template itself is the first line of the pool; copies are made only when it is busy.
    if (ExpPromptBox* first = mBoxTemplate.Get()) mCacheBoxs.push_back(first);
    if (lblSpeed.Get()) lblSpeed->GetGameObject()->SetActive(false);
}

void ExpPromptMgr::OnDestroyed() {
    if (gExpPromptMgr == this) gExpPromptMgr = nullptr;
    MPEventHandleDirtyNode::OnDestroyed();
}

bool ExpPromptMgr::CheckShowSpeed() {
    AppGame* game = AppGame::Instance();
    if (!game || !game->IsAutoControl()) return false;
    const auto& hooks = ExpPromptHooks::Get();
    return AskHook<bool>(hooks.IsHeroInCombat, false) && !AskHook<bool>(hooks.IsCastbarDoing, false);
}

std::string ExpPromptMgr::AmountText(double amount) {
    // Exactly 100000 is still written in full.
    if (amount <= kPlainLimit) return std::to_string(static_cast<uint64_t>(amount));
    return TenThousandsText(amount);
}

std::string ExpPromptMgr::TenThousandsText(double amount) {
    char text[64];
    // 123456 becomes "12.3" and 120000 becomes "12.0", then "12". The zeros stop at the point, so
    // 1000000 gives "100" and keeps its own zeros.
    std::snprintf(text, sizeof text, "%.1f", amount / 10000);
    std::string s = text;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return StringBuilderManager::Format(DataManager::GetTextById(kTenThousandsText), s);
}

// The rate entry is made before the visibility check, so kills count even while the lines are
// hidden. A gain of another kind, or one outside automatic combat, empties the rate queue.
void ExpPromptMgr::InsertPrompt(uint32_t type, int64_t exp, int32_t addition) {
    if ((type == EXP_KILL_CREATURE || type == EXP_KILL_EXP_CREATURE) && CheckShowSpeed()) {
        const float now = ExpPromptMgrRealNow();
        // Stored as a share per second of the window: 400 experience over 20 s is 20.
        _ExpSpeedQueue.push_back({static_cast<float>(exp) / SPEED_REFRESH_CYCLE, now});
        while (!_ExpSpeedQueue.empty() && now > _ExpSpeedQueue.front().mTime + 2 * SPEED_REFRESH_CYCLE)
            _ExpSpeedQueue.pop_front();
    } else {
        _ExpSpeedQueue.clear();
    }
    // While hidden no text is queued, so no backlog plays when the screen returns.
    if (!GetGameObject()->ActiveInHierarchy()) return;
    std::string line = StringBuilderManager::Format(DataManager::GetTextById(kGainText), AmountText(static_cast<double>(exp)));
    if (addition > 0) line = StringBuilderManager::Format("{0}(+{1}%)", line, addition);
    InsertPromtp(line);
}

void ExpPromptMgr::InsertPromtp(const std::string& text) {
    if (!text.empty()) _PromtpQueue.push_back(text);
}

void ExpPromptMgr::OnFrame() {
    MPEventHandleDirtyNode::OnFrame();
    UpdatePrompt();
    UpdateSpeed();
}

void ExpPromptMgr::UpdatePrompt() {
    if (AskHook<bool>(ExpPromptHooks::Get().IsHeroLoading, false) || _PromtpQueue.empty()) return;
    const float n = static_cast<float>(_PromtpQueue.size());
    // The next line waits until the last one has risen far enough. Up to three waiting texts need
    // 26 px; with ten the gap shrinks to 10 px, so a backlog drains faster.
    if (_lastShowBox && _lastShowBox->bIsShowing() &&
        _lastShowBox->GetGameObject()->GetTransform().LocalPosition().y < std::min(SHOW_RANGE_Y / n, 26.0f))
        return;
    std::string text = std::move(_PromtpQueue.front());
    _PromtpQueue.pop_front();
    // Counted after the pop: with up to five texts left the speed is 1, with ten left it is 2.
    ShowPrompt(text, std::max(static_cast<float>(_PromtpQueue.size()) / 5, 1.0f));
}

// Reset leaves the line transparent, so it counts as free until Begin makes it visible. Returns
// null only if the pool has no free line and there is no template.
ExpPromptBox* ExpPromptMgr::GetFreeInCache() {
    for (ExpPromptBox* box : mCacheBoxs) {
        if (box->bIsShowing()) continue;
        box->Reset();
        return box;
    }
    if (!mBoxTemplate.Get()) return nullptr;
    ExpPromptBox* box = NewLine(*mBoxTemplate.Get());
    box->Reset();
    mCacheBoxs.push_back(box);
    return box;
}

void ExpPromptMgr::ShowPrompt(const std::string& text, float speed) {
    ExpPromptBox* box = GetFreeInCache();
    if (!box) return;
    _lastShowBox = box;
    box->Begin(text, speed, {0, 0, 0}, {0, SHOW_RANGE_Y, 0});
}

// The label changes only when the oldest entry passes 20 s. That entry is dropped, the rest are
// summed and the queue starts afresh; if nothing is left, the label hides. Between such moments it
// keeps its last text.
void ExpPromptMgr::UpdateSpeed() {
    plaf::GameObject* label = lblSpeed.Get() ? lblSpeed->GetGameObject() : nullptr;
    if (!CheckShowSpeed()) {
        if (label) label->SetActive(false);
        _ExpSpeedQueue.clear();
        return;
    }
    const float now = ExpPromptMgrRealNow();
    bool dropped = false;
    while (!_ExpSpeedQueue.empty() && now - _ExpSpeedQueue.front().mTime > SPEED_REFRESH_CYCLE) {
        _ExpSpeedQueue.pop_front();
        dropped = true;
    }
    if (!dropped || !label) return;
    if (_ExpSpeedQueue.empty()) {
        label->SetActive(false);
        return;
    }
    float sum = 0;
    for (const ExpData& e : _ExpSpeedQueue) sum += e.mExp;
    _ExpSpeedQueue.clear();
    // The entries are per second, hence the 60: three remaining kills of 400 are 20 each, sum to
    // 60 and show 3600.
    const double rate = static_cast<double>(sum) * 60;
    label->SetActive(true);
    const std::string amount =
        rate >= kPlainLimit ? TenThousandsText(rate) : std::to_string(static_cast<uint64_t>(rate));
    lblSpeed->SetText(StringBuilderManager::Format(DataManager::GetTextById(kRateText), amount));
}
