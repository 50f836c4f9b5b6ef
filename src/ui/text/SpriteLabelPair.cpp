/*
 * Draws the icon and count at once, then keeps them current through one of two sources: the hero's
 * attribute changes for a currency, or the item event for an item. A Bind method stores the
 * callback for its source and clears the other, and BindCallbackOnForm registers whichever is set.
 * UnbindPairFromForm undoes this on window close and on destruction. The callbacks capture this
 * object, so they must not stay registered after it is gone.
 */
#include "ui/text/SpriteLabelPair.h"

#include "app/MPETypes.h"
#include "app/MPEventManager.h"
#include "app/StringBuilderManager.h"
#include "data/DataManager.h"
#include "data/ObjectDef.h"
#include "data/ports/ItemPort.h"
#include "ui/Form.h"
#include "ui/UiHooks.h"
#include "ui/ports/HeroPort.h"

namespace CodeShare {

namespace {
// ObjectProperty::OBJECT_VALUE64_START: the attribute id of the first 64-bit property in
// the hero's change notifications.
constexpr uint32_t kObjectValue64Start = 1000;
// The hints of an item count over every container.
constexpr int32_t kAllContainers = -1;

uint32_t HeroItemAmount(uint32_t itemID, uint32_t flags) {
    return AskHook(ItemPort::Get().GetItemAmount, 0u, itemID, flags, kAllContainers);
}
} // namespace

SpriteLabelPair::~SpriteLabelPair() { UnbindPairFromForm(); }

void SpriteLabelPair::ResetPairByItemOrCheque(uint32_t id, const std::string& count, int64_t maxCount) {
    // An id of 0 leaves the present icon in place and updates only the count.
    if (plaf::Sprite* sprite = m_sprite.Get(); sprite && id != 0) DataManager::SetChequeOrItemIcon(id, sprite, true);
    if (plaf::Label* label = m_label.Get())
        label->SetText(maxCount != 0 ? StringBuilderManager::Format("{0}/{1}", count, maxCount) : count);
}

void SpriteLabelPair::ResetPairByItemOrCheque(uint32_t id, int64_t count, int64_t maxCount) {
    ResetPairByItemOrCheque(id, std::to_string(count), maxCount);
}

void SpriteLabelPair::ResetPairByItemOrCheque(uint32_t id, uint64_t count, int64_t maxCount) {
    ResetPairByItemOrCheque(id, static_cast<int64_t>(count), maxCount);
}

void SpriteLabelPair::ResetPairByHeroHaveCheque(ChequeType chequeType, int64_t maxCount) {
    auto type = static_cast<uint32_t>(chequeType);
    // The currency's number serves as the icon id too, and the amount arrives as ready-made text,
    // hence the string overload.
    ResetPairByItemOrCheque(type, AskHook(HeroPort::Get().GetHaveChequeString, std::string(), type, false), maxCount);
}

void SpriteLabelPair::ResetPairByHeroHaveItem(uint32_t itemID, uint32_t flags, int64_t maxCount) {
    // The cast picks an overload; a uint32_t converts equally well to int64_t and uint64_t, so the
    // call would be ambiguous.
    ResetPairByItemOrCheque(itemID, static_cast<int64_t>(HeroItemAmount(itemID, flags)), maxCount);
}

void SpriteLabelPair::BindPairWithHeroHaveCheque2Form(ChequeType cheque, Form* bindOnForm, int64_t maxCount) {
    ResetPairByHeroHaveCheque(cheque, maxCount);
    // A bound pair is redrawn but keeps its first callback. To follow another currency, unbind
    // first.
    if (m_isBind()) return;
    // Currency slot 3, for example, is announced as attribute 1003.
    uint32_t attrId = kObjectValue64Start + ObjectDef::S64CURRENCY(ObjectDef::CHEQUE2CURRENCY(cheque));
    m_onAttrChangeCb = [this, cheque, maxCount, attrId](uint32_t changed) {
        if (changed == attrId) ResetPairByHeroHaveCheque(cheque, maxCount);
    };
    m_onMPEventHandler = nullptr;
    BindCallbackOnForm(bindOnForm);
}

void SpriteLabelPair::BindItemPair2Form(Form* bindOnForm, uint32_t itemID, uint32_t flags, int64_t maxCount) {
    ResetPairByHeroHaveItem(itemID, flags, maxCount);
    if (m_isBind()) return;
    m_onAttrChangeCb = nullptr;
    // The event's arguments are not examined, so each item event asks for the amount again.
    m_onMPEventHandler = [this, itemID, flags, maxCount](const MPEventArgs&) { ResetPairByHeroHaveItem(itemID, flags, maxCount); };
    BindCallbackOnForm(bindOnForm);
}

void SpriteLabelPair::BindCallbackOnForm(Form* bindOnForm) {
    // A null or inactive window registers nothing and the pair stays unbound, so a later Bind call
    // can still succeed.
    if (m_isBind() || !bindOnForm || !bindOnForm->IsActiveAndEnabled()) return;
    m_bindForm = plaf::Ref<Form>(bindOnForm);
    mBound = true;
    if (m_onAttrChangeCb) RunHook(UiHooks::Get().AddHeroAttrHandler, this, m_onAttrChangeCb);
    if (m_onMPEventHandler)
        if (MPEventManager* bus = MPEventManager::Instance())
            bus->AddEventHandlerOfObj(this, MPETypes::OnItemHandler, m_onMPEventHandler);
    bindOnForm->m_onCloseCallBack.Add(this, [this] { UnbindPairFromForm(); });
}

void SpriteLabelPair::UnbindPairFromForm() {
    // Makes a second call harmless, as when the window closes before the pair is destroyed.
    if (!m_isBind()) return;
    // Tests the stored callback to learn what was registered, so the members may be cleared only
    // after this.
    if (m_onAttrChangeCb) RunHook(UiHooks::Get().RemoveHeroAttrHandler, this);
    if (MPEventManager* bus = MPEventManager::Instance()) bus->RemoveAllMPEventHandlerOfObj(this);
    if (Form* form = m_bindForm.Get()) form->m_onCloseCallBack.Remove(this);
    m_onAttrChangeCb = nullptr;
    m_onMPEventHandler = nullptr;
    m_bindForm = {};
    mBound = false;
}

} // namespace CodeShare
