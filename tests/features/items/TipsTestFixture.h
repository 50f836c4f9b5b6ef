// The tip windows' test fixture: the items module installed over the UI scene, the hero with
// a controller of its own and a fresh item storage, the prompts it bubbles recorded; a tip
// opened through the framework's opener; and the session to a scripted game server
// (127.0.0.1) with what that server received.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/items/TipsPeerLink.h"
#include "features/items/TipsTestText.h"
#include "ui/UIMainLayer.h"
#include "ui/UiTestSupport.h"

class GameSession;
class Item;
class ItemStorage;
namespace storagetest {
struct Block;
}

namespace tipstest {

// A row of a tip's button table: the item's bag slot, the open type, whether a call-back is
// given, and the shown buttons by name.
struct ButtonCase {
    uint32_t slot;
    CodeShare::TipsOpenType type;
    bool withCallBack;
    std::string buttons;
};

class TipsTest : public uitest::UiTest {
protected:
    TipsTest();
    ~TipsTest() override;
    // Ends the session and empties the hero and the items module before the test's own
    // members (its tables) go.
    void TearDown() override;

    // Loads the block into the storage (the tables hold the items' prototypes).
    void LoadStorage(const storagetest::Block& block);
    // Opens the tip of `item` through the framework's opener, with the call-back under
    // `caption` when there is one, and runs `frames` frames.
    void ShowTip(const std::shared_ptr<Item>& item, CodeShare::TipsOpenType type, CodeShare::OnClickTipsBtn callBack,
                 const std::string& caption, int frames = 1);
    // ShowTip, then the window on top as a W (nullptr, and the log as failures, when it is none).
    template <class W>
    W* OpenTip(const std::shared_ptr<Item>& item, CodeShare::TipsOpenType type, CodeShare::OnClickTipsBtn callBack,
               const std::string& caption, int frames = 1) {
        ShowTip(item, type, std::move(callBack), caption, frames);
        auto* tips = dynamic_cast<W*>(Main().TopForm());
        if (!tips)
            for (const auto& entry : log.Entries()) ADD_FAILURE() << entry.text;
        return tips;
    }
    // Runs a UI script against the open windows; what its dumps wrote.
    static std::string Script(const std::string& text) { return RunScript(text); }
    static std::string BoxButton(const std::string& dump, const std::string& caption) {
        return tipstest::BoxButton(dump, caption);
    }
    static std::string Text(const plaf::Ref<plaf::Label>& label) { return LabelText(label); }
    // The shown buttons of the tip's grid in a dump, by name in order.
    static std::string Buttons(const std::string& dump) { return GridButtons(dump); }

    // Starts the scripted game server on `script` and connects the session; whether it signed in.
    bool SignIn(const std::string& script);
    // How many frames of `opcode` the server has received.
    int Received(int opcode) const { return link->Received(opcode); }
    // Frames until `done` holds (TipsPeerLink::Pump).
    bool Pump(const std::function<bool()>& done) const { return link->Pump(done); }
    // Shuts the session down; whether the server ended its script.
    bool FinishPeer();

    std::shared_ptr<ItemStorage> storage;
    std::vector<std::string> prompts;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<nettest::ScriptedPeer> peer;
    std::unique_ptr<TipsPeerLink> link;

private:
    static inline int controllerStand = 0;
};

} // namespace tipstest
