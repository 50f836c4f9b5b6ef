#!/usr/bin/env python3
"""Compiles every translation unit of a build folder alone and lists those over a limit.

usage: scripts/tu_cost.py [--build DIR] [--jobs N] [--seconds S] [--mb M]
                          [--sources] [--match REGEX] [--all] [--cpu]

The commands come from DIR/compile_commands.json (default build/; build the folder first, so
that the precompiled headers the commands read exist). Each command runs from its directory
with its object file sent to a temporary folder, so the build folder is left as it was. The
figures are the compiler's own: elapsed seconds and peak resident memory of the process.

--sources compiles the .cpp files of each unity batch one by one (with the batch's flags)
instead of the batch files. --all lists every unit, not only those over a limit. --cpu gives
the compiler's processor time (user plus system) instead of the elapsed time: steadier on a
machine that other builds share, though still higher there than on an idle one. Run it with
--jobs 1 (the default) while other builds run; several jobs only on an idle machine.
"""

import argparse
import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile
import time


def units(build, sources):
    with open(os.path.join(build, "compile_commands.json")) as f:
        entries = json.load(f)
    for e in entries:
        args = shlex.split(e["command"]) if "command" in e else list(e["arguments"])
        if not sources or "/Unity/unity_" not in e["file"]:
            yield e["directory"], e["file"], args
            continue
        with open(e["file"]) as batch:
            members = re.findall(r'^#include "([^"]+\.cpp)"', batch.read(), re.M)
        for member in members:
            yield e["directory"], member, [member if a == e["file"] else a for a in args]


def run(unit, out_dir, cpu):
    directory, name, args = unit
    args = list(args)
    out = tempfile.mktemp(suffix=".o", dir=out_dir)
    if "-o" in args:
        args[args.index("-o") + 1] = out
    with tempfile.TemporaryFile(dir=out_dir) as log:
        start = time.monotonic()
        proc = subprocess.Popen(args, cwd=directory, stdout=subprocess.DEVNULL, stderr=log)
        _, status, usage = os.wait4(proc.pid, 0)
        seconds = usage.ru_utime + usage.ru_stime if cpu else time.monotonic() - start
        log.seek(0)
        err = log.read().decode(errors="replace")
    if os.path.exists(out):
        os.remove(out)
    return name, seconds, usage.ru_maxrss / 1024.0, os.waitstatus_to_exitcode(status), err


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--build", default="build")
    p.add_argument("--jobs", type=int, default=1)
    p.add_argument("--seconds", type=float, default=8.0)
    p.add_argument("--mb", type=float, default=1024.0)
    p.add_argument("--sources", action="store_true")
    p.add_argument("--match", default="")
    p.add_argument("--all", action="store_true")
    p.add_argument("--cpu", action="store_true")
    a = p.parse_args()

    todo = [u for u in units(a.build, a.sources) if re.search(a.match, u[1])]
    results, failed = [], 0
    with tempfile.TemporaryDirectory() as out_dir, \
            concurrent.futures.ThreadPoolExecutor(a.jobs) as pool:
        for name, seconds, mb, rc, err in pool.map(lambda u: run(u, out_dir, a.cpu), todo):
            if rc != 0:
                failed += 1
                print("FAILED %s\n%s" % (name, err[:2000]), file=sys.stderr)
            results.append((seconds, mb, name))

    over = [r for r in results if r[0] > a.seconds or r[1] > a.mb]
    for seconds, mb, name in sorted(results if a.all else over, reverse=True):
        mark = "*" if (seconds > a.seconds or mb > a.mb) else " "
        print("%s %6.1f s %6.0f MB  %s" % (mark, seconds, mb, os.path.relpath(name, a.build)))
    print("%d units, %d over %.1f s or %.0f MB, %d failed" % (len(results), len(over), a.seconds, a.mb, failed))
    return 1 if over or failed else 0


if __name__ == "__main__":
    sys.exit(main())
