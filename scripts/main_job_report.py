#!/usr/bin/python3
"""The main job's report, read from its run folder after the client has ended.

  main_job_report.py RUN_DIR --script FILE --client-rc N --limit SECONDS --started EPOCH

The road is the UI script's steps ("step NAME" lines, in order). For each one it prints a
heading line (its number, name, whether it passed, how long it took and when it ended) and
the client's log lines of that step; then the peers' records (secrets as "<hidden>"), one
window dump (the last one of the first step that failed, or else the last one of the run)
and a summary: every step with its outcome, where the run's files are, and the verdict.

A step passes when its script lines passed (the client logs 'ui script: step "NAME" passed')
and the peers and the client's log show what CHECKS asks of it. The exit status is 0 only
when every step passed and the client exited 0.
"""

import argparse
import json
import os
import shlex
import sys
import time

# What the road must show beyond a step's script lines: ("received", opcode[, times[, fields]])
# the game server received that opcode (at least that many times, and with those decoded field
# values when given), ("page", path) the account service was asked for that page, ("log", text)
# a line of the client's log holds the text, ("dump", section, text) a line of the section
# "== <section> ==" of one of the step's window dumps holds the text.
CHECKS = {
    "hot-fix check": [("log", "Hot fix patch loaded: ")],
    "resource update": [("log", "enter the LoginScene")],
    "sign-in": [("page", "/SDK/VN/VerifyAccount.html"), ("page", "/GetServerList.html"),
                ("page", "/GetAccountCharaters.html")],
    "character select": [("received", 9), ("received", 18)],
    "enter the world": [("received", 20), ("received", 33), ("received", 45), ("log", "in the world: map ")],
    "joystick walk": [("received", 40), ("received", 41)],
    "tap to walk": [("received", 35), ("received", 36), ("log", "auto-way: arrived at ")],
    "pinch": [("log", "touch from scale: ")],
    "world messages": [("log", "prompt: Welcome to Five"), ("dump", "main", "emailFrame [Sprite")],
    "chat": [("received", 55, 1, {"channel": 5, "text": "Hello from Five!", "records_hex": ""}),
             ("dump", "main", "Hello, Five![-]\"]")],
    "friends window": [("received", 59, 1, {"kind": 1}), ("received", 342),
                       ("dump", "main", 'title [Label "Friends of the road"]')],
    "mount and auto-combat": [("received", 752)],
    "activity tip": [("received", 369), ("received", 366), ("dump", "main", 'name [Label "Devil Square"]'),
                     ("dump", "main", 'time [Label "00:5')],
    "death and revive": [("received", 138), ("dump", "presentation", '="sfx_road_arc"')],
    "full map walk": [("received", 35, 2)],
    "auto-fight settings and rewards": [("received", 857)],
    "skill book": [("received", 425), ("received", 426), ("received", 165)],
    "pk mode": [("received", 139, 1, {"mode": 2}), ("log", "prompt: The mode is changed."),
                ("dump", "main", 'text [Label "Team"]')],
    "hp potion": [("received", 66)],
    "extension bag": [("received", 72, 1, {"type": 1, "tgt_type": 3})],
    "equipment tip": [("received", 76)],
    "wing tip": [("received", 76)],
    "equipment forge": [("received", 676, 1, {"slot_type": 0, "slot": 5, "cost_idx": 0}),
                        ("log", "prompt: The enhancement succeeded!"),
                        ("dump", "main", 'money [Label "1200"]')],
    "equipment append": [("received", 679, 1, {"slot_type": 0, "slot": 5}), ("log", "prompt: It is done!"),
                         ("dump", "main", 'appendAtt [Label "Append: Attack+12.5')],
    "wing compose": [("received", 734, 1, {"recipe": 3001, "slots": [], "counts": []}),
                     ("log", "prompt: The compose succeeded.")],
    "essence inlay": [("received", 821, 1, {"slot_type": 0, "slot": 5}), ("log", "prompt: It is done!")],
    "gem inlay": [("received", 689, 1, {"slot_type": 0, "slot": 5, "hole_idx": 0, "fls_item_slot": 4}),
                  ("log", "prompt: The gem is set."),
                  ("dump", "main", 'holeDes [Label "Hole 1: Fire Gem(Attack+15)"]')],
    "attributes": [("received", 428, 1, {"entries": [[4, 2]]}), ("received", 429, 2),
                   ("dump", "main", 'potentialPoint [Label "8"]'), ("dump", "main", 'free [Label "8"]')],
    "wing synthesis": [("dump", "main", 'name [Label "Feather Wing"]'), ("dump", "main", "HP potion x9[-]"),
                       ("dump", "main", 'btnSynthetize [Sprite btn_small a=1.00] [Button off]')],
    "quests": [("dump", "quests", "quest key=1 type=900 status=1 progress=5/5"),
               # The tracker marks the failed quest 901 with the status word 2 alone.
               ("dump", "quests", "quest key=2 type=901 status=2 progress=0/1,0/1"),
               ("dump", "quests", "watch type=903 status=4")],
    "pets": [("received", 741, 3), ("received", 737, 1, {"guid": 13, "slot": 0}),
             ("dump", "main", "PetBagWindow kind=1054"), ("dump", "main", "PetTips kind=1014")],
    "eidolons": [("received", 455, 1), ("received", 472, 1), ("received", 456, 1), ("dump", "main", "tazo_EidolonTableForm kind=238"),
                 ("dump", "main", 'name [Label "Blaze"]'), ("dump", "main", 'rich [Label "1520"]')],
    "npc talk": [("dump", "main", 'text [Label "Five, the road ahead is long."]'),
                 ("dump", "main", 'text [Label "Then I will walk it."]'),
                 ("dump", "main", "imageBg2 [Sprite dialog_bg_award"),
                 ("dump", "main", 'name [Label "HP potion'),
                 ("dump", "main", "Welcome to Five, Ann![-]"),
                 ("dump", "unstacked", "QuestPrompt kind=601"),
                 ("dump", "unstacked", "picture [Sprite get_task"),
                 ("dump", "unstacked", "sfx [Sfx sfx_ui_jqcg_001]"), ("log", "Load Asset:sfx_ui_jqcg_001")],
    "guild": [("received", 271, 1, {"guild_id": 7}), ("received", 0, 1, {"guild_id": 7}),
              ("received", 265, 1, {"guild_id": 7}), ("received", 267, 1, {"guild_id": 7})],
    "store": [("received", 290, 1, {"store_type": 3}), ("received", 290, 1, {"store_type": 5}),
              ("received", 290, 1, {"store_type": 8}), ("received", 292, 1, {"goods_id": 30001, "count": 1}),
              ("dump", "main", "qir_StoreView kind=157"), ("dump", "main", 'left [Label "7"]')],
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
    "activity hall": [("received", 369, 3), ("received", 371, 1, {"liveness": 40}),
                      ("dump", "main", "ActivityMapView kind=0"), ("dump", "main", 'entrance [Label "Today 1/3"]'),
                      ("dump", "main", "tazo_ActivityView kind=0"), ("dump", "main", 'lblLiveness [Label "60"]')],
    "souls": [("received", 681, 1, {"slot": 6, "stage_index": 0, "lucky": False, "protective": False}),
              ("dump", "main", "EleIntensifyWindow kind=1058"), ("log", "prompt: The enhancement succeeded!")],
    "rankings": [("received", 285, 1, {"sub": 0, "start": 0, "count": 50}), ("dump", "main", "RankingListForm kind=1100"),
                 ("dump", "main", 'hint [Label "Your place: 2"]'), ("dump", "main", "[Sprite ranking_1")],
    "recharge": [("received", 478, 1, {"ID": 101}), ("log", "prompt: The payment was cancelled."),
                 ("dump", "main", 'price [Label "$6"]')],
    "party": [("received", 342), ("received", 343), ("received", 344), ("received", 345), ("received", 346),
              ("received", 358), ("dump", "main", 'name [Label "1 Bo"]'), ("dump", "main", 'name [Label "2 Ann"]')],
    "guild window": [("received", 265, 2, {"guild_id": 7}), ("received", 267, 3, {"guild_id": 7}),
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
    "hosting": [("received", 583), ("dump", "main", "zov_HostingTableView kind=0"),
                ("dump", "main", 'offlineTime [Label "1h 0min 0s "]'), ("dump", "main", 'explbl [Label "2500 Experience"]')],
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
    "chat strip": [("dump", "main", "MainView kind=508"), ("dump", "main", "Hello, Five![-]"),
                   ("dump", "main", "icon [Sprite item_101")],
    "contact menu": [("received", 343), ("received", 342), ("received", 632, 1, {"target": 281517926383628}),
                     ("dump", "main", "qir_ContactPopup kind=606"), ("dump", "main", 'name [Label "Bo"]'),
                     ("dump", "main", 'caption [Label "Get info"]'),
                     ("dump", "main", "qir_OtherPlayerAttributeForm kind=0")],
    "level ranking": [("received", 298, 1, {"key": 7002}), ("received", 304, 1, {"key": 7002}),
                      ("dump", "main", 'des [Label "Top 3"]'), ("dump", "main", 'name [Label "Dora"]'),
                      ("dump", "main", 'myRank [Label "Rank 3"]'), ("dump", "main", 'countDown [Label "')],
    "offline shops": [("dump", "offline shops", 'offline_shop_4242 "Dora\'s Herbs" owner "Dora" at (12.0, 0.0, 21.0)')],
    "siege battle": [("received", 733), ("received", 798, 1, {"guild_id": 12}), ("received", 793),
                     ("received", 802, 1, {"status": 1, "expense": 50}), ("received", 804, 1, {"value": 4}),
                     ("received", 792, 1, {"index": 7, "type_id": 1101}),
                     ("dump", "main", 'hint [Label "Your guild defends now."]'),
                     ("dump", "main", "bar [Sprite occupy_bar a=1.00 fill=0.25]"), ("dump", "main", "SiegeWarTaskBtn [Sprite"),
                     ("dump", "main", 'income [Label "10"]'), ("dump", "main", 'doorHintHp [Label "HP level 1"]'),
                     ("log", "prompt: The settings are saved.")],
    "siege sign-up": [("received", 788, 2), ("received", 790, 1, {}), ("received", 798, 3, {"guild_id": 13}),
                      ("dump", "main", 'allianceLab [Label "Iron Keep"]'), ("dump", "main", 'castellanLab [Label "Rex"]'),
                      ("dump", "main", 'cName [Label "Sea Wolves"]'),
                      ("log", "prompt: You gave up the sign-up.")],
    "guild application": [("received", 231, 1, {"npc": 281513631416357, "name": "Road Riders"}), ("received", 283),
                          ("received", 263, 1, {"start": 0, "count": 999}), ("received", 239, 1, {"guild_id": 7}),
                          ("received", 265, 4, {"guild_id": 7}), ("log", "prompt: You left the guild."),
                          ("log", "prompt: That guild name is taken."), ("dump", "main", 'label [Label "Join a guild"]'),
                          ("dump", "main", 'name [Label "Road Riders"]'), ("dump", "main", 'master [Label "Bo"]'),
                          ("dump", "main", 'members [Label "3/50"]')],
    "camp envoy": [("received", 435, 1, {"npc": 281513631416358}), ("dump", "main", 'npcName [Label "Doprian Envoy"]'),
                   ("dump", "main", "exitBtn [Sprite btn_quit_camp"), ("dump", "main", "joinBtn [Sprite btn_join_camp"),
                   ("log", "prompt: You left the camp."), ("log", "prompt: Leave your team to join a camp.")],
    "npc shop": [("received", 292, 1, {"goods_id": 30101, "count": 2}), ("received", 338),
                 ("dump", "main", "NpcShopFrom kind=1096"), ("dump", "main", 'name [Label "Forge stone"]'),
                 ("dump", "main", 'price [Label "50"]')],
    "player shops": [("received", 811, 1, {"uid": 9}), ("received", 813), ("received", 810, 1, {"n": 1, "gold": 50}),
                     ("received", 811, 2, {"uid": 4242}), ("received", 812, 1, {"id": 81, "seller": 42949677202}),
                     ("dump", "main", "PlayerShopSellView"), ("dump", "main", 'num [Label "50"]'),
                     ("dump", "main", 'shopName [Label "Dora\'s Herbs"]')],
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
    "gift bags": [("received", 298, 2, {"key": 7010}), ("received", 298, 2, {"key": 7011}), ("received", 298, 1, {"key": 7021}),
                  ("received", 306, 1, {"key": 7021, "index": 0}), ("received", 298, 1, {"key": 7022}),
                  ("received", 298, 1, {"key": 7031}), ("received", 306, 1, {"key": 7031}),
                  ("dump", "main", "zov_GiftBagSetMealForm kind=1000"), ("dump", "main", 'name [Label "Financial products"]'),
                  ("dump", "main", 'moneyLbl [Label "10"]'), ("dump", "main", 'investment [Label "Invest 50 Gold"]'),
                  ("dump", "main", "zov_RechargeView"), ("dump", "main", 'name [Label "Day 2"]'),
                  ("dump", "main", 'des1 [Label "Recharge 6"]')],
    "welfare hall": [("received", 479, 1, {"code": "ROAD-2027"}), ("dump", "main", "wupa_ActivationCodeView"),
                     ("dump", "main", 'text [Label "ROAD-2027"]'), ("log", "prompt: The gift is yours.")],
    "red fortress": [("received", 33, 2), ("received", 713),
                     ("dump", "main", 'time [Label "Preparing 00:00:'),
                     ("dump", "main", 'exp [Label "Experience 7000"]'),
                     ("dump", "main", 'killMonster [Label "Monsters killed 31"]'),
                     ("dump", "main", 'money [Label "Money 450"]')],
}

STEP_START = "[info] ui script: step "
DUMP_WRITTEN = "[info] ui script: dump written to "
SCRIPT_ERROR = "[error] ui script: line "


def read_lines(path):
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read().splitlines()


def read_records(path):
    records = []
    for line in read_lines(path):
        try:
            records.append(json.loads(line))
        except ValueError:
            pass  # a record cut short by the end of the run
    return records


def road_steps(script):
    """The step names of a UI script, in order."""
    names = []
    for line in read_lines(script):
        try:
            words = shlex.split(line, comments=True)
        except ValueError:
            continue
        if len(words) == 2 and words[0] == "step":
            names.append(words[1])
    return names


class Step:
    def __init__(self, number, name):
        self.number, self.name = number, name
        # the lines the script logs at the step's start and, followed by the outcome, its end
        self.start_line = STEP_START + name
        self.end_prefix = '%s"%s" ' % (STEP_START, name)
        self.lines = []       # the client's log lines from its start line to the next step's
        self.ended = None     # "passed" or "failed", as the script logged it
        self.times = ""       # "in 2.0 s (at 10.1 s)" or "after ..." as logged
        self.seconds = None   # its duration
        self.outcome = "not reached"
        self.cause = ""

    def dumps(self):
        return [l[len(DUMP_WRITTEN):] for l in self.lines if l.startswith(DUMP_WRITTEN)]


def split_log(log, steps):
    """The log lines before the first step; each step gets its lines and its logged end."""
    before, current, i = [], None, 0
    for line in log:
        if i < len(steps) and line == steps[i].start_line:
            current = steps[i]
            i += 1
        (current.lines if current else before).append(line)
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


def dump_section_has(paths, section, text):
    """Whether a line of the section "== SECTION ==" of one of the dumps holds the text."""
    for path in paths:
        inside = False
        for line in read_lines(path):
            if line.startswith("== ") and line.endswith(" =="):
                inside = line == "== %s ==" % section
            elif inside and text in line:
                return True
    return False


def check_problem(check, received, pages, log, dumps=()):
    kind, what = check[0], check[1]
    if kind == "received":
        times = check[2] if len(check) > 2 else 1
        fields = check[3] if len(check) > 3 else {}
        got = sum(1 for r in received if r.get("opcode") == what
                  and all((r.get("decoded") or {}).get(k) == v for k, v in fields.items()))
        if got < times:
            kind = "%d%s" % (what, " with %s" % json.dumps(fields, sort_keys=True) if fields else "")
            return "the game server received %s" % ("no " + kind if got == 0 else "%s only %d times" % (kind, got))
    elif kind == "page":
        if what not in pages:
            return "the account service was not asked for %s" % what
    elif kind == "dump":
        if not dump_section_has(dumps, what, check[2]):
            return 'no window dump of the step has "%s" in its %s section' % (check[2], what)
    elif any(what in line for line in log):
        return None
    else:
        return 'the client\'s log has no "%s"' % what.strip()
    return None


def judge(steps, client_rc, limit, received, pages, log, run):
    """Sets each step's outcome and cause."""
    for step in steps:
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
            dumps = [dump_path(run, d) for d in step.dumps()]
            problems = [p for p in (check_problem(c, received, pages, log, dumps) for c in CHECKS.get(step.name, [])) if p]
            step.outcome = "FAILED" if problems else "passed"
            step.cause = "; ".join(problems)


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


def main():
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
    if not names or unknown:
        print("== the report cannot judge the road: %s" %
              ("%s has no step lines" % args.script if not names else "it has no step " + ", ".join(unknown)))
        return 1
    steps = [Step(i + 1, name) for i, name in enumerate(names)]
    log = read_lines(os.path.join(args.run, "client.log"))
    before = split_log(log, steps)
    received = read_records(os.path.join(args.run, "game_server.jsonl"))
    pages = [r.get("path", "").split("?", 1)[0] for r in read_records(os.path.join(args.run, "account_service.log"))]
    judge(steps, args.client_rc, args.limit, received, pages, log, args.run)

    for line in before:
        print(line)
    for step in steps:
        print(heading(step, len(steps)))
        for line in step.lines:
            # The heading stands for the step's own start and end lines.
            if line != step.start_line and not line.startswith(step.end_prefix):
                print(line)
    print_records(args.run)
    failed = next((s for s in steps if s.outcome != "passed"), None)
    print_dump(args.run, steps, failed)

    print("== summary")
    for step in steps:
        took = "%6.1f s" % step.seconds if step.seconds is not None and step.outcome != "not reached" else " " * 8
        print("   %-11s %s  step %d %s" % (step.outcome, took, step.number, step.name))
    dumps = sum(len(s.dumps()) for s in steps)
    print("   files in %s: client.log (the client's log), dumps/ (%d window dumps), requests.log, "
          "account_service.log and game_server.jsonl (the peers' records)" % (args.run, dumps))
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
