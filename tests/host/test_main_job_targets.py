#!/usr/bin/python3
"""The main job builds what it runs: ./run.sh builds exactly the targets of
scripts/main_job.targets; scripts/run_site.sh takes every file it runs or copies from the
build through that list (`built NAME`) and names no other path in the build folder; and in
this build, the files of the list (main_job_files.txt) and the built-in archive the client
reads (from its --help) are all made by building the list's targets alone (ninja's graph of
them), as on a fresh clone. The checks are also run on a list without the sample patch and
on a site script that copies a file from the test tree, which they must refuse.

  test_main_job_targets.py BUILD_DIR NINJA
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BUILD_DIR = NINJA = None


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def listed_targets(text):
    """The targets of a main_job.targets text."""
    return [w for line in text.splitlines() for w in line.split("#", 1)[0].split()]


# The site script's own uses of the build folder: its run folder and the list's file map.
ALLOWED_BUILD_PATHS = {"$BUILD/run", "$BUILD/main_job_files.txt"}


def site_script_problems(targets, script):
    """What the site script takes from the build that the list does not make."""
    problems = []
    code = "\n".join(line for line in script.splitlines() if not line.lstrip().startswith("#"))
    for name in re.findall(r"\bbuilt\s+([\w.+-]+)", code):
        if name not in targets:
            problems.append("run_site.sh takes %s, which is not in the list" % name)
    for path in re.findall(r"(?:\$\{?BUILD\}?|(?<![\w$/.-])build)/[^\s\"')}]*", code):
        if path.replace("${BUILD}", "$BUILD") not in ALLOWED_BUILD_PATHS:
            problems.append("run_site.sh reads %s from the build folder, not through the list" % path)
    return problems


def ninja_outputs(build, targets):
    """Every file that building `targets` makes (ninja's graph of them)."""
    graph = subprocess.run([NINJA, "-C", build, "-t", "graph", *targets], capture_output=True, text=True,
                           check=True).stdout
    labels = dict(re.findall(r'^"(\w+)" \[label="([^"]*)"', graph, re.M))
    edges = set(re.findall(r'^"(\w+)" \[label="[^"]*", shape=ellipse\]', graph, re.M))
    # (An edge's other outputs, which the walk does not visit, carry no label.)
    return {labels[dst] for dst in re.findall(r'^"\w+" -> "(\w+)"', graph, re.M) if dst in labels and dst not in edges}


class MainJobTargets(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.list_text = read(os.path.join(ROOT, "scripts", "main_job.targets"))
        cls.targets = listed_targets(cls.list_text)
        cls.site_script = read(os.path.join(ROOT, "scripts", "run_site.sh"))

    def test_run_sh_builds_exactly_the_list(self):
        # run.sh in a copy of the tree whose set-up and site script only note what they got.
        with tempfile.TemporaryDirectory() as tmp:
            os.makedirs(os.path.join(tmp, "scripts"))
            shutil.copy2(os.path.join(ROOT, "run.sh"), tmp)
            shutil.copy2(os.path.join(ROOT, "scripts", "main_job.targets"), os.path.join(tmp, "scripts"))
            for name, body in (("setup.sh", 'printf "%s" "$TARGETS" > targets.txt\n'), ("run_site.sh", "exit 0\n")):
                path = os.path.join(tmp, "scripts", name)
                with open(path, "w") as f:
                    f.write("#!/usr/bin/env bash\n" + body)
                os.chmod(path, 0o755)
            result = subprocess.run([os.path.join(tmp, "run.sh")], capture_output=True, text=True, timeout=60)
            self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
            self.assertEqual(read(os.path.join(tmp, "targets.txt")).split(), self.targets)

    def test_the_site_script_takes_only_the_lists_files(self):
        self.assertIn("client", self.targets)
        self.assertEqual(site_script_problems(self.targets, self.site_script), [])
        self.assertIn("built client", self.site_script)

    def test_the_checks_refuse_a_file_the_list_does_not_make(self):
        cases = [
            ([t for t in self.targets if t != "hotfix_registry_patch"], self.site_script,
             "run_site.sh takes hotfix_registry_patch, which is not in the list"),
            (self.targets, self.site_script + '\ncp "build/tests/hotfix/patches/hotfix_registry_patch.so" "$RUN"\n',
             "run_site.sh reads build/tests/hotfix/patches/hotfix_registry_patch.so from the build folder"),
            (self.targets, self.site_script + '\n"$BUILD/tools/netprobe/netprobe" --help\n',
             "run_site.sh reads $BUILD/tools/netprobe/netprobe from the build folder"),
        ]
        for targets, script, problem in cases:
            with self.subTest(problem=problem):
                found = site_script_problems(targets, script)
                self.assertEqual(len(found), 1, found)
                self.assertTrue(found[0].startswith(problem), found)

    def test_building_the_list_makes_every_file_the_job_runs(self):
        if not os.path.exists(os.path.join(BUILD_DIR, "build.ninja")):
            self.skipTest("not a Ninja build")
        made = ninja_outputs(BUILD_DIR, self.targets)
        files = dict(line.split(" ", 1) for line in read(os.path.join(BUILD_DIR, "main_job_files.txt")).splitlines())
        self.assertEqual(sorted(files), sorted(self.targets))
        help_text = subprocess.run([files["client"], "--help"], capture_output=True, text=True, timeout=30).stdout
        archive = re.search(r"built-in assets are read from .* \((/[^)]+)\)", help_text).group(1)
        for path in [*files.values(), archive]:
            with self.subTest(path=path):
                self.assertTrue(os.path.relpath(os.path.realpath(path), BUILD_DIR) in made,
                                "%s is not made by building %s" % (path, " ".join(self.targets)))
        self.assertNotIn("tests/host/host_tests", made, "the list alone builds no test program")


if __name__ == "__main__":
    BUILD_DIR, NINJA = os.path.realpath(sys.argv[1]), sys.argv[2]
    unittest.main(argv=sys.argv[:1])
