#!/usr/bin/env bash
# Installs what is missing, builds (plain and sanitizer builds) and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
# The test programs that hold none of the sanitized suites (SANITIZED below): the sanitizer
# build leaves them out (CLIENT_SANITIZE_SKIP). A suite added to SANITIZED from one of them
# makes the count check below fail until its program leaves this list.
UNSANITIZED_PROGRAMS="activities_tests activity_views_tests attributes_tests growth_tests layers_tests pet_souls_tests pets_tests"
SANITIZE=1 SANITIZE_SKIP="$UNSANITIZED_PROGRAMS" scripts/setup.sh
JOBS=$(nproc)
echo "== tests"
(cd build && ctest --output-on-failure -j "$JOBS")
# The sanitizer build runs the suites of the platform, the application core, the network
# session, the resources, the table database core (codec, caches, loader, the complete
# database), the rule helpers, the web requests and window pictures, the window pieces
# (backgrounds, fades, the start video, clipped effects) and model views, the update flow (with the level window and
# the module update), the hot-fix step and the patch-added classes, the
# device settings (file, password, quality) and the world objects (property store, bit masks, placed objects, units, players).
# Also the world-object controllers and the platform's ray casts, and the window texts and markers
# (red dots, colours and icons, attribute texts, links, text widgets and label cells).
# Also the per-character settings, and the creatures, companions, fixed objects, character
# records and the item record.
# Also the UI's lists and small widgets (tables, tabs, inputs,
# motion widgets, pairs, tips, filters), the message handler families, the auto-way and touch
# reactions, the main screen and the guides.
# Also the installed client under the game server's seeded fuzzing (ServerFuzz).
# Also the guild windows, the market, the chat router and commands, the whisper panel and the
# mail box, welfare with the wheel and the gift code, the operating activities, the hosting
# windows and the reward show.

SANITIZED='^(SceneObject|Task|Invoke|FrameDriver|ThreadPool|Storage|ItemStorage|ItemRequests|ItemActions|ItemWindows|QuickPotion|OutputFile|LocalFileRequest|Random|Audio|NpcBubbles|Log|Ui|ScrollView|AppGame|AppStart|FrameLoop|Dirty|Delay|Coroutine|EventBus|GameTools|ConfigIni|Format|Utils|Time|PlafHelper|CommonTools|Identifiers|NetBuffer|NetBufferSmoke|Framing|Lz4Stream|NetPacket|Dispatch|SessionLogin|SessionTraffic|BinaryHelper|RowFamily|CacheTest|LoaderTest|DataManager|DbDump|Resource|Bundle|ComponentFactory|Package|BuiltIn|LegacyAnimation|Http|WebRequest|DownLoad|VersionCompare|VersionList|ResVersion|RawFileFlag|GlobalSession|Modules|HotFix|Pachu|CanAddPachu|AddAsPachu|PatchSignature|PathSafety|LevelResource|Modra|DBMgrFieldList|FullDatabase|Rules|BitMask|ObjectProperty|Locatable|XGameSession|CredentialStore|GameSetting|SettingsFileTest|SettingsPassword|Quality|World|Unit|DropZone|WaitingAura|Player|Hero|CombatRecords|peers|tools|Controller|Physics|LookRotation|RedDot|ColorTools|IconSet|AttrText|LinkCommands|ChatLink|LabelLink|FixedStep|TextScroll|TextMesh|FaceExpression|LabelCells|PlayerSetting|DontPrompt|Creature|Eagle|StaticObject|CharacterRecords|WorldObjectPeer|ItemProp|ItemRecordPeer|ItemSuits|ItemDefinitions|Talismans|ItemQuality|ItemDisplay|ItemRules|ItemAttributes|ItemsPeer|Moveable|AnimationCurve|EulerAngles|LoginServer|ServerSelector|ServerItem|FormEncode|HeroSpells|HeroChat|HeroSmallState|GroupedTable|SlotTable|ToolkitTable|TabBar|CountInput|ShopCount|SliderWidget|Tweener|DragTest|TrailTest|TickerTest|CommonCell|PairTest|TipBtnsMgr|FilterTest|ListWidgets|CRSpline|CallbackChain|WebTransfers|WebTexture|ItemTexture|CustomTexture|Rendering|WindowPieces|Fade|SfxClip|StartVideo|ModelView|CharacterView|HeroRelations|HeroCurrencies|LoginRequestManager|WaitingBox|PlafPlugin|Health|HandlerName|HandlerTable|HandlersDoc|LoginRoad|LoginTest|GameStateTest|SideState|ControlModule|CenterServer|CustomerService|SettingForm|QualitySelector|LoginForm|LoginPendingBox|SfxUILoader|EffectPool|EffectBehaviours|EffectObject|Sound|SetRenderQueue|LoginScene|TextIcon|IconText|RoleSelector|RoleItem|StatueController|AuraController|Companion|SceneCollider|NavMesh|Movement|NetworkTransform|MoveProver|HeadTip|SpellModel|CoolDown|BuffClock|BuffMessages|SpellMessages|SpellSync|AttackPosition|CastbarTest|ExpPrompt|Prompts|MessageRouting|InstantNotice|NewsStrip|PublicNotice|SkipToday|SystemMessage|HornStrip|GainBoxes|FunctionShow|RoleCreator|SignInView|SpeedGrant|MapEntry|CameraController|CameraBehaviours|CameraEffects|AnimEventCommands|CustomCameraParams|EffectShake|SpellControlFills|CombatTemplates|SpellEffect|AnimMove|SpellPresentation|RenderRecorder|RenderPasses|PostEffects|Guides|GuidePlacement|OtherShows|HudShows|AwardWindow|GuideAutoWay|PathMove|SmoothMove|RemotePlayer|TouchInput|Joystick|SceneManager|LoadingForm|SpellHero|InstanceHandlers|WorldEventHandlers|WolfSoul|MainView|ItemGain|ItemQuest|QuestCue|QuestRecords|QuestStorage|QuestNavigation|NpcRelation|QuestArrivalPeer|QuestRecordPeer|QuestTrackerDump|SpeechBubble|MountPetTitle|RankingArena|BossEndWindow|AutoWay|PlayerTouch|MainWindow|HudWidgets|GuildSiege|TradeDuel|MapFrame|MapRoute|MapMarkers|MapOverlays|MiniMapForm|MarketPeer|MarketHandlers|MainScreenHandlers|HostingPeer|HostingHandlers|OperatingPeer|ReminderKey|AutoCombat|TeamHandlers|ChatSocialHandlers|MainScreenPeer|NoticePeer|CombatLog|BattleTip|MultipleHit|Relive|BuffSlot|BuffInfoNode|MapState|HeroCasting|SceneStreaming|SceneParts|SceneLighting|EffectScripts|EffectScriptFills|DrawScreen|AutoQuest|AutoTrigger|FollowLeader|GuideHold|RoleMapForm|MapTeleportView|WorldMapForm|SecondHead|Timeline|CutScene|Hangup|OffLineOnHook|SpellButtons|SpellCellPosSetter|SkillBook|SceneSupport|AmbientCreatures|SceneTriggers|CutSceneObjects|CutSceneLoaders|MoveToPeer|TeleportMessage|TeleportPathReply|SkillGroup|SpellDirForm|RotateSkill|SpellUpgrade|SkillModelWheel|SkillTips|SchoolSkill|SkillUnlock|SpecialSkill|ServerFuzz|InstalledWorld|AnimationTest|AnimatorComponent|SpriteUnit|RenderEffects|ModleColor|ColourTools|AnimEvents|AnimationExtensions|UnitAnimationPeer|SkinnedMesh|SkinnedTemplate|MeshHelper|MeshMerge|WeaponLoader|Elves|FashionComponet|Shows|PlayerModelPeer|ItemTips|BagWindow|BagCell|WearCheck|SkillScripts|GhostMove|ArcLine|SteppedMoves|Drain|SpellScriptsPeer|CompanionTips|Warehouse|MountTips|RewardCells|EquipTips|SpellPreview|ItemCells|WingTips|GuildModel|StoreCatalogue|StorePeer|StoreWindows|StoreMessage|GameTimeMgr|SiegeWarMgr|SiegeMessage|SiegeDevilLand|PkModeSwitch|ChatCache|MailWindow|ChatForm|SocialRecords|FriendWindows|LegacyChatForm|NpcShop|SiegeJoinForm|SiegeDefenseForm|SiegePanel|VipOrder|GuildWindows|AuctionBuy|AuctionSell|AuctionRecord|ChatCommands|ChatRouter|MailBox|WhisperPanel|WelfareModel|WelfareWindows|GiftCode|Wheel|WelfareMessage|LuckRotaryReplies|OperatingRecords|OperatingHubs|OperatingPages|HostingWindows|RewardShow|TeamViews|TeamWindow|TeamTable|TeamInfoMessage|TeamFlow|FriendView|ChatStrip|CultivationBead|TradeWindow|TradeGoldText|DuelMessage|ContactRequests|ContactCells|ContactPopup|LegacyFriendWindows|OperatingViews|OperatingChargeWindows)'
count() { (cd "$1" && ctest -N -R "$SANITIZED" | sed -n 's/^Total Tests: //p'); }
if [ "$(count build)" != "$(count build-asan)" ]; then
    echo "the sanitizer build has $(count build-asan) of the $(count build) sanitized tests:" \
         "a program in UNSANITIZED_PROGRAMS holds a sanitized suite" >&2
    exit 1
fi
echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j "$JOBS" -R "$SANITIZED")
