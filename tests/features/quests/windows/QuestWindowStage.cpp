/*
 * Sets up the windows, the hero and the hook slots that quest window tests need, and takes them
 * down again when the stage is destroyed. The constructor registers the component classes, lists
 * the templates, pushes the main view and gives the hero a new quest storage, then builds the
 * tracker. The slots are filled with lambdas over the stage's own fields, so a test that changes
 * `inWorld` or `onMap` alters the next answer without filling a slot again. Frames advance only
 * through `driver`.
 */
#include "features/quests/windows/QuestWindowStage.h"

#include <gtest/gtest.h>

#include "app/AppGame.h"
#include "app/TextHooks.h"
#include "data/DataManager.h"
#include "data/ports/GameStatePort.h"
#include "data/ports/PromptPort.h"
#include "features/items/cells/ItemCells.h"
#include "features/quests/QuestActionHooks.h"
#include "features/quests/QuestStorage.h"
#include "features/quests/QuestsModule.h"
#include "features/quests/RoleTaskWindow.h"
#include "features/quests/windows/TrackerTemplate.h"
#include "platform/BuiltInArchive.h"
#include "platform/BundleAssets.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/ui/Panel.h"
#include "resources/web/WebTextureClasses.h"
#include "ui/FormManager.h"
#include "ui/UIMainLayer.h"
#include "ui/UiRootSetUp.h"
#include "ui/UiTestSupport.h"
#include "world/Hero.h"
#include "world/HeroQuestHooks.h"

namespace questwindowtest {

QuestWindowStage::QuestWindowStage() {
    uitest::RegisterTestClasses();
    RegisterWebTextureClasses();
    ItemCells::Register();
    QuestsModule::Install();
    game = plaf::GameObject::Create("AppRoot")->AddComponent<AppGame>();
    plaf::BuiltInArchive::SetArchivePath(UI_BUILTIN_ARCHIVE);
    holder = plaf::GameObject::Create("_templates");
    // The templates are children of an inactive object, so they do not act as live windows
    // themselves.
    holder->SetActive(false);
    plaf::GameObject* main = plaf::GameObject::Create("MainView", holder);
    main->AddComponent<plaf::Panel>();
    main->AddComponent<uitest::TestForm>()->kind = static_cast<int>(CodeShare::FormType::FORM_TYPE_MAINVIEW);
    plaf::GameObject* plain = plaf::GameObject::Create(kPlainForm, holder);
    plain->AddComponent<plaf::Panel>();
    plain->AddComponent<uitest::TestForm>()->kind = static_cast<int>(CodeShare::FormType::FORM_TYPE_NONE);
    uitest::UseTemplates({uitest::ChildTemplates(holder), uitest::BuiltInTemplates()});
    plaf::GameObject* ui = uitest::MakeUiRoot();
    CodeShare::UIMainLayer::Instance()->PushForm("MainView", nullptr);
    Hero& hero = Hero::Instance();
    hero.m_QuestStorage = std::make_shared<QuestStorage>(&hero);
    // Hands out a pointer to the stage's own `map`, or null while `onMap` is false.
    fills.Fill(GameStatePort::Get().CurrentMapInfo, [this]() -> const MapInfo* { return onMap ? &map : nullptr; });
    fills.Fill(QuestActionHooks::Get().IsInWorld, [this] { return inWorld; });
    fills.Fill(PromptPort::Get().PopPromptBubblingBox, [this](const std::string& text, bool) { prompts.push_back(text); });
    fills.Fill(TextHooks::Get().uiText, [](uint32_t id) { return DataManager::GetText4UI(id); });  // as the data module does
    fills.Fill(HeroQuestHooks::Get().StartAutoQuesting, [this](uint32_t, uint32_t type) { autoQuests.push_back(type); });
    trackerHost = InstantiateTracker(ui);
    driver.Step(0.1);
}

QuestWindowStage::~QuestWindowStage() {
    // The lambdas capture `this`, so the slots must be emptied before the stage's fields go away.
    fills.ClearAll();
    // The hero is a singleton that outlives the stage; without the reset the next test would find
    // this storage.
    Hero::Instance().m_QuestStorage.reset();
    CodeShare::FormManager::SetTemplateSource(nullptr);
    QuestsModule::Uninstall();
}

void QuestWindowStage::Run(double seconds, double frame) {
    // The 1e-9 absorbs rounding: ten additions of 0.1 give slightly less than 1.0, so Run(1.0)
    // would otherwise take an eleventh frame. `frame` must be above zero or the loop does not end.
    for (double t = 0; t < seconds - 1e-9; t += frame) driver.Step(frame);
}

QuestStorage& QuestWindowStage::Storage() { return *Hero::Instance().GetQuestStorage(); }

RoleTaskWindow& QuestWindowStage::ShowTracker() {
    plaf::GameObject* panel = trackerHost->FindChild("side")->FindChild("smallTable")->FindChild("taskWindow");
    panel->SetActive(true);
    driver.Step(0.1);
    RoleTaskWindow* tracker = panel->GetComponent<RoleTaskWindow>();
    EXPECT_NE(tracker, nullptr);
    return *tracker;
}

} // namespace questwindowtest
