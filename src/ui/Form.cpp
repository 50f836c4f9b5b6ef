/*
 * Runs a window from opening to closing and manages its subscriptions and panel depth on the way.
 * Open enables the component and activates the object, then calls OnOpen; OnEnabled runs Awake
 * once and subscribes. Close works the other way round: OnClose undoes the depth and runs the
 * callbacks while the window is still active, then FormManager is told to remove it. SafeClose and
 * CloseSelf pop a window only from the top of the main or hint stack; m_IsMustClose marks one that
 * could not be popped, and Open clears the mark.
 */
#include "ui/Form.h"

#include "app/AppGame.h"
#include "app/MPEventArgs.h"
#include "app/MPEventManager.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UiTools.h"
#include "platform/ui/Widget.h"
#include "ui/FormManager.h"
#include "ui/lists/RedDotManager.h"
#include "ui/UIHintLayer.h"
#include "ui/UIMainLayer.h"
#include "ui/UiHooks.h"

namespace CodeShare {

namespace {
int ShownLayer() {
    FormManager* m = FormManager::Instance();
    return m ? m->ActiveLayerMask() : plaf::LayerMask::NameToLayer("GUILayer");
}
int HiddenLayer() {
    FormManager* m = FormManager::Instance();
    return m ? m->unActiveLayerMask() : plaf::LayerMask::NameToLayer("UnActiveGUILayer");
}
constexpr plaf::Vector3 kForward{0, 0, 1};
} // namespace

// Derived, not stored: a window under an inactive parent counts as closed, so Close on it returns
// without running OnClose.
bool Form::IsClosed() const { return !(Enabled() && GetGameObject()->ActiveInHierarchy()); }

void Form::SetupArg(const FormParamterPtr&) {}

void Form::Open() {
    if (!IsClosed()) return;
    m_IsMustClose = false;
    SetEnabled(true);
    plaf::UiTools::SetActive(GetGameObject(), true);
    OnOpen();
}

void Form::Close() {
    if (IsClosed()) return;
    OnClose();
    if (FormManager* m = FormManager::Instance()) m->RemoveForm(this);
    else GetGameObject()->SetActive(false);
}

void Form::OnOpen() {
    Dirty(true);
    RefreshRedDot();
}

void Form::OnClose() {
    SetDepth(0, 0);
    plaf::UiTools::SafeCall("window close callback", m_onCloseCallBack);
}

void Form::IsMustClose(bool) {
    if (!SafeClose()) m_IsMustClose = true;
}

void Form::OnMPEventHandler(const MPEventArgs& args) {
    if (args.Type == MPETypes::RED_DOT_UPDATE) RefreshRedDot();
}

void Form::myOnAttrDataChanged(uint32_t) {}

void Form::AwakeOnce() {
    if (mAwake) return;
    // Set before the call, so that an Awake which leads back here does not run twice.
    mAwake = true;
    Awake();
}

void Form::OnEnabled() {
    AwakeOnce();
    if (MPEventManager* bus = MPEventManager::Instance()) {
        bus->AddEventHandlerOfObj(this, [ref = plaf::Ref<Form>(this)](const MPEventArgs& args) {
            if (Form* f = ref.Get()) f->OnMPEventHandler(args);
        });
    }
    auto& hooks = UiHooks::Get();
    if (m_bReceiveHeroAttrChange && hooks.HeroExists && hooks.HeroExists() && hooks.AddHeroAttrHandler) {
        hooks.AddHeroAttrHandler(this, [ref = plaf::Ref<Form>(this)](uint32_t id) {
            if (Form* f = ref.Get()) f->myOnAttrDataChanged(id);
        });
    }
    Dirty(false);
}

// A window disabled and then destroyed comes through here twice, so both removals have to cope
// with a window that has no handlers left.
void Form::Unsubscribe() {
    if (MPEventManager* bus = MPEventManager::Instance()) bus->RemoveAllMPEventHandlerOfObj(this);
    auto& hooks = UiHooks::Get();
    if (m_bReceiveHeroAttrChange && hooks.HeroExists && hooks.HeroExists() && hooks.RemoveHeroAttrHandler)
        hooks.RemoveHeroAttrHandler(this);
}

void Form::OnDisabled() { Unsubscribe(); }
void Form::OnDestroyed() { Unsubscribe(); }

void Form::RefreshRedDot() {
    for (const auto& entry : gbRedDotList) {
        if (!entry) continue;
        plaf::GameObject* marker = entry->gbRedDot.Get();
        if (!marker) continue;
        // A marker is lit when at least one of its ids is; an entry without ids stays dark.
        bool lit = false;
        for (uint32_t id : entry->nIds)
            if (RedDotManager::Instance().CheckNode(id)) {
                lit = true;
                break;
            }
        if (marker->ActiveSelf() != lit) marker->SetActive(lit);
    }
}

// With baseDepth 0, depth 2 takes a panel from 3 to 203 and shifts its z by -0.2, and depth 0
// takes it back to 3. Pass 0 between two non-zero depths, because a new depth is added to whatever
// the panels hold.
void Form::SetDepth(int depth, int baseDepth) {
    if (depth == m_depth) return;
    auto panels = plaf::Panel::AllPanelsOf(*GetGameObject(), true);
    if (depth == 0 && m_depth != 0) {
        for (plaf::Panel* p : panels) {
            plaf::Transform& t = p->GetTransform();
            auto it = mShifts.find(p);
            // Adding the shift back could leave a rounding error, so an unmoved panel gets its
            // saved position. One that has moved since, or joined later, has no usable entry and
            // is shifted by the depth instead.
            if (it != mShifts.end() && t.Position() == it->second.after) t.SetPosition(it->second.before);
            else t.SetPosition(t.Position() + kForward * (m_depth * 0.1f));
            p->depth = p->depth - baseDepth - m_depth * 100;
        }
        mShifts.clear();
    } else {
        mShifts.clear();
        for (plaf::Panel* p : panels) {
            plaf::Transform& t = p->GetTransform();
            plaf::Vector3 before = t.Position();
            t.SetPosition(before - kForward * (depth * 0.1f));
            // The position is read back after the move, so the exact comparison at undo still
            // holds if the transform rounds what it is given.
            mShifts[p] = PanelShift{before, t.Position()};
            p->depth = p->depth + baseDepth + depth * 100;
        }
    }
    m_depth = depth;
}

bool Form::IsFormShow() const { return GetGameObject()->Layer() == ShownLayer(); }

void Form::ShowForm(bool isShow) {
    if (isShow && IsOnResetForm() && GetGameObject()->Layer() == HiddenLayer()) OnReset();
    // Only the layer changes: a hidden window stays active, keeps its subscriptions and does not
    // count as closed.
    plaf::UiTools::SetLayerRecursively(*GetGameObject(), isShow ? ShownLayer() : HiddenLayer());
}

plaf::Vector3 Form::GetMaskBGSpriteSize() const {
    plaf::Sprite* mask = m_sprMaskBg.Get();
    if (!mask) return {};
    plaf::UiBounds b;
    for (plaf::Widget* w : plaf::UiTools::ComponentsInChildren<plaf::Widget>(*mask->GetGameObject(), true))
        b.Encapsulate(w->BoundsIn(mask->GetGameObject()));
    // The sprite's own rectangle is in its own space already.
    b.Encapsulate(mask->LocalBounds());
    return b.Size();
}

bool Form::SafeClose() { return SafeClose(GetFormType(), true, false); }

bool Form::SafeClose(Form* form, bool isPlay) { return form && SafeClose(form->GetFormType(), isPlay, false); }

bool Form::IsPlayCloseSound(FormType t) {
    return t != FormType::FORM_TYPE_SPLASH && t != FormType::FORM_TYPE_CG && t != FormType::FORM_TYPE_WUPA_MAP_COUNT_DOWN &&
           t != FormType::FORM_TYPE_WUPA_CHAPTER;
}

void Form::PlayCloseSound(FormType formType, bool isPlay) {
    if (!isPlay || !IsPlayCloseSound(formType)) return;
    if (AppGame* game = AppGame::Instance()) game->PlayAudio("1005_ui_sfx", PlayAudioType::UI, false);
}

// Matches by type, not by object: the window popped is whichever one of that type is on top, and
// the main stack is asked before the hint stack. A type that lies lower in a stack, or in none,
// gives false and nothing closes.
bool Form::SafeClose(FormType formType, bool isPlay, bool judge) {
    UIMainLayer* main = UIMainLayer::Instance();
    if (formType == FormType::FORM_TYPE_ZOV_POWER_SAVING && !judge && main &&
        main->IsTopmostFormByName("qir_PowerSavingForm"))
        return false;
    if (main && main->IsTopmostFormByType(formType)) {
        PlayCloseSound(formType, isPlay);
        main->PopForm();
        return true;
    }
    UIHintLayer* hint = UIHintLayer::Instance();
    if (hint && hint->IsTopmostFormByType(formType)) {
        PlayCloseSound(formType, isPlay);
        hint->PopForm();
        return true;
    }
    return false;
}

bool Form::CloseSelf(bool isPlay) {
    if (IsClosed()) return false;
    PlayCloseSound(GetFormType(), isPlay);
    UILayerStack* stacks[] = {UIMainLayer::Instance(), UIHintLayer::Instance()};
    for (UILayerStack* stack : stacks) {
        // Compared by object, so another window of the same type on top is left alone.
        if (stack && stack->TopForm() == this) {
            stack->PopForm();
            return true;
        }
    }
    m_IsMustClose = true;
    Close();
    return true;
}

void Form::ForceCloseTop(FormType formType) {
    if (UIMainLayer* main = UIMainLayer::Instance()) main->PopAllFormUntilType(formType);
}

} // namespace CodeShare
