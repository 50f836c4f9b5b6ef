/*
 * Runs the window in which a defending guild upgrades its doors and stones. OnOpen checks the
 * player's post, the battle stage and the guild's side, then only asks for the levels; the
 * SiegeRefreshDefenseDic event later calls Init, which points the form at the manager's maps and
 * fills both grids. The cells write doorIndex and stoneIndex themselves when they reset, so the
 * order of defaults, grids and page switches matters. Upgrades go through Intensify to the
 * manager, and refresh events bring the labels up to date.
 */
#include "features/guild/siege/SiegeWarDefenseForm.h"

#include <any>
#include <string>

#include "app/MPEventArgs.h"
#include "app/StringBuilderManager.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/SiegeRows.h"
#include "features/guild/SiegeWarMgr.h"
#include "features/guild/records/Gang.h"
#include "features/guild/siege/SiegeWarDefenseSlots.h"
#include "hud/PromptBoxMgr.h"
#include "platform/ComponentFactory.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/MessageManager.h"
#include "ui/UIItemGrid.h"
#include "ui/UiClassFields.h"
#include "world/Hero.h"

namespace {
constexpr uint32_t kDefNotPostText = 16060, kDefAttackerText = 16061, kDefNotBattleText = 16062;
constexpr uint32_t kDefHpHint = 16024, kDefDefenseHint = 16025, kDefRecoverHint = 16026;
constexpr uint32_t kDefDoorKind = 16022, kDefStoneKind = 16023;
constexpr uint32_t kDefMaxLevelText = 2011, kDefMaxLevelButton = 6086, kDefConfirmHint = 16059, kDefConfirmButton = 802,
                   kDefCancelButton = 2225;

std::string DefenseText(uint32_t id) { return DataManager::GetText4UI(id); }
std::string DefenseBonus(int64_t value) { return "+" + std::to_string(value); }

void ShowDefensePage(const plaf::Ref<plaf::GameObject>& shown, const plaf::Ref<plaf::GameObject>& hidden) {
    plaf::SetActive(hidden, false);
    plaf::SetActive(shown, true);
}

// Shows the grid's page once, so that its cells are made and the default one selects itself.
void TouchDefensePage(const plaf::Ref<plaf::GameObject>& page) {
    plaf::GameObject* object = page.Get();
    // A page already in view is left alone, as the second call below would switch it off.
    if (!object || object->ActiveSelf()) return;
    object->SetActive(true);
    object->SetActive(false);
}
} // namespace

void SiegeWarDefenseForm::SetupArg(const CodeShare::FormParamterPtr& p) {
    CodeShare::Form::SetupArg(p);
    // Without a parameter object isNpcOpen keeps its earlier value; with one, a null result for
    // mArg3 counts as false.
    if (!p) return;
    const bool* fromNpc = CodeShare::ArgAs<bool>(p->mArg3);
    isNpcOpen = fromNpc && *fromNpc;
}

void SiegeWarDefenseForm::OnOpen() {
    // The content stays hidden until the checks below pass, so a refused player sees only the
    // bubble text.
    plaf::SetActive(root, false);
    CodeShare::Form::OnOpen();
    const Gang* gang = Hero::Instance().m_gang.get();
    // No guild gives -1, which fails the post check, so gang is not null where the battle branch
    // uses it.
    const int post = gang ? gang->m_selfGangTitle : -1;
    SiegeWarMgr& siege = SiegeWarMgr::Instance();
    auto refuse = [this](uint32_t text) {
        PromptBoxMgr::PopPromtpBubblingBox(DefenseText(text), true);
        SafeClose();
    };
    if (post != 0 && post != 1) {
        refuse(kDefNotPostText);
    } else if (siege.m_status == SiegeWarMgr::ActvtStatus::Playing) {
        const auto* own = siege.playingDataList.Find(gang->m_selfGangId());
        if (own && (*own)->attacker == 0) {
            plaf::SetActive(root, true);
            siege.SendGetIntensifyInfo();
        } else {
            refuse(kDefAttackerText);
        }
    } else {
        refuse(kDefNotBattleText);
    }
}

// Finds the upgrade row by its id, base + 100 * attribute + level: door defence (base 1000,
// attribute 2) at level 3 is row 1203. Level 0 returns the row of level 1 but sets value to 0, so
// the bonus must be taken from value and not from the row. A missing row gives null and 0.
const CastleUpgrade* SiegeWarDefenseForm::HeldRow(int32_t base, int32_t attribute, int32_t level, int32_t& value) const {
    const auto id = static_cast<uint32_t>(base + 100 * attribute + (level > 0 ? level : 1));
    const CastleUpgrade* row = DBMgr::Instance().tblCastleUpgrade->GetEntry(id);
    value = level > 0 && row ? static_cast<int32_t>(row->attrValue) : 0;
    return row;
}

// Works out the door's bonuses from its levels and stores them in the shared record before writing
// the labels. An index that is no door returns early and changes nothing; the event handler relies
// on this when it passes one index to both kinds.
void SiegeWarDefenseForm::RefreshDoorInfo(int32_t index) {
    auto it = doorDicDatas->find(index);
    if (it == doorDicDatas->end()) return;
    plaf::Log::Info("SiegeWarDefenseForm door " + std::to_string(index));
    SiegeWarDoorData& door = *it->second;
    cast_doorHp = HeldRow(typeDoorIndex, kHp, door.hpLv, door.hp);
    cast_doorDef = HeldRow(typeDoorIndex, kDefense, door.defenseLv, door.defense);
    plaf::SetText(doorHintHp, StringBuilderManager::Format(DefenseText(kDefHpHint), door.hpLv));
    plaf::SetText(doorHp, DefenseBonus(door.hp));
    plaf::SetText(doorHintDef, StringBuilderManager::Format(DefenseText(kDefDefenseHint), door.defenseLv));
    plaf::SetText(doorDef, DefenseBonus(door.defense));
}

void SiegeWarDefenseForm::RefreshStoneInfo(int32_t index) {
    auto it = stoneDicDatas->find(index);
    if (it == stoneDicDatas->end()) return;
    plaf::Log::Info("SiegeWarDefenseForm stone " + std::to_string(index));
    SiegeWarStoneData& stone = *it->second;
    cast_stoneHp = HeldRow(typeStoneIndex, kHp, stone.hpLv, stone.hp);
    cast_stoneDef = HeldRow(typeStoneIndex, kDefense, stone.defenseLv, stone.defense);
    // HeldRow writes an int32_t while the record keeps recovery as a float, hence the local.
    int32_t recovers = 0;
    cast_stoneRec = HeldRow(typeStoneIndex, kRecovers, stone.recoversLv, recovers);
    stone.recovers = static_cast<float>(recovers);
    plaf::SetText(stoneHintHp, StringBuilderManager::Format(DefenseText(kDefHpHint), stone.hpLv));
    plaf::SetText(stoneHp, DefenseBonus(stone.hp));
    plaf::SetText(stoneHintDef, StringBuilderManager::Format(DefenseText(kDefDefenseHint), stone.defenseLv));
    plaf::SetText(stoneDef, DefenseBonus(stone.defense));
    plaf::SetText(stoneHintRec, StringBuilderManager::Format(DefenseText(kDefRecoverHint), stone.recoversLv));
    plaf::SetText(stoneRec, DefenseBonus(recovers));
}

void SiegeWarDefenseForm::SelectedDoorInfo() {
    if (SiegeWarDoorSlot* slot = doorIndex.Get(); slot && slot->data) RefreshDoorInfo(slot->data->index);
}

void SiegeWarDefenseForm::SelectedStoneInfo() {
    if (SiegeWarStoneSlot* slot = stoneIndex.Get(); slot && slot->data) RefreshStoneInfo(slot->data->index);
}

void SiegeWarDefenseForm::Init() {
    Rebuild();
    KeepOneKind();
    if (isNpcOpen) {
        // The flag is used once: clearing it keeps a later refresh event from throwing the player
        // back to the door page.
        isNpcOpen = false;
        OnClickDoor();
    }
}

void SiegeWarDefenseForm::Rebuild() {
    SiegeWarMgr& siege = SiegeWarMgr::Instance();
    doorDicDatas = &siege.doorDicDatas;
    stoneDicDatas = &siege.stoneDicDatas;
    // The map is sorted by key, so the default is the lowest index. It has to be set before the
    // grid gets its rows, because a cell compares its own index with it on reset. An empty map
    // keeps the old default.
    if (!doorDicDatas->empty()) defaultDoorIndex = doorDicDatas->begin()->first;
    if (!stoneDicDatas->empty()) defaultStoneIndex = stoneDicDatas->begin()->first;
    mDoorRows.clear();
    for (const auto& [index, door] : *doorDicDatas) mDoorRows.push_back(door);
    if (CodeShare::UIItemGrid* grid = doorGrid.Get()) grid->DataProvider(&mDoorRows);
    if (!doorIndex.Get()) TouchDefensePage(goDoor);
    mStoneRows.clear();
    for (const auto& [index, stone] : *stoneDicDatas) mStoneRows.push_back(stone);
    if (CodeShare::UIItemGrid* grid = stoneGrid.Get()) grid->DataProvider(&mStoneRows);
    if (!stoneIndex.Get()) TouchDefensePage(goStone);
}

void SiegeWarDefenseForm::KeepOneKind() {
    // The default cells of both kinds select themselves while their pages are made; only the
    // shown kind keeps its selection.
    if (goStone.Get() && goStone->ActiveSelf()) {
        // The mark goes off first, as the cell cannot be reached through the ref once that is
        // emptied. With neither page active, both selections stay.
        if (SiegeWarDoorSlot* door = doorIndex.Get()) door->ShowMark(false);
        doorIndex = {};
    } else if (goDoor.Get() && goDoor->ActiveSelf()) {
        if (SiegeWarStoneSlot* stone = stoneIndex.Get()) stone->ShowMark(false);
        stoneIndex = {};
    }
}

void SiegeWarDefenseForm::RefreshDic() {
    // After Rebuild the pointers lead to the manager's maps, so this empties the shared data and
    // not a copy; before it, they lead to the form's own maps.
    doorDicDatas->clear();
    stoneDicDatas->clear();
    doorDicDatas = &SiegeWarMgr::Instance().doorDicDatas;
    stoneDicDatas = &SiegeWarMgr::Instance().stoneDicDatas;
}

void SiegeWarDefenseForm::OnClickDoor() {
    // With both refs empty, the default cell of each kind can claim the selection again when it
    // resets, so a tab press starts from the default building and not from the last one clicked.
    doorIndex = {};
    stoneIndex = {};
    Rebuild();
    ShowDefensePage(goDoor, goStone);
    ShowDefensePage(selectedDoor, selectedStone);
    // KeepOneKind looks at which page is active, so it comes after the switch; SelectedDoorInfo
    // then reads the door that is left selected.
    KeepOneKind();
    SelectedDoorInfo();
}

void SiegeWarDefenseForm::OnClickStone() {
    doorIndex = {};
    stoneIndex = {};
    Rebuild();
    ShowDefensePage(goStone, goDoor);
    ShowDefensePage(selectedStone, selectedDoor);
    KeepOneKind();
    SelectedStoneInfo();
}

void SiegeWarDefenseForm::OnClickSelectedDoor(SiegeWarDoorSlot* slot) {
    if (!slot) return;
    // With this ref empty the stone upgrade buttons do nothing, so a press cannot hit a building
    // of the other kind.
    stoneIndex = {};
    if (SiegeWarDoorSlot* previous = doorIndex.Get(); previous && previous != slot) previous->ShowMark(false);
    doorIndex = plaf::Ref<SiegeWarDoorSlot>(slot);
    slot->ShowMark(true);
    if (slot->data) RefreshDoorInfo(slot->data->index);
}

void SiegeWarDefenseForm::OnClickSelectedStone(SiegeWarStoneSlot* slot) {
    if (!slot) return;
    doorIndex = {};
    if (SiegeWarStoneSlot* previous = stoneIndex.Get(); previous && previous != slot) previous->ShowMark(false);
    stoneIndex = plaf::Ref<SiegeWarStoneSlot>(slot);
    slot->ShowMark(true);
    if (slot->data) RefreshStoneInfo(slot->data->index);
}

// Offers the step from the current level to the next. For a stone's recovery at level 1 the row is
// 2000 + 300 + 2 = 2302; at level 3 only a notice appears and nothing is sent. A missing row still
// opens the box, with costs of 0.
void SiegeWarDefenseForm::Intensify(int32_t index, int32_t base, int32_t attribute, uint32_t kindText,
                                    std::function<int32_t()> level) {
    plaf::Log::Info("SiegeWarDefenseForm upgrade " + std::to_string(index));
    MessageManager& messages = MessageManager::Instance();
    const int32_t now = level();
    if (now >= kMaxLevel) {
        messages.PopMsgBox(DefenseText(kDefMaxLevelText), DefenseText(kDefMaxLevelButton), nullptr);
        return;
    }
    // The confirmation quotes the costs of the row it asks for.
    const int32_t next = now + 1;
    const CastleUpgrade* row = DBMgr::Instance().tblCastleUpgrade->GetEntry(static_cast<uint32_t>(base + 100 * attribute + next));
    const std::string text =
        StringBuilderManager::Format(DefenseText(kDefConfirmHint), row ? row->goldNum : 0u,
                                     DataManager::GetItemName(row ? row->upgradeItemId : 0u), row ? row->upgradeNum : 0u,
                                     DefenseText(kindText), next);
    // The level is read again at the press, so the id follows a change that came in while the box
    // was open. The callback captures no form pointer and does not depend on the window still
    // being there.
    messages.PopMsgBox(text, DefenseText(kDefConfirmButton),
                       [index, base, attribute, level = std::move(level)](MessageBox*) {
                           SiegeWarMgr::Instance().SendIntensifyArch(static_cast<uint32_t>(index),
                                                                     static_cast<uint32_t>(base + 100 * attribute + level() + 1));
                       },
                       DefenseText(kDefCancelButton), nullptr, nullptr, nullptr, true, true);
}

void SiegeWarDefenseForm::OnClickIntensifyDoorHp() {
    SiegeWarDoorSlot* slot = doorIndex.Get();
    if (!slot || !slot->data) return;
    // The copied shared pointer goes into the lambda and keeps this record alive while the box
    // waits, whatever the cell shows by then.
    auto door = slot->data;
    Intensify(door->index, typeDoorIndex, kHp, kDefDoorKind, [door] { return door->hpLv; });
}

void SiegeWarDefenseForm::OnClickIntensifyDoorDef() {
    SiegeWarDoorSlot* slot = doorIndex.Get();
    if (!slot || !slot->data) return;
    auto door = slot->data;
    Intensify(door->index, typeDoorIndex, kDefense, kDefDoorKind, [door] { return door->defenseLv; });
}

void SiegeWarDefenseForm::OnClickIntensifyStoneHp() {
    SiegeWarStoneSlot* slot = stoneIndex.Get();
    if (!slot || !slot->data) return;
    auto stone = slot->data;
    Intensify(stone->index, typeStoneIndex, kHp, kDefStoneKind, [stone] { return stone->hpLv; });
}

void SiegeWarDefenseForm::OnClickIntensifyStoneDef() {
    SiegeWarStoneSlot* slot = stoneIndex.Get();
    if (!slot || !slot->data) return;
    auto stone = slot->data;
    Intensify(stone->index, typeStoneIndex, kDefense, kDefStoneKind, [stone] { return stone->defenseLv; });
}

void SiegeWarDefenseForm::OnClickIntensifyRecover() {
    SiegeWarStoneSlot* slot = stoneIndex.Get();
    if (!slot || !slot->data) return;
    auto stone = slot->data;
    Intensify(stone->index, typeStoneIndex, kRecovers, kDefStoneKind, [stone] { return stone->recoversLv; });
}

void SiegeWarDefenseForm::OnMPEventHandler(const MPEventArgs& args) {
    CodeShare::Form::OnMPEventHandler(args);
    if (args.Type == MPETypes::SiegeRefreshDefenseDic) {
        Init();
    } else if (args.Type == MPETypes::SiegeRefreshDefenseDicOneData) {
        // If Init has not run yet, the pointers still lead to the form's own maps, so they are set
        // before any look-up.
        doorDicDatas = &SiegeWarMgr::Instance().doorDicDatas;
        stoneDicDatas = &SiegeWarMgr::Instance().stoneDicDatas;
        // The pointer form of any_cast gives null for another type and does not throw.
        const int32_t* index = args.m_Params.empty() ? nullptr : std::any_cast<int32_t>(&args.m_Params[0]);
        if (index) {
            // These calls renew the values in the changed record but also overwrite the labels, so
            // the selected building is written again afterwards: with door 1 selected and a
            // message for door 2, the labels end on door 1.
            RefreshDoorInfo(*index);
            RefreshStoneInfo(*index);
        }
        SelectedDoorInfo();
        SelectedStoneInfo();
    }
}

// Returns true only for the names listed here, which are compared exactly, case included.
bool SiegeWarDefenseForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickDoor") OnClickDoor();
    else if (message == "OnClickStone") OnClickStone();
    else if (message == "OnClickIntensifyDoorHp") OnClickIntensifyDoorHp();
    else if (message == "OnClickIntensifyDoorDef") OnClickIntensifyDoorDef();
    else if (message == "OnClickIntensifyStoneHp") OnClickIntensifyStoneHp();
    else if (message == "OnClickIntensifyStoneDef") OnClickIntensifyStoneDef();
    else if (message == "OnClickIntensifyRecover") OnClickIntensifyRecover();
    else if (message == "RefreshDic") RefreshDic();
    else if (message == "OnClickClose") SafeClose();
    else return false;
    return true;
}

void SiegeWarDefenseForm::Register(plaf::ComponentFactory& factory) {
    auto b = factory.Register<SiegeWarDefenseForm>("SiegeWarDefenseForm");
    CodeShare::FormFields(b);
    b.Field("root", &SiegeWarDefenseForm::root)
        .Field("goDoor", &SiegeWarDefenseForm::goDoor)
        .Field("goStone", &SiegeWarDefenseForm::goStone)
        .Field("selectedDoor", &SiegeWarDefenseForm::selectedDoor)
        .Field("selectedStone", &SiegeWarDefenseForm::selectedStone)
        .Field("doorHintHp", &SiegeWarDefenseForm::doorHintHp)
        .Field("doorHp", &SiegeWarDefenseForm::doorHp)
        .Field("doorHintDef", &SiegeWarDefenseForm::doorHintDef)
        .Field("doorDef", &SiegeWarDefenseForm::doorDef)
        .Field("stoneHintHp", &SiegeWarDefenseForm::stoneHintHp)
        .Field("stoneHp", &SiegeWarDefenseForm::stoneHp)
        .Field("stoneHintDef", &SiegeWarDefenseForm::stoneHintDef)
        .Field("stoneDef", &SiegeWarDefenseForm::stoneDef)
        .Field("stoneHintRec", &SiegeWarDefenseForm::stoneHintRec)
        .Field("stoneRec", &SiegeWarDefenseForm::stoneRec)
        .Field("doorGrid", &SiegeWarDefenseForm::doorGrid)
        .Field("stoneGrid", &SiegeWarDefenseForm::stoneGrid);
}
