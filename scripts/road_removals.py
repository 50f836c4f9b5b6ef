#!/usr/bin/python3
"""Whether every server answer of the road matters: the main job's road run once as it stands,
then once for each step whose time saw the game server send the client something, with what it
sent in that step's time left out; a table of which steps pass and fail in each run.

  scripts/road_removals.py [--jobs N] [--steps NAME,NAME...] [--out DIR] [--keep]

A maintainer's tool, run by hand (no test runs it); it needs the main job's targets built
(./run.sh). Each run is scripts/run_site.sh in a folder of its own under DIR (default
<build>/removals), N at a time (default 6), with the game server on a copy of
tests/peers/world_road.json: the road's lists and its "in_world" switch laid out in one step
list, with "record_played" on, so that the first run's record says when the peer played each
step. The steps of the game server's that send the client something (SENDS: a message, an RPC
reply, a created object, a login answer, a new automatic answer) are the answers of a road step,
part by part of the road (a list the road names, or a run of a connection's own steps): an answer
answers the step in whose time the peer played it, the pushes a part opens with answer the step
in whose time its first expected request came (or, in a part that expects none, the step of its
last push), and the parts of PUSHED_AHEAD the later step they serve (answers_by_step).
For each road step with answers (or those of --steps), the copy has each of them replaced by a
sleep of no time, the rest of the peer's script left as it was.

The table has a row for each such step: the answers left out (their kinds and opcodes), the
step's own outcome, the other steps that failed before the peer's script stopped and those that
failed after it (the peer's record holds when and why it stopped: its expectations wait for
requests that the client, missing an answer, no longer sends), and how many steps were not
reached (the UI script stops at its first failing line). A row's verdict: "fails alone" when the
step fails and no other step fails before the peer stopped; "PASSES" when the step passes (its
answers change nothing it checks); "others fail too" otherwise. Exit status 0 when every row
fails alone. --keep keeps the run folders (else only the first run's and the failing rows').
"""

import argparse
import concurrent.futures
import copy
import json
import os
import shutil
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "scripts"))
sys.path.insert(0, os.path.join(ROOT, "tests", "peers"))
import game_server  # noqa: E402
import main_job_report as report  # noqa: E402

ROAD = os.path.join(ROOT, "tests", "peers", "world_road.json")
SWITCH = "in_world"
UI_SCRIPT = os.path.join(ROOT, "scripts", "run.uiscript")
# The game server's steps that send the client something, or change what it answers a request
# with from then on (auto_rpc).
SENDS = {"send", "send_fragmented", "send_raw", "reply_rpc", "pong", "login_reply", "hero_create", "player_create",
         "creature_create", "effect_object_create", "activity_tips", "auto_rpc"}
# A run's time: run_site.sh gives the client 300 s; its site and peers take a while more.
RUN_TIMEOUT = 600
# The parts of the road whose pushes serve a later step than the one in whose time they come:
# state the step finds there (its checks say "there before" for it, or wait for it).
PUSHED_AHEAD = {"list activity_tips": "activity tip",   # the tip, as the hero enters the world
                "list r1_gains": "experience lines",    # the gains, as the auto-combat skills end
                "list chat_strip": "chat strip",        # the chat function unlocked before its step
                "list offline_shops": "offline shops"}  # the stall, announced after the level ranking


def laid_out_road():
    """The road with its lists and its switch laid out in one step list per connection, with the
    record of the steps played on; and the part of the road each laid-out step comes from, by
    place ([connection index, step index]): the list a connection names where it stands, or a
    run of the connection's own steps (a new run after each list and at each expectation or
    "when" step among them, so that a login answer goes with its request)."""
    raw = game_server.read_script(ROAD)
    lists = raw.get("lists", {})
    connections, parts = [], {}
    for c, tops in enumerate(game_server.switched_connections(raw, SWITCH)):
        steps, run, after_list = [], 0, True
        for top in tops if isinstance(tops, list) else [tops]:
            laid = game_server.expand_steps([top], lists)
            if isinstance(top, str):
                part, after_list = "list " + top, True
            else:
                if top.get("step") in ("expect", "when") or after_list:
                    run += 1
                part, after_list = "connection %d's steps, run %d" % (c + 1, run), False
            for step in laid:
                parts[(c, len(steps))] = part
                steps.append(step)
        connections.append(steps)
    script = {key: value for key, value in raw.items() if key not in ("lists", "switches", "switch", "steps")}
    script["connections"] = connections
    script["record_played"] = True
    # A list the road names twice stands there twice as one object: each place its own.
    return json.loads(json.dumps(script)), parts


def step_at(script, at):
    """The step of `script` at a place of the peer's record ([connection index, step index, ...])."""
    step = script["connections"][at[0]][at[1]]
    for index in at[2:]:
        step = step["then"][index]
    return step


def run_road(script, folder, build):
    """Runs the main job with the game server on `script` in `folder`; its report's output."""
    if os.path.exists(folder):
        shutil.rmtree(folder)
    os.makedirs(folder)
    path = os.path.join(folder, "road.json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(script, f)
    env = dict(os.environ, BUILD_DIR=build, RUN_DIR=os.path.join(folder, "run"), GAME_SCENARIO=path, GAME_SWITCH="")
    try:
        done = subprocess.run([os.path.join(ROOT, "scripts", "run_site.sh")], cwd=ROOT, env=env, capture_output=True,
                              text=True, errors="replace", timeout=RUN_TIMEOUT)
        out = done.stdout + done.stderr
    except subprocess.TimeoutExpired as e:
        out = (e.stdout or "") + "\n== the run did not end in %d s" % RUN_TIMEOUT
        if isinstance(out, bytes):
            out = out.decode(errors="replace")
    with open(os.path.join(folder, "output.txt"), "w", encoding="utf-8") as f:
        f.write(out)
    return out


def outcomes(out):
    """Each road step's outcome in a report's output: {name: "passed" | "FAILED" | "not reached"}."""
    found = {}
    for line in out.splitlines():
        if not line.startswith("== step "):
            continue
        head, _, rest = line.partition(": ")
        name = head.split(" ", 3)[3]
        found[name] = "passed" if rest.startswith("passed") else "not reached" if rest == "not reached" else "FAILED"
    return found


def timed_steps(run):
    """The road's steps with their times in a run's folder (main_job_report.Step)."""
    steps = [report.Step(i + 1, name) for i, name in enumerate(report.road_steps(UI_SCRIPT))]
    report.split_log(report.read_lines(os.path.join(run, "client.log")), steps,
                     report.read_times(os.path.join(run, "client.times")))
    return steps


def answers_by_step(run, parts):
    """The places of the game server's steps that sent the client something, by the road step
    they answer, from the first run's folder; and the parts of the road they come from, by step.
    An answer answers the step in whose time the peer played it, but for the pushes a part of
    the road begins with (an NPC created for the tap that opens the step, a box the step taps):
    those answer the step in whose time the part's first expected request came, or, in a part
    that expects none, the step of its last push; those of PUSHED_AHEAD the step it names."""
    steps = timed_steps(run)
    played = {}  # part: [(time, kind, place)] in the order played
    for record in report.read_records(os.path.join(run, "game_server.jsonl")):
        if "played" in record:
            at = [record["conn"] - 1] + record["at"]
            played.setdefault(parts[(at[0], at[1])], []).append((record.get("t"), record["played"], at))
    found, named = {}, {}

    def owner(t):
        return next((s.name for s in steps if s.holds(t)), None)

    for part, plays in played.items():
        expected = [t for t, kind, at in plays if kind in ("expect", "when")]
        sends = [(t, at) for t, kind, at in plays if kind in SENDS]
        if not sends:
            continue
        lead = expected[0] if expected else sends[-1][0]
        for t, at in sends:
            name = PUSHED_AHEAD.get(part) or owner(lead if t <= lead else t)
            if name is not None:
                found.setdefault(name, []).append(at)
                if part not in named.setdefault(name, []):
                    named[name].append(part)
    return found, named


def stopped_at(run, script):
    """When and why the peer's script stopped in a run (None: it played to its end): the last
    step it played before one it waited at (an expectation of a request that the client, missing
    an answer, never sent) or failed at, and its failure's reason, if it failed."""
    records = report.read_records(os.path.join(run, "game_server.jsonl"))
    failed = next((r for r in records if r.get("event") == "failed"), None)
    last = {}  # connection index: (its last step played, when)
    for r in records:
        if "played" in r and r["at"][0] >= last.get(r["conn"] - 1, (-1, 0))[0]:
            last[r["conn"] - 1] = (r["at"][0], r.get("t"))
    for c, steps in enumerate(script["connections"]):
        index, t = last.get(c, (-1, None))
        if index + 1 < len(steps):
            waited = steps[index + 1]
            why = failed.get("reason", "") if failed else "it waited there to the end"
            return t, "connection %d stopped at its step %d (%s%s): %s" % (
                c + 1, index + 1, waited["step"], " %s" % waited["opcode"] if "opcode" in waited else "", why)
    return None


def judge_row(name, out, run, names, script):
    """A row of the table for the run without step `name`'s answers."""
    found = outcomes(out)
    own = found.get(name, "not reached")
    stop = stopped_at(run, script)
    starts = {s.name: s.start for s in timed_steps(run)}
    before, after = [], []
    for other in names:
        if other == name or found.get(other) != "FAILED":
            continue
        start = starts.get(other)
        (after if stop and stop[0] is not None and start is not None and start >= stop[0] else before).append(other)
    unreached = sum(1 for n in names if found.get(n, "not reached") == "not reached")
    if own == "FAILED" and not before:
        verdict = "fails alone"
    elif own == "passed":
        verdict = "PASSES"
    else:
        verdict = "others fail too"
    return {"step": name, "own": own, "before": before, "after": after, "unreached": unreached, "verdict": verdict,
            "stopped": stop[1] if stop else ""}


def describe_answers(script, places):
    words = []
    for at in places:
        step = step_at(script, at)
        kind = step["step"]
        words.append("%s %s" % (kind, step["opcode"]) if "opcode" in step else kind)
    return ", ".join(words)


def main():
    parser = argparse.ArgumentParser(description="The road run once without each step's server answers.")
    parser.add_argument("--jobs", type=int, default=6)
    parser.add_argument("--steps", help="only these road steps (names, comma-separated)")
    parser.add_argument("--out", help="the folder of the runs (default <build>/removals)")
    parser.add_argument("--keep", action="store_true", help="keep every run's folder")
    args = parser.parse_args()
    build = os.path.abspath(os.environ.get("BUILD_DIR", os.path.join(ROOT, "build")))
    out_dir = os.path.abspath(args.out or os.path.join(build, "removals"))
    names = report.road_steps(UI_SCRIPT)

    road, parts = laid_out_road()
    unknown = sorted({p for p in PUSHED_AHEAD if p not in parts.values()} |
                     {n for n in PUSHED_AHEAD.values() if n not in names})
    if unknown:
        print("== PUSHED_AHEAD names what the road has not: " + ", ".join(unknown))
        return 2
    wanted = [n.strip() for n in args.steps.split(",")] if args.steps else None
    if wanted and [n for n in wanted if n not in names]:
        print("== no such steps: " + ", ".join(n for n in wanted if n not in names))
        return 2
    print("== the road as it stands (%s)" % os.path.join(out_dir, "road"), flush=True)
    first = run_road(road, os.path.join(out_dir, "road"), build)
    if outcomes(first) != {n: "passed" for n in names}:
        print(first.splitlines()[-1] if first else "== no output")
        print("== the road does not pass as it stands: nothing to compare with")
        return 1
    answers, named = answers_by_step(os.path.join(out_dir, "road", "run"), parts)
    chosen = [n for n in names if n in answers and (not wanted or n in wanted)]
    print("== %d of the %d steps have answers; %d runs, %d at a time" % (len(answers), len(names), len(chosen), args.jobs),
          flush=True)

    def without(name):
        script = copy.deepcopy(road)
        for at in answers[name]:
            step = step_at(script, at)
            step.clear()
            step.update({"step": "sleep", "seconds": 0})
        folder = os.path.join(out_dir, "without-%03d" % (names.index(name) + 1))
        out = run_road(script, folder, build)
        row = judge_row(name, out, os.path.join(folder, "run"), names, script)
        row["answers"] = "%s: %s" % (", ".join(named[name]), describe_answers(road, answers[name]))
        row["folder"] = folder
        print("   %s: %s" % (name, row["verdict"]), flush=True)
        return row

    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        rows = list(pool.map(without, chosen))

    print("== each step's answers left out in turn")
    print("| step | answers left out | the step | other steps failed | failed after the peer stopped | not reached | verdict |")
    print("|---|---|---|---|---|---|---|")
    for row in rows:
        print("| %s | %s | %s | %s | %s | %d | %s |" % (row["step"], row["answers"], row["own"], ", ".join(row["before"]) or "-",
                                                   ", ".join(row["after"]) or "-", row["unreached"], row["verdict"]))
        if not args.keep and row["verdict"] == "fails alone":
            shutil.rmtree(row["folder"], ignore_errors=True)
    steps_without = [n for n in names if n not in answers]
    print("== steps whose time saw no answer: " + (", ".join(steps_without) or "none"))
    alone = sum(r["verdict"] == "fails alone" for r in rows)
    print("== %d of %d rows fail alone; runs in %s" % (alone, len(rows), out_dir))
    return 0 if alone == len(rows) else 1


if __name__ == "__main__":
    sys.exit(main())
