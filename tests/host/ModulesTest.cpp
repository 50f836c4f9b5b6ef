// The modules of the client: one per folder in layer order, and after installing them all
// every hook slot and port is filled exactly once, or empty and listed here with the
// subsystem that will fill it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/FrameHooks.h"
#include "host/ClientModules.h"
#include "net/NetModule.h"

namespace {

// The slots no module fills yet. A subsystem that fills one takes its line off the list.
const std::map<std::string, std::string> kStillEmpty = {
    {"StartUpHooks.InitDebugCfg", "debug tools"},
    {"StartUpHooks.AddDeviceInfo", "device information"},
    {"StartUpHooks.InitLightingComponent", "effects"},
    {"GameStartHooks.InitGActionAniDic", "animation"},
    {"GameStartHooks.SubscribeReconnectManager", "net"},
    {"GameStartHooks.OnAppGameEvent", "game events"},
    {"FrameHooks.FrameRateMonitor", "quality"},
    {"FrameHooks.IdlePowerSaving", "quality"},
    {"FrameHooks.GlobalTimers", "debug tools"},
    {"FrameHooks.CheckPlayerVisible", "world"},
    {"SceneHooks.DestroyLocalPlayerObject", "hero controller (owns the scene object)"},
    {"SceneSetUpHooks.UpdateMapMusic", "map music"},
    {"SessionHooks.GetGameRtt", "net"},
    {"AppWorldHooks.HeroController", "hero controller"},
    {"DataLoadHooks.InitAnimationGlobal", "animation"},
    {"TextHooks.clientText", "data"},
    {"TextHooks.uiText", "data"},
    {"TextHooks.baseText", "data"},
    {"TextHooks.globalValueU32Vals", "data"},
    {"DataHooks.LoadAllActivity", "activities"},
    {"DataHooks.OnDBLoadFinished", "tools and tests (empty, the client runs AppGame::OnDBLoadFinished)"},
    {"GangPort.GetAuthority", "guild"},
    {"ItemPort.GetItemAmount", "items"},
    {"ItemPort.IsEquipAttrInPrecent", "items"},
    {"ItemPort.GetSpriteNameByQuality", "items"},
    {"ItemPort.GetMedicineNumberInBag", "items"},
    {"ItemPort.GetBagCapacity", "items"},
    {"ItemPort.GetItem", "items"},
    {"ItemPort.FakeFromItemTypeID", "items"},
    {"ItemPort.MakeAppearenceItem", "items"},
    {"ItemPort.DiscardItem", "items"},
    {"ItemPort.GetItem4ItemTypeID", "items"},
    {"ItemPort.GetItemsByTypeId", "items"},
    {"ItemPort.IsItemEnough", "items"},
    {"QuestNpcPort.FindNpcTemplate", "quests"},
    {"QuestNpcPort.GetAllNPCRelationQuests", "quests"},
    {"QuestNpcPort.CreateAndGetFakeQuestLog", "quests"},
    {"QuestNpcPort.GetQuestLogByEntry", "quests"},
    {"QuestNpcPort.GetQuestWatchStatus", "quests"},
    {"ResourcePort.PlayerDir", "resources"},
    {"ResourcePort.GetResourceSubDir", "resources"},
    {"ResourcePort.GetBundleDirById", "resources"},
    {"HudHooks.GetActivitySwitch", "activities"},
    {"HudHooks.AddChatCache", "chat"},
    {"MainViewHooks.AutoUseMedicine", "items"},
    {"MainViewHooks.VipCardUnbought", "VIP"},
    {"MainViewHooks.ConveneShown", "teams"},
    {"MainViewHooks.ChatStrip", "chat"},
    {"MainViewHooks.FollowLeaderName", "teams"},
    {"MainViewHooks.OnFollowLeader", "teams"},
    {"MainViewHooks.OnRefuseFollowLeader", "teams"},
    {"ChatPort.ChatFormExists", "chat"},
    {"ChatPort.SetChatFormLink", "chat"},
    {"ChatPort.FindLocalChatLine", "chat"},
    {"HeroPort.GoToQuester", "quests"},
    {"HeroPort.BeginHangUp", "auto combat"},
    {"HeroPort.Controller", "local player"},
    {"HeroPort.PlayerGuidOf", "player controller"},
    {"HudPort.MainViewShowChatGangPanel", "main screen"},
    {"MainWindowNeighbours.ChatColor", "chat"},
    {"MainWindowNeighbours.ChatChannelPrefix", "chat"},
    {"MainWindowNeighbours.SpokesmanColor", "chat"},
    {"MainWindowNeighbours.IsIgnoredSender", "friends"},
    {"MainWindowNeighbours.CachedChatLines", "chat"},
    {"MainWindowNeighbours.InParty", "teams"},
    {"MainWindowNeighbours.PartyLeader", "teams"},
    {"MainWindowNeighbours.PartyMembers", "teams"},
    {"HudHooks.TeamInvite", "teams"},
    {"MainWindowNeighbours.ShownActivityMessages", "activities"},
    {"MainWindowNeighbours.HasQuestOfType", "quests"},
    {"MainWindowNeighbours.SiegeWarStatus", "guild"},
    {"MainWindowNeighbours.RefineTowerStage", "activities"},
    {"MainWindowNeighbours.PlayAutoCombatEffect", "effects"},
    {"MainWindowNeighbours.MountDisabledHere", "items"},
    {"MainWindowNeighbours.GuardItem", "items"},
    {"MainWindowNeighbours.ShowWorldChat", "chat"},
    {"MainWindowNeighbours.CloseChatForm", "chat"},
    {"PetPort.PetCultivateRDEbufInit", "pets"},
    {"TeamGuildPort.HasTeam", "teams"},
    {"TeamGuildPort.IsTeamMember", "teams"},
    {"TeamGuildPort.GetCalcLevel", "teams"},
    {"TeamGuildPort.SendTeamJoin", "teams"},
    {"TeamGuildPort.m_GangCreateOpenFunctionLV", "guild"},
    {"WelfareVipPort.BenefitRDEbufInit", "welfare"},
    {"WelfareVipPort.IsShowREDDOTBuyVip", "VIP"},
    {"FrontendHooks.GetBestForgeSuit", "items"},
    {"PresentationPort.AddFashionComponet", "model assembly"},
    {"PresentationPort.AddAnimationComponent", "animation"},
    {"GameSettingHooks.ActivityTipsData", "activities"},
    {"GameSettingHooks.SetActivityTipsData", "activities"},
    {"WorldHooks.MakePathMoveComponent", "movement"},
    {"WorldHooks.MakeSmoothMoveComponent", "movement"},
    {"WorldHooks.MakeAnimMoveComponent", "movement"},
    {"WorldHooks.ShowSpellBuffEffect", "spell effects"},
    {"WorldHooks.SetMethysisState", "model assembly"},
    {"WorldHooks.LoadAppearenceItem", "items"},
    {"WorldHooks.IsPlayerControllerVisible", "player controller"},
    {"WorldHooks.IsPlayerShapeshift", "player controller"},
    {"WorldHooks.IsInQianyue", "activities"},
    {"WorldHooks.PlayerSkeleton", "appearance"},
    {"WorldHooks.FakeFromItemProp", "items"},
    {"SceneObjectHooks.PrizeItem", "items"},
    {"SceneObjectHooks.AddStatueFashionComponet", "model assembly"},
    {"SpellExhibitionHooks.PlaySpellAnim", "animation"},
    {"SpellExhibitionHooks.GetSpellState", "animation"},
    {"SpellExhibitionHooks.SetSpellStateNone", "animation"},
    {"SpellExhibitionHooks.SkeletonName", "appearance"},
    {"SpellSyncHooks.HeroSpellState", "animation"},
    {"SpellSyncHooks.SetHeroSpellState", "animation"},
    {"UnitControllerHooks.AddAnimationComponent", "animation"},
    {"UnitControllerHooks.MakeRenderSFXComponent", "render effects"},
    {"UnitControllerHooks.FashionWeapon", "model assembly"},
    {"UnitControllerHooks.PlayGhostEffect", "effects"},
    {"UnitControllerHooks.FollowPath", "movement"},
    {"UnitControllerHooks.StopFindWay", "player controller"},
    {"UnitControllerHooks.MapId", "game state"},
    {"UnitControllerHooks.WallLayerMask", "scene"},
    {"UnitControllerHooks.GroundLayerMask", "scene"},
    {"HeroHooks.MakePetStorage", "pets"},
    {"HeroHooks.MakeTeamInfo", "teams"},
    {"HeroHooks.MakeTeamAutoMatchInfo", "teams"},
    {"HeroHooks.MakeStoreMgr", "stores"},
    {"HeroHooks.LoadItemStorage", "items"},
    {"HeroHooks.GetEquipItems", "items"},
    {"HeroHooks.LoadQuestStorage", "quests"},
    {"HeroHooks.SetControllerHero", "hero controller"},
    {"HeroHooks.IsFirstEnterPlayer", "hero controller"},
    {"HeroHooks.ClearTeamInfo", "teams"},
    {"HeroHooks.ResetTeamAutoMatchInfo", "teams"},
    {"HeroHooks.RefreshAllList", "friends"},
    {"HeroHooks.RefreshFriendApplyList", "friends"},
    {"HeroHooks.ClearUnreadChatGuids", "chat"},
    {"HeroHooks.SendGetNewDayPack", "none (an empty hook)"},
    {"HeroHooks.CheckMedicineHp", "none (an empty hook)"},
    {"GameSessionHooks.ResetNewMailCount", "mail"},
    {"GameSessionHooks.ReadAchievementInfo", "game state"},
    {"GameSessionHooks.ReadGuildSkillInfo", "guild"},
    {"HeroStateHooks.SendChatMessage", "chat"},
    {"HeroStateHooks.ControllerAnimation", "animation"},
    {"HeroRuleHooks.MapPkModeLimit", "in-world state"},
    {"HeroRuleHooks.TeamHasMember", "team"},
    {"HeroRuleHooks.SiegeWarAttacker", "siege war"},
    {"NpcClickHooks.NpcRelationQuests", "quests"},
    {"NpcClickHooks.QuestTypeId", "quests"},
    {"NpcClickHooks.QuestStatus", "quests"},
    {"NpcClickHooks.IsQuestFinished", "quests"},
    {"NpcClickHooks.RunAvailableQuest", "quests"},
    {"NpcClickHooks.RunFinishedQuest", "quests"},
    {"NpcClickHooks.RunExecuteQuest", "quests"},
    {"NpcClickHooks.SetSubmitItemForm", "quests"},
    {"NpcClickHooks.NpcFunctions", "NPC dialogs"},
    {"NpcClickHooks.HasAltarBattleView", "activities"},
    {"NpcClickHooks.AltarLeftCount", "activities"},
    {"NpcClickHooks.ShowActivityForm", "activities"},
    {"NpcClickHooks.StartDialogue", "player control"},
    {"HeroQuestHooks.MapType", "player control"},
    {"HeroQuestHooks.InstanceGuid", "player control"},
    {"HeroQuestHooks.MapAllowsTeam", "player control"},
    {"HeroQuestHooks.MakeTeam", "teams"},
    {"HeroQuestHooks.QuestLogByClass", "quests"},
    {"HeroAutoWayHooks.Movement", "movement"},
    {"HeroAutoWayHooks.AutoFindWay", "movement"},
    {"HeroAutoWayHooks.ChangeLeader", "teams"},
    {"HeroActivityHooks.IsActRemindTipsShown", "main screen"},
    {"HeroActivityHooks.ShowActRemindTips", "main screen"},
    {"HeroActivityHooks.SetLevelrewardbtn", "main screen"},
    {"HeroActivityHooks.SetLastShowTable", "main screen"},
    {"HeroActivityHooks.BeginShowInvertBar", "combat"},
    {"ControllerHooks.FaceToTarget", "hero controller"},
    {"ControllerHooks.ShowFashionMesh", "model assembly"},
    {"ControllerHooks.DisplayAnimation", "animation"},
    {"ControllerHooks.EnableShadow", "render effects"},
    {"ControllerHooks.AddSpriteRendererComponent", "appearance"},
    {"ControllerHooks.PopMsgBox", "NPC dialogs"},
    {"CameraHooks.IsShowingSpellHint", "hero spell casting"},
    {"CameraHooks.IsInFashionViewState", "hero controller"},
    {"CameraHooks.IsHeroInCombat", "hero controller"},
    {"CameraHooks.ResetPlayerShowOrHide", "player controller"},
    {"CameraHooks.ShowUnitIcons", "head plates"},
    {"CameraHooks.SendMessage", "scene messages"},
    {"UnitIconHooks.HasCurrentMap", "in-world state"},
    {"UnitIconHooks.TeamMemberHpPerc", "team"},
    {"UnitIconHooks.SiegeWarWinAttacker", "siege war"},
    {"UnitIconHooks.SiegeWarAttackerSide", "siege war"},
    {"UnitIconHooks.SetTeamMemberLastPercHP", "team"},
    {"UnitIconHooks.VipManagerLevel", "VIP"},
    {"UpdateHooks.GetForceUpdateDll", "settings"},
    {"UpdateHooks.ClearForceUpdateDll", "settings"},
    {"PlayerControllerHooks.AutoUseMedicine", "items"},
    {"PlayerControllerHooks.SetTeamMemberLastPos", "teams"},
    {"PlayerControllerHooks.CloseNpcBubble", "quests"},
    {"CutSceneHooks.HeroSwitchMoveMethod", "movement"},
    {"CutSceneHooks.HeroCheckFakeShadow", "world"},
    {"CutSceneHooks.HeroDisMountInCutScene", "player controller"},
    {"CutSceneHooks.HeroLoadBodyFashion", "fashion"},
};

void InstallAll() {
    for (const ClientModule& module : kClientModules) module.install();
}

void UninstallAll() {
    for (auto it = std::rbegin(kClientModules); it != std::rend(kClientModules); ++it) it->uninstall();
}

// Every slot of every group the modules declare, by "Group.Slot".
std::map<std::string, const plaf::HookSlotBase*> AllSlots() {
    std::map<std::string, const plaf::HookSlotBase*> slots;
    for (const ClientModule& module : kClientModules) {
        if (!module.slotGroups) continue;
        for (const plaf::HookGroup* group : module.slotGroups())
            for (const plaf::HookSlotBase* slot : group->Slots())
                slots[std::string(group->Name()) + "." + slot->Name()] = slot;
    }
    return slots;
}

// What is wrong with the slots as they stand against the list of those still empty.
std::vector<std::string> WiringProblems() {
    std::vector<std::string> problems;
    const auto slots = AllSlots();
    for (const auto& [name, slot] : slots) {
        const bool listed = kStillEmpty.count(name) > 0;
        if (slot->Fills() > 1)
            problems.push_back(name + " is filled " + std::to_string(slot->Fills()) + " times");
        else if (!slot->Filled() && !listed)
            problems.push_back(name + " is empty and not on the list");
        else if (slot->Filled() && listed)
            problems.push_back(name + " is filled: take it off the list");
    }
    for (const auto& [name, subsystem] : kStillEmpty)
        if (!slots.count(name)) problems.push_back(name + " is on the list but no module declares it");
    return problems;
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

struct ModulesTest : ::testing::Test {
    ModulesTest() { UninstallAll(); }
    ~ModulesTest() override { UninstallAll(); }
};

} // namespace

TEST_F(ModulesTest, OneModulePerFolderInBuildOrder) {
    std::ifstream in(std::string(CLIENT_SOURCE_DIR) + "/src/CMakeLists.txt");
    std::stringstream text;
    text << in.rdbuf();
    const std::string order = text.str();
    std::vector<std::string> folders;
    static const std::regex subdirectory(R"(add_subdirectory\s*\(\s*([^)\s]+)\s*\))");
    for (auto it = std::sregex_iterator(order.begin(), order.end(), subdirectory); it != std::sregex_iterator(); ++it)
        if ((*it)[1] != "host") folders.push_back((*it)[1]);
    std::vector<std::string> modules;
    for (const ClientModule& module : kClientModules) modules.push_back(module.folder);
    EXPECT_EQ(modules, folders);
}

TEST_F(ModulesTest, InstalledModulesLeaveOnlyTheListedSlotsEmpty) {
    InstallAll();
    std::vector<std::string> problems = WiringProblems();
    EXPECT_TRUE(problems.empty()) << Lines(problems);

    UninstallAll();
    for (const auto& [name, slot] : AllSlots()) {
        EXPECT_FALSE(slot->Filled()) << name;
        EXPECT_EQ(slot->Fills(), 0) << name;
    }
}

TEST_F(ModulesTest, ASlotFilledTwiceOrLeftEmptyIsReported) {
    InstallAll();
    NetModule::Install();
    EXPECT_EQ(WiringProblems(), (std::vector<std::string>{"FrameHooks.SessionUpdate is filled 2 times",
                                                         "GameStartHooks.SubscribeSession is filled 2 times",
                                                         "SessionHooks.EndReconnectDisplay is filled 2 times",
                                                         "SessionHooks.Shutdown is filled 2 times"}));
    NetModule::Uninstall();
    NetModule::Install();
    EXPECT_TRUE(WiringProblems().empty()) << "an uninstall empties the slots and their counts";
    FrameHooks::Get().SessionUpdate = nullptr;
    EXPECT_EQ(WiringProblems(), std::vector<std::string>{"FrameHooks.SessionUpdate is empty and not on the list"});
}
