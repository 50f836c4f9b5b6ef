#include "ui/UiModule.h"

#include "app/AppUiHooks.h"
#include "app/FrameHooks.h"
#include "app/GameStartHooks.h"
#include "app/StartUpHooks.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/LookupEnums.h"
#include "data/ports/GameStatePort.h"
#include "data/ports/IconSetPort.h"
#include "data/ports/MainLayerPort.h"
#include "net/FormatArgs.h"
#include "platform/BuiltInArchive.h"
#include "platform/BundleAssets.h"
#include "platform/ComponentFactory.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Log.h"
#include "platform/ui/Panel.h"
#include "ui/CharacterVideoForm.h"
#include "ui/Form.h"
#include "ui/FormManager.h"
#include "ui/FormRegister.h"
#include "ui/MessageManager.h"
#include "ui/MessageManagerHooks.h"
#include "ui/UICameraAdaptation.h"
#include "ui/UIMainLayer.h"
#include "ui/UiClasses.h"
#include "ui/UiHooks.h"
#include "ui/lists/RedDotManager.h"
#include "ui/ports/ChatPort.h"
#include "ui/ports/HeroControllerPort.h"
#include "ui/ports/HeroPort.h"
#include "ui/ports/HudPort.h"
#include "ui/ports/PetPort.h"
#include "ui/ports/PresentationPort.h"
#include "ui/ports/TeamGuildPort.h"
#include "ui/ports/WelfareVipPort.h"
#include "ui/text/IconSet.h"
#include "ui/text/TextClasses.h"

namespace UiModule {

namespace {
plaf::HookFills gFills;

// The start scene's UI root: the built-in "UIRoot" (UI root, window manager, camera
// adaptation and the "UICamera"); without it, one made here without a UI camera (logged).
plaf::GameObject* MakeUiRoot() {
    if (auto prefab = plaf::BuiltInArchive::Load<plaf::Prefab>("BuiltIn/Game/UIRoot", plaf::AssetKind::Template))
        if (plaf::GameObject* root = prefab->Instantiate()) return root;
    plaf::Log::Error("the built-in UIRoot is missing: the windows have no UI camera");
    plaf::GameObject* root = plaf::GameObject::Create("UIRoot");
    root->SetLayer(plaf::LayerMask::NameToLayer("GUILayer"));
    root->AddComponent<plaf::UiRoot>();
    root->AddComponent<CodeShare::FormManager>();
    root->AddComponent<UICameraAdaptation>();
    return root;
}
} // namespace

void Install() {
    CodeShare::RegisterUiClasses();
    auto& gameStart = GameStartHooks::Get();
    // The UI root of the start scene's built-in template (the window manager with its three
    // stacks, and the UI camera), initialised at once so that the resource update window can
    // open before the first frame.
    gFills.Fill(gameStart.InitWindowManager, [] {
        if (CodeShare::FormManager::Instance()) return;
        plaf::GameObject* root = MakeUiRoot();
        if (CodeShare::FormManager* manager = CodeShare::FormManager::Instance()) manager->Init();
        // The root also carries the HUD's prompt manager, by class name as a template would.
        if (const plaf::ComponentClass* prompts = plaf::ComponentFactory::Instance().Find("PromptBoxMgr")) {
            prompts->add(*root);
        }
    });
    gFills.Fill(gameStart.FormManagerInit, [] {
        if (CodeShare::FormManager* m = CodeShare::FormManager::Instance()) m->Init();
    });
    auto& ui = AppUiHooks::Get();
    gFills.Fill(ui.PushMainForm, [](const std::string& name) {
        if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance()) main->PushForm(name, nullptr);
    });
    gFills.Fill(MainLayerPort::Get().PushMainForm, [](const std::string& name, std::any arg) {
        if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance())
            main->PushForm(name, std::make_shared<CodeShare::FormParamter>(std::move(arg)));
    });
    gFills.Fill(ui.AtlasHasSprite, [](const std::string& atlas, const std::string& sprite) {
        return IconSet::Instance().AtlasContains(atlas, sprite);
    });
    gFills.Fill(ui.PopTwoButtonBox, [](uint64_t textId, std::function<void()> onOk) {
        MessageManager::Instance().PopMsgBox(
            DataManager::GetTextById(textId), DataManager::GetCommandName(CommandName::eOK),
            [onOk = std::move(onOk)](MessageBox*) {
                if (onOk) onOk();
            },
            DataManager::GetCommandName(CommandName::eCancel), nullptr);
    });
    gFills.Fill(ui.SwitchMainForm, [](const std::string& name, bool) {
        if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance()) main->SwitchForm(name);
    });
    gFills.Fill(ui.TopMainFormName, []() -> std::string {
        CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance();
        CodeShare::Form* top = main ? main->TopForm() : nullptr;
        return top ? top->GetGameObject()->Name() : std::string();
    });

    // The server texts' id placeholders and the message boxes' skip-for-today rule's home.
    auto& formatArgs = FormatArgsHooks::Get();
    gFills.Fill(formatArgs.Text, [](uint64_t id) { return DBMgr::GetText(id); });
    gFills.Fill(formatArgs.TypedText, [](int32_t type, uint32_t id) {
        return DBMgr::GetText(id, static_cast<STRING_TEXT_TYPE>(type));
    });

    // The start video before the hot-fix step.
    gFills.Fill(StartUpHooks::Get().PlayStartVideo,
                [](std::function<void()> onEnd) { CharacterVideoForm::StartVideo(std::move(onEnd)); });

    // The texts and markers: their components, the red-dot refresh once a frame after event
    // delivery while the hero is on a map, and icons by sprite name through the icon set.
    CodeShare::RegisterTextClasses();
    gFills.Fill(FrameHooks::Get().RedDotUpdate, [] {
        if (AskHook<const MapInfo*>(GameStatePort::Get().CurrentMapInfo, nullptr)) RedDotManager::Instance().Update();
    });
    auto& icons = IconSetPort::Get();
    gFills.Fill(icons.FindAtlasBySpriteName, [](const std::string& spriteName) -> std::optional<std::string> {
        const UIAtlasRef* atlas = IconSet::Instance().FindAtlasBySpriteName(spriteName);
        return atlas ? std::optional<std::string>(atlas->name) : std::nullopt;
    });
    gFills.Fill(icons.LoadIconSet, [] { IconSet::Instance().LoadIconSet(); });
    gFills.Fill(icons.AtlasContains, [](const std::string& atlas, const std::string& spriteName) {
        return IconSet::Instance().AtlasContains(atlas, spriteName);
    });
}

void Uninstall() {
    gFills.ClearAll();
    for (plaf::HookGroup* group : SlotGroups()) group->Clear();
    CodeShare::FormRegister::mapFormNameStr().clear();
}

std::vector<plaf::HookGroup*> SlotGroups() {
    return {&UiHooks::Get(),   &ChatPort::Get(),      &HeroControllerPort::Get(), &HeroPort::Get(),
            &HudPort::Get(),   &PetPort::Get(),       &TeamGuildPort::Get(),      &WelfareVipPort::Get(),
            &PresentationPort::Get(), &MessageManagerHooks::Get()};
}

} // namespace UiModule
