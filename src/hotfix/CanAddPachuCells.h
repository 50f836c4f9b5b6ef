// The forwarders of lists and plain components: CanAddPachu_UIItemSlot carries a
// patch-added list cell, CanAddPachu_UIItemData is the record of a patch-added list, and
// CanAddPachu_Kobel carries a patch-added component that has only the engine hooks.
#pragma once

#include <stdexcept>
#include <string>

#include "hotfix/CanAddPachu_Base.h"
#include "platform/Component.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"

namespace Pachu::Extender {

// The list-cell operations of UIItemSlot; its destroy hook has no base operation.
class CanAddPachu_UIItemSlot : public CodeShare::UIItemSlot, public CanAddPachu_Base {
public:
    CanAddPachu_UIItemSlot() : CanAddPachu_Base(static_cast<plaf::Component&>(*this)) {}

    void Dirty(bool isRightNow) override;
    void OnReset() override;
    bool IsShowRedDot() override;
    void SetItemData(const CodeShare::UIItemDataPtr& itemData) override;
    void RefreshRedDot() override;
    void UnSelected() override;
    void OnSelected() override;
    bool CanSelect() override;
    void OnClickItem() override;

protected:
    void OnFrame() override;
    void OnDestroyed() override;
};

// A record of a patch-added list: the values given to its constructor.
class CanAddPachu_UIItemData : public CodeShare::UIItemData {
public:
    explicit CanAddPachu_UIItemData(PachuValues values) : mValues(std::move(values)) {}

    const PachuValues& Values() const { return mValues; }
    // Value `idx` as T: null stays null; another type, or an index outside the list, throws.
    template <class T> T GetParameter(size_t idx) const {
        if (idx >= mValues.size()) throw std::out_of_range("record value " + std::to_string(idx));
        return PachuCast<T>(mValues[idx]);
    }

private:
    PachuValues mValues;
};

// The engine hooks only, each offered under its name, none with a base operation.
class CanAddPachu_Kobel : public plaf::Component, public CanAddPachu_Base {
public:
    CanAddPachu_Kobel() : CanAddPachu_Base(static_cast<plaf::Component&>(*this)) {}

protected:
    void OnEnabled() override { TryCallMethod("OnEnabled", NoArgs()); }
    void OnFirstFrame() override { TryCallMethod("OnFirstFrame", NoArgs()); }
    void OnFrame() override { TryCallMethod("OnFrame", NoArgs()); }
    void OnFixedFrame() override { TryCallMethod("OnFixedFrame", NoArgs()); }
    void OnLateFrame() override { TryCallMethod("OnLateFrame", NoArgs()); }
    void OnDisabled() override { TryCallMethod("OnDisabled", NoArgs()); }
    void OnDestroyed() override {
        ForwardDestroy([] {});
    }
};

} // namespace Pachu::Extender
