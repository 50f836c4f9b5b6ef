/*
 * Builds the scene that the guild, trade and duel handler tests share on top of the player
 * controller fixture, and takes it down again. SetUp registers the UI classes once per process,
 * then gives each test fresh template windows, a template source, a UI root and a recorder for
 * floating prompts. TearDown undoes this around the base fixture's own TearDown. Press works the
 * message box through a one-line UI script, and PeerSession joins a client to a scripted server.
 */
#include "handlers/SocialHandlersFixture.h"

#include <nlohmann/json.hpp>

#include "features/items/cells/ItemCells.h"
#include "data/ports/PromptPort.h"
#include "platform/BuiltInArchive.h"
#include "platform/ComponentFactory.h"
#include "platform/ui/Panel.h"
#include "ui/FormManager.h"
#include "ui/MessageManager.h"
#include "ui/UiClassFields.h"
#include "ui/UiClasses.h"
#include "ui/UiModule.h"
#include "ui/UiRootSetUp.h"
#include "ui/UiScript.h"
#include "features/trade/exchange/ExchangeClasses.h"
#include "features/trade/playershop/PlayerShopClasses.h"
#include "presentation/window_models/WindowModels.h"

namespace socialtest {

CodeShare::FormType KindForm::GetFormType() const { return static_cast<CodeShare::FormType>(kind); }

void SocialHandlersTest::SetUp() {
    PlayerControllerTest::SetUp();
    // Class registration outlasts a single test, so the flag keeps a second test in the same
    // process from registering the classes again.
    static bool registered = false;
    if (!registered) {
        registered = true;
        CodeShare::RegisterUiClasses();
        PlayerShopClasses::Register();
        // The trade and stake windows with their cells and turning item models.
        ExchangeClasses::Register();
        ItemCells::Register();
        WindowModels::Register();
        auto b = plaf::ComponentFactory::Instance().Register<KindForm>("SocialKindForm");
        CodeShare::FormFields(b);
    }
    UiModule::Uninstall();
    plaf::BuiltInArchive::SetArchivePath(UI_BUILTIN_ARCHIVE);
    plaf::GameObject* templates = plaf::GameObject::Create("_templates");
    // Switched off before the windows are made under it, so that the templates stay out of the
    // active scene.
    templates->SetActive(false);
    for (auto [name, kind] : {std::pair{"PowerSavingForm", 672}, std::pair{"PlayerDetailForm", 606}}) {
        plaf::GameObject* window = plaf::GameObject::Create(name, templates);
        window->AddComponent<plaf::Panel>();
        window->AddComponent<KindForm>()->kind = kind;
        windows[name] = plaf::Ref<plaf::GameObject>(window);
    }
    uitest::UseTemplates({uitest::CodeTemplates(windows), uitest::BuiltInTemplates()});
    uitest::MakeUiRoot();
    PromptPort::Get().PopPromptBubblingBox = [this](const std::string& text, bool) { prompts.push_back(text); };
}

void SocialHandlersTest::TearDown() {
    // The prompt callback holds this fixture's pointer, so it must be gone before the fixture is.
    PromptPort::Get().Clear();
    CodeShare::FormManager::SetTemplateSource(nullptr);
    PlayerControllerTest::TearDown();
    UiModule::Uninstall();
}

void SocialHandlersTest::AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                                   nlohmann::json& texts) {
    PlayerControllerTest::AddTables(layouts, tables, texts);
    // The key holds 1 in its upper 32 bits and the text id in the lower ones: id 1141 becomes
    // 4294968437.
    for (const auto& [id, text] : Texts()) texts.push_back(Text((1ull << 32) | id, text));
}

SocialHandlersTest::PeerSession::PeerSession(const std::string& script) : peer(nettest::ReadPeerScript(script)) {
    // The table is filled before the connection is made, so that the peer's first message already
    // finds its handler.
    handler.InitPacketHandlerTable();
    client.session->ConnectServer("127.0.0.1", peer.Port());
}

bool SocialHandlersTest::Press(const std::string& button) {
    CodeShare::UiScript script(CodeShare::UiScript::SteppedClock());
    const bool ok = script.RunText("click MessageBox/ButtonPanel/" + button + "\n");
    if (!ok) ADD_FAILURE() << script.Error();
    return ok;
}

} // namespace socialtest
