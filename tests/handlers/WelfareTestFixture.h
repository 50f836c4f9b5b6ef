// The welfare tests' scene: the VIP tests' scene with the wheel's prizes (LotteryProps 1 to 8
// on the eight cells of the "RotaryTableView" template), the draw season and token values
// (global values 190 to 198), sign-in rows of two months and both types, welfare gift rows of
// types 2 to 4, and the texts of the welfare window, hall, wheel and gift code.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "handlers/VipTestFixture.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/UiScript.h"

namespace welfaretest {

constexpr uint32_t kToken = 101;  // the token item type (global value 198)

class WelfareTest : public viptest::VipTest {
protected:
    void SetUp() override;
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override;
    std::map<uint32_t, std::string> Texts() const override;

    // The template object at `path` (from a window's name), and its component.
    static plaf::GameObject* At(const std::string& path) { return CodeShare::UiScript::Resolve(path); }
    template <class W> static W* Component(const std::string& path) {
        plaf::GameObject* object = At(path);
        return object ? object->GetComponent<W>() : nullptr;
    }
    static bool Active(const std::string& path) {
        const plaf::GameObject* object = At(path);
        return object && object->ActiveInHierarchy();
    }
    static std::string LabelText(const std::string& path) {
        const plaf::Label* label = Component<plaf::Label>(path);
        return label ? label->Text() : "(none)";
    }
    static bool Click(const std::string& path);
    // The requests the peer recorded with that opcode, decoded.
    static std::vector<nlohmann::json> Received(const nettest::ScriptedPeer& peer, int opcode);
};

} // namespace welfaretest
