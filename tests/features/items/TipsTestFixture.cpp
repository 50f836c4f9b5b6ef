/*
 * Builds the hero, storage and hooks that tip windows need, and takes them down again in TearDown.
 * SignIn must come before Received, Pump or FinishPeer, which use the link, session and peer it
 * creates.
 */
#include "features/items/TipsTestFixture.h"

#include "data/ports/PromptPort.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/items/ItemsModule.h"
#include "features/items/StorageTestSupport.h"
#include "net/GameSession.h"
#include "net/PeerHarness.h"
#include "world/Hero.h"
#include "world/HeroHooks.h"

namespace tipstest {

TipsTest::TipsTest() {
    ItemsModule::Install();
    Hero& hero = Hero::Instance();
    hero.Controller(reinterpret_cast<HeroController*>(&controllerStand));
    // The hook ignores its argument and returns the hero, so the controller set above serves here
    // only as a non-null address.
    HeroHooks::Get().ControllerUnit = [](const HeroController&) -> const Unit* { return &Hero::Instance(); };
    storage = std::make_shared<ItemStorage>(&hero);
    hero.m_ItemStorage = storage;
    PromptPort::Get().PopPromptBubblingBox = [this](const std::string& text, bool) { prompts.push_back(text); };
}

TipsTest::~TipsTest() = default;

// The prompt hook captures this fixture and the hooks are global, so they are cleared here. The
// session may be null, either because the test never signed in or because FinishPeer dropped it.
void TipsTest::TearDown() {
    if (session) session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    session.reset();
    link.reset();
    peer.reset();
    PromptPort::Get().PopPromptBubblingBox = nullptr;
    HeroHooks::Get().ControllerUnit = nullptr;
    Hero::Instance().m_ItemStorage.reset();
    Hero::Instance().Controller(nullptr);
    ItemsModule::Uninstall();
}

void TipsTest::LoadStorage(const storagetest::Block& block) {
    NetBuffer packet = storagetest::Packet(storagetest::Bytes(block));
    storage->LoadFromCreatePacket(packet);
}

void TipsTest::ShowTip(const std::shared_ptr<Item>& item, CodeShare::TipsOpenType type,
                       CodeShare::OnClickTipsBtn callBack, const std::string& caption, int frames) {
    if (callBack) Main().ShowTipsWithCallback(item, std::move(callBack), type, caption);
    else Main().ShowItemTips(item, type);
    Step(frames);
}

bool TipsTest::SignIn(const std::string& script) {
    peer = std::make_unique<nettest::ScriptedPeer>(nettest::ReadPeerScript(script));
    // The link's constructor fills `session` and connects it to the peer's port, so the peer is
    // made first.
    link = std::make_unique<TipsPeerLink>(*peer, session, [this] { Step(); });
    return link->SignedIn();
}

// The link still refers to the session destroyed here, so do not call Pump afterwards; Received
// reads only the peer's log and still works.
bool TipsTest::FinishPeer() {
    session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    session.reset();
    return peer->Finish();
}

} // namespace tipstest
