#!/usr/bin/python3
"""The launcher as a user meets it: its help, its refusals of bad command lines, an unusable
data folder, and a client copied away from its build folder that still opens its windows
(with the hot-fix object's status and question in the window dump, and a failing UI-script
line reported once); log lines that start with the time they were written; window dumps
written to files of a dump folder; SIGTERM and SIGINT stopping a run cleanly, also in the middle
of a UI script.

  test_launcher.py CLIENT
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import unittest

CLIENT = None


def run(*args, client=None, timeout=60):
    return subprocess.run([client or CLIENT, *args], capture_output=True, text=True, timeout=timeout)


class Help(unittest.TestCase):
    def test_help_lists_every_option_one_line_each_and_exits_0(self):
        for flag in ("--help", "-h"):
            with self.subTest(flag=flag):
                result = run(flag)
                self.assertEqual(result.returncode, 0, result.stderr)
                lines = result.stdout.splitlines()
                for option in ("--data DIR", "--frames N", "--seconds S", "--ui-script FILE", "--dump-dir DIR",
                               "--package FILE", "--log-times", "--set KEY=VALUE", "-h, --help"):
                    self.assertEqual(len([l for l in lines if l.lstrip().startswith(option)]), 1, option)
                self.assertIn("builtin/ui_builtin.plaf3d", result.stdout)
                self.assertIn(os.path.dirname(os.path.realpath(CLIENT)), result.stdout)


class UsageErrors(unittest.TestCase):
    def test_bad_command_lines_exit_2_with_a_message(self):
        cases = [
            (["--seconds", "nan"], "bad value for --seconds"),
            (["--seconds", "inf"], "bad value for --seconds"),
            (["--seconds", "-1"], "bad value for --seconds"),
            (["--seconds", "2x"], "bad value for --seconds"),
            (["--frames", "-5"], "bad value for --frames"),
            (["--frames", "0"], "bad value for --frames"),
            (["--frames", "1.5"], "bad value for --frames"),
            (["--frames"], "--frames needs a value"),
            (["--set", "novalue"], "bad value for --set"),
            (["extra"], "unexpected argument extra"),
            (["--frames", "3", "extra"], "unexpected argument extra"),
            (["--nope"], "unknown option --nope"),
        ]
        with tempfile.TemporaryDirectory() as tmp:
            for args, message in cases:
                with self.subTest(args=args):
                    result = run("--data", os.path.join(tmp, "data"), *args)
                    self.assertEqual(result.returncode, 2, result.stdout + result.stderr)
                    self.assertIn("client: " + message, result.stderr)
                    self.assertEqual(result.stdout, "")  # nothing started

    def test_a_data_folder_that_cannot_be_made_ends_the_run(self):
        with tempfile.TemporaryDirectory() as tmp:
            blocker = os.path.join(tmp, "file")
            with open(blocker, "w") as f:
                f.write("not a folder")
            for data, problem in ((os.path.join(blocker, "data"), "cannot be made"), (blocker, "is not a folder")):
                with self.subTest(data=data):
                    result = run("--data", data, "--frames", "1")
                    self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
                    self.assertIn("client: the data folder " + data + " " + problem, result.stderr)
                    self.assertNotIn("client starting", result.stdout)


class MovedClient(unittest.TestCase):
    """The client and its built-in archive copied to a folder of their own."""

    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="moved_client.")
        build_host = os.path.dirname(os.path.realpath(CLIENT))
        cls.client = os.path.join(cls.tmp, "bin", "client")
        os.makedirs(os.path.join(cls.tmp, "bin"))
        shutil.copy2(CLIENT, cls.client)
        shutil.copytree(os.path.join(build_host, "builtin"), os.path.join(cls.tmp, "bin", "builtin"))

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp, ignore_errors=True)

    def script(self, name, text):
        path = os.path.join(self.tmp, name)
        with open(path, "w") as f:
            f.write(text)
        return path

    def hot_fix_run(self, script, *more):
        # A key and a patch name make the hot-fix step ask the site; nothing answers there, so
        # after its retries the step asks the player (its network-error question).
        return run("--data", os.path.join(self.tmp, "data"), "--set", "ResUpdateSite=http://127.0.0.1:1",
                   "--set", "PatchFileName=patch.so", "--set", "PatchPublicKey=" + "ab" * 32,
                   "--ui-script", script, *more, client=self.client)

    def test_the_window_dump_shows_the_hot_fix_status_then_its_question(self):
        # Each dump waits for what it shows (the check's thirty retries take frames, as many on
        # a slow client as on a fast one), not for a fixed time.
        result = self.hot_fix_run(self.script("hotfix.uiscript", 'wait-text HotFixObject/ProgressLabel "CheckVersion" 30\n'
                                                                 "dump\nwait-shown HotFixObject/HintPanel 30\ndump\n"))
        self.assertEqual(result.returncode, 0, result.stdout[-3000:])
        self.assertNotIn("built-in archive is missing", result.stdout)
        dumps = result.stdout.split("== main ==")
        self.assertEqual(len(dumps), 3, result.stdout[-3000:])
        self.assertIn("== HotFixObject ==\n  ProgressLabel [Label \"CheckVersion\"]", dumps[1])
        self.assertIn("== HotFixObject ==\n  HintPanel", dumps[2])
        self.assertIn("HintLabel [Label \"", dumps[2])
        self.assertIn("OkButton [Sprite", dumps[2])

    def test_log_times_start_every_line_with_when_it_was_written(self):
        before = time.time()
        result = run("--data", os.path.join(self.tmp, "data_times"), "--set", "ResUpdateSite=http://127.0.0.1:1",
                     "--log-times", "--frames", "3", client=self.client)
        after = time.time()
        self.assertEqual(result.returncode, 0, result.stdout[-3000:])
        stamps = []
        for line in result.stdout.splitlines():
            m = re.match(r"(\d+\.\d{6}) \[(info|warning|error)\] ", line)
            self.assertTrue(m, line)
            stamps.append(float(m.group(1)))
        self.assertIn("client stopping after 3 frames", result.stdout)
        self.assertEqual(stamps, sorted(stamps))
        self.assertGreaterEqual(stamps[0], before - 1e-6)
        self.assertLessEqual(stamps[-1], after + 1e-6)

    def test_the_update_window_opens_from_the_copied_archive(self):
        result = run("--data", os.path.join(self.tmp, "data2"), "--set", "ResUpdateSite=http://127.0.0.1:1",
                     "--ui-script", self.script("window.uiscript", "wait-window ResUpdateForm 10\ndump\n"),
                     client=self.client)
        self.assertEqual(result.returncode, 0, result.stdout[-3000:])
        self.assertIn("#1 ResUpdateForm", result.stdout)

    def test_a_failing_ui_script_line_is_reported_once(self):
        result = self.hot_fix_run(self.script("bad.uiscript", "wait 0.1\nclick Nowhere/button\n"))
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stdout.count("line 2: no such object: Nowhere/button"), 1, result.stdout[-3000:])
        self.assertIn("ui script failed", result.stdout)

    def test_dumps_go_to_numbered_files_named_in_the_log_and_a_failing_line_dumps_the_windows(self):
        dumps = os.path.join(self.tmp, "dumps")
        script = self.script("steps.uiscript", 'step "start"\nwait 0.2\ndump\nstep "click"\nclick Nowhere/button\n')
        result = self.hot_fix_run(script, "--dump-dir", dumps)
        self.assertEqual(result.returncode, 1, result.stdout[-3000:])
        self.assertEqual(sorted(os.listdir(dumps)), ["dump-01.txt", "dump-02.txt", "step-001.txt", "step-002.txt"])
        self.assertNotIn("== main ==", result.stdout)
        # Each step line writes the windows as the step finds them, named right after it.
        for number, name in ((1, "start"), (2, "click")):
            at = result.stdout.index("[info] ui script: step %s\n" % name)
            self.assertTrue(result.stdout.startswith("[info] ui script: step %s\n[info] ui script: step start dump written to %s\n"
                                                     % (name, os.path.join(dumps, "step-%03d.txt" % number)), at))
        with open(os.path.join(dumps, "step-002.txt")) as f:
            self.assertIn("== HotFixObject ==", f.read())
        with open(os.path.join(dumps, "dump-01.txt")) as f:
            self.assertIn("== HotFixObject ==\n  ProgressLabel", f.read())
        lines = [l for l in result.stdout.splitlines() if "ui script: " in l]
        first = lines.index("[info] ui script: dump written to " + os.path.join(dumps, "dump-01.txt"))
        self.assertEqual(lines[first - 1], "[info] ui script: dump")
        self.assertRegex(lines[first + 1], r'^\[info\] ui script: step "start" passed in \d+\.\d s \(at \d+\.\d s\)$')
        failed = lines.index("[error] ui script: line 5: no such object: Nowhere/button")
        self.assertRegex(lines[failed + 1], r'^\[info\] ui script: step "click" failed after ')
        self.assertEqual(lines[failed + 2:failed + 4], ["[info] ui script: the windows when it failed",
                                                        "[info] ui script: dump written to " + os.path.join(dumps, "dump-02.txt")])

    def test_a_dump_that_cannot_be_written_fails_its_line(self):
        blocker = os.path.join(self.tmp, "not_a_folder")
        with open(blocker, "w") as f:
            f.write("x")
        result = self.hot_fix_run(self.script("dump.uiscript", "wait 0.1\ndump\n"), "--dump-dir", blocker)
        self.assertEqual(result.returncode, 1, result.stdout[-3000:])
        self.assertIn("[error] ui script: line 2: cannot write the window dump " + os.path.join(blocker, "dump-01.txt"),
                      result.stdout)


class Signals(unittest.TestCase):
    """A real client told to stop by a signal: at start-up, in a script's wait, in a wait for a
    window that never opens, and in a run without a script."""

    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="client_signals.")

    def tearDown(self):
        shutil.rmtree(self.tmp, ignore_errors=True)

    def stop(self, sig, after, *args):
        """Starts the client, sends `sig` once its log shows `after`, and gives the exit status and
        the log. The run's own end lies a minute or more away (a wait of 60 s, --seconds 120): a
        client that ends within half a minute of the signal was stopped by it, however slow the
        machine is."""
        proc = subprocess.Popen([CLIENT, "--data", os.path.join(self.tmp, "data"),
                                 "--set", "ResUpdateSite=http://127.0.0.1:1", *args],
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        lines, seen = [], threading.Event()

        def read():
            for line in proc.stdout:
                lines.append(line)
                if after in line:
                    seen.set()

        reader = threading.Thread(target=read, daemon=True)
        reader.start()
        try:
            self.assertTrue(seen.wait(60), "never logged %r:\n%s" % (after, "".join(lines[-50:])))
            time.sleep(0.3)
            proc.send_signal(sig)
            rc = proc.wait(timeout=30)
        finally:
            if proc.poll() is None:
                proc.kill()
                proc.wait()
        reader.join(5)
        proc.stdout.close()
        return rc, "".join(lines)

    def script(self, text):
        path = os.path.join(self.tmp, "long.uiscript")
        with open(path, "w") as f:
            f.write(text)
        return path

    def test_a_scripted_run_stops_at_the_signal_at_any_point(self):
        cases = [
            ("start-up", signal.SIGTERM, "client starting", "wait 60\n"),
            ("wait", signal.SIGTERM, "ui script: wait 60", "wait 0.2\nwait 60\n"),
            ("wait", signal.SIGINT, "ui script: wait 60", "wait 0.2\nwait 60\n"),
            ("wait-window", signal.SIGTERM, "ui script: wait-window", 'step "never"\nwait-window NoSuchForm 60\n'),
        ]
        for where, sig, after, text in cases:
            with self.subTest(where=where, signal=sig.name):
                rc, log = self.stop(sig, after, "--ui-script", self.script(text))
                self.assertEqual(rc, 128 + sig, log[-3000:])
                self.assertIn("ui script stopped by signal %d" % sig, log)
                self.assertNotIn("ui script passed", log)
                self.assertNotIn("ui script failed", log)

    def test_a_run_without_a_script_stops_with_status_0(self):
        rc, log = self.stop(signal.SIGTERM, ", fps ", "--seconds", "120")
        self.assertEqual(rc, 0, log[-3000:])
        self.assertIn("client stopped", log)


if __name__ == "__main__":
    CLIENT = os.path.realpath(sys.argv.pop(1))
    unittest.main()
