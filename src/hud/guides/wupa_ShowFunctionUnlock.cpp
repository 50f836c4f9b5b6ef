/*
 * Prepares an effect under a holder in Awake and replays it whenever the window opens. The load
 * ends in LoadComplete, which stops the particles looping, moves them to the GUI layer and hides
 * the holder. Open starts PlayEffect, which shows the holder after a delay, together with the
 * tweens and the sound.
 */
#include "hud/guides/wupa_ShowFunctionUnlock.h"

#include "app/AppGame.h"
#include "hud/HudHooks.h"
#include "hud/guides/FunctionShowArgs.h"
#include "platform/GameObject.h"
#include "platform/HookSlot.h"
#include "platform/Layers.h"
#include "platform/Renderer.h"
#include "platform/ui/UiTools.h"
#include "resources/LoadFinishedGameObject.h"
#include "resources/ResourceManager.h"

namespace {

std::vector<plaf::ParticleSystem*> ParticlesUnder(plaf::GameObject* holder) {
    if (!holder) return {};
    return plaf::UiTools::ComponentsInChildren<plaf::ParticleSystem>(*holder, true);
}

} // namespace

void wupa_ShowFunctionUnlock::Awake() {
    AnimationForm::Awake();
    plaf::GameObject* holder = m_VfxEffect.Get();
    if (!holder) return;
    // Children under the holder count as an effect already in place, so it is only hidden and no
    // second copy is loaded.
    if (holder->ChildCount() > 0) {
        holder->SetActive(false);
        return;
    }
    ResourceManager* resources = ResourceManager::Instance();
    if (!resources) return;
    auto processor = std::make_shared<LoadFinishedGameObject>();
    processor->_holder = plaf::Ref<plaf::GameObject>(holder);
    // The load may finish after the window is gone, so the callback holds a reference and checks
    // it instead of capturing this.
    plaf::Ref<wupa_ShowFunctionUnlock> self(this);
    processor->_callBack = [self](const LoadedObject& obj, LoadFinishedProcessor& p) {
        if (wupa_ShowFunctionUnlock* show = self.Get()) show->LoadComplete(obj, p);
    };
    resources->LoadObjectBundle(kEffectBundle, processor);
}

void wupa_ShowFunctionUnlock::LoadComplete(const LoadedObject& asset, const LoadFinishedProcessor&) {
    const int guiLayer = plaf::LayerMask::NameToLayer("GUILayer");
    if (plaf::GameObject* object = asset.gameObject) object->SetLayer(guiLayer);
    // The search covers the holder, not the loaded object, so it relies on the effect already
    // hanging there.
    for (plaf::ParticleSystem* particles : ParticlesUnder(m_VfxEffect.Get())) {
        particles->loop = false;
        particles->GetGameObject()->SetLayer(guiLayer);
    }
    if (plaf::GameObject* holder = m_VfxEffect.Get()) holder->SetActive(false);
}

void wupa_ShowFunctionUnlock::SetupArg(const CodeShare::FormParamterPtr& p) {
    AnimationForm::SetupArg(p);
    FunctionShowArgs::Read(p, FunctionFlag, m_showtype);
}

void wupa_ShowFunctionUnlock::Open() {
    AnimationForm::Open();
    StartTask("PlayEffect", PlayEffect());
    for (plaf::Tweener* tween : std::initializer_list<plaf::Tweener*>{m_leftEdge.Get(), m_rightEdge.Get(),
                                                                        m_leftCloud.Get(), m_rightCould.Get()}) {
        if (!tween) continue;
        // A tween left at its end by an earlier opening would have nothing to play, so it is
        // rewound first.
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    FreshDisplay();
    if (AppGame* game = AppGame::Instance()) game->PlayAudio(kUnlockSound, PlayAudioType::UI, false);
}

plaf::Task wupa_ShowFunctionUnlock::PlayEffect() {
    co_await plaf::WaitSeconds(0.6f);
    // Fetched after the wait, because the holder may have gone in the meantime.
    plaf::GameObject* holder = m_VfxEffect.Get();
    if (!holder) co_return;
    holder->SetActive(true);
    for (plaf::ParticleSystem* particles : ParticlesUnder(holder)) particles->Restart();
}

void wupa_ShowFunctionUnlock::ClickConfimBtn() {
    CodeShare::Form::SafeClose(this, true);
    RunHook(HudHooks::Get().RedrawMainView);
}

bool wupa_ShowFunctionUnlock::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message != "ClickConfimBtn") return false;
    ClickConfimBtn();
    return true;
}
