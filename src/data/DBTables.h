// The ordered list of the tables that DBMgr loads from worlddb.bin: one X(FieldSuffix,
// RowClass) per table, in load order. Each gives the field DBMgr::tbl<FieldSuffix> of type
// CTableCache<RowClass>. A row issue inserts its tables in their place in this order and
// includes the row class headers below.
#pragma once

#include "data/rows/InterfaceRows.h"
#include "data/rows/SystemRows.h"
#include "data/rows/TextRows.h"
#include "data/rows/TutorialRows.h"
#include "data/rows/AttributeRows.h"
#include "data/rows/CreatureRows.h"
#include "data/rows/ItemKindRows.h"
#include "data/rows/ItemRows.h"
#include "data/rows/ItemSideRows.h"
#include "data/rows/ItemSourceRows.h"
#include "data/rows/MapRows.h"
#include "data/rows/QuestRows.h"
#include "data/rows/ResourceRows.h"
#include "data/rows/SpawnRows.h"
#include "data/rows/SpellRows.h"
#include "data/rows/ActivityHallRows.h"
#include "data/rows/GemRows.h"
#include "data/rows/GrowthRows.h"
#include "data/rows/GuildRows.h"
#include "data/rows/WingRows.h"
#include "data/rows/SiegeRows.h"
#include "data/rows/FishingDrawRows.h"
#include "data/rows/MartialFamilyRows.h"
#include "data/rows/BossFortressRows.h"
#include "data/rows/ArenaRows.h"
#include "data/rows/DungeonRows.h"
#include "data/rows/AchievementRows.h"
#include "data/rows/SocialMailRows.h"
#include "data/rows/AuctionShopRows.h"
#include "data/rows/LevelRows.h"
#include "data/rows/PetRows.h"
#include "data/rows/MountRows.h"
#include "data/rows/OrnamentRows.h"
#include "data/rows/EquipSoulRows.h"
#include "data/rows/SpiritSlotRows.h"
#include "data/rows/MedalRows.h"
#include "data/rows/UniqueSkillRows.h"
#include "data/rows/ReputationRows.h"
#include "data/rows/TaskRows.h"
#include "data/rows/NpcFunctionRows.h"
#include "data/rows/VipWelfareRows.h"

// The list is cut into parts only so that the table caches can be compiled in several
// files side by side (DBTablesPart1.cpp ...); the order across the parts is the load order.
// Add a table in its place in whichever part holds its neighbours.
#define DB_TABLE_LIST_PART1(X) \
    X(Achievement, achievement) \
    X(ActivityButler, activity_butler) \
    X(ActivityFindResource, activity_find_resource) \
    X(ActivityIneed, activity_ineed) \
    X(ActivityPrototype, activity_prototype) \
    X(ActivityStartShow, activity_start_show) \
    X(ArenaAward, arena_award) \
    X(AttrTitle, Attr_Title) \
    X(AuctionGoodsPrototype, Auction_Goods_Prototype) \
    X(BagConfig, bag_config) \
    X(BossTreasure, boss_treasure) \
    X(BundleDir, BundleDir) \
    X(CommerceQuestRingAward, CommerceQuestRingAward) \
    X(DzpChouJiangBiao, Dzp_ChouJiangBiao) \
    X(DzpChouJiangItem, Dzp_ChouJiangItem) \
    X(DzpItemPool, Dzp_ItemPool) \
    X(DropItemModle, DropItemModle) \
    X(EquipStrenAtt, EquipStrenAtt) \
    X(EquipStrenCost, EquipStrenCost) \
    X(EquipUpgrade, EquipUpgrade) \
    X(EveryweekMustdo, everyweek_mustdo) \
    X(ExamQuestionBank, ExamQuestionBank) \
    X(ExamRankAward, ExamRankAward) \
    X(FightCapacity, FightCapacity) \
    X(FishGroup, FishGroup) \
    X(FishJiangLI, FishJiangLI) \
    X(FriendShip, FriendShip) \
    X(FlowerRankingRewardPraise, Flower_RankingRewardPraise) \
    X(FlowerRankingRewardProtect, Flower_RankingRewardProtect) \
    X(FamliyFunSportsReward, FamliyFunSportsReward) \
    X(FunSportsRewardPool, FunSportsRewardPool) \
    X(FunSportExchange, FunSportExchange) \
    X(Functionlock, functionlock) \
    X(GuildBuilding, GuildBuilding) \
    X(GuildCangKu, GuildCangKu) \
    /* end of part 1 */

#define DB_TABLE_LIST_PART2(X) \
    X(GuildFreight, GuildFreight) \
    X(GuildForge, GuildForge) \
    X(GuildPlantSeed, GuildPlantSeed) \
    X(GuildPlantExchange, GuildPlantExchange) \
    X(GuildPlantOrder, GuildPlantOrder) \
    X(GuildSalary, GuildSalary) \
    X(GuildSalaryEx, GuildSalaryEx) \
    X(GuildSkillLv, GuildSkillLv) \
    X(HeCheng, HeCheng) \
    X(HeroCreateInfo, HeroCreateInfo) \
    X(HoleAtt, HoleAtt) \
    X(HoleCost, HoleCost) \
    X(HoleDesign, HoleDesign) \
    X(HoleSuit, HoleSuit) \
    X(ItemBieCheng, ItemBieCheng) \
    X(ItemDecompose, item_Decompose) \
    X(ItemUseDesign, ItemUseDesign) \
    X(JiaYuanJiaCheng, JiaYuanJiaCheng) \
    X(Jumpsource, jumpsource) \
    X(JumpSourceItem, JumpSourceItem) \
    X(LevelGuardian, levelGuardian) \
    X(LevelThousandLayerTowerSet, levelThousandLayerTower_set) \
    X(ActivityAward, activity_award) \
    X(LivenessGift, liveness_gift) \
    X(LianHuaValue, LianHuaValue) \
    X(LuckFish, LuckFish) \
    X(LvSummary, LvSummary) \
    X(LevelXYG, levelXYG) \
    X(LevelXYGSet, levelXYG_set) \
    X(LevelYJFB, levelYJFB) \
    X(LevelYJFBSet, levelYJFB_set) \
    X(LevelSeniorFB, levelSeniorFB) \
    X(LevelSeniorFBSet, levelSeniorFB_set) \
    /* end of part 2 */

#define DB_TABLE_LIST_PART3(X) \
    X(LimitlessTransmit, limitless_transmit) \
    X(MapTransmit, MapTransmit) \
    X(MapSpecial, MapSpecial) \
    X(Moneytree, moneytree) \
    X(ModleSound, ModleSound) \
    X(NpcFunction, npc_function) \
    X(NpcFunctionBranch, npc_function_branch) \
    X(PetPrototype, PetPrototype) \
    X(PetUpgrade, PetUpgrade) \
    X(PetEvolution, PetEvolution) \
    X(Pray, pray) \
    X(PlayerAttribute, PlayerAttribute) \
    X(PublicNoticeServer, Public_NoticeServer) \
    X(PublicNoticePlayer, Public_NoticePlayer) \
    X(Randomname, randomname) \
    X(ReputAtt, ReputAtt) \
    X(ReputAttDesign, ReputAttDesign) \
    X(ReputCost, ReputCost) \
    X(ReputationPrototype, Reputation_prototype) \
    X(ReputationLvl, Reputation_Lvl) \
    X(ReputationShowTips, Reputation_Show_Tips) \
    X(ShenWuEquipDuiHuan, ShenWuEquipDuiHuan) \
    X(ShenWuEquipJinCui, ShenWuEquipJinCui) \
    X(ShenWuEquipSuit, ShenWuEquipSuit) \
    X(ShiPinJianDin, ShiPinJianDin) \
    X(ShiPinSuiPian, ShiPinSuiPian) \
    X(ShiPinYangCheng, ShiPinYangCheng) \
    X(ShiPinYangChengAttr, ShiPinYangChengAttr) \
    X(ShiPinXiLian, ShiPinXiLian) \
    X(ShiPinXiLianAttr, ShiPinXiLianAttr) \
    X(ShiPinXiLianCost, ShiPinXiLianCost) \
    X(ShiPinXiLianQuality, ShiPinXiLianQuality) \
    X(ShiPinHunYu, ShiPinHunYu) \
    X(ShiPinHunYuAttr, ShiPinHunYuAttr) \
    X(ShiPinHunYuSuit, ShiPinHunYuSuit) \
    /* end of part 3 */

#define DB_TABLE_LIST_PART4(X) \
    X(SoundCategory, SoundCategory) \
    X(SpellAffect, Spell_Affect) \
    X(SpellCast, Spell_Cast) \
    X(SpellLearn, Spell_Learn) \
    X(ShopGuildPrototype, Shop_Guild_Prototype) \
    X(ShopPrototype, shop_prototype) \
    X(ShopStorePrototype, Shop_Store_Prototype) \
    X(ShopStoreGoods, Shop_Store_Goods) \
    X(StoreTypeLabel, Store_Type_Label) \
    X(ShopConsignmentPrototype, Shop_Consignment_Prototype) \
    X(Uiitemtexturesetting, uiitemtexturesetting) \
    X(SpellTrigger, Spell_Trigger) \
    X(StarValue, StarValue) \
    X(TeamTargetFlag, team_target_flag) \
    X(TreasureMapHole, TreasureMapHole) \
    X(Vipservice, vipservice) \
    X(Vipservicecost, vipservicecost) \
    X(Vipbenefit, vipbenefit) \
    X(VipPrivilege, vip_privilege) \
    X(WeiWangPaiHang, WeiWangPaiHang) \
    X(WuXingJinJie, WuXingJinJie) \
    X(WuXingJueSkillExp, WuXingJueSkillExp) \
    X(WuXingProcess, WuXingProcess) \
    X(XunZhangAttr, XunZhangAttr) \
    X(XunZhangProcess, XunZhangProcess) \
    X(XunZhangFuMo, XunZhangFuMo) \
    X(YunLingClearAtt, YunLingClearAtt) \
    X(YunLingDesign, YunLingDesign) \
    X(YunLingGrowAtt, YunLingGrowAtt) \
    X(YunLingGrowProcess, YunLingGrowProcess) \
    X(YunLingValue, YunLingValue) \
    X(YunLingStar, YunLingStar) \
    X(CharPrototype, CharPrototype) \
    X(Configure, Configure) \
    X(CreatureSpawn, CreatureSpawn) \
    X(QuestDialogue, QuestDialogue) \
    X(GameTime, GameTime) \
    /* end of part 4 */

#define DB_TABLE_LIST_PART5(X) \
    X(GlobalValue, GlobalValue) \
    X(ItemCloakPrototype, ItemCloakPrototype) \
    X(ItemEquipPrototype, ItemEquipPrototype) \
    X(ItemOrnaPrototype, ItemOrnaPrototype) \
    X(ItemPrototype, ItemPrototype) \
    X(ItemShenWuAttr, ItemShenWuAttr) \
    X(ItemSealOrMedalPrototype, ItemSealOrMedalPrototype) \
    X(ItemSpecialText, Item_Special_Text) \
    X(LandmarkPoint, LandmarkPoint) \
    X(MapInfo, MapInfo) \
    X(MapZone, MapZone) \
    X(QuestPrototype, QuestPrototype) \
    X(QuestQuestion, QuestQuestion) \
    X(QiHunAtt, QiHunAtt) \
    X(QiHunSuitAttr, QiHunSuitAttr) \
    X(QiHunRecast, QiHunRecast) \
    X(QiHunCompose, QiHunCompose) \
    X(ResourceModel, ResourceModel) \
    X(ResourceSound, ResourceSound) \
    X(ResourceTexture, ResourceTexture) \
    X(SceneInfo, SceneInfo) \
    X(SObjPrototype, SObjPrototype) \
    X(SpellInfo, SpellInfo) \
    X(SpellLevelEffectInfo, SpellLevelEffectInfo) \
    X(SpellLevelInfo, SpellLevelInfo) \
    X(SpellMissileInfo, SpellMissileInfo) \
    X(StaticObjectSpawn, StaticObjectSpawn) \
    X(StringTextList, string_text_list) \
    X(StrenValue, StrenValue) \
    X(StoneValue, StoneValue) \
    X(SectInfo, SectInfo) \
    X(ShenWuEquipStrength, ShenWuEquipStrength) \
    X(TeleportPoint, TeleportPoint) \
    /* end of part 5 */

#define DB_TABLE_LIST_PART6(X) \
    X(TutorialProto, tutorial_proto) \
    X(TutorialTrigger, tutorial_trigger) \
    X(UpgradeValue, UpgradeValue) \
    X(HorseQiCheng, HorseQiCheng) \
    X(HorseGenGu, HorseGenGu) \
    X(HorseGenGuWeight, HorseGenGuWeight) \
    X(HorseSkillHole, HorseSkillHole) \
    X(HorseSkill, HorseSkill) \
    X(MaJuWeight, MaJuWeight) \
    X(MaJuAttr, MaJuAttr) \
    X(JueXueDesign, JueXueDesign) \
    X(JuexueXiuWei, JuexueXiuWei) \
    X(JueXueWeight, JueXueWeight) \
    X(ChengHaoDesign, ChengHaoDesign) \
    X(FuLiSignIn, FuLiSignIn) \
    X(FuLiWelfare, FuLiWelfare) \
    X(BattleJMMap, BattleJM_map) \
    X(ItemPhalanxPrototype, ItemPhalanxPrototype) \
    X(EquipZhenFa, EquipZhenFa) \
    X(BattleSongJin, Battle_SongJin) \
    X(HeChengNew, HeChengNew) \
    X(ItemBookPrototype, ItemBookPrototype) \
    X(FashionCloth, FashionCloth) \
    X(ItemFashionAttr, ItemFashionAttr) \
    X(ChequeMappingItem, ChequeMappingItem) \
    X(ItemExchange, item_Exchange) \
    X(DungeonsPartyReward, Dungeons_PartyReward) \
    X(NpcSellAndBuyBack, npc_SellAndBuyBack) \
    X(ShopWarehouse, ShopWarehouse) \
    X(Freightprops, Freightprops) \
    X(TerritoryReward, TerritoryReward) \
    X(TerritoryRankAmount, TerritoryRankAmount) \
    X(TerritoryPoint, TerritoryPoint) \
    X(ProductionSkills, ProductionSkills) \
    X(ProductionMake, ProductionMake) \
    X(GemstoneSynthesis, GemstoneSynthesis) \
    X(EquipForge, EquipForge) \
    /* end of part 6 */

#define DB_TABLE_LIST_PART7(X) \
    X(EquipRegenerate, EquipRegenerate) \
    X(EquipAddition, EquipAddition) \
    X(WeaponPoint, WeaponPoint) \
    X(WeaponKnifelight, WeaponKnifelight) \
    X(EquipForgeAtt, EquipForgeAtt) \
    X(SyntheticProps, SyntheticProps) \
    X(PlayerTransfer, PlayerTransfer) \
    X(PlayerReborn, PlayerReborn) \
    X(ActivityAwardSpecial, activity_award_special) \
    X(ItemEquipSuit, ItemEquipSuit) \
    X(ItemEquipSuitAttr, ItemEquipSuitAttr) \
    X(FluorescentGemAtt, FluorescentGemAtt) \
    X(InlaidTreasureEquip, InlaidTreasureEquip) \
    X(FluorescentGemEnhancement, FluorescentGemEnhancement) \
    X(TableFormConfig, TableFormConfig) \
    X(ItemUseInfo, ItemUseInfo) \
    X(ItemWingPrototype, ItemWingPrototype) \
    X(WingForgeAtt, WingForgeAtt) \
    X(WingAddition, WingAddition) \
    X(WingForge, WingForge) \
    X(WingErtlAttr, WingErtlAttr) \
    X(WingSynthesis, WingSynthesis) \
    X(DailyTask, DailyTask) \
    X(ActivityConsume, activity_consume) \
    X(ItemAmuletPrototype, ItemAmuletPrototype) \
    X(AmuletForgeAtt, AmuletForgeAtt) \
    X(ItemAmuletSuit, ItemAmuletSuit) \
    X(ErtlAttr, ErtlAttr) \
    X(FamilyRankType, FamilyRankType) \
    X(FluorescenceLuckyAtt, FluorescenceLuckyAtt) \
    X(AuctionTab, AuctionTab) \
    X(MountPrototype, MountPrototype) \
    X(MountSkill, MountSkill) \
    /* end of part 7 */

#define DB_TABLE_LIST_PART8(X) \
    X(WolfFortressExp, WolfFortressExp) \
    X(DevTeamIntroduce, DevTeamIntroduce) \
    X(AttrDisplay, AttrDisplay) \
    X(ActivityCalendar, ActivityCalendar) \
    X(MapEnterLimit, MapEnterLimit) \
    X(MazeMapData, MazeMapData) \
    X(MazeTask, MazeTask) \
    X(MazeReward, MazeReward) \
    X(Purchase, Purchase) \
    X(SpiritAttributeModel, SpiritAttributeModel) \
    X(SpiritSuit, SpiritSuit) \
    X(SpiritSuitAttr, SpiritSuitAttr) \
    X(ElfConfig, ElfConfig) \
    X(EvolutionStoneShop, EvolutionStoneShop) \
    X(EvolutionStone, EvolutionStone) \
    X(ImperialFortressActivity, ImperialFortressActivity) \
    X(RefineTower, RefineTower) \
    X(ActivityReward, ActivityReward) \
    X(EquipForgeSfx, EquipForgeSfx) \
    X(GemProcess, GemProcess) \
    X(GuildWar, GuildWar) \
    X(CastleUpgrade, CastleUpgrade) \
    X(UpExample, UpExample) \
    X(ExcellentEquipSyn, ExcellentEquipSyn) \
    X(CardService, CardService) \
    X(CardBenefit, CardBenefit) \
    X(LotteryProps, LotteryProps) \
    X(EquipDecompose, equipDecompose) \
    X(DarkravenPrototype, DarkravenPrototype) \
    X(BuildingIcon, BuildingIcon) \
    X(OfflineHangup, OfflineHangup) \
    X(ExtraAction, ExtraAction) \
    X(MonsterSound, MonsterSound) \
    X(AttrConversion, AttrConversion) \
    X(MountAct, MountAct) \
    X(GuildwarRelive, GuildwarRelive) \
    /* end of part 8 */

#define DB_TABLE_LIST(X) \
    DB_TABLE_LIST_PART1(X) \
    DB_TABLE_LIST_PART2(X) \
    DB_TABLE_LIST_PART3(X) \
    DB_TABLE_LIST_PART4(X) \
    DB_TABLE_LIST_PART5(X) \
    DB_TABLE_LIST_PART6(X) \
    DB_TABLE_LIST_PART7(X) \
    DB_TABLE_LIST_PART8(X) \
    /* end of the table list */
