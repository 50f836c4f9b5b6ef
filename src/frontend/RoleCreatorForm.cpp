/*
 * Fills the career grid from the hero creation table and updates the rest of the window for the
 * career chosen in it. Opening the window supplies the list; the grid's selection callback then
 * leads to OnSelectItem, which refreshes the name, attributes, model, description, random name and
 * voice. The server's creation check comes separately, as a CREATEROLE event, and is kept in three
 * parallel lists that the description, the cell sprites and the create request read. Models arrive
 * through a load callback, so a counter ties each finished load to the latest choice.
 */
#include "frontend/RoleCreatorForm.h"

#include <algorithm>

#include "app/AppGame.h"
#include "app/StringBuilderManager.h"
#include "app/TextFields.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/ports/PromptPort.h"
#include "frontend/FrontendHooks.h"
#include "frontend/RoleCreateSlots.h"
#include "net/GameSession.h"
#include "platform/Audio.h"
#include "platform/ComponentFactory.h"
#include "platform/GameObject.h"
#include "platform/LegacyAnimation.h"
#include "platform/Log.h"
#include "platform/ui/UiTools.h"
#include "resources/LoadFinishedProcessor.h"
#include "resources/ResourceManager.h"
#include "ui/UIMainLayer.h"
#include "ui/UiClassFields.h"

namespace {

// Colour tags put in front of a creation condition that is met or not met; the text closes each
// one with "[-]".
constexpr const char* kMet = "[DFDFDF]";
constexpr const char* kUnmet = "[FF0000]";

// Does nothing when no prompt function is installed in the port.
void Prompt(const std::string& text) {
    if (const auto& prompt = PromptPort::Get().PopPromptBubblingBox) prompt(text, true);
}

} // namespace

RoleCreatorForm::RoleCreatorForm() = default;

RoleCreatorForm::~RoleCreatorForm() {
    // Clears the shared pointer only while it still names this window, so that a window created
    // later, which has already put itself there, stays reachable. OnDestroyed makes the same test.
    if (_instance == this) _instance = nullptr;
}

void RoleCreatorForm::Awake() {
    TableForm::Awake();
    _instance = this;
    if (CodeShare::UIItemGrid* grid = itemGrid.Get()) {
        grid->AutoSelect(true);
        grid->SelectIndex(0);
        // Set after SelectIndex(0), so that call cannot reach OnSelectItem through this lambda.
        grid->_OnSelect = [this](CodeShare::UIItemSlot* cell) { OnSelectItem(cell); };
    }
    // The pools have to be filled before the first career is selected, because OnSelectItem draws
    // a name from them. The table is read even when the hook is installed, since arguments are
    // evaluated before the call.
    namePools = AskHook(FrontendHooks::Get().InitRandomName, RandomNamePools::FromTable());
}

void RoleCreatorForm::OnDestroyed() {
    if (_instance == this) _instance = nullptr;
    TableForm::OnDestroyed();
}

void RoleCreatorForm::OnOpen() {
    TableForm::OnOpen();
    GetRoleData();
}

// Every call makes new HeroCreateData objects. OnSelectItem compares pointers, not careers, so
// after a refill even the career shown before counts as a new choice and is loaded again.
void RoleCreatorForm::GetRoleData() {
    roleDataList.clear();
    for (const auto& [career, row] : DBMgr::Instance().tblHeroCreateInfo->GetHashTable())
        if (row.Type == 1) roleDataList.push_back(std::make_shared<HeroCreateData>(row));
    CodeShare::UIItemGrid* grid = itemGrid.Get();
    if (!grid) return;
    grid->DataProvider(&roleDataList);
}

void RoleCreatorForm::OnSelectItem(CodeShare::UIItemSlot* cell) {
    if (!cell) return;
    // Assigned before the checks: a cell without data leaves no current career, and the random
    // name and create buttons then do nothing for want of one. Choosing the same object again
    // returns here, which keeps the model, the name and the voice from starting over.
    currRoleData = cell->GetItemData<HeroCreateData>();
    if (!currRoleData || currRoleData == oldRoleData) return;
    oldRoleData = currRoleData;
    const HeroCreateInfo& row = currRoleData->BaseData();
    if (plaf::Label* label = careerName.Get()) label->SetText(DataManager::GetCareerTypeName(0, row.Career));
    GetRoleAtt();
    LoadRoleModel(row.Career);
    // Draws on every change of career because the pools depend on gender; this replaces a name the
    // player has typed.
    OnClickRandomName();
    // The old sound has to be stopped before mSound is overwritten, since it is stopped by its
    // name.
    if (!mSound.empty()) plaf::Audio::Instance().Stop(mSound);
    mSound = row.soundName;
    if (AppGame* game = AppGame::Instance()) game->PlayAudio(mSound, PlayAudioType::UI, false);
}

void RoleCreatorForm::GetRoleAtt() {
    attDataList.clear();
    if (currRoleData) {
        const HeroCreateInfo& row = currRoleData->BaseData();
        for (size_t i = 0; i < row.disAttrID.size(); ++i) {
            // A value list shorter than the id list shows 0 for the ids past its end.
            const double value = i < row.disAttrValue.size() ? row.disAttrValue[i] : 0.0;
            attDataList.push_back(std::make_shared<RoleAttItemData>(row.disAttrID[i], value));
        }
    }
    // Runs without a career too, so the grid is then given an empty list and not the previous
    // attributes.
    if (CodeShare::UIItemGrid* grid = roleAttGrid.Get()) grid->DataProvider(&attDataList);
}

// Replaces the model under rolePos and then updates the description. The old model goes before the
// new one is requested, so the place stands empty while the bundle loads.
void RoleCreatorForm::LoadRoleModel(uint32_t career) {
    plaf::GameObject* holder = rolePos.Get();
    if (holder) {
        if (plaf::GameObject* old = holder->Child(0)) plaf::GameObject::Destroy(old);
        const std::string name = "create_role_" + std::to_string(career);
        ResourceManager* resources = ResourceManager::Instance();
        if (resources) {
            // Numbers the requests. If career 1 is requested as load 4 and career 2 as load 5
            // before the first is done, LoadComplete finds 4 unequal to 5 and destroys the late
            // model.
            const uint64_t load = ++mModelLoad;
            // The load may finish after the window is gone, so the callback goes through a Ref and
            // not through `this`. With no window left to take it, the callback destroys the model
            // itself.
            plaf::Ref<RoleCreatorForm> self(this);
            resources->LoadGameObjectBundle(
                holder, std::string(kModelTemplate) + std::to_string(career), name,
                [self, load](const LoadedObject& obj, LoadFinishedProcessor&) {
                    if (RoleCreatorForm* form = self.Get()) form->LoadComplete(obj, load);
                    else if (obj.gameObject) plaf::GameObject::Destroy(obj.gameObject);
                },
                nullptr, true);
        } else {
            plaf::Log::Warning("RoleCreatorForm: no resource manager for the model of career " + std::to_string(career));
        }
    }
    // Outside the holder test, so the description is updated even when there is no place for a
    // model.
    if (currRoleData) ShowDescription(currRoleData->BaseData());
}

void RoleCreatorForm::LoadComplete(const LoadedObject& obj, uint64_t load) {
    plaf::GameObject* model = obj.gameObject;
    if (!model) return;
    if (load != mModelLoad) {
        plaf::GameObject::Destroy(model);  // another career was chosen while this one loaded
        return;
    }
    plaf::Transform& transform = model->GetTransform();
    transform.SetLocalScale({kModelScale, kModelScale, kModelScale});
    // Half a turn about the vertical axis.
    transform.SetLocalEulerAngles({0, 180, 0});
    for (plaf::Animation* animation : plaf::UiTools::ComponentsInChildren<plaf::Animation>(*model, true)) {
        animation->SetEnabled(true);
        // An animation without "idle1" is enabled but gets no clip to play. With it, "idle2" is
        // queued and starts after "idle1" has finished.
        if (!animation->HasClip("idle1")) continue;
        animation->Play("idle1");
        animation->PlayQueued("idle2");
    }
}

int RoleCreatorForm::FindCheck(const std::vector<uint32_t>& careers, uint32_t career) {
    auto it = std::find(careers.begin(), careers.end(), career);
    return it == careers.end() ? -1 : static_cast<int>(it - careers.begin());
}

// Writes the description alone for a career without conditions, and otherwise adds the item and
// level conditions, each coloured by the server's answer at the index where the career stands in
// createableCharacter.
void RoleCreatorForm::ShowDescription(const HeroCreateInfo& row) {
    plaf::Label* label = miaosu.Get();
    if (!label) return;
    const std::string description = DataManager::GetCareerTypeDes(1, row.Career);
    if (row.createCondition.empty()) {
        label->SetText(description);
        return;
    }
    const uint32_t itemId = row.createCondition[0];
    // The condition list holds the item id first and the level second; a list with only the item
    // gives level 0.
    const uint32_t level = row.createCondition.size() > 1 ? row.createCondition[1] : 0;
    for (size_t i = 0; i < createableCharacter.size(); ++i) {
        if (createableCharacter[i] != row.Career) continue;
        const char* item = IsItemEonugh[i] ? kMet : kUnmet;
        const char* lv = IsLevelEonugh[i] ? kMet : kUnmet;
        // With the item condition met and level 60 not met, the lines after the description read
        // "[DFDFDF]item name[-]" and "[FF0000]60[-][FF0000]LV[-]".
        label->SetText(StringBuilderManager::Format("{0}\n\n{1}{2}[-]\n{3}{4}[-]{5}LV[-]", description, item,
                                                    DataManager::GetItemName(itemId), lv, level, lv));
    }
}

// Gender 2 draws from the female pools, any other value from the male ones. An empty pool adds
// nothing to the name, so one filled pool still gives a name of one part.
void RoleCreatorForm::OnClickRandomName() {
    if (!currRoleData) return;
    const bool female = currRoleData->BaseData().Gender == 2;
    firstName = RandomNamePools::Draw(namePools[female ? RandomNamePools::FemaleFirst : RandomNamePools::MaleFirst]);
    secName = RandomNamePools::Draw(namePools[female ? RandomNamePools::FemaleSecond : RandomNamePools::MaleSecond]);
    if (plaf::InputField* input = nameInput.Get()) input->SetValue(GetNameFomular2(firstName + secName, false));
}

std::string RoleCreatorForm::GetNameFomular2(const std::string& name, bool addSymbol) const {
    // A symbol is added only on request and only to a name of at most one byte: "A" gets one, "AB"
    // does not.
    if (!addSymbol || name.size() > 1) return name;
    return name + RandomSymbol();
}

std::string RoleCreatorForm::RandomSymbol() const { return RandomNamePools::Draw(namePools[RandomNamePools::Symbols]); }

void RoleCreatorForm::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    if (args.Type != MPETypes::CREATEROLE) return;
    try {
        createableCharacter = args.Param<std::vector<uint32_t>>(0);
        IsLevelEonugh = args.Param<std::vector<bool>>(1);
        IsItemEonugh = args.Param<std::vector<bool>>(2);
    } catch (const std::exception& e) {
        plaf::Log::Error(std::string("RoleCreatorForm: a creation check event without its three lists: ") + e.what());
        // The lists are assigned one after another, so a failure at the second would leave new
        // careers beside old answers. Emptying the first brings the count below to 0, which
        // empties all three.
        createableCharacter.clear();
    }
    // The lists are parallel; entries past the shortest have no answer.
    const size_t count = std::min({createableCharacter.size(), IsLevelEonugh.size(), IsItemEonugh.size()});
    // Lists of 3, 3 and 2 entries are all cut to 2. The other methods index the two answer lists
    // by a position in createableCharacter and rely on this equal length.
    createableCharacter.resize(count);
    IsLevelEonugh.resize(count);
    IsItemEonugh.resize(count);
    CodeShare::UIItemGrid* grid = itemGrid.Get();
    if (!grid) return;
    for (CodeShare::UIItemSlot* cell : grid->getComponentsInChildren(true)) {
        auto data = cell->GetItemData<HeroCreateData>();
        plaf::Sprite* sprite = cell->GetGameObject()->GetComponent<plaf::Sprite>();
        if (!data || !sprite) continue;
        // A cell shows "UnSelect" only when both conditions are met. A career that is not in the
        // lists keeps its sprite.
        for (size_t i = 0; i < count; ++i)
            if (createableCharacter[i] == data->BaseData().Career)
                sprite->spriteName = IsLevelEonugh[i] && IsItemEonugh[i] ? "UnSelect" : "NotSelect";
    }
}

// Stops with a prompt at the first unmet condition, level before item. A career the server did not
// list has no condition to fail and goes straight on to the request.
void RoleCreatorForm::OnClickCreateRole() {
    if (!currRoleData) {
        plaf::Log::Warning("RoleCreatorForm: no career to create");
        return;
    }
    const HeroCreateInfo& row = currRoleData->BaseData();
    for (size_t i = 0; i < createableCharacter.size(); ++i) {
        if (createableCharacter[i] != row.Career) continue;
        if (!IsLevelEonugh[i]) {
            Prompt(DataManager::GetText4UI(Text4UI::ROLECREATOR_LEVEL_EONUGH));
            return;
        }
        if (!IsItemEonugh[i]) {
            const uint32_t itemId = row.createCondition.empty() ? 0 : row.createCondition[0];
            Prompt(DataManager::GetText4UI(Text4UI::ROLECREATOR_ITEM_EONUGH, {DataManager::GetItemName(itemId)}));
            return;
        }
    }
    const std::string typed = nameInput.Get() ? nameInput.Get()->Value() : std::string();
    // The name goes out trimmed. The career goes out as one byte, so table careers must stay
    // within 0 to 255; 256 would be sent as 0.
    if (GameSession* session = GameSession::Instance())
        session->SendCreateCharacter(std::string(TrimText(typed)), static_cast<uint8_t>(row.Career));
}

void RoleCreatorForm::OnClickReturn() {
    // Without an installed hook the list is null and counts as having no characters, which leads
    // back to the login view. With at least one character, the selection window is pushed before
    // this one closes.
    const auto* list = AskHook(FrontendHooks::Get().CharacterList,
                               static_cast<const std::vector<std::shared_ptr<GC_CharacterItem>>*>(nullptr));
    if (!list || list->empty()) {
        if (AppGame* game = AppGame::Instance()) game->BackToLoginView();
        return;
    }
    CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance();
    if (main) main->PushForm("RoleSelectorForm", nullptr);
    Close();
}

bool RoleCreatorForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickRandomName") OnClickRandomName();
    else if (message == "OnClickCreateRole") OnClickCreateRole();
    else if (message == "OnClickReturn") OnClickReturn();
    else return false;
    return true;
}

void RoleCreatorForm::Register() {
    auto& factory = plaf::ComponentFactory::Instance();
    {
        auto b = factory.Register<RoleCreatorForm>("RoleCreatorForm");
        CodeShare::TableFormFields(b);
        // The names are strings of their own: renaming a member does not rename the field it is
        // registered under.
        b.Field("itemGrid", &RoleCreatorForm::itemGrid)
            .Field("roleAttGrid", &RoleCreatorForm::roleAttGrid)
            .Field("nameInput", &RoleCreatorForm::nameInput)
            .Field("careerName", &RoleCreatorForm::careerName)
            .Field("miaosu", &RoleCreatorForm::miaosu)
            .Field("rolePos", &RoleCreatorForm::rolePos);
    }
    {
        auto b = factory.Register<RoleCreateItemSlot>("RoleCreateItemSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("nameLabel", &RoleCreateItemSlot::nameLabel);
    }
    {
        auto b = factory.Register<RoleCreateAttItemSlot>("RoleCreateAttItemSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("nameLabel", &RoleCreateAttItemSlot::nameLabel).Field("valueLabel", &RoleCreateAttItemSlot::valueLabel);
    }
}
