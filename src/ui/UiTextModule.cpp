#include "ui/UiTextModule.h"

#include "app/AppGame.h"
#include "data/ports/GameStatePort.h"
#include "data/ports/IconSetPort.h"
#include "platform/ComponentFactory.h"
#include "ui/lists/RedDotManager.h"
#include "ui/text/HyperlinkHelper.h"
#include "ui/text/IconSet.h"

namespace UiTextModule {

namespace {
void RegisterClasses() {
    auto& f = plaf::ComponentFactory::Instance();
    f.Register<CodeShare::HyperlinkHelper>("HyperlinkHelper");
}
} // namespace

void Install() {
    RegisterClasses();

    // The red-dot refresh, once a frame after event delivery, while the hero is on a map.
    AppGame::RedDotUpdateSlot = [] {
        const auto& mapInfo = GameStatePort::Get().CurrentMapInfo;
        if (!mapInfo || !mapInfo()) return;
        RedDotManager::Instance().Update();
    };

    // Icons by sprite name through the icon set.
    IconSetPort& icons = IconSetPort::Get();
    icons.FindAtlasBySpriteName = [](const std::string& spriteName) -> std::optional<std::string> {
        const UIAtlasRef* atlas = IconSet::Instance().FindAtlasBySpriteName(spriteName);
        return atlas ? std::optional<std::string>(atlas->name) : std::nullopt;
    };
    icons.LoadIconSet = [] { IconSet::Instance().LoadIconSet(); };
    icons.AtlasContains = [](const std::string& atlas, const std::string& spriteName) {
        return IconSet::Instance().AtlasContains(atlas, spriteName);
    };
}

void Uninstall() {
    AppGame::RedDotUpdateSlot = nullptr;
    IconSetPort& icons = IconSetPort::Get();
    icons.FindAtlasBySpriteName = nullptr;
    icons.LoadIconSet = nullptr;
    icons.AtlasContains = nullptr;
}

} // namespace UiTextModule
