#!/usr/bin/python3
"""The main job's report on made-up run folders: the road of scripts/run.uiscript walked to
its end, a failing script line, a peer that did not see a step's message, a client stopped by
the time limit, a client that failed after the last step, and a road missing a step the
report checks. The exit status, the first failed step named in the verdict, the headings,
the one dump printed and the summary."""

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


class RunFolder:
    """A run folder whose log walks the road's steps; every check of a step is met as it runs."""

    def __init__(self, path, steps):
        self.path, self.steps = path, steps
        self.log, self.opcodes, self.pages = ["[info] client starting, data folder x"], [], []
        self.dumps = 0
        os.makedirs(os.path.join(path, "dumps"))

    def dump(self, text):
        self.dumps += 1
        name = os.path.join(self.path, "dumps", "dump-%02d.txt" % self.dumps)
        with open(name, "w") as f:
            f.write(text)
        self.log += ["[info] ui script: dump", "[info] ui script: dump written to " + name]

    def walk(self, upto=None, fail_at=None, unfinished=None, missing=()):
        """Each step to `upto` (all by default); `fail_at` fails at a line, `unfinished` never
        ends; opcodes and dump sections in `missing` are never received or dumped."""
        at = 0.0
        for number, name in enumerate(self.steps, 1):
            self.log.append("[info] ui script: step " + name)
            sections, main = "", ""
            for check in report.CHECKS.get(name, []):
                if check[0] == "dump" and check[1] not in missing:
                    # a line of the main stack's windows goes into the dump's own "main" section
                    if check[1] == "main":
                        main += "x %s y\n" % check[2]
                    else:
                        sections += "== %s ==\nx %s y\n" % (check[1], check[2])
                if check[0] == "received" and check[1] not in missing:
                    decoded = check[3] if len(check) > 3 else {}
                    self.opcodes += [(check[1], decoded)] * (check[2] if len(check) > 2 else 1)
                elif check[0] == "page":
                    fields = check[2] if len(check) > 2 else {}
                    self.pages += [(check[1], fields)] * (check[3] if len(check) > 3 else 1)
                elif check[0] == "log":
                    self.log.append("[info] " + check[1] + "seen")
            self.dump("== main ==\nstep %d's windows\n" % number + main + sections)
            at += 2
            if number == unfinished:
                break
            if number == fail_at:
                self.log.append("[error] ui script: line 99: window Gone is not open")
                self.log.append('[info] ui script: step "%s" failed after 2.0 s (at %.1f s)' % (name, at))
                self.dump("== main ==\nthe windows when it failed\n")
                self.log.append("[info] ui script failed")
                break
            self.log.append('[info] ui script: step "%s" passed in 2.0 s (at %.1f s)' % (name, at))
            if number == upto:
                break
        self.write()

    def write(self):
        with open(os.path.join(self.path, "client.log"), "w") as f:
            f.write("\n".join(self.log) + "\n")
        with open(os.path.join(self.path, "game_server.jsonl"), "w") as f:
            for op, decoded in self.opcodes:
                f.write(json.dumps({"conn": 1, "opcode": op, "len": 0, "decoded": decoded}) + "\n")
            f.write('{"conn": 1, "opco')  # cut short by the end of the run
        with open(os.path.join(self.path, "account_service.log"), "w") as f:
            for page, fields in self.pages:
                f.write(json.dumps({"method": "POST", "path": page,
                                    "fields": [["session", True], ["gsid", "0"]] + [list(f) for f in fields.items()]}) + "\n")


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
        self.assertIn("files in %s: client.log (the client's log), dumps/ (%d window dumps)" % (self.run_dir, n), out)
        self.assertRegex(out.splitlines()[-1], r"^== passed: all %d steps of the road, in [56] s$" % n)
        self.assertEqual(out.count("== main =="), 1)
        self.assertIn("== the last window dump (%s/dumps/dump-%02d.txt):\n== main ==\nstep %d's windows\n"
                      % (self.run_dir, n, n), out)
        self.assertIn("session=<hidden> gsid=0", out)
        self.assertNotIn("ui script: step ", out, "the headings stand for the steps' own lines")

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
        step = next(i for i, s in enumerate(self.steps, 1) if ("received", 138) in report.CHECKS.get(s, []))
        self.folder.walk(missing=(138,))
        rc, out = self.report()
        self.assertEqual(rc, 1)
        self.assertIn("== step %d/%d %s: FAILED in 2.0 s (at %.1f s): the game server received no 138"
                      % (step, len(self.steps), self.steps[step - 1], 2.0 * step), self.headings(out))
        self.assertIn('== FAILED at step %d "%s" (the game server received no 138)' % (step, self.steps[step - 1]),
                      out.splitlines()[-1])
        self.assertTrue(all(": passed in " in h for h in self.headings(out)[step:]), "the later steps ran")

    def test_a_dump_without_the_checked_section_line_fails_its_step(self):
        step, check = next((i, c) for i, s in enumerate(self.steps, 1) for c in report.CHECKS.get(s, [])
                           if c[0] == "dump")
        self.folder.walk(missing=(check[1],))
        rc, out = self.report()
        self.assertEqual(rc, 1)
        self.assertIn('== step %d/%d %s: FAILED in 2.0 s (at %.1f s): no window dump of the step has "%s" in its %s '
                      "section" % (step, len(self.steps), self.steps[step - 1], 2.0 * step, check[2], check[1]),
                      self.headings(out))

    def test_a_message_without_the_checked_fields_fails_its_step(self):
        step = next(i for i, s in enumerate(self.steps, 1) if any(c[:2] == ("received", 72) for c in report.CHECKS.get(s, [])))
        self.folder.walk(missing=(72,))
        self.folder.opcodes.append((72, {"type": 1, "slot": 0, "tgt_type": 2, "tgt_slot": 4294967295}))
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

    def test_a_step_in_no_group_cannot_be_judged(self):
        self.folder.walk()
        script = os.path.join(self.tmp.name, "more.uiscript")
        with open(SCRIPT) as f, open(script, "w") as out:
            out.write(f.read() + '\nstep "a step of its own"\nwait 1\n')
        rc, out = self.report(script=script)
        self.assertEqual(rc, 1)
        self.assertIn("== the report cannot judge the road: the steps a step of its own are in no group", out)

    def test_a_road_without_a_checked_step_cannot_be_judged(self):
        self.folder.walk()
        script = os.path.join(self.tmp.name, "short.uiscript")
        with open(script, "w") as f:
            f.write('step "hot-fix check"\nwait 1\n')
        rc, out = self.report(script=script)
        self.assertEqual(rc, 1)
        self.assertIn("== the report cannot judge the road: it has no step ", out)


if __name__ == "__main__":
    unittest.main()
