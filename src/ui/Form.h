// The base of every window: a component on the root of a window template. It fixes the
// life cycle that all windows share: arguments before opening (SetupArg), opening and
// closing, the depth a window stack gives it, showing and hiding by engine layer, event
// subscription while enabled, red-dot markers and the standard ways to close.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "app/CallbackChain.h"
#include "app/DirtyNode.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"
#include "ui/FormParamter.h"
#include "ui/FormType.h"

class MPEventArgs;
namespace plaf {
class GameObject;
class Panel;
class Sprite;
}

namespace CodeShare {

class Form : public DirtyNode {
public:
    using OnCloseCallBack = std::function<void()>;

    struct RedDotPair {
        std::vector<uint32_t> nIds;
        plaf::Ref<plaf::GameObject> gbRedDot;
    };

    // Run by OnClose; assigning a function replaces the chain, owners Add and Remove theirs.
    CallbackChain<> m_onCloseCallBack;
    std::vector<std::shared_ptr<RedDotPair>> gbRedDotList;
    plaf::Ref<plaf::Sprite> m_sprMaskBg;

    // --- the virtual slots, in order (Dirty, OnReset and the per-frame step come from DirtyNode) ---
    void OnReset() override {}
    virtual bool IsClosed() const;
    virtual void SetupArg(const FormParamterPtr& p);
    virtual void ReOpen() {}
    virtual void DirtyFromPop() {}
    virtual void Open();
    virtual void Close();
    virtual void OnOpen();
    virtual void OnClose();
    virtual bool ForceDestory() { return false; }
    virtual FormType GetFormType() const { return FormType::FORM_TYPE_NONE; }
    virtual bool IsMustClose() const { return m_IsMustClose; }
    // A close request: the window closes now when it is the top of the main or the hint
    // stack, else it is marked and its stack pops it as soon as it becomes the top.
    virtual void IsMustClose(bool value);
    virtual void OnMPEventHandler(const MPEventArgs& args);
    virtual void myOnAttrDataChanged(uint32_t attrId);
    virtual bool IsNeedSetLayer() { return false; }
    virtual void RefreshRedDot();

    int Depth() const { return m_depth; }
    // Applies (depth != 0) or undoes (depth 0) the stack depth on every panel of the tree.
    void SetDepth(int depth, int baseDepth);
    bool IsFormShow() const;
    void ShowForm(bool isShow);
    bool IsOnResetForm() const { return false; }
    plaf::Vector3 GetMaskBGSpriteSize() const;
    bool SafeClose();

    static bool SafeClose(FormType formType, bool isPlay, bool judge);
    static bool SafeClose(Form* form, bool isPlay);
    // Closes this window and no other: popped when it is the top of the main or the hint
    // stack, else closed in place and marked, so that its stack drops the entry when it
    // becomes the top. False when it was closed already.
    bool CloseSelf(bool isPlay);
    static void ForceCloseTop(FormType formType);

protected:
    // The window's creation hook. Template fields are applied after a component is added,
    // so it runs at the first enable (the window manager enables every new copy once
    // while preparing it), before the subscription.
    virtual void Awake() {}
    // Runs Awake at the first call only: for a view whose enabling skips the subscription.
    void AwakeOnce();
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    bool m_bReceiveHeroAttrChange = false;
    bool m_IsMustClose = false;

private:
    static bool IsPlayCloseSound(FormType formType);
    static void PlayCloseSound(FormType formType, bool isPlay);
    void Unsubscribe();

    int m_depth = 0;
    bool mAwake = false;
    // The positions the last applied depth moved each panel from and to, so that undoing
    // it restores them exactly.
    struct PanelShift {
        plaf::Vector3 before, after;
    };
    std::unordered_map<const plaf::Panel*, PanelShift> mShifts;
};

} // namespace CodeShare
