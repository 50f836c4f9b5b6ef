#!/usr/bin/python3
"""The main job's report on made-up run folders: the road of scripts/run.uiscript walked to
its end, a failing script line, a peer that did not see a step's message, a client stopped by
the time limit, a client that failed after the last step, and roads the report cannot judge
(a step it checks is missing, a step is in no group, checks nothing or does not end with a
wait, the log's times are missing). Each step is judged on what came in its own time: a
request, a page, a log line or a window line of another step's time does not count for it, nor
does a dump line that the step's start dump (the windows as the step found them) had at the same
place (unless the check says why); a dump line's place is its section, window and widgets; a
window a step closes is open at its start and gone from its last dump, and a text a step must
have removed is not in its last dump of that widget.
The exit status, the first failed step named in the verdict, the headings with the line of
what each step checks, the one dump printed and the summary; and the stamping of the
client's output and of the account service's records."""

import importlib.util
import json
import os
import subprocess
import sys
import tempfile
import time
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
REPORT = os.path.join(ROOT, "scripts", "main_job_report.py")
SCRIPT = os.path.join(ROOT, "scripts", "run.uiscript")

_spec = importlib.util.spec_from_file_location("main_job_report", REPORT)
report = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(report)

STEP_SECONDS = 2.0


class RunFolder:
    """A run folder whose log walks the road's steps, each STEP_SECONDS long, each with the dump
    of the windows at its start; every check of a step is met half a second into its time (a
    window it closes is open at its start, a widget that must lack a text shows without it)."""

    PORT = 40000

    def __init__(self, path, steps):
        self.path, self.steps = path, steps
        self.at = 1700000000.0
        self.log, self.times, self.opcodes, self.pages = [], [], [], []
        # With `marks`, each step's start dump is followed by the client's mark of what it had
        # sent (the messages sent before the step's start, on one connection from PORT), but
        # in the steps of `unmarked`; `connected` writes the game server's record of that
        # connection.
        self.marks, self.unmarked, self.connected = False, set(), True
        self.starts = {}  # each step's start line's time
        self.dumps = 0
        self.line("[info] client starting, data folder x")
        os.makedirs(os.path.join(path, "dumps"))

    def line(self, text, at=None):
        self.log.append(text)
        self.times.append(self.at if at is None else at)

    @staticmethod
    def checked_line(number, text):
        """The line of step NUMBER's dump that holds a checked text: a line of its own, which the
        dump before it has not."""
        return "x%d %s y\n" % (number, text)

    @staticmethod
    def window_lines(what, line):
        """The lines of the open window of a window check ("WINDOW[/WIDGET...]") down to LINE."""
        window, *widgets = what.split("/")
        text = "#9 %s kind=0 depth=9 open\n" % window
        for depth, widget in enumerate(widgets, 1):
            text += "  " * depth + widget + "\n"
        return text + "  " * (len(widgets) + 1) + line

    def add_to_dump(self, number, text):
        with open(os.path.join(self.path, "dumps", "dump-%02d.txt" % number), "a") as f:
            f.write(text)

    def add_to_start(self, number, text):
        """Adds `text` to the start dump of step NUMBER."""
        with open(os.path.join(self.path, "dumps", "step-%03d.txt" % number), "a") as f:
            f.write(text)

    def receive(self, opcode, decoded, at, sent=None):
        """The game server receives the message at `at`, which the client sent at `sent` (the
        same moment unless given). Messages come in the order they were sent."""
        self.opcodes.append((opcode, decoded, at, at if sent is None else sent))

    def dump(self, text):
        self.dumps += 1
        name = os.path.join(self.path, "dumps", "dump-%02d.txt" % self.dumps)
        with open(name, "w") as f:
            f.write(text)
        self.line("[info] ui script: dump")
        self.line("[info] ui script: dump written to " + name)

    def start_dump(self, number, text):
        name = os.path.join(self.path, "dumps", "step-%03d.txt" % number)
        with open(name, "w") as f:
            f.write(text)
        self.line("[info] ui script: step start dump written to " + name)

    def walk(self, upto=None, fail_at=None, unfinished=None, missing=()):
        """Each step to `upto` (all by default); `fail_at` fails at a line, `unfinished` never
        ends; opcodes, pages, log texts and dump sections or windows in `missing` are never
        received, asked for, logged or dumped."""
        for number, name in enumerate(self.steps, 1):
            self.starts[name] = self.at
            self.line("[info] ui script: step " + name)
            during = self.at + 0.5
            main, sections, windows, closed = "", "", "", ""
            for check in report.CHECKS.get(name, []):
                if check[1] in missing:
                    continue
                if check[0] == "closed":
                    closed += "#9 %s kind=0 depth=9 open\n" % check[1]
                elif check[0] == "absent":
                    windows += self.window_lines(check[1], "x%d shown without it\n" % number)
                elif check[0] == "dump":
                    # a line of the main stack's windows goes into the dump's own "main" section
                    if check[1] == "main":
                        main += self.checked_line(number, check[2])
                    else:
                        sections += "== %s ==\n%s" % (check[1], self.checked_line(number, check[2]))
                elif check[0] == "window":
                    windows += self.window_lines(check[1], self.checked_line(number, check[2]))
                elif check[0] == "received":
                    decoded = check[3] if len(check) > 3 else {}
                    for _ in range(check[2] if len(check) > 2 else 1):
                        self.receive(check[1], decoded, during)
                elif check[0] == "page":
                    fields = check[2] if len(check) > 2 else {}
                    self.pages += [(check[1], fields, during)] * (check[3] if len(check) > 3 else 1)
                elif check[0] == "log":
                    self.line("[info] " + check[1] + "seen", during)
            self.start_dump(number, "== main ==\nstep %d starts\n" % number + closed)
            self.at = during
            self.dump("== main ==\nstep %d's windows\n" % number + main + windows + sections)
            self.at += STEP_SECONDS - 0.5
            if number == unfinished:
                break
            if number == fail_at:
                self.line("[error] ui script: line 99: window Gone is not open")
                self.line('[info] ui script: step "%s" failed after 2.0 s (at %.1f s)' % (name, STEP_SECONDS * number))
                self.dump("== main ==\nthe windows when it failed\n")
                self.line("[info] ui script failed")
                break
            self.line('[info] ui script: step "%s" passed in 2.0 s (at %.1f s)' % (name, STEP_SECONDS * number))
            if number == upto:
                break
        self.write()

    def write(self):
        def lines(path, rows):
            with open(os.path.join(self.path, path), "w") as f:
                f.write("".join(row + "\n" for row in rows))
        received = sorted(self.opcodes, key=lambda o: o[2])
        log, times = [], []
        for line, t in zip(self.log, self.times):
            log.append(line)
            times.append(t)
            start_dump = line.startswith("[info] ui script: step start dump written to ")
            if self.marks and start_dump:
                name = self.steps[int(line.rsplit("step-", 1)[1].split(".")[0]) - 1]
                if name not in self.unmarked:
                    sent = sum(1 for o in received if o[3] < self.starts[name])
                    log.append("[info] ui script: sent before the step: %d messages on the connection from port %d"
                               % (sent, self.PORT))
                    times.append(t)
        lines("client.log", log)
        lines("client.times", ["%.6f" % t for t in times])
        connected = [json.dumps({"conn": 1, "event": "connected", "port": self.PORT, "t": self.times[0]})]
        lines("game_server.jsonl", (connected if self.marks and self.connected else []) +
              [json.dumps({"conn": 1, "t": t, "opcode": op, "len": 0, "decoded": decoded})
               for op, decoded, t, _ in received] + ['{"conn": 1, "opco'])  # cut short by the end
        pages = [json.dumps({"method": "POST", "path": page,
                             "fields": [["session", True], ["gsid", "0"]] + [list(f) for f in fields.items()]})
                 for page, fields, _ in self.pages]
        lines("account_service.log", pages)
        lines("account_service.times", ["%.6f" % t for _, _, t in self.pages])


def first_step_with(kind, what):
    """The number and name of the road's first step with a check of that kind and subject."""
    names = report.road_steps(SCRIPT)
    return next((i, n) for i, n in enumerate(names, 1) if any(c[:2] == (kind, what) for c in report.CHECKS.get(n, [])))


class Report(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.addCleanup(self.tmp.cleanup)
        self.steps = report.road_steps(SCRIPT)
        self.run_dir = os.path.join(self.tmp.name, "run")
        self.folder = RunFolder(self.run_dir, self.steps)

    def report(self, client_rc=0, script=SCRIPT):
        result = subprocess.run([sys.executable, REPORT, self.run_dir, "--script", script, "--client-rc", str(client_rc),
                                 "--limit", "90", "--started", str(time.time() - 5)],
                                capture_output=True, text=True, timeout=60)
        return result.returncode, result.stdout

    def headings(self, out):
        return [l for l in out.splitlines() if l.startswith("== step ")]

    def heading_of(self, out, number):
        return next(h for h in self.headings(out) if h.startswith("== step %d/" % number))

    def summary(self, out):
        """The summary's step lines in the road's order (the groups' headings left out)."""
        lines = out.splitlines()
        steps = [l for l in lines[lines.index("== summary") + 1:-2] if l.startswith("   ") and " step " in l]
        return sorted(steps, key=lambda l: int(l.split(" step ", 1)[1].split()[0]))

    def test_a_road_walked_to_its_end_passes(self):
        self.folder.walk()
        rc, out = self.report()
        self.assertEqual(rc, 0, out)
        n = len(self.steps)
        self.assertEqual(self.headings(out)[0], "== step 1/%d %s: passed in 2.0 s (at 2.0 s)" % (n, self.steps[0]))
        self.assertTrue(all(": passed in " in h for h in self.headings(out)))
        self.assertEqual(len(self.headings(out)), n)
        self.assertEqual(self.summary(out)[-1], "   passed         2.0 s  step %d %s" % (n, self.steps[-1]))
        self.assertIn("files in %s: client.log (the client's log), dumps/ (%d window dumps, and the windows at %d "
                      "steps' starts)" % (self.run_dir, n, n), out)
        self.assertRegex(out.splitlines()[-1], r"^== passed: all %d steps of the road, in [56] s$" % n)
        self.assertEqual(out.count("== main =="), 1)
        self.assertIn("== the last window dump (%s/dumps/dump-%02d.txt):\n== main ==\nstep %d's windows\n"
                      % (self.run_dir, n, n), out)
        self.assertIn("session=<hidden> gsid=0", out)
        self.assertNotIn("ui script: step ", out, "the headings stand for the steps' own lines and start dumps")

    def test_each_heading_is_followed_by_what_its_step_checks(self):
        self.folder.walk()
        rc, out = self.report()
        self.assertEqual(rc, 0, out)
        lines = out.splitlines()
        for number in range(1, len(self.steps) + 1):
            at = lines.index(self.heading_of(out, number))
            self.assertRegex(lines[at + 1], r"^   checks: \S", "under the heading of step %d" % number)
        self.assertEqual(lines[lines.index(self.heading_of(out, 1)) + 1], '   checks: log "Hot fix patch loaded:"')

    def test_a_check_reads_as_a_few_words(self):
        cases = [
            (("received", 138), "138 received"),
            (("received", 733, 2), "733 received 2 times"),
            (("received", 72, 1, {"type": 1, "tgt_type": 3}), '72 with {"tgt_type": 3, "type": 1} received'),
            (("page", "/GetServerList.html"), "/GetServerList.html asked"),
            (("page", "/Verify.html", {"uid": "u1"}, 2), '/Verify.html with {"uid": "u1"} asked 2 times'),
            (("log", "prompt: Repaired. "), 'log "prompt: Repaired."'),
            (("dump", "quests", "watch type=903"), 'quests dump "watch type=903"'),
            (("window", "ItemSourceForm", "count [Label"), 'ItemSourceForm "count [Label"'),
            (("window", "RoleBagForm/equip/grid/1005", "icon [Sprite item_2001 "),
             'RoleBagForm/equip/grid/1005 "icon [Sprite item_2001 "'),
            (("dump", "main", "Owner [Label", "the stall stands since its announcement"),
             'main dump "Owner [Label" (there before: the stall stands since its announcement)'),
            (("closed", "zov_HostingTableView"), "zov_HostingTableView closed"),
            (("note", "the server answers no walk"), "nothing more: the server answers no walk"),
            (("absent", "JiNengWindow/details", "btnLearn"), 'JiNengWindow/details without "btnLearn"'),
        ]
        for check, text in cases:
            with self.subTest(check=check):
                self.assertEqual(report.describe(check), text)

    def test_a_failing_line_names_its_step_and_prints_that_steps_last_dump(self):
        self.folder.walk(fail_at=12)
        rc, out = self.report(client_rc=1)
        self.assertEqual(rc, 1)
        name = self.steps[11]
        self.assertIn("== step 12/%d %s: FAILED after 2.0 s (at 24.0 s): line 99: window Gone is not open"
                      % (len(self.steps), name), self.headings(out))
        self.assertTrue(all(h.endswith(": not reached") for h in self.headings(out)[12:]))
        self.assertIn("== the last window dump of step 12 %s, which failed (%s/dumps/dump-13.txt):\n"
                      "== main ==\nthe windows when it failed\n" % (name, self.run_dir), out)
        self.assertEqual(out.count("== main =="), 1)
        self.assertRegex(self.summary(out)[11], r"^   FAILED +2\.0 s  step 12 ")
        self.assertEqual(self.summary(out)[12], "   not reached           step 13 " + self.steps[12])
        self.assertRegex(out.splitlines()[-1], r'^== FAILED at step 12 "%s" \(line 99: window Gone is not open\): '
                         r"11 of %d steps passed, in \d+ s$" % (name, len(self.steps)))

    def test_a_message_the_peer_did_not_receive_fails_its_step(self):
        step, name = first_step_with("received", 138)
        self.folder.walk(missing=(138,))
        rc, out = self.report()
        self.assertEqual(rc, 1)
        self.assertIn("== step %d/%d %s: FAILED in 2.0 s (at %.1f s): the game server received no 138"
                      % (step, len(self.steps), name, 2.0 * step), self.headings(out))
        self.assertIn('== FAILED at step %d "%s" (the game server received no 138)' % (step, name), out.splitlines()[-1])
        self.assertTrue(all(": passed in " in h for h in self.headings(out)[step:]), "the later steps ran")

    def test_a_request_counts_for_the_step_that_sent_it(self):
        # Without the client's marks, a step's time runs from the moment the client wrote its
        # start line to the moment it wrote the next step's. With them (the messages it had sent
        # at each step's start), the game server's messages go to steps by their place in its
        # stream, however late they came.
        step, name = first_step_with("received", 138)
        s = STEP_SECONDS
        cases = [  # (case, marks, sent, received: seconds after the step's start, counts)
            ("by time: in the step before", False, -0.01, -0.01, False),
            ("by time: at its start line", False, 0.0, 0.0, True),
            ("by time: at the step's end", False, s - 0.01, s - 0.01, True),
            ("by time: at the next step's start line", False, s, s, False),
            ("by time: steps later", False, 4 * s, 4 * s, False),
            ("by marks: sent in the step, received after the next one began", True, 1.0, s + 0.4, True),
            ("by marks: sent in the step before, received in this one", True, -0.5, 0.3, False),
            ("by marks: sent and received in the next step", True, s + 0.1, s + 0.1, False)]
        for case, marks, sent, came, counts in cases:
            with self.subTest(case=case):
                self.setUp()
                self.folder.marks = marks
                self.folder.walk(missing=(138,))
                start = self.folder.starts[name]
                self.folder.receive(138, {}, start + came, sent=start + sent)
                self.folder.write()
                rc, out = self.report()
                self.assertEqual(rc, 0 if counts else 1, out.splitlines()[-1])
                if not counts:
                    self.assertTrue(self.heading_of(out, step).endswith(": the game server received no 138"))

    def test_marks_that_cannot_place_every_step_leave_the_road_unjudged(self):
        second = self.steps[1]
        cases = [("a step without its mark", {second}, True,
                  "the steps %s have no line of what the client had sent at their start" % second),
                 ("no connection from the marks' port", set(), False,
                  "no connection of the game server came from port %d, which step 1's mark names" % RunFolder.PORT)]
        for case, unmarked, connected, why in cases:
            with self.subTest(case=case):
                self.setUp()
                self.folder.marks, self.folder.unmarked, self.folder.connected = True, unmarked, connected
                self.folder.walk()
                rc, out = self.report()
                self.assertEqual(rc, 1)
                self.assertEqual(out.splitlines()[-1], "== the report cannot judge the road: " + why)

    def test_a_page_a_log_line_or_a_window_line_of_another_steps_time_fails_its_step(self):
        page_step, page_name = first_step_with("page", "/RegisterAccount.html")
        log_step, log_name = first_step_with("log", "prompt: Repaired.")
        window_step, window_name = first_step_with("window", "ItemSourceForm")
        page = next(c for c in report.CHECKS[page_name] if c[:2] == ("page", "/RegisterAccount.html"))
        texts = [c[2] for c in report.CHECKS[window_name] if c[:2] == ("window", "ItemSourceForm")]
        lines = "".join("  x %s y\n" % t for t in texts)
        self.folder.walk(missing=("/RegisterAccount.html", "prompt: Repaired.", "ItemSourceForm"))
        # The page is asked for, the line logged and the window dumped, each a step too early.
        self.folder.pages.append(("/RegisterAccount.html", page[2], self.folder.starts[page_name] - 1.0))
        at = self.folder.log.index("[info] ui script: step " + log_name)
        self.folder.log.insert(at - 1, "[info] prompt: Repaired.")
        self.folder.times.insert(at - 1, self.folder.starts[log_name] - 1.0)
        self.folder.add_to_dump(window_step - 1, "#9 ItemSourceForm kind=0 depth=9 open\n" + lines)
        # In the step's own dump the lines are another window's.
        self.folder.add_to_dump(window_step, "#9 OtherForm kind=0 depth=9 open\n" + lines)
        self.folder.write()
        rc, out = self.report()
        self.assertEqual(rc, 1)
        self.assertRegex(self.heading_of(out, page_step), r": the account service was not asked for /RegisterAccount\.html")
        self.assertTrue(self.heading_of(out, log_step).endswith(": the client's log of the step has no \"prompt: Repaired.\""))
        self.assertIn(': no window dump of the step has "%s" in the window ItemSourceForm' % texts[0],
                      self.heading_of(out, window_step))
        self.assertEqual(sum("FAILED" in h for h in self.headings(out)), 3)

    def test_a_dump_line_the_steps_start_dump_had_already_does_not_pass_it(self):
        # A dump or window check holds on a line its step changed: one that the step's start dump
        # has not at the same place (section, window and widgets), unless it says why.
        def first(pick):
            return next((i, c) for i, s in enumerate(self.steps, 1) for c in report.CHECKS.get(s, []) if i > 2 and pick(c))
        dump_step, dump = first(lambda c: c[:2] == ("dump", "main") and not report.kept_reason(c))
        window_step, window = first(lambda c: c[0] == "window" and "/" in c[1])
        kept_step, kept = first(report.kept_reason)
        line = RunFolder.checked_line(dump_step, dump[2])
        window_line = RunFolder.checked_line(window_step, window[2])
        elsewhere = window[1].split("/", 1)[0] + "/elsewhere"
        at_start, before = RunFolder.add_to_start, RunFolder.add_to_dump
        cases = [  # the lines added, where, for which step, and whether the step then passes
            ("the same line in the step's start dump", dump_step, at_start, dump_step, line, False),
            ("the same line in the last dump of the step before, gone at the start", dump_step, before, dump_step - 1,
             line, True),
            ("the text on another line", dump_step, at_start, dump_step, line.replace(" y\n", " z\n"), True),
            ("the same line in another section", dump_step, at_start, dump_step, "== hint ==\n" + line, True),
            ("the window's line at the same widget", window_step, at_start, window_step,
             RunFolder.window_lines(window[1], window_line), False),
            ("the window's line at another widget", window_step, at_start, window_step,
             RunFolder.window_lines(elsewhere, window_line), True),
            ("a check that says why its state is there before", kept_step, at_start, kept_step,
             RunFolder.window_lines(kept[1], RunFolder.checked_line(kept_step, kept[2])) if kept[0] == "window"
             else RunFolder.checked_line(kept_step, kept[2]), True),
        ]
        for case, step, add, number, text, passes in cases:
            with self.subTest(case=case):
                self.setUp()
                self.folder.walk()
                add(self.folder, number, text)
                rc, out = self.report()
                self.assertEqual(rc, 0 if passes else 1, self.heading_of(out, step))
                if not passes:
                    check = dump if step == dump_step else window
                    where = "in its main section" if check[0] == "dump" else "in the window " + check[1]
                    self.assertTrue(self.heading_of(out, step).endswith(
                        ': the window dumps of the step have "%s" %s only as its start dump (step-%03d.txt) had it'
                        % (check[2], where, number)), self.heading_of(out, step))
                    self.assertEqual(sum("FAILED" in h for h in self.headings(out)), 1)

    def test_a_step_is_judged_from_its_own_start_not_from_the_step_befores_last_dump(self):
        # The step before opens the window after its own last dump, and the step does nothing of
        # its own: what it shows is all in its start dump, so it fails; without a start dump it
        # cannot be judged from its start.
        name = "quest finish"
        step = self.steps.index(name) + 1
        self.assertEqual(self.steps[step - 2], "item submission")
        shown = "".join(RunFolder.checked_line(step, c[2]) for c in report.CHECKS[name] if c[:2] == ("dump", "main"))
        self.folder.walk()
        self.folder.add_to_start(step, shown)
        rc, out = self.report()
        self.assertEqual(rc, 1)
        first = next(c for c in report.CHECKS[name] if c[0] == "dump")
        self.assertIn(': the window dumps of the step have "%s" in its main section only as its start dump '
                      "(step-%03d.txt) had it" % (first[2], step), self.heading_of(out, step))
        self.assertEqual([h for h in self.headings(out) if "FAILED" in h], [self.heading_of(out, step)])

        self.setUp()
        self.folder.walk()
        at = self.folder.log.index("[info] ui script: step " + name)
        del self.folder.log[at + 1], self.folder.times[at + 1]
        self.folder.write()
        rc, out = self.report()
        self.assertEqual(rc, 1)
        self.assertTrue(self.heading_of(out, step).endswith(
            ": no dump of the windows at the step's start: the step cannot be judged from its start"),
            self.heading_of(out, step))

    def test_a_window_the_step_closes_is_open_at_its_start_and_gone_from_its_last_dump(self):
        step, check = next((i, c) for i, s in enumerate(self.steps, 1) for c in report.CHECKS.get(s, []) if c[0] == "closed")
        window = "#9 %s kind=0 depth=9 open\n" % check[1]
        last = step  # one dump a step, numbered as the steps
        cases = [("open at the start, gone at the end", None, True),
                 ("still open in its last dump", lambda: self.folder.add_to_dump(last, window), False),
                 ("open only in its own dump before the last", None, True),
                 ("never open", "missing", False)]
        for case, change, passes in cases:
            with self.subTest(case=case):
                self.setUp()
                self.folder.walk(missing=(check[1],) if change == "missing" else ())
                if case == "open only in its own dump before the last":
                    # the start dump without it, and a dump of its own with it before the last one
                    with open(os.path.join(self.run_dir, "dumps", "step-%03d.txt" % step), "w") as f:
                        f.write("== main ==\n")
                    at = self.folder.log.index("[info] ui script: dump written to " +
                                               os.path.join(self.run_dir, "dumps", "dump-%02d.txt" % last))
                    extra = os.path.join(self.run_dir, "dumps", "dump-900.txt")
                    with open(extra, "w") as f:
                        f.write("== main ==\n" + window)
                    self.folder.log.insert(at, "[info] ui script: dump written to " + extra)
                    self.folder.times.insert(at, self.folder.times[at])
                    self.folder.write()
                elif callable(change):
                    change()
                rc, out = self.report()
                self.assertEqual(rc, 0 if passes else 1, self.heading_of(out, step))
                if not passes:
                    self.assertIn("the window %s is" % check[1], self.heading_of(out, step))

    def test_a_text_the_step_must_have_removed_is_not_in_its_last_dump_of_the_widget(self):
        step, check = next((i, c) for i, s in enumerate(self.steps, 1) for c in report.CHECKS.get(s, []) if c[0] == "absent")
        still = RunFolder.window_lines(check[1], "x %s y\n" % check[2])
        cases = [("shown without it", None, True),
                 ("still there", lambda: self.folder.add_to_dump(step, still), False),
                 ("never shown", "missing", False)]
        for case, change, passes in cases:
            with self.subTest(case=case):
                self.setUp()
                self.folder.walk(missing=(check[1],) if change == "missing" else ())
                if callable(change):
                    change()
                rc, out = self.report()
                self.assertEqual(rc, 0 if passes else 1, self.heading_of(out, step))
                if case == "still there":
                    self.assertTrue(self.heading_of(out, step).endswith(
                        'the last window dump of the step that shows %s (dump-%02d.txt) still has "%s" there'
                        % (check[1], step, check[2])), self.heading_of(out, step))
                elif not passes:
                    self.assertTrue(self.heading_of(out, step).endswith("no window dump of the step shows " + check[1]))

    def test_a_dump_line_is_known_by_its_section_window_and_widgets(self):
        # A window's number is its place in the stack, which windows below it move; a label's
        # line break goes on in a line without indentation.
        with tempfile.TemporaryDirectory() as tmp:
            for name, number in (("a", 3), ("b", 4)):
                with open(os.path.join(tmp, name), "w") as f:
                    f.write('== main ==\n#%d BagForm kind=5 depth=3 open\n  equip\n    1005\n      icon [Sprite sword]\n'
                            '  bag\n    1001\n      name [Label "Two\nlines"]\n      icon [Sprite wing]\n'
                            "== quests ==\nquest key=1\n" % number)
            a, b = (report.dump_lines(os.path.join(tmp, name)) for name in ("a", "b"))
        self.assertEqual([(l.section, l.window, "/".join(l.widgets), l.text.strip()) for l in a], [
            ("main", "BagForm", "", "#3 BagForm kind=5 depth=3 open"), ("main", "BagForm", "equip", "equip"),
            ("main", "BagForm", "equip/1005", "1005"), ("main", "BagForm", "equip/1005/icon", "icon [Sprite sword]"),
            ("main", "BagForm", "bag", "bag"), ("main", "BagForm", "bag/1001", "1001"),
            ("main", "BagForm", "bag/1001/name", 'name [Label "Two\nlines"]'),
            ("main", "BagForm", "bag/1001/icon", "icon [Sprite wing]"), ("quests", None, "quest", "quest key=1")])
        self.assertEqual([l.key for l in a], [l.key for l in b], "the window at another place in the stack")

    def test_a_dump_without_the_checked_section_line_fails_its_step(self):
        step, check = next((i, c) for i, s in enumerate(self.steps, 1) for c in report.CHECKS.get(s, [])
                           if c[0] == "dump" and c[1] != "main")
        self.folder.walk(missing=(check[1],))
        rc, out = self.report()
        self.assertEqual(rc, 1)
        self.assertIn('== step %d/%d %s: FAILED in 2.0 s (at %.1f s): no window dump of the step has "%s" in its %s '
                      "section" % (step, len(self.steps), self.steps[step - 1], 2.0 * step, check[2], check[1]),
                      self.headings(out))

    def test_a_message_without_the_checked_fields_fails_its_step(self):
        step = next(i for i, s in enumerate(self.steps, 1) if any(c[:2] == ("received", 72) for c in report.CHECKS.get(s, [])))
        self.folder.walk(missing=(72,))
        self.folder.receive(72, {"type": 1, "slot": 0, "tgt_type": 2, "tgt_slot": 4294967295},
                            self.folder.starts[self.steps[step - 1]] + 0.5)
        self.folder.write()
        rc, out = self.report()
        self.assertEqual(rc, 1)
        self.assertIn('== step %d/%d %s: FAILED in 2.0 s (at %.1f s): the game server received no 72 with '
                      '{"tgt_type": 3, "type": 1}' % (step, len(self.steps), self.steps[step - 1], 2.0 * step),
                      self.headings(out))

    def test_a_step_cut_off_by_the_time_limit_or_a_crash_fails(self):
        for rc, cause in ((124, "not finished when the job gave up after 90 s"),
                          (134, "not finished: the client ended with exit 134")):
            with self.subTest(rc=rc):
                self.setUp()
                self.folder.walk(unfinished=5)
                status, out = self.report(client_rc=rc)
                self.assertEqual(status, 1)
                self.assertIn("== step 5/%d %s: FAILED: %s" % (len(self.steps), self.steps[4], cause), self.headings(out))
                self.assertIn('== FAILED at step 5 "%s" (%s)' % (self.steps[4], cause), out)
                self.assertIn("== the last window dump of step 5 %s, which failed" % self.steps[4], out)

    def test_a_client_failing_after_the_last_step_fails_the_job(self):
        self.folder.walk()
        rc, out = self.report(client_rc=134)
        self.assertEqual(rc, 1)
        self.assertIn("== FAILED after the last step: the client ended with exit 134", out.splitlines()[-1])

    def test_the_summary_groups_every_step_under_its_subsystem_and_names_every_folder(self):
        self.folder.walk()
        rc, out = self.report()
        self.assertEqual(rc, 0, out)
        lines = out.splitlines()
        body = lines[lines.index("== summary") + 1:lines.index("== summary") + 1 + len(self.steps) + len(report.GROUPS)]
        headings = [l for l in body if not l.startswith("   ")]
        self.assertEqual(len(headings), len(report.GROUPS))
        self.assertEqual(headings[1], " Front end and settings (src/frontend)")
        frontend = body[body.index(headings[1]) + 1:body.index(headings[2])]
        self.assertEqual([l.split(" step ", 1)[1].split(" ", 1)[1] for l in frontend],
                         [n for n in self.steps if n in report.GROUPS[1][2]], "in the road's order")
        self.assertEqual(len(self.summary(out)), len(self.steps))
        src = os.path.join(ROOT, "src")
        folders = {d for d in os.listdir(src) if os.path.isdir(os.path.join(src, d)) and d != "features"}
        folders |= {"features/" + d for d in os.listdir(os.path.join(src, "features"))
                    if os.path.isdir(os.path.join(src, "features", d))}
        named = [f for _, fs, _ in report.GROUPS for f in fs]
        self.assertEqual(sorted(named), sorted(folders), "every folder of src/ in one group")

    def test_the_readmes_road_table_names_the_summarys_groups_and_their_step_counts(self):
        import re
        with open(os.path.join(ROOT, "README.md"), encoding="utf-8") as f:
            rows = re.findall(r"^\| (.+?) \((`[^|]*`)\) \| (\d+) \|", f.read(), re.M)
        self.assertEqual([(title, int(count)) for title, _, count in rows],
                         [(title, len(steps)) for title, _, steps in report.GROUPS])
        self.assertEqual([re.findall(r"`([^`]+)`", folders) for _, folders, _ in rows],
                         [list(folders) for _, folders, _ in report.GROUPS])

    def test_a_road_the_report_cannot_judge(self):
        with open(SCRIPT) as f:
            road = f.read()
        unchecked = dict(report.CHECKS)
        cases = [
            ("a step it checks is missing", 'step "hot-fix check"\nwait 1\n', report.CHECKS, "it has no step "),
            ("a step in no group", road + '\nstep "a step of its own"\nwait 1\n', report.CHECKS,
             "the steps a step of its own are in no group"),
            ("a step without checks", road, dict(unchecked, credits=[]), "the steps credits check nothing of their own"),
            ("a step with a note alone", road, dict(unchecked, credits=[("note", "why")]),
             "the steps credits check nothing of their own"),
            ("a step that does not end with a wait", road + "\nclick MainWindow/menu/menuToggle\n", report.CHECKS,
             "the steps %s do not end with a wait of %g s" % (self.steps[-1], report.QUIET)),
            ("a step that ends with too short a wait", road + "\nwait 0.1\n", report.CHECKS,
             "the steps %s do not end with a wait of %g s" % (self.steps[-1], report.QUIET)),
        ]
        self.folder.walk()
        for case, text, checks, problem in cases:
            with self.subTest(case=case):
                script = os.path.join(self.tmp.name, "road.uiscript")
                with open(script, "w") as f:
                    f.write(text)
                if checks is report.CHECKS:
                    rc, out = self.report(script=script)
                else:
                    rc, out = self.report_with_checks(script, checks)
                self.assertEqual(rc, 1)
                self.assertIn("== the report cannot judge the road: " + problem, out)

    def report_with_checks(self, script, checks):
        """The report run in this process on other CHECKS (its output and status)."""
        argv, stdout, held = sys.argv, sys.stdout, report.CHECKS
        with tempfile.TemporaryFile("w+") as out:
            try:
                sys.argv = [REPORT, self.run_dir, "--script", script, "--client-rc", "0", "--limit", "90",
                            "--started", str(time.time())]
                sys.stdout, report.CHECKS = out, checks
                rc = report.main()
            finally:
                sys.argv, sys.stdout, report.CHECKS = argv, stdout, held
            out.seek(0)
            return rc, out.read()

    def test_a_log_without_its_times_cannot_be_judged(self):
        self.folder.walk()
        with open(os.path.join(self.run_dir, "client.times"), "w") as f:
            f.write("1700000000.0\n")
        rc, out = self.report()
        self.assertEqual(rc, 1)
        self.assertIn("== the report cannot judge the road: client.times holds the times of 1 of the log's %d lines"
                      % len(self.folder.log), out)


class Stamp(unittest.TestCase):
    def test_each_line_gets_the_time_its_writer_gave_it_or_else_the_time_it_was_read(self):
        # The client's lines carry the times it wrote them (--log-times), the account service's
        # records theirs ("t"): those are the times, however late the stamper reads them. A line
        # without one (a sanitizer's report, an older record) gets the time it was read.
        with tempfile.TemporaryDirectory() as run:
            pages = os.path.join(run, "account_service.log")
            with open(pages, "w") as f:
                f.write('{"t": 1700000001.25, "path": "/a"}\n{"path": "/b"}\n{"t": true, "path": "/c"}\n'
                        '{"t": 1700000009, "path": "/d", "cut sh')  # the last one not yet whole
            begun = time.time()
            stamper = subprocess.run([sys.executable, REPORT, "--stamp", run], timeout=60,
                                     input=b"1700000000.000001 [info] one\n==4242==ERROR: not the log\n"
                                           b"1700000000.5 [info] five decimals are not a stamp\n"
                                           b"1700000002.000000 [warning] no line break at the end")
            ended = time.time()
            self.assertEqual(stamper.returncode, 0)
            with open(os.path.join(run, "client.log"), "rb") as f:
                self.assertEqual(f.read(), b"[info] one\n==4242==ERROR: not the log\n"
                                           b"1700000000.5 [info] five decimals are not a stamp\n"
                                           b"[warning] no line break at the end\n")
            times = report.read_times(os.path.join(run, "client.times"))
            self.assertEqual(len(times), 4)
            self.assertEqual((times[0], times[3]), (1700000000.000001, 1700000002.0))
            self.assertTrue(all(begun <= t <= ended for t in times[1:3]), times)
            page_times = report.read_times(os.path.join(run, "account_service.times"))
            self.assertEqual(len(page_times), 3, "whole lines alone")
            self.assertEqual(page_times[0], 1700000001.25)
            self.assertTrue(all(begun <= t <= ended for t in page_times[1:]), page_times)
            self.assertEqual([r["path"] for r in report.stamped_records(run, "account_service")], ["/a", "/b", "/c"])


if __name__ == "__main__":
    unittest.main()
