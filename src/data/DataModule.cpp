/*
 * Connects the table database to the rest of the program by filling hook slots with small lambdas.
 * Install() records each fill in gFills, so that Uninstall() can take them back. The lambdas look
 * up DataManager and DBMgr when a slot is called, not when it is filled, so installing creates
 * neither of them.
 */
#include "data/DataModule.h"

#include "app/GameStartHooks.h"
#include "app/SceneHooks.h"
#include "app/StartUpHooks.h"
#include "app/TextHooks.h"
#include "data/DataHooks.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/ResourceRows.h"
#include "data/GenericBinaryHelper.h"
#include "data/GenericStreamHelper.h"
#include "data/ports/GameStatePort.h"
#include "data/ports/GangPort.h"
#include "data/ports/IconSetPort.h"
#include "data/ports/ItemPort.h"
#include "data/ports/MainLayerPort.h"
#include "data/ports/PromptPort.h"
#include "data/ports/QuestNpcPort.h"
#include "data/ports/ResourcePort.h"
#include "data/ports/SpellPort.h"
#include "platform/Component.h"

namespace DataModule {

namespace {
plaf::HookFills gFills;
}

void Install() {
    auto& startUp = StartUpHooks::Get();
    gFills.Fill(startUp.GenericBinaryHelperInit, [] { GenericBinaryHelper::DoInit(); });
    // Instance() creates a DataManager if none is registered yet, so a host that wants its own
    // must construct it before this slot runs.
    gFills.Fill(startUp.AsyncLoadInitTexts, [](plaf::Component& host) {
        host.StartTask("AsyncLoadInitTexts", DataManager::Instance().AsyncLoadInitTexts());
    });
    gFills.Fill(GameStartHooks::Get().GenericStreamHelperInit, [] { GenericStreamHelper::DoInit(); });
    // The core's texts and constants: client texts (the UI texts among them), base texts, and
    // the u32Vals of a global value.
    TextHooks& texts = TextHooks::Get();
    gFills.Fill(texts.clientText, [](uint32_t id) { return DataManager::GetText4UI(id); });
    gFills.Fill(texts.uiText, [](uint32_t id) { return DataManager::GetText4UI(id); });
    gFills.Fill(texts.baseText, [](uint32_t id) { return DataManager::GetTextById(id); });
    gFills.Fill(texts.globalValueU32Vals,
                [](uint32_t id) { return DataManager::GetGlobalValueU32Vals(static_cast<global_value_Id>(id)); });
    // A scene id is a row of the resource-model table; its file names the scene.
    gFills.Fill(SceneHooks::Get().SceneModelFileOf, [](uint32_t sceneId) -> std::optional<std::string> {
        // Without a row for the id the result is nullopt, which the caller can tell from a row
        // whose file name is empty.
        const ResourceModel* row = DBMgr::Instance().tblResourceModel->GetEntry(sceneId);
        if (!row) return std::nullopt;
        return row->strFile;
    });
}

void Uninstall() {
    gFills.ClearAll();
    // These slots are filled by other subsystems, so gFills doesn't know them; clearing the groups
    // drops those lambdas and what they captured.
    for (plaf::HookGroup* group : SlotGroups()) group->Clear();
}

// The list decides what Uninstall() empties: a new group of the database must be added here, or
// its slots stay filled.
std::vector<plaf::HookGroup*> SlotGroups() {
    return {&DataHooks::Get(),     &GameStatePort::Get(), &GangPort::Get(),
            &IconSetPort::Get(),   &ItemPort::Get(),      &MainLayerPort::Get(),
            &PromptPort::Get(),    &QuestNpcPort::Get(),  &ResourcePort::Get(),
            &SpellPort::Get()};
}

} // namespace DataModule
