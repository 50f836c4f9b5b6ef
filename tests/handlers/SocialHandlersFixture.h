// The scene of the guild, trade and duel handler tests: the hero and other players made by
// the registry (the player controller fixture), the windows from the built-in archive (the
// message box and the trade and duel placeholders) with small test windows for the
// power-saving screen and the other player's detail window, the UI texts the handlers show,
// and the floating prompts recorded in order.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "control/PlayerControllerFixture.h"
#include "data/ports/PromptPort.h"
#include "features/trade/TradeForms.h"
#include "handlers/GameSessionHandler.h"
#include "handlers/HandlerTestPackets.h"
#include "net/PeerHarness.h"
#include "platform/BuiltInArchive.h"
#include "platform/ComponentFactory.h"
#include "platform/ui/Panel.h"
#include "ui/Form.h"
#include "ui/FormManager.h"
#include "ui/MessageManager.h"
#include "ui/UIMainLayer.h"
#include "ui/UiClassFields.h"
#include "ui/UiClasses.h"
#include "ui/UiModule.h"
#include "ui/UiScript.h"
#include "ui/WindowDump.h"

namespace socialtest {

class KindForm : public CodeShare::Form {
public:
    int kind = 0;
    CodeShare::FormType GetFormType() const override { return static_cast<CodeShare::FormType>(kind); }
};

class SocialHandlersTest : public playertest::PlayerControllerTest {
protected:
    void SetUp() override {
        PlayerControllerTest::SetUp();
        static bool registered = false;
        if (!registered) {
            registered = true;
            CodeShare::RegisterUiClasses();
            TradeForms::Register();
            auto b = plaf::ComponentFactory::Instance().Register<KindForm>("SocialKindForm");
            CodeShare::FormFields(b);
        }
        UiModule::Uninstall();
        plaf::BuiltInArchive::SetArchivePath(UI_BUILTIN_ARCHIVE);
        plaf::GameObject* templates = plaf::GameObject::Create("_templates");
        templates->SetActive(false);
        for (auto [name, kind] : {std::pair{"PowerSavingForm", 672}, std::pair{"PlayerDetailForm", 606}}) {
            plaf::GameObject* window = plaf::GameObject::Create(name, templates);
            window->AddComponent<plaf::Panel>();
            window->AddComponent<KindForm>()->kind = kind;
            windows[name] = plaf::Ref<plaf::GameObject>(window);
        }
        CodeShare::FormManager::SetTemplateSource([this](const std::string& name) -> CodeShare::FormTemplate {
            auto it = windows.find(name);
            if (it != windows.end()) return CodeShare::FormTemplate{nullptr, it->second.Get()};
            return CodeShare::FormTemplate{
                plaf::BuiltInArchive::Load<plaf::Prefab>("BuiltIn/Game/" + name, plaf::AssetKind::Template), nullptr};
        });
        plaf::GameObject* uiRoot = plaf::GameObject::Create("UIRoot");
        uiRoot->SetLayer(plaf::LayerMask::NameToLayer("GUILayer"));
        uiRoot->AddComponent<plaf::UiRoot>();
        uiRoot->AddComponent<CodeShare::FormManager>();
        CodeShare::FormManager::Instance()->Init();
        PromptPort::Get().PopPromptBubblingBox = [this](const std::string& text, bool) { prompts.push_back(text); };
    }
    void TearDown() override {
        PromptPort::Get().Clear();
        CodeShare::FormManager::SetTemplateSource(nullptr);
        PlayerControllerTest::TearDown();
        UiModule::Uninstall();
    }
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override {
        PlayerControllerTest::AddTables(layouts, tables, texts);
        for (const auto& [id, text] : Texts()) texts.push_back(Text((1ull << 32) | id, text));
    }
    // The UI texts by id; a test adds its own before SetUp.
    virtual std::map<uint32_t, std::string> Texts() const { return {}; }

    static CodeShare::UIMainLayer& Main() { return *CodeShare::UIMainLayer::Instance(); }
    static MessageBox* Box() { return dynamic_cast<MessageBox*>(Main().GetFormFromStack(CodeShare::FormType::FORM_TYPE_MEESAGEBOX)); }
    static std::string Dump() { return CodeShare::WindowDump::Dump(); }
    // The message box is open.
    static bool BoxShown() { return Box() && !Box()->IsClosed(); }
    // A client session with the full handler table, connected to the scripted game server on
    // 127.0.0.1 that plays the named script.
    struct PeerSession {
        explicit PeerSession(const std::string& script) : peer(nettest::ReadPeerScript(script)) {
            handler.InitPacketHandlerTable();
            client.session->ConnectServer("127.0.0.1", peer.Port());
        }
        nettest::ScriptedPeer peer;
        nettest::Client client;
        GameSessionHandler handler;
    };
    // Presses a button of the message box through the UI script ("btn_confirm" is the first).
    static bool Press(const std::string& button) {
        CodeShare::UiScript script(CodeShare::UiScript::SteppedClock());
        const bool ok = script.RunText("click MessageBox/ButtonPanel/" + button + "\n");
        if (!ok) ADD_FAILURE() << script.Error();
        return ok;
    }
    // Runs a message through the table and delivers the events it posted.
    SessionHandleStatus Run(handlertest::Message& m) {
        const SessionHandleStatus status = table.HandlePacket(m.Packet());
        Step();
        return status;
    }

    PacketHandlerTable table;
    std::vector<std::string> prompts;
    std::map<std::string, plaf::Ref<plaf::GameObject>> windows;
};

} // namespace socialtest
