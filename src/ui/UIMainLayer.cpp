/*
 * Turns requests for item tips, waiting boxes, the bag window and quest dialogues into pushes on
 * the main stack, with the arguments packed in order into a FormParamter. The layer registers
 * itself when created and withdraws when destroyed, so Instance() can be null. Item tips choose
 * their window by item class, and an empty window name means that nothing opens. Port hooks may be
 * unset and are tested before each call. The pushes still obey the base stack's refusal rule.
 */
#include "ui/UIMainLayer.h"

#include "data/DataManager.h"
#include "data/ports/ItemPort.h"
#include "data/ports/PromptPort.h"
#include "data/rows/ItemEnums.h"
#include "ui/Form.h"

namespace CodeShare {

namespace {
UIMainLayer* gUIMainLayer = nullptr;
constexpr uint32_t kNoExtensionBagText = 10910;

constexpr uint32_t kTextCallBackCaption = 9955;

// The tip window for an item's class and sub-class; empty for none. Only the tips without a
// callback have the guard pet's own window.
std::string TipWindowOf(const LookupItem& item, bool withCallBack) {
    switch (static_cast<ItemClass>(item.GetItemClass())) {
    case ItemClass::Equip: return "EquipTips";
    case ItemClass::Amulet: return "AmuletTips";
    case ItemClass::Mount: return "MountTips";
    case ItemClass::Pet:
        // With a callback every pet gets the general tip; without one, a pet that is no guard has
        // no tip at all.
        if (withCallBack) return "ItemTips";
        return static_cast<ItemSubClass>(item.GetSubClass()) == ItemSubClass::Pet_Guard ? "PetguardTips" : "";
    case ItemClass::Wing: return "WingTips";
    case ItemClass::SkillBook: return "SkillBookTips";
    case ItemClass::ElementItem:
        return static_cast<ItemSubClass>(item.GetSubClass()) == ItemSubClass::ElementItem_Ertl ? "ertlTips" : "";
    case ItemClass::Eagle: return "EagleTips";
    // A class without a case of its own falls back to the general tip.
    default: return "ItemTips";
    }
}
} // namespace

UIMainLayer* UIMainLayer::Instance() { return gUIMainLayer; }

UIMainLayer::~UIMainLayer() {
    // Only the registered layer clears the pointer, so destroying an older one after its successor
    // was created keeps the successor reachable.
    if (gUIMainLayer == this) gUIMainLayer = nullptr;
}

void UIMainLayer::OnCreated() { gUIMainLayer = this; }

void UIMainLayer::ShowItemTips(const std::shared_ptr<LookupItem>& item, TipsOpenType openType) {
    if (!item) return;
    std::string window = TipWindowOf(*item, false);
    if (window.empty()) return;
    PushForm(window, std::make_shared<FormParamter>(item, openType));
}

void UIMainLayer::ShowTipsWithCallback(const std::shared_ptr<LookupItem>& item, OnClickTipsBtn callBack,
                                       TipsOpenType openType, std::string btnName) {
    if (!item) return;
    std::string window = TipWindowOf(*item, true);
    if (window.empty()) return;
    if (btnName.empty()) btnName = DataManager::GetText4UI(kTextCallBackCaption);
    PushForm(window, std::make_shared<FormParamter>(item, openType, std::move(callBack), std::move(btnName)));
}

Form* UIMainLayer::PushItemTipsByItemID(uint32_t nItemId) {
    const auto& fake = ItemPort::Get().FakeFromItemTypeID;
    std::shared_ptr<LookupItem> item = fake ? fake(nItemId, 1, 0) : nullptr;
    if (!item) return nullptr;
    // Does not go through TipWindowOf: an amulet, mount or wing shown by its type ID gets
    // "ItemTips" here.
    bool equip = static_cast<ItemClass>(item->GetItemClass()) == ItemClass::Equip;
    return PushForm(equip ? "EquipTips" : "ItemTips", std::make_shared<FormParamter>(item));
}

void UIMainLayer::ShowExpandBagForm() {
    const auto& size = ItemPort::Get().GetExBagSize;
    // An unset hook counts as no bags and leads to the prompt.
    const int32_t bags = size ? size() : 0;
    if (bags <= 0) {
        if (const auto& prompt = PromptPort::Get().PopPromptBubblingBox) prompt(DataManager::GetText4UI(kNoExtensionBagText), true);
        return;
    }
    PushForm("EXBagForm", std::make_shared<FormParamter>(bags));
}

Form* UIMainLayer::OpenWaitingForm(const std::string& showText, float waitTime, WaitingAction waitingDo,
                                   WaitingAction onTimeOut, Form::OnCloseCallBack onCloseCB, bool needCloseOnTimeOut) {
    // The closed box stays on the stack as an entry. Being closed, it no longer refuses pushes,
    // and the push below finds it by name and reopens it with the new arguments. Without this step
    // an open box would refuse its own replacement.
    if (IsTopmostFormByType(FormType::FORM_TYPE_WAITINGBOX)) TopForm()->Close();
    auto arg = std::make_shared<FormParamter>(showText, waitTime, std::move(waitingDo), std::move(onTimeOut),
                                              std::move(onCloseCB), needCloseOnTimeOut);
    return PushForm("WaitingBox", arg);
}

void UIMainLayer::CloseWaitingForm() {
    // Sets the must-close mark instead of calling Close; a box covered by another window is not
    // reached.
    if (IsTopmostFormByType(FormType::FORM_TYPE_WAITINGBOX)) TopForm()->IsMustClose(true);
}

void UIMainLayer::CloseMessageBoxFrom() {
    if (IsTopmostFormByType(FormType::FORM_TYPE_MEESAGEBOX)) TopForm()->IsMustClose(true);
}

void UIMainLayer::StartDialogue(uint32_t questTypeID, uint32_t dialogueId, std::function<void()> cb, bool isTalkPause,
                                ObjGUID npcGuid) {
    if (dialogueId == 0) {
        if (cb) cb();
        return;
    }
    // Also takes a loading or waiting window off the top, which would refuse the push below. If
    // the main view is not on the stack, everything is popped.
    PopAllFormUntilType(FormType::FORM_TYPE_MAINVIEW);
    PushForm("NpcChatForm", std::make_shared<FormParamter>(questTypeID, dialogueId, std::move(cb), isTalkPause, npcGuid));
}

Form* PushMainForm(const std::string& name, FormParamterPtr arg) {
    UIMainLayer* main = UIMainLayer::Instance();
    return main ? main->PushForm(name, arg) : nullptr;
}

} // namespace CodeShare
