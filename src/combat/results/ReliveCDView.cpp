/*
 * Runs the count-downs and hands out the items that show them. AddTip picks an item, starts it
 * with Begin and marks it dirty; the item then steps itself from OnFrame through OnChange until it
 * deactivates. An inactive item is a free one, so the active flag is what ties the items to the
 * reuse scan in AddTip.
 */
#include "combat/results/ReliveCDView.h"

#include "app/AppGame.h"
#include "platform/BundleTree.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Widget.h"

namespace {

const char* const kTickSound = "1029_ui_countdown";
constexpr float kStepSeconds = 1.0f;

float ReliveCDViewRealNow() { return static_cast<float>(plaf::Time::RealtimeSinceStartup()); }

} // namespace

ReliveCDView* ReliveCDView::Instance = nullptr;

void ReliveCDItem::Begin(const plaf::Vector3& pos, int32_t cd, bool isworld) {
    // One too many on purpose, because OnReset takes a step at once. With cd 3, num starts at 4,
    // the reset shows 3, then come 2 and 1, and the step to 0 hides the item.
    num = cd + 1;
    vpos = pos;
    isWorldPos = isworld;
}

void ReliveCDItem::OnReset() {
    DirtyNode::OnReset();
    GetGameObject()->SetActive(true);
    OnChange();
}

void ReliveCDItem::OnChange() {
    --num;
    if (num <= 0) {
        GetGameObject()->SetActive(false);
        if (ReliveCDView* view = owner.Get()) view->HideCaption();
        return;
    }
    if (AppGame* app = AppGame::Instance()) app->PlayAudio(kTickSound, PlayAudioType::UI, false);
    if (plaf::Label* label = lblNum.Get()) label->SetText(std::to_string(num));
    // Counts the next second from now, so a long stall costs one step instead of a burst of
    // skipped numbers and ticks.
    time = ReliveCDViewRealNow();
}

void ReliveCDItem::OnFrame() {
    DirtyNode::OnFrame();
    // The num check keeps a finished item from stepping below zero.
    if (num > 0 && ReliveCDViewRealNow() - time > kStepSeconds) OnChange();
}

void ReliveCDView::Awake() {
    CodeShare::Form::Awake();
    HideCaption();
}

void ReliveCDView::OnOpen() {
    CodeShare::Form::OnOpen();
    if (ReliveCDItem* item = mTemplate.Get()) {
        item->GetGameObject()->SetActive(false);
        item->owner = plaf::Ref<ReliveCDView>(this);
        bool listed = false;
        // The template doubles as the first reusable item. The window can open again, so it is
        // listed only if it is not there yet.
        for (const auto& ref : mList) listed = listed || ref.Get() == item;
        if (!listed) mList.emplace_back(item);
    }
    Instance = this;
}

void ReliveCDView::OnDestroyed() {
    CodeShare::Form::OnDestroyed();
    mList.clear();  // the items are children of the window and go with it
    mGuidDic.clear();
    // Leaves the pointer alone if another view has taken it over.
    if (Instance == this) Instance = nullptr;
}

void ReliveCDView::HideCaption() {
    plaf::Label* caption = lbltxt.Get();
    if (!caption) return;
    caption->SetText("");
    caption->GetGameObject()->SetActive(false);
}

ReliveCDItem* ReliveCDView::AddTip(const plaf::Vector3& pos, int32_t cd, bool isworld, uint64_t guid,
                                   const std::string& txt) {
    // An empty text hides the caption for the items already counting too, since they share it.
    if (plaf::Label* caption = lbltxt.Get()) {
        caption->GetGameObject()->SetActive(!txt.empty());
        if (!txt.empty()) caption->SetText(txt);
    }
    ReliveCDItem* item = nullptr;
    // A known identifier takes its item back even while it is still counting, which restarts that
    // count-down. Otherwise the first inactive item is used, and a clone is made when there is
    // none.
    if (guid != 0)
        if (auto it = mGuidDic.find(guid); it != mGuidDic.end()) item = it->second.Get();
    for (size_t i = 0; !item && i < mList.size(); ++i) {
        ReliveCDItem* candidate = mList[i].Get();
        if (candidate && !candidate->GetGameObject()->ActiveSelf()) item = candidate;
    }
    if (!item) {
        ReliveCDItem* original = mTemplate.Get();
        if (!original) return nullptr;
        plaf::GameObject* clone = plaf::Instantiate(*original->GetGameObject(), GetGameObject());
        item = clone ? clone->GetComponent<ReliveCDItem>() : nullptr;
        if (!item) return nullptr;
        item->owner = plaf::Ref<ReliveCDView>(this);
        mList.emplace_back(item);
    }
    if (guid != 0) mGuidDic[guid] = plaf::Ref<ReliveCDItem>(item);
    // Activating the item here also keeps the next AddTip from choosing it as free.
    item->GetGameObject()->SetActive(true);
    // Must come before the item's OnReset, which takes the first step from num.
    item->Begin(pos, cd, isworld);
    item->Dirty(true);
    return item;
}

void ReliveCDView::RemoveTip(uint64_t guid) {
    auto it = mGuidDic.find(guid);
    if (it == mGuidDic.end()) return;
    // Hiding the item is enough to free it; Begin overwrites its old count on the next use.
    if (ReliveCDItem* item = it->second.Get()) item->GetGameObject()->SetActive(false);
    mGuidDic.erase(it);
}
