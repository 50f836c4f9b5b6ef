#!/usr/bin/python3
"""The removal tool's reading of a run (scripts/road_removals.py) on made-up run folders: which
road step each of the game server's answers answers, and where the peer's script stopped; and
the road laid out with the part each of its steps comes from."""

import importlib.util
import json
import os
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
_spec = importlib.util.spec_from_file_location("road_removals", os.path.join(ROOT, "scripts", "road_removals.py"))
tool = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(tool)
report = tool.report

T0 = 1700000000.0


class Run:
    """A run folder: the road's steps, each 10 s long from T0, and the peer's records."""

    def __init__(self, path, names):
        self.path, self.names, self.records = path, names, []
        log, times = [], []
        for i, name in enumerate(names):
            log.append(report.STEP_START + name)
            times.append(T0 + 10 * i)
        with open(os.path.join(path, "client.log"), "w") as f:
            f.write("".join(line + "\n" for line in log))
        with open(os.path.join(path, "client.times"), "w") as f:
            f.write("".join("%.6f\n" % t for t in times))

    def played(self, kind, at, step, seconds):
        """The peer played `kind` at place `at` (of connection 1) `seconds` into road step `step`."""
        self.records.append({"conn": 1, "played": kind, "at": at, "t": T0 + 10 * step + seconds})

    def write(self):
        with open(os.path.join(self.path, "game_server.jsonl"), "w") as f:
            f.write("".join(json.dumps(r) + "\n" for r in self.records))


class Reading(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.addCleanup(self.tmp.cleanup)
        self.names = report.road_steps(tool.UI_SCRIPT)
        self.run = Run(self.tmp.name, self.names)

    def test_an_answer_answers_its_own_steps_time_but_a_parts_opening_pushes_the_step_of_its_first_request(self):
        parts = {(0, i): "list a" for i in range(5)}
        parts.update({(0, i): "list b" for i in range(5, 7)})
        parts.update({(0, 7): "connection 1's steps, run 1"})
        # list a: a creature made and a box pushed late in step 3, then the request of step 4 and
        # its reply, then a reply of step 5; list b pushes only, in steps 5 and 6; a run of the
        # connection's own steps: a when step of step 6 whose own answer came in it
        for kind, at, step, seconds in (("creature_create", [0], 3, 9.0), ("send", [1], 3, 9.1), ("expect", [2], 4, 1.0),
                                        ("reply_rpc", [3], 4, 1.1), ("reply_rpc", [4], 5, 2.0),
                                        ("send", [5], 5, 3.0), ("send", [6], 6, 1.0),
                                        ("login_reply", [7, 0], 6, 4.0), ("when", [7], 6, 4.1)):
            self.run.played(kind, at, step, seconds)
        self.run.write()
        answers, named = tool.answers_by_step(self.run.path, parts)
        n = self.names
        self.assertEqual(answers, {n[4]: [[0, 0], [0, 1], [0, 3]], n[5]: [[0, 4]], n[6]: [[0, 5], [0, 6], [0, 7, 0]]})
        self.assertEqual(named, {n[4]: ["list a"], n[5]: ["list a"], n[6]: ["list b", "connection 1's steps, run 1"]})

    def test_the_peer_stopped_at_the_step_after_the_last_it_played(self):
        script = {"connections": [[{"step": "send", "opcode": 5}, {"step": "expect", "opcode": 6},
                                   {"step": "when", "opcode": 7, "then": [{"step": "send", "opcode": 8}]}]]}
        cases = [  # what it played, its failure, where it stopped
            ("all of it", [("send", [0]), ("expect", [1]), ("send", [2, 0]), ("when", [2])], None, None),
            ("waited to the end", [("send", [0])], None, (1, "step 1 (expect 6): it waited there to the end")),
            ("failed", [("send", [0]), ("expect", [1])], "timed out", (2, "step 2 (when 7): timed out")),
        ]
        for case, plays, failure, stop in cases:
            with self.subTest(case=case):
                self.run.records = []
                for i, (kind, at) in enumerate(plays):
                    self.run.played(kind, at, 1, i)
                if failure:
                    self.run.records.append({"conn": 1, "event": "failed", "reason": failure, "t": T0 + 99})
                self.run.write()
                found = tool.stopped_at(self.run.path, script)
                if stop is None:
                    self.assertIsNone(found)
                    continue
                self.assertEqual(found[0], T0 + 10 + stop[0] - 1, "the time of the last step played")
                self.assertEqual(found[1], "connection 1 stopped at its " + stop[1])

    def test_the_road_laid_out_names_the_part_of_each_step(self):
        road, parts = tool.laid_out_road()
        self.assertTrue(road["record_played"])
        self.assertNotIn("lists", road)
        steps = road["connections"][0]
        self.assertEqual(len(parts), len(steps))
        self.assertTrue(all(isinstance(s, dict) and "step" in s for s in steps))
        # the login's request and answer are one run, the character list's the next
        self.assertEqual([parts[(0, i)] for i in range(4)], ["connection 1's steps, run 1"] * 2 + ["connection 1's steps, run 2"] * 2)
        hosting = [i for i in range(len(steps)) if parts[(0, i)] == "list hosting"]
        self.assertEqual([steps[i]["step"] for i in hosting], ["sleep", "send", "expect", "reply_rpc"])
        # a list the road names in several places (the guild block) stands in each as its own steps
        self.assertEqual(len({id(s) for s in steps}), len(steps))


if __name__ == "__main__":
    unittest.main()
