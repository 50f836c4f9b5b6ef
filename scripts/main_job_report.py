#!/usr/bin/python3
"""The main job's report, read from its run folder after the client has ended.

  main_job_report.py RUN_DIR --script FILE --client-rc N --limit SECONDS --started EPOCH
  CLIENT 2>&1 | main_job_report.py --stamp RUN_DIR

The road is the UI script's steps ("step NAME" lines, in order). For each one it prints a
heading line (its number, name, whether it passed, how long it took and when it ended), a line
of what it checks and the client's log lines of that step; then the peers' records (secrets as
"<hidden>"), one window dump (the last one of the first step that failed, or else the last one
of the run) and a summary: every step with its outcome, grouped by the subsystem it runs
(GROUPS), where the run's files are, and the verdict.

A step passes when its script lines passed (the client logs 'ui script: step "NAME" passed')
and what CHECKS asks of it happened in the step's own time: from the moment the client wrote
its start line to the moment it wrote the next step's (the last step's runs to the end of the
run). The log lines and the dumps of a step are those between its start line and the next
one's; an account service's record belongs to the step in whose time it was made, a game
server's message to the step whose mark of what the client had sent it follows (below). A step
is judged from its
own start: its step line writes a dump of the windows as the step finds them (its start dump,
"step-NNN.txt"), and a window line a step checks must be one that start dump has not at that
place, unless the check says why the state was there already. The exit status is 0 only when
every step passed and the client exited 0.

The times are the writers' own, on one clock (seconds since the epoch): the job runs the client
with --log-times, so each log line starts with the time the client wrote it, and its output
through "--stamp", which takes those times off into client.times (line by line beside
client.log); the game server's records carry the time each message was received ("t"), and the
account service's the time each request was read ("t"), which "--stamp" copies to
account_service.times. A line or record without a time of its own gets the time "--stamp" read
it, a moment late. So however late the output is read, a step's start line comes before
anything its actions send.

The game server's messages go to steps by their place in its stream, not by when they came: at
each step's start (after its start dump) the client logs what it had sent, "ui script: sent
before the step: N messages on the connection from port P" (its latest connection made, by its
local port) or "...: nothing, no game connection made", and the game server records the port
each connection came from ("connected"). A message goes to the step whose mark it follows in that stream, so a
request a step's last action sends counts for that step however late it comes. A run without
marks is judged by the messages' times; marks that cannot place every step leave the road
unjudged. What a step's last request brings back (a reply's window lines, log lines, the
account service's pages) comes a moment later: so each step of the road ends with a wait of
QUIET seconds at least, and every step checks something of its own; the report refuses a road
that does not.
"""

import argparse
import collections
import json
import os
import re
import select
import shlex
import sys
import time

# What the road must show beyond a step's script lines: ("received", opcode[, times[, fields]])
# the game server received that opcode (at least that many times, and with those decoded field
# values when given), ("page", path[, fields]) the account service was asked for that page (with
# those form or query field values when given: a secret field as whether it matched), ("log", text)
# a line of the client's log holds the text, ("dump", section, text[, why]) a line of the section
# "== <section> ==" of one of the step's window dumps holds the text, ("window", name, text[, why])
# a line of the open window of that name in one of the step's dumps holds the text; a name
# "WINDOW/WIDGET/..." looks at the lines of that widget of the window and those below it;
# ("closed", name) the window of that name is open at the step's start or in one of its dumps and
# not in its last one; ("absent", "WINDOW[/WIDGET...]", text) the last dump of the step that shows
# that window (and widget) has no line below it holding the text; ("note", text) checks nothing:
# it says why the step checks no more. Each is looked for in the step's own records alone (see above), and each step
# has a check of its own. A dump or window check holds only on a line that the step changed: one
# that the step's start dump does not have at the same place (its section, window and widgets),
# unless the check says why the step finds that state there already.
# Why two steps find what they show there already: the server pushed it before their time.
HOSTING_SUMMARY = "the server sent the summary during the welfare step"
OFFLINE_SHOP_STALL = "the server announced the stall after the level ranking"
# And five whose state came as the step before ended: the start-up's next window, or a push of
# the server's that the step watches.
UPDATE_WINDOW = "the start-up opens it as the hot-fix check ends"
POWER_GAIN = "the server sent the gain as the auto-combat skills step ended"
EIDOLON_BOX = "the server pushed the box as the step before ended"
WOLF_SOUL_WAVE = "the server started the event as the week card step ended"
CHECKS = {
    "hot-fix check": [("log", "Hot fix patch loaded: ")],
    "resource update": [("log", "download resversion data finished"), ("dump", "main", "ResUpdateForm kind=99", UPDATE_WINDOW),
                        ("dump", "main", 'Description [Label "The download is '),
                        ("dump", "main", 'UpdateContent [Label "Comparing resources..."]')],
    "sign-in": [("log", "enter the LoginScene"), ("page", "/SDK/VN/VerifyAccount.html"), ("page", "/GetServerList.html"),
                ("page", "/GetAccountCharaters.html"), ("page", "//GetAlliances.html"),
                ("dump", "main", 'content [Label "Welcome to the loopback server."]')],
    "credits": [("dump", "main", "DevTeamInfoView kind=0"), ("dump", "main", 'dev [Label "Cid"]')],
    "quality selector": [("dump", "main", "wupa_QualitySelectorForm kind=183")],
    "registration": [("page", "/RegisterAccount.html", {"account": "Dee", "password": True}),
                     ("log", "prompt: Account created."), ("dump", "main", "SignInView kind=602"),
                     ("page", "/SDK/VN/VerifyAccount.html", {"uid": "u1", "token": True})],
    "character select": [("received", 9), ("received", 18),
                         ("window", "RoleSelectorForm/List/Grid/1000", 'name [Label "Ann"]'),
                         ("window", "RoleSelectorForm/List/Grid/1000", 'level [Label "30"]')],
    "character create": [("received", 25), ("received", 14, 1, {"name": "Dee", "career": 4}), ("received", 18),
                         ("dump", "main", "RoleCreatorForm kind=3"), ("dump", "main", 'careerName [Label "Ranger"]'),
                         ("dump", "main", 'miaosu [Label "Rangers strike from afar."]'), ("dump", "main", "Deera"),
                         ("dump", "main", 'name [Label "Dee"]')],
    "enter the world": [("received", 20), ("received", 33), ("received", 45), ("log", "in the world: map "),
                        ("dump", "main", ' Name [Label "Ann"]'), ("received", 271, 1, {"guild_id": 7}),
                        ("received", 0, 1, {"guild_id": 7}), ("received", 265, 1, {"guild_id": 7}),
                        ("received", 267, 1, {"guild_id": 7}), ("received", 369), ("received", 366)],
    "joystick walk": [("received", 40), ("received", 41), ("window", "MiniMapForm", 'playerPosLbl [Label "'),
                      ("note", "the server answers no walk: where the hero stands is the client's own")],
    "tap to walk": [("received", 35), ("received", 36), ("log", "auto-way: arrived at ")],
    "pinch": [("log", "touch from scale: ")],
    "world messages": [("window", "ScrollingNewsForm", 'label [Label "The game master greets Five."]'),
                       ("window", "Castbar", "_Icon [Sprite spell_7001 "),
                       ("dump", "main", "emailFrame [Sprite", "the mail list comes with the system message, 4 s after the joystick walk"),
                       ("dump", "main", ' Name [Label "Bo"]')],
    "chat": [("received", 55, 1, {"channel": 5, "text": "Hello from Five!", "records_hex": ""}),
             ("dump", "main", "Hello, Five![-]\"]")],
    "friends window": [("received", 59, 1, {"kind": 1}), ("received", 342),
                       ("dump", "main", 'title [Label "Friends of the road"]')],
    "mount and auto-combat": [("received", 752), ("dump", "presentation", '="sfx_guaiji01"')],
    "activity tip": [("received", 132, 1, {"transmit_id": 2, "by_quest": True}),
                     ("dump", "main", 'name [Label "Devil Square"]', "the tip came as the hero entered the world"),
                     ("dump", "main", 'time [Label "00:5', "the tip came as the hero entered the world")],
    "death and revive": [("received", 138), ("dump", "presentation", '="sfx_road_arc"'),
                         ("dump", "main", ' Name [Label "Wolf"]')],
    "full map walk": [("received", 35), ("received", 36), ("window", "RoleMapForm/scroll/texture", "endPosGo [Sprite map_end"),
                      ("window", "MiniMapForm", 'playerPosLbl [Label "13.5,20.0"]')],
    "auto-fight settings and rewards": [("received", 857), ("window", "SettingForm", 'time_OffLineOnHook [Label "01:30:00"]'),
                                        ("window", "OffLineOnHookView", 'coinLab [Label "Coins: 900"]')],
    "skill book": [("received", 425), ("received", 426), ("received", 165),
                   ("window", "MainWindow/spells/main/cell1", "icon [Sprite spell_8001 ")],
    "settings and complaint": [("received", 857),
                               ("page", "/admin/SendComplaint", {"cType": "1", "cFrom": "3", "playerName": "Ann",
                                                                 "content": "Gate 5 & bridge = stuck"}),
                               ("log", "prompt: Thank you, the message was sent."),
                               ("dump", "main", "SettingForm kind=1085"),
                               ("dump", "main", "m_highQuality [Sprite toggle_bg a=1.00] [Toggle on]"),
                               ("dump", "main", "zov_WeakGuide kind=888"),
                               ("dump", "main", 'text [Label "Tell us what the message is about."]'),
                               ("window", "SettingForm", 'time_OffLineOnHook [Label "02:00:00"]')],
    "teleport list": [("received", 755), ("received", 756, 1, {"count": 2, "ids": [1, 2]}),
                      ("received", 132, 1, {"transmit_id": 1, "by_quest": False}),
                      ("dump", "main", "MapTeleportView kind=0"), ("dump", "main", 'mapName [Label "Red Fortress"]')],
    "world map and forced guide": [("received", 132, 1, {"transmit_id": 2, "by_quest": False}),
                                   ("dump", "main", "WorldMapForm kind=1010"), ("dump", "main", "wupa_Guider kind="),
                                   ("dump", "main", 'text [Label "Tap Red Fortress to travel there."]')],
    "auto-combat skills": [("received", 160), ("log", "prompt: The settings are saved."),
                           ("dump", "main", "AutoCombatSkillWindow kind=1078"), ("dump", "main", 'mlblName [Label "Siege ram"]')],
    "experience lines": [("dump", "unstacked", "PromptExpBox kind=0", POWER_GAIN),
                         ("dump", "unstacked", "Fighting power+2500", POWER_GAIN)],
    "skill book tips": [("received", 425, 1, {"spell_id": 6001}), ("dump", "main", "SkillBookTips kind=1016"),
                        ("dump", "main", 'name [Label "War cry book"]'), ("dump", "main", 'name [Label "War cry"]'), ("dump", "main", 'level [Label "Level:20'),
                        ("dump", "main", 'use [Label "Career: Swordsman'), ("dump", "main", "JiNengWindow kind=1102"),
                        ("absent", "JiNengWindow/content/BasicSkill/details", "btnLearn")],
    "spell upgrade": [("log", "prompt: No spell in this slot."), ("dump", "main", "yurk_SpellUpgradeView kind=0"),
                      ("dump", "main", 'name [Label "War cry"]')],
    "shows and hints": [("window", "yurk_SkillUnlockView", "icon0 [Sprite spell_6001 "),
                        ("dump", "main", "yurk_SkillUnlockView kind=668"), ("dump", "main", "tazo_ShowFunction kind=220"),
                        ("dump", "main", "wupa_CombatGuideView kind=513")],
    "skill tips": [("window", "yurk_SkillTips", 'name [Label "War cry"]'), ("window", "yurk_SkillTips", 'level [Label "1/1"]'),
                   ("window", "yurk_SkillTips", 'unlock [Label "1Lv."]'),
                   ("window", "tazo_SkillUnlockView", "icon [Sprite spell_6001 a=1.00]")],
    "award window": [("received", 836, 1, {"kind": 1}), ("received", 838, 2), ("received", 837), ("received", 832, 2), ("dump", "main", "AwardWindow kind=0"),
                     ("dump", "main", "1009 [Sprite item_frame"), ("log", "Lucky token[-] x1")],
    "cutscene dialog": [("dump", "cutscene dialog", "yurk_CutsceneDialogForm kind=207"),
                        ("dump", "cutscene dialog", "The fortress wakes.")],
    "pk mode": [("received", 139, 1, {"mode": 2}), ("log", "prompt: The mode is changed."),
                ("dump", "main", 'text [Label "Team"]')],
    "hp potion": [("received", 66, 1, {"slot": 0, "num": 1}), ("window", "MainWindow/potions/hp", 'count [Label "4"]')],
    "bag and item tip": [("received", 66, 1, {"slot": 0, "num": 1}), ("dump", "main", "ItemTips kind=1013"),
                         ("dump", "main", 'itemName [Label "HP potion"]')],
    "extension bag": [("received", 72, 1, {"type": 1, "tgt_type": 3}), ("window", "EXBagForm/bags/grid/1000", 'name [Label "Bag 1"]'),
                      ("window", "EXBagForm/bag/grid/1000", 'num [Label "4"]'),
                      ("note", "the road leaves the move unanswered: the potions stay where the later steps use them")],
    "equipment tip": [("received", 76, 1, {"slot": 1}), ("window", "EquipTips", 'name [Label "Excellent  Dragon Blade    +3"]'),
                      ("window", "RoleBagForm/equip/grid/1005", "icon [Sprite item_2001 "),
                      ("window", "RoleBagForm/bag/grid/1001", "icon [Sprite item_3001 ")],
    "wing tip": [("received", 76, 1, {"slot": 2}), ("window", "WingTips", 'name [Label "Feather Wing"]'),
                 ("window", "WingTips", "Required level 20")],
    "equipment forge": [("received", 676, 1, {"slot_type": 0, "slot": 5, "cost_idx": 0}),
                        ("log", "prompt: The enhancement succeeded!"),
                        ("dump", "main", 'money [Label "1200"]')],
    "equipment append": [("received", 679, 1, {"slot_type": 0, "slot": 5}), ("log", "prompt: It is done!"),
                         ("dump", "main", 'appendAtt [Label "Append: Attack+12.5')],
    "wing compose": [("received", 733), ("received", 734, 1, {"recipe": 3001, "slots": [], "counts": []}),
                     ("log", "prompt: The compose succeeded."), ("dump", "main", 'npcName [Label "Smith"]'),
                     ("dump", "main", "ComposeWingForm kind=1056"), ("dump", "main", 'rate [Label "30%"]')],
    "essence inlay": [("received", 821, 1, {"slot_type": 0, "slot": 5}), ("log", "prompt: It is done!"),
                      ("dump", "main", "InlayEssenceForm kind=1099")],
    "gem inlay": [("received", 689, 1, {"slot_type": 0, "slot": 5, "hole_idx": 0, "fls_item_slot": 4}),
                  ("log", "prompt: The gem is set."),
                  ("dump", "main", 'holeDes [Label "Hole 1: Fire Gem(Attack+15)"]')],
    "attributes": [("received", 428, 1, {"entries": [[4, 2]]}), ("received", 429, 2),
                   ("dump", "main", 'potentialPoint [Label "8"]'), ("dump", "main", 'free [Label "8"]')],
    "wing synthesis": [("dump", "main", 'name [Label "Feather Wing"]'), ("dump", "main", "HP potion x9[-]"),
                       ("dump", "main", 'btnSynthetize [Sprite btn_small a=1.00] [Button off]')],
    "wing forge": [("received", 735, 1, {"slot_type": 1, "slot": 2, "cost_idx": 0, "on_backpack": True}),
                   ("log", "prompt: The enhancement succeeded!"), ("dump", "main", "RoleWingForgeForm kind=1057"),
                   ("dump", "main", 'money [Label "500"]'), ("dump", "main", 'money [Label "600"]')],
    "npc enhancement": [("received", 676, 1, {"slot_type": 1, "slot": 14, "lucky": False, "protect": False, "on_backpack": False}),
                        ("dump", "main", "EquipNPCIntensifyForm kind=1020"), ("dump", "main", 'money [Label "800"]'),
                        ("dump", "main", 'intansifyLv [Label "+12"]'), ("dump", "main", 'money [Label "900"]')],
    "item source": [("window", "ItemSourceForm", "icon [Sprite item_101 "), ("window", "ItemSourceForm", 'count [Label "1"]')],
    "inlaid treasure": [("received", 692, 1, {"slot_type": 0, "slot": 5}), ("log", "prompt: The treasure is made."),
                        ("dump", "main", "InlaidTreasureEquipForm kind=1034"), ("dump", "main", 'count [Label "600"]')],
    "npc synthesis": [("received", 819, 1, {"main_slot": 16, "main_container": 1, "deputy_slot": 5, "deputy_container": 0}),
                      ("log", "prompt: The synthesis succeeded."), ("dump", "main", "EquipNPCSyntheticForm kind=1097"),
                      ("dump", "main", 'money [Label "700"]'), ("dump", "main", 'hint [Label "Put in two pieces."]')],
    # The Orvel request's sn reads as one more weight pair: its entries alone are checked.
    "orvel synthesis": [("received", 820, 1, {"entries": [{"container": 1, "slot": 14, "count": 1},
                                                          {"container": 1, "slot": 17, "count": 1}]}),
                        ("log", "prompt: The Orvel piece is made."), ("dump", "main", 'probability [Label "100.00%"]'),
                        ("dump", "main", 'itemLimit [Label "[dfdfdfff]Needs Orvel core[-]"]')],
    "equipment regenerate": [("received", 677, 1, {"slot_type": 0, "slot": 5}), ("log", "prompt: Regenerated."),
                             ("dump", "main", 'money [Label "300"]'), ("dump", "main", 'regenerateAtt [Label "Attack+6"]')],
    "equipment evolution": [("received", 678, 1, {"slot_type": 0, "slot": 5}), ("log", "prompt: Evolved."),
                            ("dump", "main", 'money [Label "400"]'), ("dump", "main", 'regenerateAtt [Label "Attack+9"]')],
    "npc restore": [("received", 733), ("received", 680, 1, {"slot_type": 0, "slot": 5}),
                    ("log", "prompt: The enhancement succeeded!"), ("dump", "main", "EquipNPCRestoreForm kind=1021"),
                    ("dump", "main", 'rate [Label "Success rate 75%"]'), ("dump", "main", 'rate [Label "Success rate 0%"]')],
    "refine stones": [("received", 733), ("received", 769, 1, {"npc": 281513631416383, "slot": 15, "count": 10}),
                      ("dump", "main", "NpcFunctionChatForm kind=1024"), ("dump", "main", "RefineStoneFrom kind=1080"),
                      ("dump", "main", 'rate [Label "Rate 90% "]'), ("dump", "main", "Used Raw stoneX10")],
    "book synthesis": [("received", 424, 1, {"item_type_id": 6113, "count": 1}), ("dump", "main", "qir_BookSyntheticWindow kind=1064"),
                       ("dump", "main", 'comparisonNumLbl [Label "3/2"]'), ("dump", "main", 'comparisonNumLbl [Label "1/2"]'),
                       ("dump", "main", "icon [Sprite item_6113")],
    "warehouse": [("received", 733), ("received", 72, 1, {"type": 1, "slot": 9, "tgt_type": 2, "tgt_slot": 4294967295}),
                  ("dump", "main", 'npcName [Label "Keeper"]'), ("dump", "main", "CangKuWindow kind=1036")],
    "split": [("received", 74, 1, {"type": 2, "slot": 0, "num": 4}), ("dump", "main", 'num [Label "6"]'),
              ("dump", "main", 'num [Label "4"]')],
    "repair": [("received", 94, 1, {"npc": 281513631416381}), ("log", "prompt: Repaired."),
               ("dump", "main", 'title [Label "Repair all for"]'), ("dump", "main", 'cost [Label "600"]')],
    "companion tips": [("received", 76, 1, {"slot": 10}), ("received", 76, 1, {"slot": 11}), ("received", 76, 1, {"slot": 12}),
                       ("dump", "main", "PetguardTips kind=1015"), ("dump", "main", 'itemName [Label "Guard sprite"]'),
                       ("dump", "main", "EagleTips kind=1101"), ("dump", "main", 'eagleName [Label "Night eagle"]'),
                       ("dump", "main", 'mountName [Label "Grey steed"]'), ("dump", "main", 'levelReq [Label "Required level 10"]')],
    "batch use": [("received", 66, 1, {"slot": 13, "num": 2}), ("dump", "main", "UseItemTips kind=0"),
                  ("dump", "main", 'name [Label "Herb tonic"]')],
    "pet converter": [("received", 753, 1, {"slot_type": 1, "slot": 18, "pets": [11], "items": []}), ("log", "prompt: Converted."),
                      ("dump", "main", "PetConverter kind=0"), ("dump", "main", 'info [Label "30/100"]'),
                      ("dump", "main", 'info [Label "40/100"]')],
    "pet level-up": [("received", 744, 1, {"guid": 15}), ("received", 739, 1, {"target": 15, "materials": [16]}),
                     ("dump", "main", "PetUpGradeForm kind=1053"), ("dump", "main", 'level [Label "Lv.2"]')],
    "pet evolution": [("received", 744, 1, {"guid": 13}), ("received", 740, 1, {"guid": 13}),
                      ("dump", "main", "PetEvolutionForm kind=1052"), ("dump", "main", 'level [Label "Max"]')],
    "eidolon skills": [("received", 464, 1, {"cell": 0}), ("dump", "main", 'title [Label "Offspring"]'),
                       ("dump", "main", 'name [Label "Empty pearl"]'),
                       ("dump", "main", "tab_gather [Sprite tab_btn a=1.00] [Toggle on]"),
                       ("dump", "unstacked", "can gather skills[/url]", EIDOLON_BOX)],
    "eidolon cores": [("received", 460, 1, {"core": 1}), ("log", "prompt: The core is active."),
                      ("dump", "main", "cultivate")],
    "eidolon fashion": [("received", 462, 1, {"cell": 0}), ("received", 463, 1, {"kind": 60}), ("log", "prompt: The offspring is fused."),
                        ("log", "prompt: The look is changed."), ("dump", "main", "fashionView")],
    "rebirth": [("received", 674, 1, {"is_gem": False, "items": []}), ("log", "prompt: Reborn!"),
                ("dump", "main", "TurnBornForm kind=1039"), ("dump", "main", 'nextPoint [Label "10"]'),
                ("dump", "main", 'curPoint [Label "10"]')],
    "wardrobe": [("dump", "main", "wupa_AllFashionView kind=814"), ("dump", "camera", "distance=12 ")],
    "pets": [("received", 741, 3), ("received", 737, 1, {"guid": 13, "slot": 0}),
             ("dump", "main", "PetBagWindow kind=1054"), ("dump", "main", "PetTips kind=1014")],
    "eidolons": [("received", 455, 1), ("received", 472, 1), ("received", 456, 1), ("dump", "main", "tazo_EidolonTableForm kind=238"),
                 ("dump", "main", 'name [Label "Blaze"]'), ("dump", "main", 'rich [Label "1520"]'),
                 ("dump", "unstacked", "[url=ui:tazo_EidolonTableForm]", EIDOLON_BOX)],
    "npc talk": [("dump", "quests", "quest key=1 type=900 status=1 progress=5/5"),
                 # The tracker marks the failed quest 901 with the status word 2 alone.
                 ("dump", "quests", "quest key=2 type=901 status=2 progress=0/1,0/1"),
                 ("dump", "quests", "watch type=903 status=4"),
                 ("dump", "main", 'text [Label "Five, the road ahead is long."]'),
                 ("dump", "main", 'text [Label "Then I will walk it."]'),
                 ("dump", "main", "imageBg2 [Sprite dialog_bg_award"),
                 ("dump", "main", 'name [Label "HP potion'),
                 ("dump", "main", "Welcome to Five, Ann![-]"),
                 ("dump", "unstacked", "QuestPrompt kind=601"),
                 ("dump", "unstacked", "picture [Sprite get_task"),
                 ("dump", "unstacked", "sfx [Sfx sfx_ui_jqcg_001]"), ("log", "Load Asset:sfx_ui_jqcg_001")],
    "store": [("received", 290, 1, {"store_type": 3}), ("received", 290, 1, {"store_type": 5}),
              ("received", 290, 1, {"store_type": 8}), ("received", 292, 1, {"goods_id": 30001, "count": 1}),
              ("dump", "main", "qir_StoreView kind=157"), ("dump", "main", 'left [Label "7"]')],
    "cash store": [("dump", "main", "wupa_CashStoreView kind=157"), ("dump", "main", "1011 [Sprite")],
    "npc services": [("received", 733), ("received", 144, 1, {"npc": 281513631416352, "talking": True}),
                     ("received", 131, 1, {"npc": 281513631416352, "npc_function": 9312, "teleport_point": 56}),
                     ("received", 144, 1, {"npc": 281513631416352, "talking": False}),
                     ("dump", "main", "NpcSmallChatForm kind=1023"), ("dump", "main", "NpcTeleportChatForm kind=1022"),
                     ("dump", "main", 'npcName [Label "Ferryman"]')],
    "quest walk": [("received", 120, 1, {"quest_type": 902}),
                   ("received", 106, 1, {"npc": 281513631416353, "quest_type": 902}),
                   ("dump", "unstacked", "QuestPrompt kind=601"), ("dump", "main", "RoleTaskForm kind=1070"),
                   ("dump", "main", "MainLineTaskView")],
    "camps": [("received", 436, 1, {"camp": 1}), ("dump", "main", "FamilyRankForm kind=1060"),
              ("dump", "main", 'rank [Label "My rank: 2"]'), ("dump", "main", 'playerName [Label "Cato"]'),
              ("dump", "main", 'titleLbl [Label "Marshal"]'), ("dump", "main", 'name [Label "General(')],
    "activity hall": [("received", 369, 2), ("received", 366, 2), ("received", 371, 1, {"liveness": 40}),
                      ("dump", "main", "ActivityMapView kind=0"), ("dump", "main", 'entrance [Label "Today 1/3"]'),
                      ("dump", "main", "tazo_ActivityView kind=0"), ("dump", "main", 'lblLiveness [Label "60"]')],
    "souls": [("received", 681, 1, {"slot": 6, "stage_index": 0, "lucky": False, "protective": False}),
              ("dump", "main", "EleIntensifyWindow kind=1058"), ("log", "prompt: The enhancement succeeded!")],
    "rankings": [("received", 285, 1, {"sub": 0, "start": 0, "count": 50}), ("dump", "main", "RankingListForm kind=1100"),
                 ("dump", "main", 'hint [Label "Your place: 2"]'), ("dump", "main", "[Sprite ranking_1")],
    "item submission": [("received", 331, 1, {"item_type": 3101, "count": 2, "npc": 281513631416355}),
                        ("dump", "main", "SubmitItemForm kind=871"), ("dump", "main", 'name [Label "Essence dust"]'),
                        ("dump", "quests", "quest key=6 type=905 status=1 progress=2/2")],
    "quest finish": [("dump", "main", "TaskFinishWindow kind=0"), ("dump", "main", "picture [Sprite task_finish")],
    "barracks": [("received", 144, 1, {"npc": 281513631416356, "talking": True}), ("received", 144, 1, {"npc": 281513631416356, "talking": False}),
                 ("received", 862, 1, {"npc": 281513631416356}), ("dump", "main", "VarcasBarracksForm kind=1106"),
                 ("dump", "main", 'npcName [Label "Recruiter"]'), ("dump", "main", "[00c64f]Varcas Barracks[-]"),
                 ("dump", "main", "ActivityInsideQueryForm kind=0"),
                 ("dump", "main", 'text [Label "Ann, the barracks muster at dawn."]')],
    "instance gate": [("received", 733), ("dump", "main", "SoulSquareForm kind=1050"), ("dump", "main", 'npcName [Label "Gatekeeper"]'),
                      ("dump", "main", 'content [Label "The Soul Square opens on the hour."]'),
                      ("dump", "main", 'name [Label "Band 1(Lv 1-Lv 39)"]'), ("dump", "main", 'name [Label "Band 2(Lv 40)"]'),
                      ("dump", "main", "select [Sprite select_mark")],
    "instance results": [("received", 144, 1, {"npc": 281513631416357, "talking": False}),
                         ("received", 720, 1, {"npc": 281513631416357}), ("dump", "main", "SoulSquareFinshWindow kind=1051"), ("dump", "main", 'exp [Label "Experience +12000"]'),
                         ("dump", "main", "DemonSquareSettlementForm kind=1041"), ("dump", "main", 'score [Label "140"]'),
                         ("dump", "main", "BloodyCastleSettlementForm kind=1045"), ("dump", "main", 'score [Label "Score 120"]'),
                         ("dump", "main", "PhantomtempleSettlementForm kind=1049"),
                         ("dump", "main", 'des [Label "The temple is lost"]'), ("received", 699),
                         ("dump", "main", "FakeDemonSquareFinishWindow kind=1042"),
                         ("dump", "main", 'exp [Label "The fake square\'s reward: 2000 experience"]')],
    "refine tower": [("received", 775, 2), ("received", 774, 1, {"npc": 281513631416358}), ("dump", "main", "RefineTowerJoinForm kind=0"),
                     ("dump", "main", 'open [Label "[00FF00]Left Hand is open: 6 inside"]'),
                     ("dump", "main", 'now [Label "[FFFFFF]9 places free"]'), ("dump", "main", "RefineTowerFinishView kind=1084"),
                     ("dump", "main", "victory [Sprite tower_victory")],
    "maze": [("received", 758, 1, {"layer": 1}), ("received", 758, 1, {"layer": 2}), ("received", 757, 1, {"layer": 1}),
             ("dump", "main", "MazeSelectView kind=0"), ("dump", "main", "MazeTips kind=1081"),
             ("dump", "main", 'layer [Label "Layer 1 is spent today"]'), ("dump", "main", "MazeOverPanel kind=1082"),
             ("dump", "main", 'title [Label "Layer 1 cleared"]'), ("dump", "main", "[FFFFFF]3400")],
    "wolf soul": [("received", 732), ("received", 726, 1, {"npc": 281513631416360}), ("dump", "main", 'wave [Label "Wave 1"]', WOLF_SOUL_WAVE),
                  ("dump", "main", 'monsters [Label "Monsters 3/10"]', WOLF_SOUL_WAVE), ("dump", "main", 'points [Label "Points: 150"]'),
                  ("dump", "main", 'rank [Label "[00c64f]S"]'), ("dump", "main", "WolfSoulFinishView kind=1077"),
                  ("dump", "main", 'rank [Label "RANK S"]'), ("dump", "main", 'exp [Label "EXP:5000"]')],
    "hang-up view": [("dump", "main", "yurk_HangUpView kind=751"), ("dump", "main", 'hours [Label "00"]'),
                     ("dump", "main", "yurk_HangUpCardView kind=752")],
    "honour view and reward show": [("received", 396), ("dump", "main", "wupa_HonourView kind=0"),
                                    ("dump", "main", "1004 [Sprite honour_rolebg"),
                                    ("dump", "main", "zov_RewardShowView kind=1007"),
                                    ("window", "zov_RewardShowView", "icon [Sprite item_101"),
                                    ("window", "zov_RewardShowView", 'num [Label "3"]')],
    "add friend": [("received", 357, 1, {"text": "Cy"}), ("received", 348, 1, {"guid": 281517926383640}),
                   ("dump", "main", "AddFriendsForm kind=1069"), ("dump", "main", 'name [Label "Cy"]'),
                   ("dump", "main", "added [Sprite friend_added_mark"), ("log", "prompt: The request is sent.")],
    "friend requests": [("received", 350, 1, {"guid": 281517926383642, "accept": True}), ("received", 356, 1, {"guid": 281517926383642}),
                        ("dump", "main", "ApplicationFriendsForm kind=1086"), ("dump", "main", 'name [Label "Di"]'),
                        ("window", "QIR_FriendsTableForm/wupa_Friend/root/left/list/table/1000/header",
                         'name [Label "Friends (1/2)"]')],
    "ignore list": [("received", 352, 1, {"guid": 281517926383628}), ("received", 354, 1, {"guid": 281517926383628}),
                    ("dump", "main", 'name [Label "Friends (0/0)"]'), ("dump", "main", 'name [Label "Black list (0/1)"]'),
                    ("log", "prompt: Bo is on your black list now.")],
    "mail compose": [("received", 59, 1, {"kind": 4, "recipients": [12], "items": [], "subject": "Road news",
                                          "body": "Meet me at the barracks.", "player_name": ""}),
                     ("dump", "main", "SendEMailForm kind=1089"), ("dump", "unstacked", 'text [Label "The mail is sent."]')],
    "small horn": [("dump", "main", "zov_SmallHornView kind=819"), ("dump", "main", 'count [Label "Small horns: 0"]'),
                   ("dump", "main", "horn [Sprite btn1_normal a=1.00] [Button on] [Toggle on]"),
                   ("dump", "main", "horn [Sprite btn1_normal a=1.00] [Button on] [Toggle off]")],
    "recharge": [("received", 478, 1, {"ID": 101}), ("log", "prompt: The payment was cancelled."),
                 ("dump", "main", 'price [Label "$6"]')],
    "party": [("received", 203, 1, {"team": 3, "accept": True}),
              ("window", "MessageBox", 'Description [Label "Bo invites you to a team."]'), ("dump", "main", 'name [Label "1 Bo"]'),
              ("dump", "main", 'name [Label "2 Ann"]')],
    "guild window": [("received", 265, 2, {"guild_id": 7}), ("received", 267, 2, {"guild_id": 7}),
                     ("dump", "main", "WarAllianceForm kind=1073"), ("dump", "main", 'name [Label "Five Guild"]'),
                     ("dump", "main", 'name [Label "Cy"]')],
    "market": [("received", 501, 2, {"type": 1, "sub_type": 1, "page": 1}), ("received", 506, 1, {"id": 5101}),
               ("dump", "main", "TradeBackForm kind=1076"), ("dump", "main", 'page [Label "1/1"]'),
               ("dump", "main", 'sellType [Label "[448EDB]One item[-]"]'),
               ("dump", "main", 'sellType [Label "[9A59D9]Bundle[-]"]')],
    "amulet tips": [("received", 76, 1, {"slot": 7, "tgt_slot": 4294967295}), ("dump", "main", "AmuletTips kind=1018"),
                    ("dump", "main", "No soul inlaid"), ("dump", "main", "Fire Amulet")],
    "welfare": [("received", 832), ("received", 836, 1, {"kind": 0}), ("received", 837),
                ("dump", "main", "WelfareForm kind=1098"), ("dump", "main", "select [Sprite rotary_select"),
                ("log", "prompt: You won ")],
    "operating events": [("dump", "main", "zov_WonderfulActivitieForm kind=1001"),
                         ("dump", "main", 'name [Label "Level ranking"]'), ("dump", "main", 'state [Label "Running"]')],
    "hosting": [("received", 583), ("dump", "main", "zov_HostingTableView kind=0", HOSTING_SUMMARY),
                ("dump", "main", 'offlineTime [Label "1h 0min 0s "]', HOSTING_SUMMARY),
                ("dump", "main", 'explbl [Label "2500 Experience"]', HOSTING_SUMMARY),
                ("closed", "zov_HostingTableView")],
    "team view": [("received", 197, 1, {"goal": 0}), ("dump", "main", "wupa_TeamView kind=184"),
                  ("dump", "main", 'name [Label "Bo"]'), ("dump", "main", 'goal [Label "Dungeon run Daily run"]'),
                  ("dump", "main", 'age [Label "00:01:3'), ("dump", "main", 'age [Label "02:00:0')],
    "trade": [("received", 28), ("received", 642, 1, {"gold": 0}), ("received", 644, 1, {"gold": 0}), ("received", 648),
              ("dump", "main", "RoleTradeForm kind=1075"), ("dump", "main", 'name [Label "Bo"]'),
              ("dump", "main", 'money [Label "300"]'), ("log", "prompt: The trade is done.")],
    "team window": [("received", 197, 1, {"goal": 0}), ("dump", "main", "TeamWindow kind=1035"),
                    ("dump", "main", 'name [Label "Bo"]'), ("dump", "main", 'name [Label "Ann"]'),
                    ("dump", "main", 'count [Label "Members: 2"]')],
    "friends chat": [("received", 55, 1, {"channel": 0, "target": 281517926383628, "text": "hi"}),
                     ("dump", "main", "QIR_FriendsTableForm kind=188"), ("dump", "main", 'name [Label "Friends (1/1)"]')],
    "chat strip": [("window", "MainWindow/MainView/ChatMiniForm", '[FFF98D]Ann:[-][/url]Hello, Five!"]'),
                   ("window", "MainWindow/MainView/Skills/quickUse", "icon [Sprite item_101",
                    "the server's 439 filled the bar as the hero entered the world")],
    "contact menu": [("received", 343), ("received", 342), ("received", 632, 1, {"target": 281517926383628}),
                     ("dump", "main", "qir_ContactPopup kind=606"), ("dump", "main", 'name [Label "Bo"]'),
                     ("dump", "main", 'caption [Label "Get info"]'),
                     ("dump", "main", "qir_OtherPlayerAttributeForm kind=0")],
    "level ranking": [("received", 298, 1, {"key": 7002}), ("received", 304, 1, {"key": 7002}),
                      ("dump", "main", 'des [Label "Top 3"]'), ("dump", "main", 'name [Label "Dora"]'),
                      ("dump", "main", 'myRank [Label "Rank 3"]'), ("dump", "main", 'countDown [Label "')],
    "offline shops": [("received", 811, 2, {"uid": 4242}), ("received", 812, 1, {"id": 81, "seller": 42949677202}),
                      ("dump", "offline shops", 'offline_shop_4242 "Dora\'s Herbs" owner "Dora" at (12.0, 0.0, 21.0)',
                       OFFLINE_SHOP_STALL),
                      ("dump", "main", "PlayerShop : Dora's Herbs", OFFLINE_SHOP_STALL),
                      ("dump", "main", 'Owner [Label "[FFEB04]Dora[-]"]', OFFLINE_SHOP_STALL),
                      ("window", "PlayerShopBuyView", 'shopName [Label "Dora\'s Herbs"]')],
    "siege battle": [("received", 733), ("received", 798, 1, {"guild_id": 12}), ("received", 793),
                     ("received", 802, 1, {"status": 1, "expense": 50}), ("received", 804, 1, {"value": 4}),
                     ("received", 792, 1, {"index": 7, "type_id": 1101}),
                     ("dump", "main", 'hint [Label "Your guild defends now."]'),
                     ("dump", "main", "bar [Sprite occupy_bar a=1.00 fill=0.25]"), ("dump", "main", "SiegeWarTaskBtn [Sprite"),
                     ("dump", "main", 'income [Label "10"]'), ("dump", "main", 'doorHintHp [Label "HP level 1"]'),
                     ("log", "prompt: The settings are saved.")],
    "siege sign-up": [("received", 788, 3), ("received", 791, 1, {}), ("received", 790, 1, {}),
                      ("received", 798, 3, {"guild_id": 13}), ("received", 798, 1, {"guild_id": 7}),
                      ("dump", "main", 'allianceLab [Label "Iron Keep"]'), ("dump", "main", 'castellanLab [Label "Rex"]'),
                      ("dump", "main", 'cName [Label "Five Guild"]'), ("dump", "main", 'state [Label "Signing up"]'),
                      ("dump", "main", 'cName [Label "Sea Wolves"]'), ("log", "prompt: Signed up."),
                      ("log", "prompt: You gave up the sign-up.")],
    "guild application": [("received", 231, 1, {"npc": 281513631416393, "name": "Road Riders"}), ("received", 283),
                          ("received", 263, 1, {"start": 0, "count": 999}), ("received", 239, 1, {"guild_id": 7}),
                          ("received", 265, 3, {"guild_id": 7}), ("log", "prompt: You left the guild."),
                          ("log", "prompt: That guild name is taken."), ("dump", "main", 'label [Label "Join a guild"]'),
                          ("dump", "main", 'name [Label "Road Riders"]'), ("dump", "main", 'master [Label "Bo"]'),
                          ("dump", "main", 'members [Label "3/50"]')],
    "camp envoy": [("received", 435, 1, {"npc": 281513631416394}), ("dump", "main", 'npcName [Label "Doprian Envoy"]'),
                   ("dump", "main", "exitBtn [Sprite btn_quit_camp"), ("dump", "main", "joinBtn [Sprite btn_join_camp"),
                   ("log", "prompt: You left the camp."), ("log", "prompt: Leave your team to join a camp.")],
    "npc shop": [("received", 292, 1, {"goods_id": 30101, "count": 2}), ("received", 338),
                 ("dump", "main", "NpcShopFrom kind=1096"), ("dump", "main", 'name [Label "Forge stone"]'),
                 ("dump", "main", 'price [Label "50"]'), ("window", "NpcShopFrom/goods/grid/1000", 'left [Label "3"]'),
                 ("window", "NpcShopFrom/bag/grid/1000", 'num [Label "6"]')],
    "player shops": [("received", 811, 2, {"uid": 9}), ("received", 813), ("received", 810, 1, {"n": 1, "gold": 50}),
                     ("dump", "main", "PlayerShopSellView"), ("dump", "main", 'num [Label "50"]')],
    "duel": [("received", 28, 1, {"sn": 42, "answer": True}), ("received", 865, 1, {"opponent": 281517926383628, "gold": 0}),
             ("received", 867, 1, {"gold": 0}), ("received", 871), ("received", 873),
             ("dump", "main", "RoleDuelForm kind=1107"), ("dump", "main", 'money [Label "300"]'),
             ("log", "prompt: You called the duel off.")],
    "vip": [("received", 363, 1, {"vipLevel": 1}), ("received", 607), ("received", 292, 1, {"goods_id": 30001, "count": 1}),
            ("dump", "main", "Zov_VipTableForm kind=258"), ("dump", "main", 'name [Label "V3"]'),
            ("dump", "main", 'caption [Label "Bought"]')],
    "week card": [("received", 830, 1, {"cardType": 1}), ("received", 831, 1, {"cardType": 1}), ("received", 832, 3),
                  ("dump", "main", 'validity [Label "7 days left"]'), ("dump", "main", 'rebate [Label "Claim today\'s return"]'),
                  ("dump", "main", 'receive [Label "Claimed today"]')],
    "gift bags": [("received", 298, 1, {"key": 7010}), ("received", 298, 1, {"key": 7011}), ("received", 298, 1, {"key": 7021}),
                  ("received", 306, 1, {"key": 7021, "index": 0}), ("received", 298, 1, {"key": 7022}),
                  ("received", 298, 1, {"key": 7031}), ("received", 306, 1, {"key": 7031}),
                  ("dump", "main", "zov_GiftBagSetMealForm kind=1000"), ("dump", "main", 'name [Label "Financial products"]'),
                  ("dump", "main", 'moneyLbl [Label "10"]'), ("dump", "main", 'investment [Label "Invest 50 Gold"]'),
                  ("dump", "main", "zov_RechargeView"), ("dump", "main", 'name [Label "Day 2"]'),
                  ("dump", "main", 'des1 [Label "Recharge 6"]')],
    "welfare hall": [("received", 479, 1, {"code": "ROAD-2027"}), ("dump", "main", "wupa_ActivationCodeView"),
                     ("dump", "main", 'text [Label "ROAD-2027"]'), ("log", "prompt: The gift is yours.")],
    "soul square panel": [("received", 35), ("received", 33), ("dump", "main", 'time [Label "Preparing 00:0'),
                          ("dump", "main", 'name [Label "Bo"]'), ("dump", "main", "soulSquareView")],
    "maze panel": [("received", 35), ("received", 33), ("dump", "main", 'hint [Label "Kill the monsters"]'),
                   ("dump", "main", 'num [Label "4/10"]'), ("dump", "main", "end [Sprite maze_end")],
    "refine tower panel": [("received", 35), ("received", 33), ("received", 775), ("dump", "main", 'hintLab [Label "Left Hand"]'),
                           ("dump", "main", 'pCountLab [Label "6"]'), ("dump", "main", 'mCountLab [Label "7"]')],
    "imperial fortress panel": [("received", 35), ("received", 33), ("dump", "main", '16 monsters to go"]'),
                                ("dump", "main", 'The fortress is over"]'), ("dump", "main", 'Day ')],
    "red fortress": [("received", 35), ("received", 33), ("received", 713),
                     ("dump", "main", 'time [Label "Preparing 00:00:'),
                     ("dump", "main", 'exp [Label "Experience 7000"]'),
                     ("dump", "main", 'killMonster [Label "Monsters killed 31"]'),
                     ("dump", "main", 'money [Label "Money 450"]')],
}

# The summary's groups: each subsystem with its folders under src/ and the steps that run it, in
# the order of the layers. Every step of the road is in one group, and every folder in one.
GROUPS = [
    ("Start-up, update and hot-fix", ("platform", "app", "host", "resources", "update", "hotfix"),
     ["hot-fix check", "resource update"]),
    ("Front end and settings", ("frontend",),
     ["sign-in", "credits", "quality selector", "registration", "character select", "character create",
      "settings and complaint"]),
    ("Connection, tables, handlers and world objects", ("buffer", "net", "data", "handlers", "world"),
     ["enter the world", "world messages"]),
    ("Window framework and HUD", ("ui", "hud"),
     ["activity tip", "experience lines", "shows and hints", "award window", "chat strip"]),
    ("Scene, camera and cutscenes", ("scene",), ["pinch", "cutscene dialog"]),
    ("Player control and maps", ("control",),
     ["joystick walk", "tap to walk", "full map walk", "auto-fight settings and rewards", "teleport list",
      "world map and forced guide", "auto-combat skills"]),
    ("Combat and skills", ("combat",), ["death and revive", "skill book", "skill tips", "skill book tips", "spell upgrade"]),
    ("Effects, animation and appearance", ("presentation",), ["mount and auto-combat"]),
    ("Items", ("features/items",),
     ["hp potion", "bag and item tip", "extension bag", "equipment tip", "wing tip", "item source", "warehouse",
      "split", "repair", "companion tips", "batch use"]),
    ("Equipment growth", ("features/growth",),
     ["equipment forge", "equipment append", "wing compose", "essence inlay", "gem inlay", "wing synthesis",
      "wing forge", "npc enhancement", "inlaid treasure", "npc synthesis", "orvel synthesis",
      "equipment regenerate", "equipment evolution", "npc restore", "refine stones", "book synthesis"]),
    ("Amulets, pets and attributes", ("features/pets",),
     ["attributes", "pets", "eidolons", "souls", "amulet tips", "pet converter", "pet level-up", "pet evolution",
      "eidolon skills", "eidolon cores", "eidolon fashion", "rebirth", "wardrobe"]),
    ("Quests and NPCs", ("features/quests",),
     ["npc talk", "npc services", "quest walk", "item submission", "quest finish", "barracks"]),
    ("Activities, instances and rankings", ("features/activities",),
     ["activity hall", "rankings", "instance gate", "instance results", "refine tower", "maze", "hang-up view",
      "honour view and reward show", "hosting", "wolf soul", "soul square panel", "maze panel",
      "refine tower panel", "imperial fortress panel", "red fortress"]),
    ("Friends, chat and mail", ("features/social",),
     ["chat", "friends window", "add friend", "friend requests", "ignore list", "mail compose", "small horn",
      "friends chat", "contact menu"]),
    ("Teams, guilds and the siege war", ("features/guild",),
     ["camps", "party", "guild window", "team view", "team window", "pk mode", "siege battle",
      "siege sign-up", "guild application", "camp envoy"]),
    ("Trade and shops", ("features/trade",),
     ["store", "cash store", "market", "trade", "offline shops", "npc shop", "player shops", "duel"]),
    ("Recharge, VIP, welfare and events", ("features/commerce",),
     ["recharge", "welfare", "operating events", "level ranking", "vip", "gift bags", "welfare hall", "week card"]),
]


def group_problem(names):
    """What keeps the summary from grouping the road's steps, or None."""
    grouped = [n for _, _, steps in GROUPS for n in steps]
    twice = sorted({n for n in grouped if grouped.count(n) > 1})
    if twice:
        return "the steps %s are in more than one group" % ", ".join(twice)
    alone = [n for n in names if n not in grouped]
    if alone:
        return "the steps %s are in no group" % ", ".join(alone)
    gone = [n for n in grouped if n not in names]
    if gone:
        return "a group names the steps %s, which the road has not" % ", ".join(gone)
    return None


STEP_START = "[info] ui script: step "
DUMP_WRITTEN = "[info] ui script: dump written to "
START_DUMP_WRITTEN = "[info] ui script: step start dump written to "
SCRIPT_LINE = "[info] ui script: "
# What the client had sent when a step started, logged after its start dump: "N messages on the
# connection from port P" (its latest connection made, by its local port) or "nothing, no game
# connection made".
SENT_MARK = "[info] ui script: sent before the step: "
SENT_ON = re.compile(r"(\d+) messages on the connection from port (\d+)$")
NO_CONNECTION = "nothing, no game connection made"
SCRIPT_ERROR = "[error] ui script: line "


def read_lines(path):
    """The lines of a file, split at line feeds alone (as "--stamp" counts them)."""
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8", errors="replace", newline="") as f:
        lines = f.read().split("\n")
    return lines[:-1] if lines and lines[-1] == "" else lines


def parse_records(lines):
    """The JSON records of lines (None for a line cut short by the end of the run)."""
    records = []
    for line in lines:
        try:
            records.append(json.loads(line))
        except ValueError:
            records.append(None)
    return records


def read_records(path):
    return [r for r in parse_records(read_lines(path)) if r is not None]


def read_times(path):
    """The times of a ".times" file, one a line."""
    times = []
    for line in read_lines(path):
        try:
            times.append(float(line))
        except ValueError:
            break
    return times


def stamped_records(run, name):
    """The records of RUN/NAME.log, each with the time its line appeared ("t", of NAME.times)."""
    lines = read_lines(os.path.join(run, name + ".log"))
    times = read_times(os.path.join(run, name + ".times"))
    stamped = []
    for record, t in zip(parse_records(lines), times):
        if record is not None:
            stamped.append(dict(record, t=t))
    return stamped


# The wait each step of the road ends with: what its last request brings back comes in its own time.
QUIET = 0.2
def script_steps(script):
    """The steps of a UI script, in order: each name with the words of its last line."""
    steps = []
    for line in read_lines(script):
        try:
            words = shlex.split(line, comments=True)
        except ValueError:
            continue
        if len(words) == 2 and words[0] == "step":
            steps.append([words[1], []])
        elif words and steps:
            steps[-1][1] = words
    return steps


def road_steps(script):
    """The step names of a UI script, in order."""
    return [name for name, _ in script_steps(script)]


def unquiet_steps(script):
    """The steps of a UI script that do not end with a wait of QUIET seconds at least."""
    def quiet(words):
        try:
            return len(words) == 2 and words[0] == "wait" and float(words[1]) >= QUIET
        except ValueError:
            return False
    return [name for name, last in script_steps(script) if not quiet(last)]


class Step:
    def __init__(self, number, name):
        self.number, self.name = number, name
        # the lines the script logs at the step's start and, followed by the outcome, its end
        self.start_line = STEP_START + name
        self.end_prefix = '%s"%s" ' % (STEP_START, name)
        self.lines = []       # the client's log lines from its start line to the next step's
        self.start = None     # when the client wrote its start line (seconds since the epoch)
        self.end = None       # the next step's start (None: the run's end)
        self.sent = None      # (port, count) of its sent mark; (0, 0) before any connection
        self.received = []    # the game server's records of the step's time
        self.pages = []       # the account service's records of the step's time
        self.ended = None     # "passed" or "failed", as the script logged it
        self.times = ""       # "in 2.0 s (at 10.1 s)" or "after ..." as logged
        self.seconds = None   # its duration
        self.outcome = "not reached"
        self.cause = ""

    def dumps(self):
        return [l[len(DUMP_WRITTEN):] for l in self.lines if l.startswith(DUMP_WRITTEN)]

    def start_dump(self):
        """The dump its step line wrote of the windows as the step found them: the first script
        line after the start line (None: there is none)."""
        for line in self.lines:
            if line != self.start_line and line.startswith(SCRIPT_LINE):
                return line[len(START_DUMP_WRITTEN):] if line.startswith(START_DUMP_WRITTEN) else None
        return None

    def holds(self, t):
        return t is not None and self.start is not None and self.start <= t and (self.end is None or t < self.end)


def split_log(log, steps, times=()):
    """The log lines before the first step; each step gets its lines, its logged end and, from
    the lines' times, its start and end."""
    before, current, i = [], None, 0
    for n, line in enumerate(log):
        if i < len(steps) and line == steps[i].start_line:
            if n < len(times):
                steps[i].start = times[n]
                if current:
                    current.end = steps[i].start
            current = steps[i]
            i += 1
        (current.lines if current else before).append(line)
        if current and current.sent is None and line.startswith(SENT_MARK):
            mark = line[len(SENT_MARK):]
            sent = SENT_ON.match(mark)
            if sent:
                current.sent = (int(sent.group(2)), int(sent.group(1)))
            elif mark == NO_CONNECTION:
                current.sent = (0, 0)
        if current and line.startswith(current.end_prefix):
            rest = line[len(current.end_prefix):]
            for word, outcome in (("passed ", "passed"), ("failed ", "failed")):
                if rest.startswith(word):
                    current.ended, current.times = outcome, rest[len(word):]
                    try:
                        current.seconds = float(current.times.split()[1])
                    except (IndexError, ValueError):
                        pass
    return before


def sent_places(steps, received):
    """Where each step starts in the game server's stream of messages, from the steps' sent marks:
    (connection, count), the connection by the client's port its "connected" record gives. None
    when no step has a mark; a text of why, when the marks cannot place every step."""
    marked = [s for s in steps if s.sent is not None]
    if not marked:
        return None
    if len(marked) < len(steps):
        return "the steps %s have no line of what the client had sent at their start" % ", ".join(
            s.name for s in steps if s.sent is None)
    conns = {r["port"]: r["conn"] for r in received if r.get("event") == "connected" and "port" in r}
    places = []
    for step in steps:
        port, count = step.sent
        if port and port not in conns:
            return "no connection of the game server came from port %d, which step %d's mark names" % (port, step.number)
        places.append((conns[port], count) if port else (0, 0))
    if places != sorted(places):
        return "the steps' marks of what the client had sent go back"
    return places


def share_records(steps, received, pages, places=None):
    """Gives each step the peers' records made in its time. With the steps' places in the game
    server's stream (sent_places), a message the game server received goes to the step whose
    start it follows in that stream: it was sent in that step, however late it came."""
    for step in steps:
        step.received = [r for r in received if "opcode" not in r and step.holds(r.get("t"))] if places \
            else [r for r in received if step.holds(r.get("t"))]
        step.pages = [r for r in pages if step.holds(r.get("t"))]
    if not places:
        return
    counted = collections.Counter()
    for record in received:
        if "opcode" not in record:
            continue
        place = (record.get("conn", 0), counted[record.get("conn", 0)])
        counted[record.get("conn", 0)] += 1
        owner = None
        for step, start in zip(steps, places):
            if start <= place:
                owner = step
        if owner:
            owner.received.append(record)


# A line of a window dump: its section ("== NAME =="), the open window it is in ("#N NAME
# kind=..." up to the next window or the section's end; None outside one), the names of the
# widgets from the window down to the line's own by indentation (() for the window's own line),
# the line as written and its place and content (the key two dumps compare).
DumpLine = collections.namedtuple("DumpLine", "section window widgets text key")


def dump_lines(path):
    """The lines of a window dump (DumpLine). Inside a window a line without indentation that
    starts no window continues the line before it: a label's text went on after a line break."""
    lines, section, window, stack = [], None, None, []
    for line in read_lines(path):
        if line.startswith("== ") and line.endswith(" =="):
            section, window, stack = line[3:-3], None, []
            continue
        if line.startswith("#"):
            # "#N" is the window's place in its stack, which windows opened or closed below move.
            _, window, rest = (line.split(" ", 2) + [""])[:3]
            lines.append(DumpLine(section, window, (), line, (section, window, (), window + " " + rest)))
            stack = []
            continue
        indent = len(line) - len(line.lstrip(" "))
        if window and indent == 0 and lines:
            last = lines[-1]
            text = last.text + "\n" + line
            lines[-1] = last._replace(text=text, key=last.key[:3] + (text.strip(),))
            continue
        while stack and stack[-1][0] >= indent:
            stack.pop()
        stack.append((indent, (line.split() or [""])[0]))
        widgets = tuple(name for _, name in stack)
        lines.append(DumpLine(section, window, widgets, line, (section, window, widgets, line.strip())))
    return lines


class Dump:
    """A window dump the log names, read from the run folder."""

    def __init__(self, run, logged):
        self.path = dump_path(run, logged)
        self.lines = dump_lines(self.path)


def checked_lines(check, dumps):
    """The lines of the dumps that a dump check ("dump", section, text) or a window check
    ("window" or "absent", "WINDOW[/WIDGET...]", text) looks at and that hold its text."""
    kind, what, text = check[:3]
    if kind == "dump":
        return [l for d in dumps for l in d.lines if l.section == what and text in l.text]
    return [l for l in widget_lines(what, dumps) if text in l.text]


def widget_lines(what, dumps):
    """The lines of the dumps in the window and below the widget "WINDOW[/WIDGET...]" names."""
    window, _, below = what.partition("/")
    widgets = tuple(below.split("/")) if below else ()
    return [l for d in dumps for l in d.lines if l.window == window and l.widgets and l.widgets[:len(widgets)] == widgets]


def kept_reason(check):
    """Why a dump or window check's state was already there before its step, or None."""
    return check[3] if check[0] in ("dump", "window") and len(check) > 3 else None


def fields_text(fields):
    return " with %s" % json.dumps(fields, sort_keys=True) if fields else ""


def describe(check):
    """A check in a few words, for the line under a step's heading."""
    kind, what = check[0], check[1]
    if kind == "received":
        times = check[2] if len(check) > 2 else 1
        return "%d%s received%s" % (what, fields_text(check[3] if len(check) > 3 else {}),
                                    " %d times" % times if times > 1 else "")
    if kind == "page":
        times = check[3] if len(check) > 3 else 1
        return "%s%s asked%s" % (what, fields_text(check[2] if len(check) > 2 else {}),
                                 " %d times" % times if times > 1 else "")
    if kind == "closed":
        return "%s closed" % what
    if kind == "note":
        return "nothing more: " + what
    if kind == "absent":
        return '%s without "%s"' % (what, check[2])
    if kind in ("dump", "window"):
        text = ('%s dump "%s"' if kind == "dump" else '%s "%s"') % (what, check[2])
        return text + (" (there before: %s)" % kept_reason(check) if kept_reason(check) else "")
    return 'log "%s"' % what.strip()


def open_in(dump, window):
    """Whether the window of that name is open in a dump (Dump)."""
    return any(l.window == window for l in dump.lines)


def check_problem(check, received, pages, log, dumps=(), start=None):
    """What keeps a check from holding on a step's records, log lines and dumps (Dump), or None;
    `start` is the step's start dump (None: there is none)."""
    kind, what = check[0], check[1]
    if kind == "received":
        times = check[2] if len(check) > 2 else 1
        fields = check[3] if len(check) > 3 else {}
        got = sum(1 for r in received if r.get("opcode") == what
                  and all((r.get("decoded") or {}).get(k) == v for k, v in fields.items()))
        if got < times:
            kind = "%d%s" % (what, fields_text(fields))
            return "the game server received %s" % ("no " + kind if got == 0 else "%s only %d times" % (kind, got))
    elif kind == "page":
        fields = check[2] if len(check) > 2 else {}
        times = check[3] if len(check) > 3 else 1
        got = sum(1 for r in pages if r.get("path", "").split("?", 1)[0] == what
                  and all(dict(r.get("fields", []) + r.get("query", [])).get(k) == v for k, v in fields.items()))
        if got < times:
            asked = what + fields_text(fields)
            return "the account service was %s" % ("not asked for " + asked if got == 0 else
                                                   "asked for %s only %d times" % (asked, got))
    elif kind in ("dump", "window", "closed", "absent") and start is None:
        return "no dump of the windows at the step's start: the step cannot be judged from its start"
    elif kind in ("dump", "window"):
        where = "in its %s section" % what if kind == "dump" else "in the window %s" % what
        lines = checked_lines(check, dumps)
        if not lines:
            return 'no window dump of the step has "%s" %s' % (check[2], where)
        held = {l.key for l in start.lines}
        if not kept_reason(check) and all(l.key in held for l in lines):
            return ('the window dumps of the step have "%s" %s only as its start dump (%s) had it'
                    % (check[2], where, os.path.basename(start.path)))
    elif kind == "note":
        return None
    elif kind == "absent":
        shown = [d for d in dumps if widget_lines(what, [d])]
        if not shown:
            return "no window dump of the step shows %s" % what
        if checked_lines(check, shown[-1:]):
            return 'the last window dump of the step that shows %s (%s) still has "%s" there' % (
                what, os.path.basename(shown[-1].path), check[2])
    elif kind == "closed":
        if not any(open_in(d, what) for d in [start] + list(dumps)):
            return "the window %s is open neither at the step's start nor in its dumps" % what
        if not dumps or open_in(dumps[-1], what):
            return "the window %s is still open in the last window dump of the step" % what
    elif not any(what in line for line in log):
        return 'the client\'s log of the step has no "%s"' % what.strip()
    return None


def judge(steps, client_rc, limit, run):
    """Sets each step's outcome and cause."""
    for step in steps:
        dumps = [Dump(run, d) for d in step.dumps()]
        start = Dump(run, step.start_dump()) if step.start_dump() else None
        if not step.lines:
            continue
        if step.ended == "failed":
            errors = [l[len("[error] ui script: "):] for l in step.lines if l.startswith(SCRIPT_ERROR)]
            step.outcome, step.cause = "FAILED", errors[0] if errors else "a script line failed"
        elif step.ended is None:
            step.outcome = "FAILED"
            if client_rc in (124, 137):
                step.cause = "not finished when the job gave up after %g s" % limit
            else:
                step.cause = "not finished: the client ended with exit %d" % client_rc
        else:
            problems = [p for p in (check_problem(c, step.received, step.pages, step.lines, dumps, start)
                                    for c in CHECKS.get(step.name, [])) if p]
            step.outcome = "FAILED" if problems else "passed"
            step.cause = "; ".join(dict.fromkeys(problems))  # a missing start dump is said once


def heading(step, total):
    text = "== step %d/%d %s: " % (step.number, total, step.name)
    if step.outcome == "not reached":
        return text + "not reached"
    if step.ended == "passed" and step.outcome == "passed":
        return text + "passed " + step.times
    text += "FAILED"
    if step.ended:
        text += " " + step.times
    return text + ": " + step.cause


def checked_line(step):
    return "   checks: " + "; ".join(describe(c) for c in CHECKS.get(step.name, []))


def print_records(run):
    print("== the update site saw:")
    for r in read_records(os.path.join(run, "requests.log")):
        print("  %s %s %s" % (r.get("status"), r.get("method"), r.get("path")))
    print("== the account service saw:")
    for r in read_records(os.path.join(run, "account_service.log")):
        fields = []
        for name, value in r.get("fields", []):
            # The peer logs a secret as whether it matched, never its value.
            if isinstance(value, bool):
                value = "<hidden>" if value else "<hidden, unexpected>"
            fields.append("%s=%s" % (name, value))
        print("  %s %s %s" % (r.get("method"), r.get("path"), " ".join(fields)))
    print("== the game server received:")
    for r in read_records(os.path.join(run, "game_server.jsonl")):
        if "opcode" not in r:
            continue
        decoded = dict(r.get("decoded") or {})
        decoded.pop("token_hex", None)
        if "token" in decoded:
            decoded["token"] = "<hidden>"
        print("  %d (%d bytes) %s" % (r["opcode"], r.get("len", 0), json.dumps(decoded, sort_keys=True)))
    # The device statistics' settings, made from the built-in default on this first start.
    settings = os.path.join(run, "data", "GameData", "QIR", "AppConfig.xml")
    print("== the device statistics' settings file:")
    if os.path.exists(settings):
        print("  %s (mode %o)" % (os.path.basename(settings), os.stat(settings).st_mode & 0o777))
    else:
        print("  none")


def dump_path(run, logged):
    if os.path.exists(logged):
        return logged
    return os.path.join(run, "dumps", os.path.basename(logged))


def print_dump(run, steps, failed):
    shown = failed.dumps() if failed and failed.dumps() else [d for s in steps for d in s.dumps()]
    if not shown:
        print("== no window dump was written")
        return
    path = dump_path(run, shown[-1])
    if failed and failed.dumps():
        print("== the last window dump of step %d %s, which failed (%s):" % (failed.number, failed.name, path))
    else:
        print("== the last window dump (%s):" % path)
    for line in read_lines(path):
        print(line)


# The time the client's --log-times puts before each of its log lines ("1700000000.123456 [info] ...").
WRITTEN_AT = re.compile(rb"(\d+\.\d{6}) (?=\[)")


def record_time(line):
    """The time a peer's record carries ("t", seconds since the epoch), or None."""
    try:
        t = json.loads(line).get("t")
    except (ValueError, AttributeError):
        return None
    return float(t) if isinstance(t, (int, float)) and not isinstance(t, bool) else None


def stamp(run, poll=0.005):
    """Copies the client's output (standard input) to RUN/client.log and the time of each line to
    RUN/client.times: the time the client wrote before it (--log-times), taken off the line, or
    else the time it was read (a line the log did not write, such as a sanitizer's report). Each
    whole line of RUN/account_service.log, looked at every `poll` seconds, gets its record's own
    time ("t") in RUN/account_service.times, or else the time of the look that found it. Ends at
    the end of the output."""
    fd = sys.stdin.fileno()
    pages_path = os.path.join(run, "account_service.log")
    pages_read, pages_part = 0, b""
    held = b""
    with open(os.path.join(run, "client.log"), "wb") as log, open(os.path.join(run, "client.times"), "w") as times, \
            open(os.path.join(run, "account_service.times"), "w") as page_times:

        def stamp_pages():
            # A line without a time of its own was written before this look: an upper bound.
            nonlocal pages_read, pages_part
            now = time.time()
            try:
                with open(pages_path, "rb") as f:
                    f.seek(pages_read)
                    data = f.read()
            except OSError:
                return
            pages_read += len(data)
            lines = (pages_part + data).split(b"\n")
            pages_part = lines.pop()
            if lines:
                own = [record_time(line) for line in lines]
                page_times.write("".join("%.6f\n" % (now if t is None else t) for t in own))
                page_times.flush()

        def write(lines, now):
            stamps = []
            for line in lines:
                written = WRITTEN_AT.match(line)
                stamps.append(float(written.group(1)) if written else now)
                log.write((line[written.end():] if written else line) + b"\n")
            times.write("".join("%.6f\n" % t for t in stamps))
            log.flush()
            times.flush()

        while True:
            ready, _, _ = select.select([fd], [], [], poll)
            stamp_pages()
            if not ready:
                continue
            data = os.read(fd, 1 << 16)
            now = time.time()
            if not data:
                break
            lines = (held + data).split(b"\n")
            held = lines.pop()
            write(lines, now)
        if held:
            write([held], time.time())
        stamp_pages()
    return 0


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--stamp":
        return stamp(sys.argv[2])
    parser = argparse.ArgumentParser()
    parser.add_argument("run")
    parser.add_argument("--script", required=True)
    parser.add_argument("--client-rc", type=int, required=True)
    parser.add_argument("--limit", type=float, required=True)
    parser.add_argument("--started", type=float, required=True)
    args = parser.parse_args()
    sys.stdout.reconfigure(errors="replace")

    names = road_steps(args.script)
    unknown = sorted(set(CHECKS) - set(names))
    unchecked = [n for n in names if not any(c[0] != "note" for c in CHECKS.get(n, []))]
    if not names or unknown:
        print("== the report cannot judge the road: %s" %
              ("%s has no step lines" % args.script if not names else "it has no step " + ", ".join(unknown)))
        return 1
    ungrouped = group_problem(names)
    if ungrouped:
        print("== the report cannot judge the road: " + ungrouped)
        return 1
    if unchecked:
        print("== the report cannot judge the road: the steps %s check nothing of their own" % ", ".join(unchecked))
        return 1
    unquiet = unquiet_steps(args.script)
    if unquiet:
        print("== the report cannot judge the road: the steps %s do not end with a wait of %g s" %
              (", ".join(unquiet), QUIET))
        return 1
    steps = [Step(i + 1, name) for i, name in enumerate(names)]
    log = read_lines(os.path.join(args.run, "client.log"))
    times = read_times(os.path.join(args.run, "client.times"))
    if len(times) < len(log):
        print("== the report cannot judge the road: client.times holds the times of %d of the log's %d lines"
              % (len(times), len(log)))
        return 1
    before = split_log(log, steps, times)
    received = read_records(os.path.join(args.run, "game_server.jsonl"))
    places = sent_places(steps, received)
    if isinstance(places, str):
        print("== the report cannot judge the road: " + places)
        return 1
    share_records(steps, received, stamped_records(args.run, "account_service"), places)
    judge(steps, args.client_rc, args.limit, args.run)

    for line in before:
        print(line)
    for step in steps:
        print(heading(step, len(steps)))
        print(checked_line(step))
        for line in step.lines:
            # The heading stands for the step's own start and end lines, its start dump and its mark.
            if line != step.start_line and not line.startswith(step.end_prefix) and not line.startswith(START_DUMP_WRITTEN) \
                    and not line.startswith(SENT_MARK):
                print(line)
    print_records(args.run)
    failed = next((s for s in steps if s.outcome != "passed"), None)
    print_dump(args.run, steps, failed)

    print("== summary")
    by_name = {step.name: step for step in steps}
    for title, folders, members in GROUPS:
        print(" %s (%s)" % (title, ", ".join("src/" + f for f in folders)))
        for step in sorted((by_name[n] for n in members), key=lambda s: s.number):
            took = "%6.1f s" % step.seconds if step.seconds is not None and step.outcome != "not reached" else " " * 8
            print("   %-11s %s  step %d %s" % (step.outcome, took, step.number, step.name))
    dumps = sum(len(s.dumps()) for s in steps)
    starts = sum(1 for s in steps if s.start_dump())
    print("   files in %s: client.log (the client's log), dumps/ (%d window dumps, and the windows at %d steps' "
          "starts), requests.log, "
          "account_service.log and game_server.jsonl (the peers' records), client.times and "
          "account_service.times (when the log's and the account service's lines came)" % (args.run, dumps, starts))
    passed = sum(s.outcome == "passed" for s in steps)
    took = time.time() - args.started
    if failed:
        print('== FAILED at step %d "%s"%s: %d of %d steps passed, in %.0f s' %
              (failed.number, failed.name, " (%s)" % failed.cause if failed.cause else "", passed, len(steps), took))
        return 1
    if args.client_rc != 0:
        print("== FAILED after the last step: the client ended with exit %d; all %d steps passed, in %.0f s" %
              (args.client_rc, len(steps), took))
        return 1
    print("== passed: all %d steps of the road, in %.0f s" % (len(steps), took))
    return 0


if __name__ == "__main__":
    sys.exit(main())
