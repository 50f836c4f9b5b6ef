#!/usr/bin/python3
"""The main job end to end: scripts/run_site.sh against the three loopback peers (update site,
account service with a fresh test CA and verification on, game server on its world road) into
a fresh run folder. It must exit 0 in the map instance of the load message; the game server must have received the login, the
character list request, the character login, the map-load-finished message before the hero's
create message, the speed grant's answer and the movement sync with the grant's sync number;
the last window dump shows "MainWindow" and no waiting box; the unlock push after the hero's create
message grows the unlocked set and posts the function-unlock event; the operating-event list
and the welfare block after it are read (the activity count and the welfare data in the log); a tap walks the hero by auto-way
to the tapped ground point (35 then 36, the arrival in the log) while the mini map draws its route and
then shows the hero's position, after the joystick's syncs (40) and its stop (41); the dump shows the
joystick window; a pinch brings the camera closer; in the world the hero's cooldown,
modifier and buff messages, a system message, an excellent equipment gain (its prompt with the
excellence text) and a game master's notice are handled without an
error, the chat router puts the hero's nearby line on the main window's strip and Bo's whisper only
among the whisper partners (which pulls the recent chats, 345), the ticker shows both
texts in turn and the cast bar fills during a chant and is idle after its stop; the last dump's main
window shows the hero's name, level and four bars as the server sent them and the button menu that
the zone-safe flag opened, and its mount button sends one ride request (752); the hero's strike on a
monster and its heal float as hit numbers, seen in the dump of the revive dialog that the hero's
death opens, whose safe-revive button sends one graveyard revive (138) before the dialog is gone; the
map scene's fog setter logs its height; the full map opened from the mini map walks the hero to a tapped
point of its picture (35, 36) and draws the route; the main window's auto-combat settings button opens the
auto-fight tab with its four skill slots and the offline time the server gave (857), and the server's
hang-up report (856) opens its rewards window; the skill book opened from the main window lists
the siege-war spell on its special tab, learns it (160, 425, 160) and slots it (426), the server's
slots put it on the combat panel's cell 1; the hero's extension bag opens from the bag window with
one button and takes the potions through their tip's store button (72 from kind 1 to kind 3); the last dump's "presentation" section lists the effect
of the effect object the road placed beside the hero and the road's walker dressed in its chest piece
and sword over its career's default parts; the NPC talk ends with the accepted-quest banner, listed
among the windows no stack holds, with its effect; the market's first sub type lists the server's
two offers (501) and buys the first (506, then 501 again); the offline shop the server announces on
map 5 (817) stands as a stall, listed by the dump's "offline shops" section; the hero accepts Bo's
party invitation (203) and signs the guild up for the siege (791) before giving the sign-up up
(790); the whole run logs no warning; and nothing printed holds a peer's secret.
What it prints: one heading per step of the script's road, each passed with its time; the
window dumps in files of the run folder, named in the log, and only the last one printed; the
masked fields as "<hidden>"; and a summary of every step, the run's files and the verdict.

  test_main_job.py BUILD_DIR
"""

import json
import os
import re
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BUILD_DIR = None
POTION_STEP = "ui script: step hp potion\n"
BAG_STEP = "ui script: step bag and item tip\n"
# The attribute window's step, between the skill book and the potion step.
ATTRIBUTES_STEP = "ui script: step attributes\n"
SETTINGS_STEP = "ui script: step settings and complaint\n"
EXBAG_STEP = "ui script: step extension bag\n"
STEP_START = "[info] ui script: step "
EQUIP_TIP_STEP = "ui script: step equipment tip\n"
WING_TIP_STEP = "ui script: step wing tip\n"
ESSENCE_STEP = "ui script: step essence inlay\n"
FORGE_STEP = "ui script: step equipment forge\n"
APPEND_STEP = "ui script: step equipment append\n"
GEM_INLAY_STEP = "ui script: step gem inlay\n"
# The last step: the hero leaves map 5 (and its walker and placed effect) for Red Fortress.
FRIENDS_CHAT_STEP = "ui script: step friends chat\n"
RED_FORTRESS_STEP = "ui script: step red fortress\n"
SOUL_SQUARE_STEP = "ui script: step soul square panel\n"
TEAM_WINDOW_STEP = "ui script: step team window\n"
CHAT_STEP = "ui script: step chat\n"
NPC_TALK_STEP = "ui script: step npc talk\n"
STORE_STEP = "ui script: step store\n"
NPC_SERVICES_STEP = "ui script: step npc services\n"
QUEST_WALK_STEP = "ui script: step quest walk\n"
DUMP_WRITTEN = "[info] ui script: dump written to "
START_DUMP_WRITTEN = "[info] ui script: step start dump written to "
SENT_MARK = "[info] ui script: sent before the step: "
ACTIVITY_TIP_STEP = "ui script: step activity tip\n"
CAMPS_STEP = "ui script: step camps\n"
ACTIVITY_HALL_STEP = "ui script: step activity hall\n"
SOULS_STEP = "ui script: step souls\n"
RANKINGS_STEP = "ui script: step rankings\n"
RECHARGE_STEP = "ui script: step recharge\n"
PARTY_STEP = "ui script: step party\n"
GUILD_WINDOW_STEP = "ui script: step guild window\n"
MARKET_STEP = "ui script: step market\n"
AMULET_TIPS_STEP = "ui script: step amulet tips\n"
WELFARE_STEP = "ui script: step welfare\n"
OPERATING_STEP = "ui script: step operating events\n"
HOSTING_STEP = "ui script: step hosting\n"
TEAM_VIEW_STEP = "ui script: step team view\n"
TRADE_STEP = "ui script: step trade\n"
CHAT_STRIP_STEP = "ui script: step chat strip\n"
CONTACT_MENU_STEP = "ui script: step contact menu\n"
LEVEL_RANKING_STEP = "ui script: step level ranking\n"
OFFLINE_SHOPS_STEP = "ui script: step offline shops\n"
SIEGE_SIGN_UP_STEP = "ui script: step siege sign-up\n"


class MainJob(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.run_dir = os.path.join(cls.tmp.name, "run")
        env = dict(os.environ, BUILD_DIR=BUILD_DIR, RUN_DIR=cls.run_dir)
        cls.result = subprocess.run([os.path.join(ROOT, "scripts", "run_site.sh")], cwd=ROOT, env=env,
                                    capture_output=True, text=True, timeout=330)
        cls.output = cls.result.stdout + cls.result.stderr
        with open(os.path.join(cls.run_dir, "game_server.jsonl"), encoding="utf-8") as f:
            cls.records = [json.loads(line) for line in f if line.strip()]
        with open(os.path.join(cls.run_dir, "client.log"), encoding="utf-8", errors="replace") as f:
            cls.full_log = f.read()
        # The log without the lines of the dumps at the steps' starts (their files are the
        # report's), and that log with each window dump's text after the line that names its file.
        cls.log = "".join(l for l in cls.full_log.splitlines(keepends=True) if not l.startswith(START_DUMP_WRITTEN))
        cls.dump_files, lines = [], []
        for line in cls.log.splitlines(keepends=True):
            lines.append(line)
            if line.startswith(DUMP_WRITTEN):
                cls.dump_files.append(line[len(DUMP_WRITTEN):].rstrip("\n"))
                with open(cls.dump_files[-1], encoding="utf-8") as f:
                    lines.append(f.read())
        cls.client_log = "".join(lines)

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def received(self):
        return [r for r in self.records if "opcode" in r and r["opcode"] != 1]

    def test_it_exits_0_after_every_step_passed(self):
        self.assertEqual(self.result.returncode, 0, self.output[-4000:])
        self.assertRegex(self.output.splitlines()[-1], r"^== passed: all %d steps of the road, in \d+ s$"
                         % len(self.road_steps()))

    def road_steps(self):
        with open(os.path.join(ROOT, "scripts", "run.uiscript"), encoding="utf-8") as f:
            return [line.split(" ", 1)[1].strip().strip('"') for line in f if line.startswith("step ")]

    def test_each_step_prints_one_heading_and_the_summary_lists_it(self):
        steps = self.road_steps()
        self.assertGreaterEqual(len(steps), 15)
        lines = self.output.splitlines()
        headings = [l for l in lines if l.startswith("== step ")]
        self.assertEqual(len(headings), len(steps), headings)
        # The summary lists each step once under the heading of the subsystem it runs.
        summary = [l for l in lines[lines.index("== summary") + 1:] if re.match(r"^   \S+ +[\d.]+ s  step ", l)]
        summary.sort(key=lambda l: int(l.split(" step ", 1)[1].split()[0]))
        self.assertEqual(len(summary), len(steps))
        for number, (name, line) in enumerate(zip(steps, headings), 1):
            self.assertRegex(line, r"^== step %d/%d %s: passed in \d+\.\d s \(at \d+\.\d s\)$"
                             % (number, len(steps), re.escape(name)))
            self.assertRegex(summary[number - 1], r"^   passed +\d+\.\d s  step %d %s$" % (number, re.escape(name)))
        self.assertIn("   files in %s: client.log (the client's log), dumps/ (%d window dumps, and the windows at %d "
                      "steps' starts)" % (self.run_dir, len(self.dump_files), len(steps)), self.output)

    def test_each_step_marks_what_the_client_had_sent_on_a_connection_the_game_server_saw(self):
        # The report gives each step the messages sent after its mark: every step has one, and a
        # mark's port is one the game server saw a connection come from.
        lines = self.full_log.splitlines()
        marks = [l for l in lines if l.startswith(SENT_MARK)]
        self.assertEqual(len(marks), len(self.road_steps()))
        self.assertTrue(all(lines[i - 1].startswith(START_DUMP_WRITTEN) for i, l in enumerate(lines)
                            if l.startswith(SENT_MARK)))
        ports = {r["port"] for r in self.records if r.get("event") == "connected"}
        named = {int(m.rsplit(" ", 1)[1]) for m in marks if m.endswith(tuple("0123456789"))}
        self.assertTrue(named and named <= ports, (named, ports))

    def test_the_dumps_go_to_files_named_in_the_log_and_only_the_last_is_printed(self):
        with open(os.path.join(ROOT, "scripts", "run.uiscript"), encoding="utf-8") as f:
            dumps = [line for line in f if line.strip() == "dump"]
        names = ["dump-%02d.txt" % i for i in range(1, len(dumps) + 1)]
        self.assertEqual([os.path.basename(p) for p in self.dump_files], names, "one file a dump line, in order")
        # Each step line writes the windows as the step finds them, logged right after it.
        steps = re.findall(r"^\[info\] ui script: step [^\n\"]+\n(.*)\n", self.full_log, re.M)
        starts = ["step-%03d.txt" % i for i in range(1, len(steps) + 1)]
        self.assertEqual(steps, ["[info] ui script: step start dump written to " + os.path.join(self.run_dir, "dumps", n)
                                 for n in starts])
        self.assertEqual(sorted(os.listdir(os.path.join(self.run_dir, "dumps"))), sorted(names + starts), "no other file")
        self.assertNotIn("== main ==", self.log, "no dump inside the log")
        self.assertEqual(self.output.count("== main =="), 1, "one dump printed")
        with open(self.dump_files[-1], encoding="utf-8") as f:
            last = f.read()
        self.assertIn("== the last window dump (%s):\n%s" % (self.dump_files[-1], last), self.output)

    def test_masked_fields_print_as_hidden(self):
        account = self.output[self.output.index("== the account service saw:"):]
        self.assertIn("uid=u1 token=<hidden>\n", account)
        self.assertIn("/GetServerList.html session=<hidden>\n", account)
        self.assertNotRegex(self.output, r"=(True|False)\b")
        login = next(l for l in self.output.splitlines() if l.startswith("  9 ("))
        self.assertIn('"token": "<hidden>"', login)

    def test_the_game_server_saw_the_road_in_order(self):
        opcodes = [r["opcode"] for r in self.received()]
        for opcode in (9, 18, 20, 33, 45, 40):
            self.assertIn(opcode, opcodes, opcodes)
        first = {op: opcodes.index(op) for op in (9, 18, 20, 33, 45, 40)}
        self.assertLess(first[9], first[18])
        self.assertLess(first[18], first[20])
        self.assertLess(first[20], first[33])
        self.assertLess(first[33], first[45], "33 before the create message, which comes before the grant")
        self.assertEqual({r["conn"] for r in self.received()}, {1}, "one connection, no reconnect")
        moves = [r["decoded"] for r in self.received() if r["opcode"] == 40]
        self.assertTrue(all(m["sync"] == 5 for m in moves), moves)
        self.assertEqual([r["payload_hex"] for r in self.received() if r["opcode"] == 33], [""] * 6,
                         "map 5, Soul Square, the maze, the refine tower, the Imperial Fortress, then Red Fortress")

    def test_the_activity_state_is_asked_once_the_hero_is_created(self):
        # The end of the hero's create block asks for the activity counters (369), then the
        # activities' state (366).
        opcodes = [r["opcode"] for r in self.received()]
        for opcode in (369, 366):
            self.assertIn(opcode, opcodes, opcodes)
        self.assertLess(opcodes.index(33), opcodes.index(369))
        self.assertLess(opcodes.index(369), opcodes.index(366))

    def test_the_activity_tip_counts_down_on_the_main_window(self):
        # The road's one activity, switched on (853) and tipped an hour ahead (786) as the hero
        # entered the world: one cell of the main window's tips list, its name and the time left.
        dump = self.step_dumps(ACTIVITY_TIP_STEP)[-1]
        tips = self.window(dump, "MainWindow").split("activityTips", 1)[-1]
        self.assertRegex(tips, r'name \[Label "Devil Square"\][^\n]*\n(?:[^\n]*\n)*?[^\n]*time \[Label "00:5\d:\d\d"\]')
        self.assertEqual(tips.count('[Label "Devil Square"]'), 1, "one cell")

    def test_the_client_is_in_the_map_instance_of_the_load_message(self):
        with open(os.path.join(ROOT, "tests", "peers", "world_road.json"), encoding="utf-8") as f:
            load = next(s for s in json.load(f)["lists"]["enter_map"] if s.get("opcode") == 32)
        hero, instance = load["fields"][0][1], load["fields"][1][1]
        self.assertIn("in the world: map 5, instance %d, hero %d" % (instance, hero), self.client_log)

    def test_the_last_dump_shows_the_main_window_and_no_waiting_box(self):
        dump = self.client_log[self.client_log.rindex("== main =="):]
        main, rest = dump.split("== hint ==", 1)
        self.assertIn(" MainWindow kind=508", main)
        waiting = rest.split("== waiting ==", 1)[1]
        self.assertNotIn("WaitingBox", waiting.split("[", 1)[0])

    def test_the_last_dump_shows_the_heros_head_and_bars_on_the_main_window(self):
        main = self.window(self.world_dumps()[-1], "MainWindow")
        self.assertIn('name [Label "Ann"]', main)
        self.assertIn('level [Label "Lv:30"]', main)
        for bar, text in (("hp", "800 / 1000"), ("mp", "300 / 400"), ("ag", "50 / 100"), ("sd", "20 / 40")):
            self.assertRegex(main, r"%s \[Slider [0-9.]+\]\n\s+value \[Label \"%s\"\]" % (bar, text))
        self.assertRegex(main, r"\n\s+lines \[TextList \"[^\n]*Hello, Five!\[-\]\"\]",
                         "the chat strip's redraw shows the router's lines in place of its opening map line")

    def test_the_zone_safe_flag_opens_the_button_menu_until_the_hero_leaves_the_zone(self):
        dumps = [self.window(d, "MainWindow") for d in self.world_dumps()]
        menu = r"menuToggle \[Sprite [^]]*\] \[Button on\] \[Toggle %s\]"
        # The road's server sets the flag on entering and clears it once the spell is slotted.
        self.assertRegex(dumps[-3], menu % "on")
        self.assertIn("select [Sprite menu_select a=0.00]", dumps[-3])
        self.assertRegex(dumps[-1], menu % "off")
        self.assertIn("select [Sprite menu_select a=1.00]", dumps[-1])

    def test_the_mount_button_asks_the_server_to_ride_once(self):
        rides = [r["payload_hex"] for r in self.received() if r["opcode"] == 752]
        self.assertEqual(rides, ["01"], "one request to mount, none before the click")
        after = self.client_log[self.client_log.index("ui script: click MainWindow/actions/mountBtn"):]
        self.assertIn("ui script: click MainWindow/actions/autoCombat", after)

    def test_the_in_world_dumps_show_the_follow_camera(self):
        dump = self.client_log[self.client_log.rindex("== main =="):]
        self.assertIn("== camera ==\nmode=1 ", dump, "the camera follows the hero")

    def test_the_last_dump_lists_the_server_placed_effect(self):
        dump = self.last_map_five_dump()
        section = dump[dump.index("== presentation ==\n"):].splitlines()[1]
        self.assertRegex(section, r'^effects=\d+ ')
        self.assertIn('="sfx_road_glow"', section)

    def test_the_last_dump_shows_the_heros_animation(self):
        dump = self.client_log[self.client_log.rindex("== main =="):]
        lines = dump[dump.index("== presentation ==\n"):].splitlines()
        self.assertRegex(lines[2], r"^hero_animation state=\d+ action=[A-Za-z_]+ spell=\d+$")

    def test_the_last_dump_lists_the_dressed_walker(self):
        dump = self.last_map_five_dump()
        section = dump[dump.index("== presentation ==\n"):].split("\n== ", 1)[0]
        walker = [line for line in section.splitlines() if line.startswith("player model 281517926383628 ")]
        self.assertEqual(len(walker), 1, section)
        self.assertIn(' skeleton=yes parts="","Equip/head_b","Equip/chest_b","Equip/hand_b","Equip/leg_b","Equip/foot_b" ',
                      walker[0])
        self.assertIn(" weapon0=sword_b@BW_01 weapon1=- wing=- mount=-", walker[0])

    def test_the_team_window_shows_the_party_with_its_leader_first(self):
        # The team button opens the team window on its my-team tab: Bo, the leader (his icon
        # opaque), first, then Ann, under the member count; opening asked for the open teams.
        log = self.client_log[self.client_log.index(TEAM_WINDOW_STEP):self.client_log.index(RED_FORTRESS_STEP)]
        window = log[log.index("TeamWindow kind=1035"):]
        self.assertRegex(window, r'name \[Label "Bo"\](?:\n[^\n]*)*?\n\s+name \[Label "Ann"\]')
        self.assertRegex(window, r'leaderIcon \[Sprite team_leader a=1\.00\](?:\n[^\n]*)*?\n\s+name \[Label "Bo"\]')
        self.assertIn('count [Label "Members: 2"]', window)
        self.assertIn(197, [r["opcode"] for r in self.received()])

    def test_the_friends_view_lists_bo_online_and_whispers_hi_to_him(self):
        # The friends button opens the friends view with its sections and their counts; Bo is
        # tapped, "hi" is sent as a whisper to him and the chat lines are asked again.
        (shown,) = self.step_dumps(FRIENDS_CHAT_STEP)
        friends = self.window(shown, "QIR_FriendsTableForm")
        self.assertIn('name [Label "Friends (1/1)"]', friends, "one friend, online")
        self.assertRegex(friends, r'name \[Label "Friends \(1/1\)"\]\n(?:[^\n]*\n)*?\s+name \[Label "Bo"\]',
                         "Bo's cell in the opened section")
        self.assertIn('name [Label "Black list (0/0)"]', friends)
        self.assertIn('name [Label "Strangers (0/0)"]', friends)
        records = self.received()
        whispers = [i for i, r in enumerate(records) if r["opcode"] == 55 and r["decoded"]["channel"] == 0]
        self.assertEqual([records[i]["decoded"] for i in whispers],
                         [{"channel": 0, "target": 281517926383628, "text": "hi", "records_hex": ""}])
        self.assertIn(345, [r["opcode"] for r in records[whispers[0]:]], "the chat lines asked again")

    def test_red_fortress_counts_its_preparation_down_and_shows_the_finish(self):
        # A walk from the full map has the server enter the hero into Red Fortress (map 6): its
        # side panel counts the preparation down; the finish's result window shows the four
        # values and its exit button sends the leave request (713).
        log = self.client_log[self.client_log.index(RED_FORTRESS_STEP):]
        self.assertRegex(log, r'gameCopyInfoView\n(?:[^\n]*\n)*?\s+time \[Label "Preparing 00:00:[0-5]\d \(Red Fortress\)"\]')
        self.assertRegex(log, r'RedFortressSettlementForm kind=1047 [^\n]*\n(?:[^\n]*\n)*?\s+exp \[Label "Experience 7000"\]\n'
                              r'\s+killPlayer \[Label "Players killed 2"\]\n\s+killMonster \[Label "Monsters killed 31"\]\n'
                              r'\s+money \[Label "Money 450"\]')
        opcodes = [r["opcode"] for r in self.received()]
        self.assertIn(713, opcodes)
        self.assertLess(len(opcodes) - 1 - opcodes[::-1].index(33), opcodes.index(713))

    def map_five_received(self):
        """The requests on map 5: up to the full-map walk that has the server move the hero to
        Soul Square (the last path start before the second map-load-finished message)."""
        records = self.received()
        loads = [i for i, r in enumerate(records) if r["opcode"] == 33]
        if len(loads) < 2:
            return records
        return records[:max(i for i in range(loads[1]) if records[i]["opcode"] == 35)]

    def last_map_five_dump(self):
        """The last window dump before the hero leaves map 5 for Soul Square."""
        log = self.client_log.split(SOUL_SQUARE_STEP, 1)[0]
        return log[log.rindex("== main =="):]

    def world_dumps(self):
        """The window dumps after the joystick walk up to the skill book's end (the settings, the
        attribute or else the potion step), each as its text up to the next script line."""
        log = self.client_log[self.client_log.index("ui script: step tap to walk\n"):].split(POTION_STEP, 1)[0]
        log = log.split(ATTRIBUTES_STEP, 1)[0].split(SETTINGS_STEP, 1)[0]
        return [part.split("[info] ui script:", 1)[0] for part in log.split(DUMP_WRITTEN)[1:]]

    def potion_dumps(self):
        """The window dumps of the potion step."""
        log = self.client_log[self.client_log.index(POTION_STEP):].split(BAG_STEP, 1)[0]
        return [part.split("[info] ui script:", 1)[0] for part in log.split(DUMP_WRITTEN)[1:]]

    @staticmethod
    def window(dump, name):
        """The lines of the main stack's window `name` in `dump` ("" when it is not there)."""
        lines, inside = [], False
        for line in dump.splitlines():
            if line.startswith("#") or line.startswith("=="):
                inside = line.split(" ")[1:2] == [name]
            elif inside:
                lines.append(line)
        return "\n".join(lines)

    def test_the_strike_and_the_heal_show_hit_numbers_when_the_hero_dies(self):
        dumps = self.world_dumps()
        relive = [i for i, d in enumerate(dumps) if self.window(d, "qir_ReliveForm")]
        self.assertTrue(relive, "a dump shows the revive dialog")
        tips = self.window(dumps[relive[0]], "BattleTipForm")
        for number in ("500", "+120"):
            self.assertIn('num [Label "%s" gradient' % number, tips, "the strike's damage and the heal, in their kinds' styles")
        for before in dumps[:relive[0]]:
            self.assertNotIn("num [Label", self.window(before, "BattleTipForm"), "no hit number before the fight")
        self.assertIn("safeRevive [Sprite", self.window(dumps[relive[0]], "qir_ReliveForm"))

    def test_the_safe_revive_sends_one_graveyard_revive_and_the_dialog_closes(self):
        revives = [r["decoded"] for r in self.received() if r["opcode"] in (136, 137, 138, 800)]
        self.assertEqual(revives, [{"revive_type": 3}], "the graveyard comes first of the map's {1, 3}")
        after = self.client_log[self.client_log.index("ui script: click qir_ReliveForm/content/safeRevive"):]
        self.assertIn("ui script: dump", after)
        self.assertEqual(self.window(self.world_dumps()[-1], "qir_ReliveForm"), "", "the revive closed the dialog")
        self.assertNotIn("qir_ReliveForm kind=", self.world_dumps()[-1])

    def test_the_unlock_push_after_the_hero_grows_the_unlocked_set(self):
        self.assertIn("[info] functions unlocked: 2 new, 2 in all; FUNCTION_UNLOCK posted", self.client_log)

    def test_the_operating_events_and_the_welfare_block_are_read(self):
        self.assertIn("[info] operating activities: 2 listed", self.client_log)
        self.assertIn("[info] welfare data read: month 3, 5 days signed in, 2 sign-ins, online 1800 s, "
                      "1 online rewards, 1 level rewards", self.client_log)

    def test_the_whole_run_logs_no_warning(self):
        self.assertEqual([line for line in self.log.splitlines() if line.startswith("[warning]")], [],
                         "every bundle the road plays is served")

    def test_the_world_messages_are_handled_without_errors(self):
        after = self.client_log[self.client_log.index("in the world: map"):]
        self.assertNotIn("[error]", after)
        self.assertNotIn("[warning]", after)
        self.assertIn("[info] prompt: Welcome to Five, Ann!", after, "the floating prompt of the system message")
        self.assertIn("[info] prompt: You gain 1500 experience.", after, "the experience gain (99)")
        self.assertIn("[info] prompt: Gold +200", after, "the currency gain (98)")
        self.assertIn("[info] prompt: You get 1 x [40c475ff]Excellent Dragon Blade[-]", after,
                      "the excellent equipment gain (96): quality 5 with the excellence text")

    def test_the_router_shows_the_nearby_line_on_the_strip_and_keeps_the_whisper_for_its_partner(self):
        main = self.window(self.last_map_five_dump(), "MainWindow")
        strip = re.search(r"\n\s+lines \[TextList[^\n]*", main)
        self.assertTrue(strip, main)
        self.assertIn("Hello, Five![-]", strip.group(0), "the road's nearby line (56) on the strip")
        self.assertNotIn("A word for you, Five.", strip.group(0), "Bo's whisper never reaches the strip")
        received = [r["opcode"] for r in self.received()]
        create_pulls = received.index(358)
        self.assertIn(345, received[create_pulls + 1:], "the whisper pulls the recent chats again")

    def test_the_ticker_shows_the_system_message_then_the_game_masters_notice(self):
        tickers = [self.window(d, "ScrollingNewsForm") for d in self.world_dumps()]
        welcome = [i for i, t in enumerate(tickers) if 'label [Label "Welcome to Five, Ann!"]' in t]
        notice = [i for i, t in enumerate(tickers) if 'label [Label "The game master greets Five."]' in t]
        self.assertTrue(welcome and notice, tickers)
        self.assertLess(welcome[0], notice[0], "the notice waits for the system message's scroll")

    def test_the_cast_bar_fills_during_the_chant_then_is_idle(self):
        bars = [self.window(d, "Castbar") for d in self.world_dumps()]
        self.assertNotIn("_ProgressBar", bars[0], "idle before the chant")
        filling = [i for i, b in enumerate(bars) if "_ProgressBar" in b]
        self.assertTrue(filling, bars)
        value = float(bars[filling[0]].split("[Slider ", 1)[1].split("]", 1)[0])
        self.assertGreater(value, 0)
        self.assertLess(value, 1)
        self.assertIn("_Icon [Sprite spell_7001", bars[filling[0]])
        self.assertNotIn("_ProgressBar", bars[-1], "idle after the server's stop")

    def test_the_joystick_walk_ends_with_its_stop(self):
        opcodes = [r["opcode"] for r in self.received()]
        self.assertIn(41, opcodes, "the stop of the joystick walk")
        self.assertLess(opcodes.index(40), opcodes.index(41))

    def test_the_in_world_dump_shows_the_joystick_window(self):
        dump = self.client_log[self.client_log.rindex("== main =="):]
        self.assertIn("== joystick ==\nJoystick position=(-698, -257, 0) radius=", dump)

    def test_the_map_scene_sets_its_fog_height(self):
        self.assertIn("Set fot y: 12.5", self.client_log, "the map scene's fog setter")

    def test_the_pinch_brings_the_camera_closer(self):
        after = self.client_log[self.client_log.index("ui script: pinch"):]
        self.assertIn("touch from scale: 200", after, "the pinch's scale reached the camera")
        line = after[after.index("== camera ==\n"):].splitlines()[1]
        distance = float(line.split("distance=", 1)[1].split(" ", 1)[0])
        self.assertLess(distance, 16.5, line)

    def test_the_tap_walks_the_hero_by_auto_way(self):
        opcodes = [r["opcode"] for r in self.received()]
        self.assertIn(35, opcodes, "the path start of the tap's walk")
        self.assertIn(36, opcodes, "a path sync during the walk")
        start = opcodes.index(35)
        self.assertLess(start, opcodes.index(36))
        if 37 in opcodes[start:]:
            self.assertLess(opcodes.index(36), start + opcodes[start:].index(37), "the syncs come before the walk's end")
        path = next(r["decoded"] for r in self.received() if r["opcode"] == 35)
        after = self.client_log[self.client_log.index("ui script: tap"):]
        self.assertIn("auto-way: from ", after)
        walk = after.split("auto-way: from ", 1)[1].split("\n", 1)[0]
        target = [float(v) for v in walk.split(" to (", 1)[1].split(")", 1)[0].split(", ")]
        for got, want in zip(path["tgt_pos"], target):
            self.assertAlmostEqual(got, want, places=2)
        self.assertIn("auto-way: arrived at (", after, "the hero reaches the tapped point")
        end = [float(v) for v in after.split("auto-way: arrived at (", 1)[1].split(")", 1)[0].split(", ")]
        self.assertAlmostEqual(end[0], target[0], delta=0.5)
        self.assertAlmostEqual(end[2], target[2], delta=0.5)

    def test_the_mini_map_follows_the_hero_and_draws_the_route_of_the_tapped_walk(self):
        walking, arrived = (self.window(d, "MiniMapForm") for d in self.world_dumps()[:2])
        self.assertIn('texture [Texture 50 256x256]', walking, "the map picture of scene 50")
        self.assertIn('mapName [Label "Five"]', walking)
        self.assertRegex(walking, r'playerPosLbl \[Label "\d+\.\d,\d+\.\d"\]')
        self.assertRegex(walking, r'findWayObj\n +\d+ \[Sprite minimap_route', "the route's dots during the walk")
        self.assertNotIn("findWayObj", arrived, "no route once the hero has arrived")
        after = self.client_log[self.client_log.index("ui script: tap"):]
        end = [float(v) for v in after.split("auto-way: arrived at (", 1)[1].split(")", 1)[0].split(", ")]
        label = arrived.split('playerPosLbl [Label "', 1)[1].split('"', 1)[0]
        x, z = (float(v) for v in label.split(","))
        self.assertAlmostEqual(x, end[0], delta=0.06)
        self.assertAlmostEqual(z, end[2], delta=0.06)

    def test_the_full_map_walks_the_hero_to_the_tapped_point_of_its_picture(self):
        dumps = self.world_dumps()
        shown = [i for i, d in enumerate(dumps) if self.window(d, "RoleMapForm")]
        self.assertTrue(shown, "a dump shows the full map")
        opened, walking = (self.window(dumps[i], "RoleMapForm") for i in shown[:2])
        self.assertIn("texture [Texture 50 740x740]", opened, "the 256-high picture is shown 740 high")
        self.assertIn('mapName [Label "Five"]', opened)
        self.assertRegex(opened, r"playerPos\n +arrow \[Sprite icon_arrow")
        self.assertRegex(walking, r"findWayObj\n +\d+ \[Sprite map_route", "the route's dots during the walk")
        self.assertIn("endPosGo [Sprite map_end", walking, "the route's end marker")
        self.assertEqual(self.window(dumps[-1], "RoleMapForm"), "", "closed by its close button")
        # The tap 120 picture units left of the centre: frame 0..40 shown 740 wide.
        after = self.client_log[self.client_log.index("ui script: click RoleMapForm/scroll/texture"):]
        walk = after.split("auto-way: from ", 1)[1].split("\n", 1)[0]
        target = [float(v) for v in walk.split(" to (", 1)[1].split(")", 1)[0].split(", ")]
        self.assertAlmostEqual(target[0], 20 - 120 * 40 / 740, delta=0.05)
        self.assertAlmostEqual(target[2], 20, delta=0.05)
        starts = [r["decoded"] for r in self.map_five_received() if r["opcode"] == 35]
        self.assertGreaterEqual(len(starts), 2, "the tap on the full map starts a second walk")
        # Later steps walk elsewhere on map 5 (the quest walk): the full map's walk is the last
        # start towards the tapped point.
        tapped = [i for i, start in enumerate(starts) if abs(start["tgt_pos"][0] - target[0]) < 0.01
                  and abs(start["tgt_pos"][2] - target[2]) < 0.01]
        self.assertGreater(tapped[-1] if tapped else 0, 0, "a walk after the first goes to the tapped point")
        opcodes = [r["opcode"] for r in self.map_five_received()]
        full_map_start = [i for i, opcode in enumerate(opcodes) if opcode == 35][tapped[-1]]
        self.assertIn(36, opcodes[full_map_start:], "a path sync during the full map's walk")

    def test_the_auto_fight_tab_shows_the_skill_slots_and_the_offline_time(self):
        dumps = [d for d in self.world_dumps() if self.window(d, "SettingForm")]
        self.assertTrue(dumps, "a dump shows the settings window")
        form = self.window(dumps[0], "SettingForm")
        for slot in range(1, 5):
            self.assertIn('Des [Label "Skill %d"]' % slot, form, "the four auto skill slots")
        self.assertIn('time_OffLineOnHook [Label "01:30:00"]', form, "the time the server gave (857)")
        opcodes = [r["opcode"] for r in self.received()]
        self.assertEqual(opcodes[:opcodes.index(425)].count(857), 1, "asked once before the skill book")

    def test_the_hang_up_rewards_window_shows_what_the_server_sent(self):
        dumps = [d for d in self.world_dumps() if self.window(d, "OffLineOnHookView")]
        self.assertTrue(dumps, "a dump shows the hang-up rewards")
        view = self.window(dumps[0], "OffLineOnHookView")
        for text in ('titleLab [Label "Offline rewards"]', 'timeLab [Label "Hung up 2 h 1 min"]',
                     'coinLab [Label "Coins: 900"]', 'hpBottleLab [Label "HP potions: HP potionx3,MP potionx2"]',
                     'mpBottleLab [Label "MP potions: None"]'):
            self.assertIn(text, view)
        self.assertEqual(self.window(self.world_dumps()[-1], "OffLineOnHookView"), "", "its close button closed it")

    def test_the_skill_book_learns_and_slots_a_spell_that_the_panel_shows(self):
        opcodes = [r["opcode"] for r in self.received()]
        after = opcodes[opcodes.index(857):]
        for opcode in (160, 425, 426):
            self.assertIn(opcode, after, after)
        self.assertLess(after.index(425), after.index(426))
        self.assertGreaterEqual(after[:after.index(425)].count(160), 2, "both tabs asked for the learned list")
        self.assertIn(160, after[after.index(425):after.index(426)], "the learn asked for the list again")
        learns = [r["payload_hex"][:8] for r in self.received() if r["opcode"] == 425]
        self.assertEqual(learns, ["411f0000", "71170000"], "one learn of 8001, then the war cry's (6001) from its book")
        equips = [r["decoded"] for r in self.received() if r["opcode"] == 426]
        self.assertEqual(equips, [{"is_pc": True, "slot": 0, "spell_id": 8001}], "8001 into slot 0 for the hero")
        dumps = self.world_dumps()
        books = [self.window(d, "JiNengWindow") for d in dumps if self.window(d, "JiNengWindow")]
        self.assertGreaterEqual(len(books), 2, "the book is dumped on its special tab and in equip mode")
        self.assertIn('name [Label "Siege ram"]', books[0])
        self.assertIn('attr [Label "Damage 100"]', books[0])
        panel = self.window(dumps[-1], "MainWindow").split("\n    spells", 1)[-1]
        self.assertRegex(panel, r"cell1 \[Sprite [^]]*\][^\n]*\n\s+icon \[Sprite spell_8001", "the panel shows 8001")
        bar = self.window(dumps[-1], "MainWindow").split("\n  skills", 1)[-1]
        self.assertRegex(bar, r"1000 \[Sprite [^]]*\]\n\s+icon \[Sprite spell_8001[^\n]*\n(?:[^\n]*\n)*?\s+name \[Label \"Siege ram\"\]",
                         "the skill bar's first cell shows 8001")
        self.assertEqual(self.window(dumps[-1], "JiNengWindow"), "", "the book's close button closed it")
        casts = [r["decoded"] for r in self.received() if r["opcode"] == 165]
        self.assertIn(165, opcodes[opcodes.index(426):], "the panel's tap cast the slotted spell")
        self.assertEqual([(c["spell_id"], c["spell_sn"]) for c in casts], [(8001, 1)], "one cast of 8001, the first serial")

    def step_dumps(self, step):
        """The window dumps of one step (up to the next step's start)."""
        log = self.client_log[self.client_log.index(step):]
        log = log.split(STEP_START, 1)[0]
        return [part.split("[info] ui script:", 1)[0] for part in log.split(DUMP_WRITTEN)[1:]]

    def bag_dumps(self):
        """The window dumps of the bag step."""
        return self.step_dumps(BAG_STEP)

    def exbag_dumps(self):
        """The window dumps of the extension bag step."""
        return self.step_dumps(EXBAG_STEP)

    def test_the_pk_switch_changes_to_the_second_mode_of_the_map(self):
        changes = [r["decoded"] for r in self.received() if r["opcode"] == 139]
        self.assertEqual([c["mode"] for c in changes], [2], "one change, to the list's second mode (team)")
        dumps = self.step_dumps("ui script: step pk mode\n")
        self.assertTrue(dumps, "the step dumped the windows")
        switch = re.search(r"\n  pkMode\n(?:    [^\n]*\n)*", dumps[-1])
        self.assertIsNotNone(switch, dumps[-1])
        self.assertIn('text [Label "Team"]', switch.group(0))
        self.assertNotIn("list", switch.group(0), "the list closed after the answer")

    def test_the_quick_potion_view_uses_one_hp_potion(self):
        uses = [r["decoded"] for r in self.received() if r["opcode"] == 66]
        self.assertEqual(uses[:1], [{"slot": 0, "num": 1}], "one potion of bag slot 0")
        listed, used = (self.window(d, "MainWindow").split("\n  potions", 1)[-1] for d in self.potion_dumps()[-2:])
        self.assertRegex(listed, r"hpBag\n\s+grid\n\s+1000 \[Sprite [^]]*\][^\n]*\n(?:[^\n]*\n)*?\s+count \[Label \"5\"\]",
                         "the HP list shows the five potions")
        self.assertRegex(used, r"hp \[Sprite [^]]*\] \[Button on\]\n(?:[^\n]*\n)*?\s+count \[Label \"4\"\]",
                         "the button shows one less after the server's answer")

    def test_the_bag_opens_the_potions_tip_whose_use_button_uses_one(self):
        bag, tip, after = self.bag_dumps()
        window = self.window(bag, "RoleBagForm")
        self.assertTrue(window, "the bag window is open")
        self.assertRegex(window, r"bag\n(?:[^\n]*\n)*?\s+1000 \[Sprite [^\n]*\n(?:[^\n]*\n)*?\s+\S+ \[Label \"4\"\]",
                         "the bag's first cell shows the four potions")
        self.assertRegex(window, r"bag\n(?:[^\n]*\n)*?\s+1001 \[Sprite [^\n]*\n\s+item\n\s+icon \[Sprite item_2001",
                         "the bag's second cell shows the sword")
        tips = self.window(tip, "ItemTips")
        self.assertRegex(tips, r"buttons[^\n]*\n\s+use \[", "the tip shows its use button")
        self.assertIn('[Label "HP potion"]', tips)
        self.assertEqual(self.window(after, "ItemTips"), "", "the use closed the tip")
        uses = [r["decoded"] for r in self.received() if r["opcode"] == 66]
        self.assertEqual(uses[:2], [{"slot": 0, "num": 1}] * 2,
                         "the quick-potion view's use, then the tip's (the herb tonics' batch use comes later)")

    def test_the_extension_bag_takes_the_potions_through_their_tip(self):
        opened, tip, after = self.exbag_dumps()[:3]
        window = self.window(opened, "EXBagForm")
        self.assertRegex(window, r"bags\n\s+grid\n\s+1000 \[Sprite [^\n]*\n\s+name \[Label \"Bag 1\"\]",
                         "one button, for the hero's one extension bag")
        self.assertNotIn("1001 ", window.split("\n  bags", 1)[1].split("\n  bag\n", 1)[0])
        self.assertRegex(window, r"\n  bag\n\s+grid\n\s+1000 \[Sprite [^\n]*\n(?:[^\n]*\n)*?\s+num \[Label \"4\"\]",
                         "the bag's first cell holds the four potions")
        self.assertRegex(self.window(tip, "ItemTips"), r"callBack \[[^\n]*\n\s+caption \[Label \"Store\"\]",
                         "the tip's store button")
        self.assertEqual(self.window(after, "EXBagForm"), "", "closed again")
        self.assertRegex(after, r"#\d+ RoleBagForm kind=1011 depth=\d+ open", "the bag window is shown again")
        moves = [r["decoded"] for r in self.received() if r["opcode"] == 72]
        self.assertEqual(moves[:1], [{"type": 1, "slot": 0, "tgt_type": 3, "tgt_slot": 0xFFFFFFFF}],
                         "one move from the bag into the extension bag (the warehouse's comes later)")

    def test_the_swords_equipment_tip_equips_it_into_the_weapon_slot(self):
        tip, after = self.step_dumps(EQUIP_TIP_STEP)
        tips = self.window(tip, "EquipTips")
        self.assertIn('name [Label "Excellent  Dragon Blade    +3"]', tips,
                      "the name of the excellent sword with its forge level")
        self.assertIn("[FFFFFF]Attack50[-]", tips, "the sword's attribute")
        self.assertRegex(tips, r"buttons\n\s+equip \[[^\n]*\n\s+caption [^\n]*\n\s+forge \[",
                         "the equip and forge buttons")
        self.assertEqual(self.window(after, "EquipTips"), "", "the equip button closed the tip")
        equips = [r["decoded"] for r in self.received() if r["opcode"] == 76]
        self.assertEqual(equips[:1], [{"slot": 1, "tgt_slot": 4294967295}], "the sword of bag slot 1, the server's slot")
        self.assertRegex(self.window(after, "RoleBagForm"),
                         r"equip\n(?:[^\n]*\n)*?\s+1005 \[Sprite [^\n]*\n\s+item\n\s+icon \[Sprite item_2001",
                         "the server's swap (84) put the sword into the weapon slot 5")
        self.assertRegex(self.window(after, "RoleBagForm"),
                         r"equip\n(?:[^\n]*\n)*?\s+1005 \[Sprite [^\n]*\n\s+item\n(?:[^\n]*\n)*?\s+att \[Sprite bag_att_limit",
                         "the worn sword's wear mark: the equipment bar reads its highest-grade requirement (200 "
                         "strength), which the hero lacks")
        self.assertRegex(self.window(after, "RoleBagForm"),
                         r"equip\n(?:[^\n]*\n)*?\s+1005 \[Sprite [^\n]*\n\s+item\n(?:[^\n]*\n)*?"
                         r"\s+quality \[Sprite [^\n]*\[Sfx sfx_road_forge\]",
                         "the worn sword's forge level 3 shows its slot effect on the equipment bar's cell")


    def test_the_wings_tip_shows_it_and_equips_it(self):
        tip, after = self.step_dumps(WING_TIP_STEP)
        tips = self.window(tip, "WingTips")
        self.assertIn('name [Label "Feather Wing"]', tips)
        self.assertIn("Required level 20", tips, "the prototype's required level at forge level 0")
        self.assertIn("Durability 100/100", tips, "unit 100 of a durability of 100")
        self.assertRegex(tips, r"buttons\n\s+equip \[[^\n]*\n\s+caption [^\n]*\n\s+forge \[",
                         "the equip and forge buttons")
        self.assertEqual(self.window(after, "WingTips"), "", "the equip button closed the tip")
        equips = [r["decoded"] for r in self.received() if r["opcode"] == 76]
        self.assertEqual(equips[1:2], [{"slot": 2, "tgt_slot": 4294967295}], "the wing of bag slot 2 (the amulet comes later)")
    def test_the_essence_window_inlays_the_worn_sword_and_prompts_after_its_update(self):
        listed, after = self.step_dumps(ESSENCE_STEP)
        window = self.window(listed, "InlayEssenceForm")
        self.assertRegex(window, r"1000 \[Sprite [^\n]*\n\s+item\n\s+icon \[Sprite item_2001",
                         "the excellent worn sword is the only candidate")
        inlays = [r for r in self.received() if r["opcode"] == 821]
        self.assertEqual([r["decoded"] for r in inlays], [{"slot_type": 0, "slot": 5}], "one inlay of the weapon slot")
        self.assertEqual(inlays[0]["len"], 5, "one-way: no sequence trailer")
        log = self.client_log[self.client_log.index(ESSENCE_STEP):]
        self.assertLess(log.index("click InlayEssenceForm/down/inlay"), log.index("prompt: It is done!"))

    def test_the_forge_hub_enhances_the_worn_sword(self):
        put_in, after = self.step_dumps(FORGE_STEP)[:2]
        hub = self.window(put_in, "RoleEquipForgeForm")
        self.assertRegex(hub, r'curr \[[^\n]*\n(\s+.*\n)*?\s+intansifyLv \[Label "\+3"\]', "the worn sword put in at +3")
        self.assertRegex(hub, r'next \[[^\n]*\n(\s+.*\n)*?\s+intansifyLv \[Label "\+4"\]', "its preview one level higher")
        self.assertIn('money [Label "1000"]', hub, "the gold of level 3")
        self.assertIn('rate [Label "Success rate 80%"]', hub)
        self.assertIn('itemCount [Label "[dfdfdfff]5[-][dfdfdfff]/2[-]"]', hub, "two of the five forge stones")
        # The knight helm's enhancement at the smith comes later, from bag slot 14.
        forges = [r["decoded"] for r in self.received() if r["opcode"] == 676 and r["decoded"].get("slot") == 5]
        self.assertEqual(len(forges), 1, "one press, one request")
        self.assertEqual({k: forges[0][k] for k in ("slot_type", "slot", "cost_idx", "lucky", "protect", "on_backpack")},
                         {"slot_type": 0, "slot": 5, "cost_idx": 0, "lucky": False, "protect": False, "on_backpack": True},
                         "the worn sword of weapon slot 5, no option")
        self.assertIn("[info] prompt: The enhancement succeeded!", self.log, "code 0's prompt (text 6292)")
        hub = self.window(after, "RoleEquipForgeForm")
        self.assertRegex(hub, r'curr \[[^\n]*\n(\s+.*\n)*?\s+intansifyLv \[Label "\+4"\]',
                         "redrawn from the server's update (82)")
        self.assertIn('money [Label "1200"]', hub, "the costs of level 4")

    def test_the_forge_hub_appends_the_worn_sword(self):
        put_in, after, closed = self.step_dumps(APPEND_STEP)[:3]
        hub = self.window(put_in, "RoleEquipForgeForm")
        self.assertRegex(hub, r'append \[[^\n]*\[Toggle on\]', "the append tab")
        self.assertRegex(hub, r'curr \[[^\n]*\n(\s+.*\n)*?\s+appendLv \[Label "\+0"\]', "the worn sword put in at +0")
        self.assertRegex(hub, r'next \[[^\n]*\n(\s+.*\n)*?\s+appendLv \[Label "\+1"\]', "its preview one level higher")
        self.assertIn('money [Label "500"]', hub, "the row's gold")
        self.assertIn('rate [Label "Success rate 60%"]', hub, "0.6 x 100")
        self.assertIn('appendAtt [Label ""]', hub, "level 0 adds nothing yet")
        appends = [r["decoded"] for r in self.received() if r["opcode"] == 679]
        self.assertEqual([{k: a[k] for k in ("slot_type", "slot")} for a in appends], [{"slot_type": 0, "slot": 5}],
                         "one request for the sword of weapon slot 5")
        self.assertIn("[info] prompt: It is done!", self.log, "code 0's prompt (text 6299)")
        hub = self.window(after, "RoleEquipForgeForm")
        self.assertRegex(hub, r'curr \[[^\n]*\n(\s+.*\n)*?\s+appendLv \[Label "\+1"\]', "redrawn from the update (82)")
        self.assertIn('appendAtt [Label "Append: Attack+12.5', hub, "the attack of append level 1")
        self.assertEqual(self.window(closed, "RoleEquipForgeForm"), "", "the hub closed")
        self.assertNotEqual(self.window(closed, "RoleBagForm"), "", "the bag open again")

    def test_the_gem_inlay_sets_the_fire_gem_into_the_swords_first_hole(self):
        listed, chosen, holes, closed = self.step_dumps(GEM_INLAY_STEP)
        window = self.window(listed, "EquipInlayFluorsparGemstoneForm")
        self.assertRegex(window, r"itemGrid\n(\s+.*\n)*?\s+1000 \[(.*\n)*?\s+1001 \[", "the gem and the worn sword listed")
        self.assertIn('holeDes [Label "Hole 1: Empty"]', self.window(chosen, "EquipInlayFluorsparGemstoneForm"),
                      "the sword's first empty hole chosen")
        inlays = [r["decoded"] for r in self.received() if r["opcode"] == 689]
        self.assertEqual([{k: v for k, v in r.items() if k != "sn"} for r in inlays],
                         [{"slot_type": 0, "slot": 5, "hole_idx": 0, "fls_item_slot": 4}])
        self.assertIn("prompt: The gem is set.", self.client_log)
        self.assertIn('holeDes [Label "Hole 1: Fire Gem(Attack+15)"]', self.window(holes, "EquipInlayFluorsparGemstoneForm"))
        self.assertEqual(self.window(closed, "EquipInlayFluorsparGemstoneForm"), "", "closed")

    def test_the_eidolon_hub_shows_the_road_heros_eidolon_on_its_info_page(self):
        (shown,) = self.step_dumps("ui script: step eidolons\n")
        hub = self.window(shown, "tazo_EidolonTableForm")
        self.assertRegex(hub, r"info\n(?:[^\n]*\n)*?\s+name \[Label \"Blaze\"\]\n\s+kind \[Label \"Ember Fox\"\]\n"
                              r"\s+rich \[Label \"1520\"\]", "its own name, its kind's name and the value 1520.4 rounded")
        self.assertRegex(hub, r"attrs\n(?:[^\n]*\n)*?\s+name \[Label \"Life1200\"\]\n(?:[^\n]*\n)*?"
                              r"\s+name \[Label \"Attack85\"\]", "the two attributes in the reply's order")
        self.assertIn('caption [Label "Call back"]', hub, "it fights: the button calls it back")
        # The later eidolon steps open the hub again: the first three requests are this step's.
        asked = [r["opcode"] for r in self.received() if r["opcode"] in (455, 472, 456)]
        self.assertEqual(asked[:3], [455, 472, 456],
                         "one reload of each when the page was shown, then the offspring tab's page asked for its cells")
    def test_the_chat_panel_shows_the_nearby_line_and_sends_a_world_line(self):
        (shown,) = self.step_dumps(CHAT_STEP)
        main = self.window(shown, "MainWindow")
        self.assertRegex(main, r"chatPanel\n(?:[^\n]*\n)*?\s+text \[Label \"[^\n]*Hello, Five!\[-\]\"\]",
                         "the nearby line in the panel's log")
        lines = [r["decoded"] for r in self.received() if r["opcode"] == 55 and r["decoded"]["channel"] == 5]
        self.assertEqual(lines, [{"channel": 5, "target": 0, "text": "Hello from Five!", "records_hex": ""}])

    def test_the_npc_talk_ends_with_the_accepted_quest_banner_above_the_windows(self):
        dumps = self.step_dumps(NPC_TALK_STEP)
        self.assertTrue(dumps, "the step dumped its windows")
        self.assertRegex(dumps[-1], r"== unstacked ==\n(?:[^\n]*\n)*?#\d+ QuestPrompt kind=601 depth=\d+ open\n",
                         "the banner no stack holds is listed")
        banner = self.window(dumps[-1], "QuestPrompt")
        self.assertRegex(banner, r"picture \[Sprite get_task", "the accepted-quest picture")
        self.assertIn("sfx [Sfx sfx_ui_jqcg_001]", banner, "and its effect")
        step_log = self.log[self.log.index(NPC_TALK_STEP):].split(STEP_START, 1)[0]
        self.assertIn("Load Asset:sfx_ui_jqcg_001", step_log, "its effect loaded from the run's bundle")

    def test_the_friends_window_shows_the_mail_box_on_its_mail_tab(self):
        (shown,) = self.step_dumps("ui script: step friends window\n")
        friends = self.window(shown, "QIR_FriendsTableForm")
        self.assertRegex(friends, r"wupa_MailView\n(?:[^\n]*\n)*?\s+title \[Label \"Friends of the road\"\]",
                         "the peer's one mail in the mail tab's list")
        kinds = [r["decoded"]["kind"] for r in self.received() if r["opcode"] == 59]
        self.assertIn(1, kinds, "the list asked for")

    def test_the_store_view_shows_the_sell_lists_and_buys_one_potion(self):
        shown, bought = self.step_dumps(STORE_STEP)
        potion = r"goods\n(?:[^\n]*\n)*?\s+1000 \[(?:[^\n]*\n)*?\s+name \[Label \"HP potion\"\]\n(?:[^\n]*\n)*?\s+left \[Label \"%d\"\]"
        self.assertRegex(self.window(shown, "qir_StoreView"), potion % 8, "8 of its daily 10 left after the sell lists")
        self.assertRegex(self.window(shown, "qir_StoreView"), r"subs\n\s+grid\n\s+1000 \[[^\n]*\n\s+icon \[Sprite [^\n]*\n"
                                                              r"\s+name \[Label \"Potions\"\]", "store 3's sub type by its label")
        self.assertRegex(self.window(bought, "qir_StoreView"), potion % 7, "one bought")
        asked = [r["decoded"]["store_type"] for r in self.received() if r["opcode"] == 290]
        self.assertEqual(asked[:3], [3, 5, 8], "one sell list per configured store type")
        self.assertEqual(asked[3:], [3, 5, 8] * (len(asked[3:]) // 3), "later only whole rounds (the hosting window's)")
        buys = [{k: v for k, v in r["decoded"].items() if k != "sn"} for r in self.received() if r["opcode"] == 292]
        self.assertEqual(buys[:1], [{"goods_id": 30001, "count": 1}], "the later buys are the NPC shop's and the VIP window's")

    def test_a_tap_on_the_ferryman_opens_its_chat_under_its_teleport_and_teleports(self):
        (shown,) = self.step_dumps(NPC_SERVICES_STEP)
        self.assertRegex(shown, r"#\d+ NpcSmallChatForm kind=1023 depth=\d+ open\n(?:[^\n]*\n)*?"
                                r"#\d+ NpcTeleportChatForm kind=1022 depth=\d+ open\n", "the teleport above the small talk")
        self.assertRegex(self.window(shown, "NpcSmallChatForm"), r"npcName \[Label \"Ferryman\"\]\n(?:[^\n]*\n)*?"
                                                                 r"\s+content \[Label \"Where to, traveller\?\"\]")
        npc = 281513631416352
        self.assertEqual([r["decoded"] for r in self.received() if r["opcode"] == 131],
                         [{"npc": npc, "npc_function": 9312, "teleport_point": 56}])
        talk = [r["decoded"]["talking"] for r in self.received() if r["opcode"] == 144 and r["decoded"]["npc"] == npc]
        self.assertIn(True, talk, "the heartbeat while the windows show")
        self.assertEqual(talk[-1], False, "the close ends the talk")
        self.assertEqual(talk[talk.index(False):], [False] * (len(talk) - talk.index(False)), "nothing true after it")

    def test_the_trackers_takeable_quest_is_walked_to_its_giver_and_the_book_opens(self):
        accepted, book = self.step_dumps(QUEST_WALK_STEP)
        self.assertRegex(accepted, r"== unstacked ==\n(?:[^\n]*\n)*?#\d+ QuestPrompt kind=601 depth=\d+ open\n",
                         "the accepted-quest banner")
        self.assertRegex(accepted, r"== quests ==\n(?:[^\n]*\n)*?quest key=5 type=902 status=0 ", "902 held as accepted")
        asked = [r["decoded"] for r in self.received() if r["opcode"] == 120]
        self.assertEqual({k: v for k, v in asked[0].items() if k != "sn"}, {"quest_key": 0, "quest_type": 902, "nav_idx": -1},
                         "the takeable quest's giver asked")
        self.assertEqual([r["decoded"] for r in self.received() if r["opcode"] == 106],
                         [{"npc": 281513631416353, "quest_type": 902}], "accepted at the giver the server named")
        step_log = self.log[self.log.index(QUEST_WALK_STEP):].split(STEP_START, 1)[0]
        self.assertIn("auto-way: arrived at ", step_log, "the hero walked there")
        self.assertRegex(self.window(book, "RoleTaskForm"), r"pages\n\s+MainLineTaskView\n", "the book on its main-line page")

    def test_the_camp_button_shows_the_camps_ranking(self):
        (shown,) = self.step_dumps(CAMPS_STEP)
        window = self.window(shown, "FamilyRankForm")
        self.assertIn('rank [Label "My rank: 2"]', window, "the own rank line")
        self.assertRegex(window, r'mine\n(?:[^\n]*\n)*?\s+name \[Label "General\(', "rank 2: the second title's name")
        self.assertRegex(window, r"list\n(?:[^\n]*\n)*?\s+rankLbl \[Label \"No.1\"\]\n(?:[^\n]*\n)*?\s+playerName \[Label \"Dora\"\]"
                                 r"(?:[^\n]*\n)*?\s+playerName \[Label \"Ann\"\](?:[^\n]*\n)*?\s+playerName \[Label \"Cato\"\]",
                         "the three ranked players in their order")
        self.assertRegex(window, r'titleLbl \[Label "Marshal"\](?:[^\n]*\n)*?\s+playerName \[Label "Dora"\]\n'
                                 r'(?:[^\n]*\n)*?\s+titleLbl \[Label "General"\](?:[^\n]*\n)*?\s+playerName \[Label "Ann"\]\n'
                                 r'(?:[^\n]*\n)*?\s+titleLbl \[Label "Captain"\](?:[^\n]*\n)*?\s+playerName \[Label "Cato"\]\n'
                                 r'(?:[^\n]*\n)*?\s+titleLbl \[Label "Guard"\]',
                         "each ranked row with its title's name, rank 4 on with the fourth title")
        asked = [r["decoded"]["camp"] for r in self.received() if r["opcode"] == 436]
        self.assertEqual(asked, [1], "the hero's camp")

    def test_the_guild_button_shows_the_roads_guild_and_its_members(self):
        info, members = self.step_dumps(GUILD_WINDOW_STEP)
        window = self.window(info, "WarAllianceForm")
        self.assertRegex(window, r'WarAllianceInfoView\n(?:[^\n]*\n)*?\s+name \[Label "Five Guild"\]\n\s+members \[Label "3/',
                         "the information tab: the guild and its member count")
        self.assertIn("disband", window, "the road's hero is the master")
        listed = re.findall(r'\n\s+name \[Label "(\w+)"\]\n\s+post \[Label', self.window(members, "WarAllianceForm"))
        self.assertEqual(listed, ["Ann", "Bo", "Cy"], "the member tab's three members in the server's order")
        asked = [r["opcode"] for r in self.received() if r["opcode"] in (265, 267) and r["decoded"]["guild_id"] == 7]
        self.assertGreaterEqual(asked.count(265), 2, "the world entry's and the window's")
        self.assertGreaterEqual(asked.count(267), 3, "and the member tab's")

    def test_the_activity_button_shows_the_map_and_the_hall_claims_a_box(self):
        shown_map, hall = self.step_dumps(ACTIVITY_HALL_STEP)
        self.assertRegex(self.window(shown_map, "ActivityMapView"),
                         r"copies\n(?:[^\n]*\n)*?\s+name \[Label \"Devil Square\"\]\n\s+entrance \[Label \"Today 1/3\"\]",
                         "the road's instance with today's uses")
        boxes = self.window(hall, "tazo_ActivityView")
        self.assertIn('lblLiveness [Label "60"]', boxes, "the day's liveness")
        self.assertRegex(boxes, r"spReward1 (?:[^\n]*\n)*?\s+bg \[Sprite Icon/box_open ", "the tapped box is claimed")
        self.assertRegex(boxes, r"spReward3 (?:[^\n]*\n)*?\s+bg \[Sprite Icon/box_locked ", "a box above the liveness is locked")
        claimed = [{k: v for k, v in r["decoded"].items() if k != "sn"} for r in self.received() if r["opcode"] == 371]
        self.assertEqual(claimed, [{"liveness": 40}], "the reached box claimed once")
    def test_the_soul_smith_opens_the_enhancement_and_the_soul_is_enhanced(self):
        opened, chosen, after = self.step_dumps(SOULS_STEP)
        self.assertIn("EleIntensifyWindow kind=1058", opened, "the function's button opened the window")
        self.assertRegex(self.window(opened, "EleIntensifyWindow"),
                         r'itemGrid\n\s+1000 [^\n]*\n(?:[^\n]*\n)*?\s+phase \[Label "Ⅰ"\]\n\s+level \[Label "3"\]',
                         "the bag's soul listed first: one stage at level 3")
        self.assertIn("EleIntensifyWindow kind=1058", chosen)
        self.assertRegex(self.window(chosen, "EleIntensifyWindow"),
                         r'cur\n\s+side\n(?:[^\n]*\n)*?\s+level \[Label "\+3"\]\n\s+jie \[Label "Ⅰ"\]\n'
                         r'(?:[^\n]*\n)*?\s+NextObj\n(?:[^\n]*\n)*?\s+levelT \[Label "\+4"\]\n\s+jieT \[Label "Ⅰ"\]',
                         "the soul before (stage 1 at level 3) and after (level 4)")
        forged = [r["decoded"] for r in self.received() if r["opcode"] == 681]
        self.assertEqual([{k: v for k, v in f.items() if k != "sn"} for f in forged],
                         [{"slot": 6, "stage_index": 0, "lucky": False, "protective": False}])
        step_log = self.log[self.log.index(SOULS_STEP):].split(STEP_START, 1)[0]
        self.assertIn("[info] prompt: The enhancement succeeded!", step_log, "the success prompt")
        self.assertIn("EleIntensifyWindow kind=1058", after)
    def test_the_ranking_button_shows_the_level_list(self):
        (shown,) = self.step_dumps(RANKINGS_STEP)
        window = self.window(shown, "RankingListForm")
        self.assertRegex(window, r"ClassListForm\n(?:[^\n]*\n)*?\s+icon \[Sprite ranking_1 [^\n]*\n\s+m_ranking \[Label \"1\"\]\n"
                                 r"\s+m_pleyerName \[Label \"Dora\"\](?:[^\n]*\n)*?\s+icon \[Sprite ranking_2 (?:[^\n]*\n)*?"
                                 r"\s+m_pleyerName \[Label \"Ann\"\](?:[^\n]*\n)*?\s+icon \[Sprite ranking_3 (?:[^\n]*\n)*?"
                                 r"\s+m_pleyerName \[Label \"Cato\"\]", "places 1 to 3 with their medals, in reply order")
        self.assertIn('hint [Label "Your place: 2"]', window, "the hero's own place")
        asked = [{k: v for k, v in r["decoded"].items()} for r in self.received() if r["opcode"] == 285]
        self.assertEqual(asked, [{"sub": 0, "start": 0, "count": 50}], "the level list, 50 from the top")
    def test_the_purchase_button_lists_the_offers_and_an_order_goes_only_to_the_sdk(self):
        (shown,) = self.step_dumps(RECHARGE_STEP)
        window = self.window(shown, "PurchaseView")
        self.assertRegex(window, r"grid\n(?:[^\n]*\n)*?\s+price \[Label \"\$6\"\]\n(?:[^\n]*\n)*?\s+price \[Label \"\$30\"\]",
                         "platform 1's offers by rising price")
        self.assertNotIn('"$1"', window, "another platform's offer is not listed")
        orders = [r["decoded"]["ID"] for r in self.received() if r["opcode"] == 478]
        self.assertEqual(orders, [101], "the first offer's row, after the confirmation")
        step_log = self.log[self.log.index(RECHARGE_STEP):].split(STEP_START, 1)[0]
        self.assertIn("prompt: The payment was cancelled.", step_log, "the SDK's answer")
        self.assertNotIn("ROAD-ORDER-5c1e", self.log, "the order text is never logged")

    def test_the_social_pulls_are_answered_and_the_party_shows_its_leader_first(self):
        invited, shown = self.step_dumps(PARTY_STEP)
        self.assertIn('Description [Label "Bo invites you to a team."]', self.window(invited, "MessageBox"))
        answers = [r["decoded"] for r in self.received() if r["opcode"] == 203]
        self.assertEqual(answers, [{"team": 3, "accept": True}], "the invitation accepted once")
        self.assertRegex(self.window(shown, "MainWindow"),
                         r"team\n\s+teamObj\n\s+grid\n(?:[^\n]*\n)*?\s+name \[Label \"1 Bo\"\]\n"
                         r"(?:[^\n]*\n)*?\s+name \[Label \"2 Ann\"\]", "the leader Bo, then the hero")
        pulls = [r["opcode"] for r in self.received() if r["opcode"] in (342, 343, 344, 345, 346, 358)]
        self.assertEqual(pulls[:6], [342, 343, 344, 345, 346, 358], "the pulls after the create message")

    def test_the_market_lists_the_offers_of_the_first_sub_type_and_buys_the_first(self):
        (shown,) = self.step_dumps(MARKET_STEP)
        window = self.window(shown, "TradeBackForm")
        self.assertRegex(window, r"offers\n(?:[^\n]*\n)*?\s+sellType \[Label \"\[448EDB\]One item\[-\]\"\]\n"
                                 r"(?:[^\n]*\n)*?\s+sellType \[Label \"\[9A59D9\]Bundle\[-\]\"\]",
                         "the single sale, then the bundle, in reply order")
        self.assertIn('page [Label "1/1"]', window, "two offers at ten a page")
        lists = [{k: v for k, v in r["decoded"].items() if k != "sn"} for r in self.received() if r["opcode"] == 501]
        first = {"type": 1, "sub_type": 1, "quality": 0xFFFFFFFF, "level": 0xFFFFFFFF, "bundle": 0, "is_asc_sort": 1, "page": 1}
        self.assertEqual(lists, [first, first], "the sub type's list, then again after the purchase")
        buys = [{k: v for k, v in r["decoded"].items() if k != "sn"} for r in self.received() if r["opcode"] == 506]
        self.assertEqual(buys, [{"id": 5101}], "the first offer")

    def test_the_amulet_shows_its_tips_from_the_bag_and_is_equipped(self):
        _, shown = self.step_dumps(AMULET_TIPS_STEP)
        tips = self.window(shown, "AmuletTips")
        self.assertIn("AmuletTips kind=1018", shown, "the amulet's cell opened its tips")
        self.assertIn('name [Label "Fire Amulet"]', tips)
        self.assertIn('trades [Label "Trades left: 3"]', tips, "the prototype's three trades, none used")
        self.assertIn('holeCount [Label "Holes: 2"]', tips)
        self.assertRegex(tips, r'holes \[Label "Hole of defence\n\[78a9f1\]Fire SoulⅠ\[-\]\nHole of blood\n'
                               r'\[78a9f1\]No soul inlaid\n\[-\]"\]', "hole 1 with its one-stage soul, hole 2 empty")
        self.assertRegex(tips, r"buttons\n\s+equip [^\n]*\n\s+caption \[Label \"Equip\"\]\n\s+forge ",
                         "from the bag: equip and forge only")
        equipped = [{k: v for k, v in r["decoded"].items()} for r in self.received()
                    if r["opcode"] == 76 and r["decoded"].get("slot") == 7]
        self.assertEqual(equipped, [{"slot": 7, "tgt_slot": 4294967295}], "the equip request for bag slot 7")

    def test_the_welfare_window_shows_the_cards_and_the_wheel_draws_once(self):
        # The welfare button opens "WelfareForm" on its card page (832 answered); the wheel's
        # one-draw button sends 836 with kind 0, the halo stops on prize 3's cell 2 and the prize
        # prompt follows; the records are asked again (838, 837).
        cards, wheel = self.step_dumps(WELFARE_STEP)
        self.assertIn("WelfareForm kind=1098", cards)
        self.assertIn("WeekMonthCardView", self.window(cards, "WelfareForm"))
        shown = self.window(wheel, "WelfareForm")
        self.assertRegex(shown, r"cell2 \[Sprite rotary_cell[^\n]*\n\s+select \[Sprite rotary_select", "the prize's cell lit")
        self.assertEqual(len(re.findall(r"select \[Sprite rotary_select ", shown)), 1, "one cell lit")
        self.assertRegex(shown, r"tokens\n\s+count \[Label \"3\"\]")
        draws = [r["decoded"]["kind"] for r in self.received() if r["opcode"] == 836]
        self.assertEqual(draws, [1, 0], "the award window's ten draws, then this one")
        opcodes = [r["opcode"] for r in self.received()]
        self.assertIn(832, opcodes)
        self.assertIn(837, opcodes)
        step_log = self.log[self.log.index(WELFARE_STEP):].split(STEP_START, 1)[0]
        self.assertRegex(step_log, r"prompt: You won \[[0-9a-f]{6}\]HP potion\[-\] x2")

    def test_the_event_hub_lists_the_road_s_ranking_activity_with_its_state_mark(self):
        (shown,) = self.step_dumps(OPERATING_STEP)
        hub = self.window(shown, "zov_WonderfulActivitieForm")
        self.assertRegex(hub, r"zov_WonderfulActivitieMainView\n(?:[^\n]*\n)*?\s+name \[Label \"Level ranking\"\]",
                         "the group-3 activity of the list answer")
        self.assertIn("[Sprite mark_red", hub, "running and hot")
        self.assertIn('state [Label "Running"]', hub)
        self.assertNotIn("Daily offer", hub, "the group-1 activity is not the event hub's")

    def test_the_offline_summary_opens_the_hosting_window_and_its_claim_reaches_the_server(self):
        shown, claimed = self.step_dumps(HOSTING_STEP)
        window = self.window(shown, "zov_HostingTableView")
        self.assertRegex(window, r"offlineTime \[Label \"1h 0min 0s \"\]\n\s+validTime \[Label \"1h 0min 0s \"\]\n"
                                 r"\s+exp \[Label \"5000 Experience\"\]", "the summary's offline and valid time and experience")
        self.assertRegex(window, r"row0\n(?:[^\n]*\n)*?\s+timeuselbl \[Label \"0\.5 h\"\]\n\s+timeleftlbl \[Label \"0\.5 h\"\]\n"
                                 r"\s+explbl \[Label \"2500 Experience\"\]", "the item row's hours and experience")
        claims = [r for r in self.received() if r["opcode"] == 583]
        self.assertEqual(len(claims), 1, "one claim, from the summary's button")
        self.assertNotIn("zov_HostingTableView kind=", claimed,
                         "the claim's answer leaves no valid hosting time: the window closes by itself")
        asked = [r["decoded"]["store_type"] for r in self.received() if r["opcode"] == 290]
        self.assertGreater(len(asked), 3, "the window asks the store's sell lists for its item rows")

    def test_the_team_view_shows_the_party_and_the_road_s_two_teams_with_their_ages(self):
        mine, listed = self.step_dumps(TEAM_VIEW_STEP)
        my_team = self.window(mine, "wupa_TeamView")
        self.assertIn("wupa_myTeamView", my_team)
        self.assertEqual(re.findall(r'name \[Label "([^"]*)"\]', my_team), ["Bo", "Ann"], "the leader's cell first")
        self.assertEqual(len(re.findall(r"invite \[Sprite team_invite", my_team)), 4, "four empty cells")
        teams = self.window(listed, "wupa_TeamView")
        self.assertIn("wupa_TeamListView", teams)
        self.assertRegex(teams, r'goal \[Label "Dungeon run Daily run"\]\n\s+age \[Label "00:01:(3\d|4\d) ago"\]\n'
                                r'\s+members\n\s+1000\n\s+name \[Label "Cy"\]', "made 90 s ago, its leader first")
        self.assertRegex(teams, r'goal \[Label "Boss hunt Boss at noon"\]\n\s+age \[Label "02:00:[01]\d ago"\]')
        goals = [r["decoded"]["goal"] for r in self.received() if r["opcode"] == 197]
        self.assertEqual(goals[0], 0, "every goal's teams on opening")
        self.assertIn(1, goals[1:], "then the first goal's")

    def test_bo_asks_to_trade_and_the_potion_stack_changes_hands(self):
        filled, ended = self.step_dumps(TRADE_STEP)
        window = self.window(filled, "RoleTradeForm")
        self.assertRegex(window, r"other\n(?:[^\n]*\n)*?\s+name \[Label \"Bo\"\]", "the partner's name")
        self.assertIn('money [Label "300"]', window, "Bo's gold")
        self.assertIn("Both sides are locked. Trade now?", filled, "the confirmation box")
        self.assertNotIn("RoleTradeForm kind=1075", ended, "the server's end closed the window")
        received = self.received()
        answers = [r for r in received if r["opcode"] == 28 and r["decoded"].get("sn") == 41]
        self.assertEqual([a["decoded"].get("answer") for a in answers], [True], "one accepting answer")
        offers = [r["decoded"] for r in received if r["opcode"] == 642]
        self.assertEqual(len(offers), 1, "one report: the potions put on")
        self.assertEqual(len(offers[0]["items"]), 1)
        self.assertEqual([r["decoded"]["items"] for r in received if r["opcode"] == 644], [offers[0]["items"]],
                         "the lock carries the same half")
        self.assertEqual(len([r for r in received if r["opcode"] == 648]), 1, "one confirmation")
        self.assertIn("prompt: The trade is done.", self.client_log)

    def test_the_main_views_chat_strip_shows_the_routers_lines_and_the_restored_bar(self):
        # The main view the main window carries from the hero's entry on: its strip shows the
        # chat router's lines in its own format (the hero's nearby line), and the first entry of
        # the quick-use bar holds the potion (item 81) the server's 439 put there at the hero's
        # entry; the other cells are empty.
        (shown,) = self.step_dumps(CHAT_STRIP_STEP)
        main = self.window(shown, "MainWindow")
        view = main[main.index("\n  MainView"):]
        self.assertRegex(view, r'ChatMiniForm\n(?:[^\n]*\n)*?\s+lines \[TextList "[^\n]*'
                               r'\[url=281517926383625\]\[FFF98D\]Ann:\[-\]\[/url\]Hello, Five!"\]')
        self.assertRegex(view, r'quickUse \[Sprite[^\n]*\n\s+grid\n\s+1000 [^\n]*\n\s+icon \[Sprite item_101 [^\n]*\n'
                               r'(?:[^\n]*\n)*?\s+1001 [^\n]*\n\s+num \[Label ""\]')

    def test_the_main_view_lives_in_the_main_window_from_the_first_world_dump_on(self):
        # No step opens the main view: the first dump in the world shows it inside the main
        # window, and no dump lists it as a window of its own.
        first = self.world_dumps()[0]
        self.assertIn("\n  MainView", self.window(first, "MainWindow"))
        self.assertNotIn(" MainView kind=", self.client_log)

    def test_the_target_frames_head_opens_the_contact_menu_and_get_info_reaches_the_server(self):
        menu_dump, view_dump = self.step_dumps(CONTACT_MENU_STEP)
        menu = self.window(menu_dump, "qir_ContactPopup")
        self.assertRegex(menu, r"name \[Label \"Bo\"\]\n\s+level \[Label \"35\"\]\n(?:[^\n]*\n)*?\s+id \[Label \"ID 12\"\]",
                         "Bo's record of the friend list: name, level and id")
        self.assertIn('caption [Label "Get info"]', menu)
        self.assertIn('caption [Label "Delete friend"]', menu, "Bo is a friend")
        self.assertNotIn('caption [Label "Add friend"]', menu)
        self.assertNotIn('caption [Label "Battle"]', menu, "never shown")
        self.assertIn("qir_OtherPlayerAttributeForm", view_dump)
        asked = [r for r in self.received() if r["opcode"] == 632]
        self.assertEqual([r["decoded"]["target"] for r in asked], [281517926383628], "one get-info request, for Bo")

    def test_the_ranking_view_shows_the_bands_the_own_rank_and_the_count_down(self):
        (shown,) = self.step_dumps(LEVEL_RANKING_STEP)
        hub = self.window(shown, "zov_WonderfulActivitieForm")
        self.assertIn("zov_RankingListView", hub)
        self.assertEqual(re.findall(r"des \[Label \"(Top \d)\"\]", hub), ["Top 1", "Top 2", "Top 3"],
                         "the three bands of the detail answer, described by the client parameters")
        self.assertRegex(hub, r"name \[Label \"Dora\"\]\n\s+value \[Label \"Lv 45\"\]", "rank 1 shows its level")
        self.assertRegex(hub, r"name \[Label \"Cy\"\]\n\s+value \[Label \"\*{6}\"\]", "band 2 hides its value")
        self.assertNotIn('name [Label "Five"]', hub, "the own entry leaves the panel")
        self.assertIn('myRank [Label "Rank 3"]', hub)
        self.assertRegex(hub, r'countDown \[Label "\d{2,}:\d{2}:\d{2}"\]', "hours, minutes and seconds to the end of play")
        asked = [r["opcode"] for r in self.received() if r["opcode"] in (298, 304) and r["decoded"].get("key") == 7002]
        self.assertEqual(asked, [298, 304], "the detail, then the ranking")

    def test_the_hero_signs_the_guild_up_for_the_siege_and_gives_it_up(self):
        _, signed, left = self.step_dumps(SIEGE_SIGN_UP_STEP)
        self.assertRegex(self.window(signed, "SiegeWarJoinForm"),
                         r'cName \[Label "Five Guild"\]\n\s+count \[Label "0"\]\n\s+state \[Label "Signing up"\]',
                         "the own guild listed first, signing up")
        self.assertNotIn("Five Guild", self.window(left, "SiegeWarJoinForm"))
        self.assertEqual([r["opcode"] for r in self.received() if r["opcode"] in (790, 791)], [791, 790],
                         "signed up once, then given up")

    def test_the_offline_shop_stands_as_a_listed_stall(self):
        (shown,) = self.step_dumps(OFFLINE_SHOPS_STEP)
        section = shown.split("== offline shops ==\n", 1)[1].split("\n== ", 1)[0]
        self.assertRegex(section, r'^offline_shop_4242 "Dora\'s Herbs" owner "Dora" at \(12\.0, 0\.0, 21\.0\) (shown|hidden)$',
                         "the one shop of map 5 the server announced (817), as its stall")

    def test_no_secret_is_printed(self):
        with open(os.path.join(self.run_dir, "account_scenario.json"), encoding="utf-8") as f:
            account = json.load(f)
        with open(os.path.join(ROOT, "tests", "peers", "world_road.json"), encoding="utf-8") as f:
            road = json.load(f)
        tokens = {s["token_hex"] for s in road["connections"][0] + road["lists"]["reconnect"]
                  if isinstance(s, dict) and s.get("kind") == "login"}
        secrets = [account["session"], account["token"], *account["sdk"].values()]
        secrets += [t for t in tokens] + [bytes.fromhex(t).decode("latin-1") for t in tokens]
        for secret in secrets:
            self.assertGreater(len(secret), 4)
            self.assertNotIn(secret, self.output)
            self.assertNotIn(secret, self.client_log, "in the log or a window dump")


if __name__ == "__main__":
    BUILD_DIR = os.path.abspath(sys.argv[1])
    unittest.main(argv=sys.argv[:1])
