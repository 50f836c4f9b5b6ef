// An icon sprite and a count label showing a currency or an item type with the hero's
// amount, optionally "amount/needed". Bound to a window, it redraws whenever the hero's
// amount changes and unbinds itself when the window closes. A plain object owned by its
// window; destroying it unbinds it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "data/ChequeType.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Widget.h"

class MPEventArgs;

namespace CodeShare {

class Form;

class SpriteLabelPair {
public:
    SpriteLabelPair() = default;
    ~SpriteLabelPair();
    SpriteLabelPair(const SpriteLabelPair&) = delete;
    SpriteLabelPair& operator=(const SpriteLabelPair&) = delete;

    plaf::Ref<plaf::Sprite> m_sprite;
    plaf::Ref<plaf::Label> m_label;
    plaf::Ref<Form> m_bindForm;
    std::function<void(uint32_t attrId)> m_onAttrChangeCb;
    std::function<void(const MPEventArgs&)> m_onMPEventHandler;

    // Set while bound (also when the bound window has been destroyed without closing).
    bool m_isBind() const { return mBound; }

    void ResetPairByItemOrCheque(uint32_t id, int64_t count, int64_t maxCount);
    void ResetPairByItemOrCheque(uint32_t id, uint64_t count, int64_t maxCount);
    void ResetPairByItemOrCheque(uint32_t id, const std::string& count, int64_t maxCount);
    void ResetPairByHeroHaveCheque(ChequeType chequeType, int64_t maxCount);
    void ResetPairByHeroHaveItem(uint32_t itemID, uint32_t flags, int64_t maxCount);

    void BindPairWithHeroHaveCheque2Form(ChequeType cheque, Form* bindOnForm, int64_t maxCount);
    void BindItemPair2Form(Form* bindOnForm, uint32_t itemID, uint32_t flags, int64_t maxCount);
    void BindCallbackOnForm(Form* bindOnForm);
    void UnbindPairFromForm();

private:
    bool mBound = false;
};

} // namespace CodeShare
