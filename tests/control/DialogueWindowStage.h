// A window manager whose main layer holds a plain main view (508) and a "NpcChatForm" (129):
// by default a plain window that keeps the arguments of its last opening (the conversation a
// caller started: quest type, dialogue, finishing action, talk pause, NPC); with `Real` the
// dialogue window itself, from its built-in template.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/ObjGUID.h"
#include "features/items/cells/ItemCells.h"
#include "features/quests/npc/NpcChatForm.h"
#include "features/quests/npc/NpcClasses.h"
#include "platform/BuiltInArchive.h"
#include "platform/BundleAssets.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "resources/web/WebTextureClasses.h"
#include "ui/FormManager.h"
#include "ui/FormParamter.h"
#include "ui/UIMainLayer.h"
#include "ui/UiRootSetUp.h"
#include "ui/UiTestSupport.h"

namespace controltest {

class DialogueWindowStage {
public:
    enum Window { Plain, Real };
    explicit DialogueWindowStage(Window window = Plain) {
        uitest::RegisterTestClasses();
        templates = plaf::GameObject::Create("_dialogue_templates");
        templates->SetActive(false);
        for (auto [name, kind] : {std::pair{"MainView", 508}, std::pair{"NpcChatForm", 129}}) {
            if (window == Real && kind == 129) continue;
            plaf::GameObject* root = plaf::GameObject::Create(name, templates);
            root->AddComponent<plaf::Panel>();
            root->AddComponent<uitest::TestForm>()->kind = kind;
        }
        if (window == Real) {
            NpcClasses::Register();
            RegisterWebTextureClasses();
            ItemCells::Register();
            plaf::BuiltInArchive::SetArchivePath(UI_BUILTIN_ARCHIVE);
        }
        uitest::UseTemplates({uitest::ChildTemplates(templates), uitest::BuiltInTemplates()});
        uitest::MakeUiRoot();
        CodeShare::UIMainLayer::Instance()->PushForm("MainView", nullptr);
    }
    ~DialogueWindowStage() {
        CodeShare::FormManager::SetTemplateSource(nullptr);
    }

    // The open dialogue window (with `Real`), or null.
    static NpcChatForm* Chat() {
        auto* chat = dynamic_cast<NpcChatForm*>(CodeShare::UIMainLayer::Instance()->TopForm());
        return chat && !chat->IsClosed() ? chat : nullptr;
    }
    // The open dialogue window's arguments (plain window), or null when none is open.
    const CodeShare::FormParamter* Open() const {
        auto* top = dynamic_cast<uitest::TestForm*>(CodeShare::UIMainLayer::Instance()->TopForm());
        if (!top || top->IsClosed() || top->GetGameObject()->Name() != "NpcChatForm") return nullptr;
        return top->lastArg.get();
    }
    uint32_t QuestTypeId() const { return Arg<uint32_t>(&CodeShare::FormParamter::mArg0, 0); }
    uint32_t DialogueId() const { return Arg<uint32_t>(&CodeShare::FormParamter::mArg1, 0); }
    bool HasFinishingAction() const {
        const auto* action = Open() ? CodeShare::ArgAs<std::function<void()>>(Open()->mArg2) : nullptr;
        return action && *action;
    }
    bool IsTalkPause() const { return Arg<bool>(&CodeShare::FormParamter::mArg3, false); }
    ObjGUID NpcGuid() const { return Arg<ObjGUID>(&CodeShare::FormParamter::mArg4, ObjGUID()); }
    // Ends the open conversation as the window does: it closes, then its finishing action runs.
    // False when no window is open.
    bool End() {
        const CodeShare::FormParamter* arg = Open();
        if (!arg) return false;
        const auto* found = CodeShare::ArgAs<std::function<void()>>(arg->mArg2);
        std::function<void()> action = found ? *found : nullptr;
        CodeShare::UIMainLayer::Instance()->TopForm()->SafeClose();
        if (action) action();
        return true;
    }

private:
    template <class T> T Arg(std::any CodeShare::FormParamter::*field, T fallback) const {
        const CodeShare::FormParamter* arg = Open();
        const T* value = arg ? CodeShare::ArgAs<T>(arg->*field) : nullptr;
        return value ? *value : fallback;
    }

    plaf::GameObject* templates = nullptr;
};

} // namespace controltest
