#include "hotfix/HotfixModule.h"

#include <functional>
#include <utility>

#include "app/StartUpHooks.h"
#include "hotfix/PachuClasses.h"
#include "hotfix/Pachu_Manager.h"
#include "platform/GameObject.h"

namespace HotfixModule {

namespace {
plaf::HookFills gFills;
}

void Install() {
    Pachu_Manager::RegisterClass();
    Pachu::Extender::RegisterPachuClasses();
    auto& slots = StartUpHooks::Get();
    gFills.Fill(slots.ShowHotFixObject, [](bool visible) {
        Pachu_Manager* manager =
            visible ? Pachu_Manager::HotFixObjectManager() : Pachu_Manager::BuiltHotFixObjectManager();
        if (manager) manager->GetGameObject()->SetActive(visible);
    });
    gFills.Fill(slots.LoadHotFixPatch, [] {
        if (Pachu_Manager* manager = Pachu_Manager::HotFixObjectManager()) manager->LoadHotFixPatch();
    });
    gFills.Fill(slots.StartHotFix, [](std::function<void()> onEnd) {
        if (Pachu_Manager* manager = Pachu_Manager::HotFixObjectManager())
            manager->StartHotFix(std::move(onEnd));
        else if (onEnd)
            onEnd();
    });
    Pachu_Manager::HotFixObjectManager();
}

void Uninstall() { gFills.ClearAll(); }

} // namespace HotfixModule
