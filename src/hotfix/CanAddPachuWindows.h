// The forwarding windows: CanAddPachu_Form, CanAddPachu_AnimationForm and
// CanAddPachu_TableForm carry a patch-added window class on a window template. Every
// window operation is offered to the patch method of its name first (CanAddPachu_Base);
// the engine hooks go under the engine's hook names ("OnEnabled", "OnFirstFrame",
// "OnFrame", "OnDisabled", "OnDestroyed"). The creation hook and IsMustClose are not
// forwarded.
#pragma once

#include <memory>

#include "app/MPEventArgs.h"
#include "hotfix/CanAddPachu_Base.h"
#include "ui/AnimationForm.h"
#include "ui/Form.h"
#include "ui/TableForm.h"

namespace Pachu::Extender {

// The window operations of Form, for a forwarder deriving from `Base`.
template <class Base> class PachuWindowForwarder : public Base, public CanAddPachu_Base {
public:
    PachuWindowForwarder() : CanAddPachu_Base(static_cast<plaf::Component&>(*this)) {}

    void Dirty(bool isRightNow) override {
        if (!TryCallMethod("Dirty", {Box(isRightNow)})) Base::Dirty(isRightNow);
    }
    void OnReset() override {
        if (!TryCallMethod("OnReset", NoArgs())) Base::OnReset();
    }
    bool IsClosed() const override {
        bool ret;
        return TryCallMethod(ret, "IsClosed", NoArgs()) ? ret : Base::IsClosed();
    }
    void SetupArg(const CodeShare::FormParamterPtr& p) override {
        if (!TryCallMethod("SetupArg", {Box(p)})) Base::SetupArg(p);
    }
    void ReOpen() override {
        if (!TryCallMethod("ReOpen", NoArgs())) Base::ReOpen();
    }
    void DirtyFromPop() override {
        if (!TryCallMethod("DirtyFromPop", NoArgs())) Base::DirtyFromPop();
    }
    void Open() override {
        if (!TryCallMethod("Open", NoArgs())) Base::Open();
    }
    void Close() override {
        if (!TryCallMethod("Close", NoArgs())) Base::Close();
    }
    void OnOpen() override {
        if (!TryCallMethod("OnOpen", NoArgs())) Base::OnOpen();
    }
    void OnClose() override {
        if (!TryCallMethod("OnClose", NoArgs())) Base::OnClose();
    }
    bool ForceDestory() override {
        bool ret;
        return TryCallMethod(ret, "ForceDestory", NoArgs()) ? ret : Base::ForceDestory();
    }
    CodeShare::FormType GetFormType() const override {
        CodeShare::FormType ret;
        return TryCallMethod(ret, "GetFormType", NoArgs()) ? ret : Base::GetFormType();
    }
    void OnMPEventHandler(const MPEventArgs& args) override {
        if (!TryCallMethod("OnMPEventHandler", {Box(std::make_shared<MPEventArgs>(args))})) Base::OnMPEventHandler(args);
    }
    void myOnAttrDataChanged(uint32_t attrId) override {
        if (!TryCallMethod("myOnAttrDataChanged", {Box(attrId)})) Base::myOnAttrDataChanged(attrId);
    }
    bool IsNeedSetLayer() override {
        bool ret;
        return TryCallMethod(ret, "IsNeedSetLayer", NoArgs()) ? ret : Base::IsNeedSetLayer();
    }
    void RefreshRedDot() override {
        if (!TryCallMethod("RefreshRedDot", NoArgs())) Base::RefreshRedDot();
    }

protected:
    void OnFrame() override {
        if (!TryCallMethod("OnFrame", NoArgs())) Base::OnFrame();
    }
    void OnFirstFrame() override {
        if (!TryCallMethod("OnFirstFrame", NoArgs())) Base::OnFirstFrame();
    }
    void OnEnabled() override {
        if (!TryCallMethod("OnEnabled", NoArgs())) Base::OnEnabled();
    }
    void OnDisabled() override {
        if (!TryCallMethod("OnDisabled", NoArgs())) Base::OnDisabled();
    }
    void OnDestroyed() override {
        ForwardDestroy([this] { Base::OnDestroyed(); });
    }
};

// The animation operations of AnimationForm on top of the window operations.
template <class Base> class PachuAnimationForwarder : public PachuWindowForwarder<Base> {
public:
    bool IsPlayingAnimation() const override {
        bool ret;
        return this->TryCallMethod(ret, "IsPlayingAnimation", CanAddPachu_Base::NoArgs()) ? ret
                                                                                          : Base::IsPlayingAnimation();
    }
    void OnEnterAnimationOver() override {
        if (!this->TryCallMethod("OnEnterAnimationOver", CanAddPachu_Base::NoArgs())) Base::OnEnterAnimationOver();
    }
    void PreClose() override {
        if (!this->TryCallMethod("PreClose", CanAddPachu_Base::NoArgs())) Base::PreClose();
    }
};

class CanAddPachu_Form : public PachuWindowForwarder<CodeShare::Form> {};

class CanAddPachu_AnimationForm : public PachuAnimationForwarder<CodeShare::AnimationForm> {};

// The three SetNextTable forms share the key "SetNextTable": the patch method tells them
// apart by the number and kinds of its arguments.
class CanAddPachu_TableForm : public PachuAnimationForwarder<CodeShare::TableForm> {
public:
    void SetNextTable(CodeShare::FUNC_FORM_ARG type, bool isImme, bool isForce) override;
    void SetNextTable(const std::string& keyname, bool isImme, bool isForce) override;
    void SetNextTable(const std::string& keyname, const CodeShare::FormParamterPtr& arg) override;
    bool IsActiveTableForm(CodeShare::FormType formType) const override;
};

} // namespace Pachu::Extender
