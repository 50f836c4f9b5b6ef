// The eidolon hub's pages against the scripted game server (127.0.0.1): the pet scene with
// the creature rows, texts and global values the pages read, the replies the server gives
// them, and the hub opened and its pages shown through the real game state.
#pragma once

#include <gtest/gtest.h>

#include "control/EidolonFills.h"
#include "control/GameState.h"
#include "data/ObjectDef.h"
#include "features/pets/PetTestScene.h"
#include "features/pets/eidolons/Actor.h"
#include "features/pets/eidolons/EidolonCells.h"
#include "features/pets/eidolons/EidolonData.h"
#include "features/pets/eidolons/EidolonMessages.h"
#include "features/pets/eidolons/EidolonSlotData.h"
#include "features/pets/eidolons/EidolonTableForm.h"
#include "features/pets/eidolons/zov_PetCultivateView.h"
#include "features/pets/eidolons/zov_PetFashionView.h"
#include "features/pets/eidolons/zov_PetInfoView.h"
#include "features/pets/eidolons/zov_PetPupsView.h"
#include "features/pets/eidolons/zov_PetSkillView.h"
#include "features/items/TipsTestText.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "resources/SfxUILoader.h"
#include "ui/FormParamter.h"
#include "ui/UIItemGrid.h"
#include "ui/UiTables.h"
#include "ui/text/ColorTools.h"
#include "ui/ports/PetPort.h"
#include "ui/widgets/UINormal3DModel.h"
#include "world/Hero.h"


namespace eidolontest {

using nlohmann::json;
using pettest::Answer;
using pettest::Result;

// Creature rows: the fox (named "Ember Fox") and, on the cat item's id, the "Cat Spirit".
constexpr uint32_t kFox = 60;
constexpr uint32_t kLife = 1, kAttack = 20;
// Global values 10082 (the switch price in gold) and 10303 (the kind never listed).
constexpr uint32_t kSwitchCheque = 11, kSwitchPrice = 100, kNeverShown = 8;



inline json F(const char* kind, json value) { return json::array({kind, std::move(value)}); }

// The 455 reply: the fox with that name, fight state and attributes, one skill, `cores` active
// inner cores (levels 1 to 4 each).
inline json ActorReply(const std::string& name, bool fighting, const std::vector<std::pair<uint32_t, double>>& attrs,
                uint8_t cores = 0) {
    json f = json::array({F("bool", true), F("u32", kFox), F("bool", false), F("u8", 0), F("u8", 1), F("u32", 7001),
                          F("u32", 1), F("string", name), F("bool", fighting), F("u8", attrs.size())});
    for (const auto& [id, value] : attrs) {
        f.push_back(F("u32", id));
        f.push_back(F("f64", value));
    }
    f.push_back(F("u8", 0));
    f.push_back(F("u8", cores));
    for (uint8_t core = 0; core < cores; ++core)
        for (uint32_t level = 1; level <= 4; ++level) f.push_back(F("u32", level));
    return f;
}

// The 456 reply: cells present (the fox with one cap and one skill), absent, present; the
// unlocked kinds (60 and 61 unless given).
inline json OffspringReply(const std::vector<uint32_t>& kinds = {kFox, kFox + 1}) {
    json f = json::array({F("u8", 3)});
    for (bool present : {true, false, true}) {
        f.push_back(F("bool", present));
        if (!present) continue;
        for (json field : {F("u32", kFox), F("bool", true), F("u8", 1), F("u32", kAttack), F("f64", 40.0), F("u8", 1),
                           F("u32", 7002), F("u32", 3)})
            f.push_back(std::move(field));
    }
    f.push_back(F("u16", kinds.size()));
    for (uint32_t kind : kinds) f.push_back(F("u32", kind));
    return f;
}

inline json Rich(double value) { return json::array({F("f64", value)}); }

inline json Steps(std::initializer_list<json> parts) {
    json all = json::array();
    for (const json& part : parts)
        for (const json& step : part) all.push_back(step);
    return all;
}

// What redraw steps the hub and its info page send when shown: 455 then 472.
inline json Reload(const std::string& name = "", bool fighting = false, double rich = 12.6, uint8_t cores = 0) {
    return Steps({Answer(455, ActorReply(name, fighting, {{kLife, 1200.0}, {kAttack, 0.0}}, cores)), Answer(472, Rich(rich))});
}

inline json Actor455(uint8_t cores = 0) { return Answer(455, ActorReply("", false, {{kLife, 1200.0}}, cores)); }

inline std::string Text(const plaf::Ref<plaf::Label>& label) { return label ? label->Text() : "(none)"; }

inline bool Active(const plaf::GameObject* object) { return object && object->ActiveSelf(); }

class EidolonTest : public pettest::PetScene {
protected:
    void SetUp() override {
        PetScene::SetUp();
        SfxUILoader::RegisterClass();  // the pages' one-shot effects
        GameState::NewInstance();
        EidolonFills::Install(fills);
    }
    void TearDown() override {
        fills.ClearAll();
        PetScene::TearDown();
    }

    std::vector<fixtures::TableValues> FixtureTables() const override {
        std::vector<fixtures::TableValues> tables = PetScene::FixtureTables();
        for (fixtures::TableValues& table : tables) {
            if (table.cls == "string_text_list") {
                table.rows.push_back(uitest::TextRow((uint64_t{8} << 32) | kFox, "Ember Fox"));
                table.rows.push_back(uitest::TextRow((uint64_t{8} << 32) | pettest::kCatItem, "Cat Spirit"));
                table.rows.push_back(uitest::TextRow(16000 + kLife, "Life"));
                table.rows.push_back(uitest::TextRow(16000 + kAttack, "Attack"));
                for (uint32_t id = 6175; id <= 6180; ++id)
                    table.rows.push_back(uitest::TextRow(uitest::ClientText(id), "text " + std::to_string(id)));
                table.rows.push_back(uitest::TextRow(uitest::ClientText(6181), "Costs {0} {1}"));
                for (uint32_t id : {6182u, 6183u})
                    table.rows.push_back(uitest::TextRow(uitest::ClientText(id), "text " + std::to_string(id)));
                for (uint32_t id : {6170u, 6171u, 6172u, 6173u, 6174u, 6185u, 6186u, 6189u, 6190u, 6191u})
                    table.rows.push_back(uitest::TextRow(uitest::ClientText(id), "text " + std::to_string(id)));
                table.rows.push_back(uitest::TextRow(23033, "Release"));
                table.rows.push_back(uitest::TextRow(23034, "Keep"));
            } else if (table.cls == "GlobalValue") {
                table.rows.push_back({{"Id", 10082}, {"key", kSwitchCheque}, {"value", kSwitchPrice}});
                table.rows.push_back({{"Id", 10083}, {"value", pettest::kStoneA}});
                table.rows.push_back({{"Id", 10303}, {"u32Vals", {kNeverShown}}});
            } else if (table.cls == "PetPrototype") {
                for (uint32_t id = 5; id <= 8; ++id) {
                    json row = table.rows.front();
                    row["Id"] = id;
                    table.rows.push_back(std::move(row));
                }
            }
        }
        auto creature = [](uint32_t id) { return json{{"charTypeId", id}, {"modelId", 0}, {"iconId", 0}}; };
        tables.push_back({"CharPrototype", json::array({creature(kFox), creature(pettest::kCatItem)})});
        return tables;
    }

    tazo_EidolonTableForm* OpenHub() {
        Run("open tazo_EidolonTableForm\nwait 0.1\n");
        return itemwindowtest::Window<tazo_EidolonTableForm>("tazo_EidolonTableForm");
    }
    zov_PetInfoView* Info(tazo_EidolonTableForm* hub) {
        return hub && !hub->mChildForm.empty() ? dynamic_cast<zov_PetInfoView*>(hub->mChildForm[0].Get()) : nullptr;
    }
    std::vector<bool> PagesShown(const tazo_EidolonTableForm& hub) const {
        std::vector<bool> shown;
        for (const auto& page : hub.mChildForm) shown.push_back(page && page->GetGameObject()->ActiveSelf());
        return shown;
    }
    // The labels of the bound attribute cells of a grid, in order.
    static std::vector<std::string> AttrNames(CodeShare::UIItemGrid* grid) {
        std::vector<std::string> names;
        if (!grid || !grid->DataProvider()) return names;
        for (size_t i = 0; i < grid->DataProvider()->size(); ++i)
            if (auto* cell = dynamic_cast<zov_PetInfoAttrSlot*>(grid->GetUIItemSlot(static_cast<int>(i))))
                names.push_back(Text(cell->mlblAttrName));
        return names;
    }

    // Shows hub page `index` and runs its first frame.
    template <class Page> Page* ShowPage(tazo_EidolonTableForm* hub, int index) {
        if (!hub) return nullptr;
        hub->mTabGrid->SelectItemSlot(index);
        Run("wait 0.1\n");
        return dynamic_cast<Page*>(hub->mChildForm[static_cast<size_t>(index)].Get());
    }
    // The item records bound to a grid (empty entries skipped).
    static std::vector<std::shared_ptr<PetItemSlotData>> Records(CodeShare::UIItemGrid* grid) {
        std::vector<std::shared_ptr<PetItemSlotData>> records;
        if (!grid || !grid->DataProvider()) return records;
        for (const auto& entry : *grid->DataProvider())
            if (auto data = std::dynamic_pointer_cast<PetItemSlotData>(entry)) records.push_back(data);
        return records;
    }
    static size_t Bound(CodeShare::UIItemGrid* grid) { return grid && grid->DataProvider() ? grid->DataProvider()->size() : 0; }
    // Collects the prompts shown until `count` have come.
    std::vector<std::string> PromptsUntil(size_t count) {
        std::vector<std::string> shown;
        Pump([&] {
            for (std::string& prompt : Prompts()) shown.push_back(std::move(prompt));
            return shown.size() >= count;
        });
        return shown;
    }

    plaf::HookFills fills;
};

} // namespace eidolontest
