#!/usr/bin/python3
"""Runs the client for a soak and watches it (scripts/soak.sh sets up the site and the peers).

  soak_watch.py --minutes M --run DIR [--interval 30] [--warm-up 2] -- CLIENT ARGS...

It starts CLIENT ARGS with its log in DIR/client.log and waits for the game server's traffic
(the line "SOAKING" in DIR/game_server.out). From then on, every --interval seconds for M
minutes, it samples the client's resident memory (VmRSS, and RssAnon, its heap and other
private pages), its threads, its open files and the error and warning lines of its log so
far, one line each. Then it ends the client with SIGTERM (SIGKILL 10 s later) and prints
the growth per 10 minutes of each measure after the first --warm-up minutes (a least-squares
line through those samples), the error and warning lines of the soak by text, the client's
lines after the SIGTERM and a verdict: the soak passes when the client ran to the end, ended
within a second of the SIGTERM with exit status 0 or 143, its resident memory grew by less
than 1 % per 10 minutes (the larger of the growth of VmRSS and of RssAnon, as a share of
VmRSS after the warm-up: file pages that the system drops must not hide a growing heap), and
its threads and open files ended no higher than after the
warm-up. Exit status 0 when it passes, 1 otherwise, 2 on a usage error.
"""

import argparse
import collections
import os
import re
import signal
import subprocess
import sys
import time

RSS_GOAL_PERCENT = 1.0    # growth per 10 minutes
TERM_GOAL_SECONDS = 1.0
TERM_GRACE_SECONDS = 10.0
START_TIMEOUT = 300.0     # from the client's start to the first soak round
LOG_LEVEL = re.compile(r"^\[(error|warning)\] (.*)$")
NUMBERS = re.compile(r"\d+")


class ClientLog:
    """The client's log read as it grows: error and warning lines counted, by text too."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.lines = 0
        self.counts = {"error": 0, "warning": 0}
        self.texts = collections.Counter()  # (level, text with its numbers as "N") -> count
        self.counting_texts = False
        self.rest = b""

    def read(self):
        try:
            with open(self.path, "rb") as f:
                f.seek(self.offset)
                data = f.read()
        except OSError:
            return []
        self.offset += len(data)
        data = self.rest + data
        *whole, self.rest = data.split(b"\n")
        out = []
        for raw in whole:
            line = raw.decode("utf-8", errors="replace")
            self.lines += 1
            out.append(line)
            m = LOG_LEVEL.match(line)
            if m:
                self.counts[m.group(1)] += 1
                if self.counting_texts:
                    self.texts[(m.group(1), NUMBERS.sub("N", m.group(2))[:160])] += 1
        return out


def proc_status(pid):
    """VmRSS and RssAnon (kB) and Threads from /proc/PID/status; None when the process is gone."""
    try:
        with open(f"/proc/{pid}/status", encoding="utf-8") as f:
            fields = dict(line.split(":", 1) for line in f if ":" in line)
        fds = len(os.listdir(f"/proc/{pid}/fd"))
    except (OSError, ValueError):
        return None
    kb = lambda name: int(fields.get(name, "0 kB").split()[0])  # noqa: E731
    return {"rss": kb("VmRSS"), "anon": kb("RssAnon"), "threads": int(fields.get("Threads", "0")), "fds": fds}


def slope_per_10min(points):
    """The least-squares slope of [(seconds, value)], per 600 s; 0 with fewer than two points."""
    if len(points) < 2:
        return 0.0
    n = len(points)
    mt = sum(t for t, _ in points) / n
    mv = sum(v for _, v in points) / n
    var = sum((t - mt) ** 2 for t, _ in points)
    if var == 0:
        return 0.0
    return 600.0 * sum((t - mt) * (v - mv) for t, v in points) / var


def exit_status(returncode):
    """The exit status as a shell shows it: 128 + the signal for a process a signal ended."""
    return 128 - returncode if returncode < 0 else returncode


def wait_for_traffic(client, server_out, log):
    """Waits for the game server's first soak round; the problem, or None."""
    deadline = time.monotonic() + START_TIMEOUT
    while time.monotonic() < deadline:
        log.read()
        try:
            with open(server_out, encoding="utf-8", errors="replace") as f:
                text = f.read()
        except OSError:
            text = ""
        if "SOAKING" in text:
            return None
        if "FAIL" in text:
            return "the game server failed before the soak: " + text.strip().splitlines()[-1]
        if client.poll() is not None:
            return f"the client ended before the soak (exit status {exit_status(client.returncode)})"
        time.sleep(0.5)
    return f"no soak traffic within {START_TIMEOUT:.0f} s of the client's start"


def stop(client):
    """SIGTERM, then SIGKILL after the grace; (seconds to the end, exit status, killed)."""
    sent = time.monotonic()
    client.send_signal(signal.SIGTERM)
    try:
        client.wait(timeout=TERM_GRACE_SECONDS)
        killed = False
    except subprocess.TimeoutExpired:
        client.kill()
        client.wait()
        killed = True
    return time.monotonic() - sent, exit_status(client.returncode), killed


def tail(path, count):
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            return f.read().splitlines()[-count:]
    except OSError:
        return []


def main(argv=None):
    parser = argparse.ArgumentParser(description="Runs and watches the client for a soak.")
    parser.add_argument("--minutes", type=float, required=True)
    parser.add_argument("--run", required=True, help="the run folder (client.log, game_server.out)")
    parser.add_argument("--interval", type=float, default=30.0)
    parser.add_argument("--warm-up", type=float, default=2.0, help="minutes left out of the growth")
    parser.add_argument("client", nargs=argparse.REMAINDER)
    args = parser.parse_args(argv)
    command = args.client[1:] if args.client[:1] == ["--"] else args.client
    if not command or args.minutes <= 0 or args.interval <= 0 or args.warm_up < 0:
        parser.print_usage(sys.stderr)
        return 2

    log_path = os.path.join(args.run, "client.log")
    server_out = os.path.join(args.run, "game_server.out")
    log = ClientLog(log_path)
    with open(log_path, "wb") as out:
        client = subprocess.Popen(command, stdout=out, stderr=subprocess.STDOUT)
    print(f"== soak: the client (pid {client.pid}) signs in and enters the world; its log: {log_path}", flush=True)
    problems = []
    problem = wait_for_traffic(client, server_out, log)
    samples = []
    if problem:
        problems.append(problem)
    else:
        log.counting_texts = True
        start = time.monotonic()
        print(f"== soak: traffic every 2 s for {args.minutes:g} min; a sample every {args.interval:g} s", flush=True)
        print(f"{'min':>6} {'rss kB':>9} {'anon kB':>9} {'threads':>7} {'files':>5} {'errors':>6} {'warnings':>8}")
        end = start + args.minutes * 60
        due = start
        while True:
            time.sleep(max(0.0, due - time.monotonic()))
            log.read()
            status = proc_status(client.pid) if client.poll() is None else None
            if status is None:
                problems.append(f"the client ended during the soak (exit status {exit_status(client.wait())})")
                break
            t = time.monotonic() - start
            status.update(t=t, errors=log.counts["error"], warnings=log.counts["warning"])
            samples.append(status)
            print(f"{t / 60:6.1f} {status['rss']:9d} {status['anon']:9d} {status['threads']:7d} {status['fds']:5d} "
                  f"{status['errors']:6d} {status['warnings']:8d}", flush=True)
            if due >= end - 1e-6:
                break
            due = min(due + args.interval, end)

    log.read()
    lines_before_stop = log.lines
    if client.poll() is None:
        took, status, killed = stop(client)
        how = "SIGKILL after the grace" if killed else f"exit status {status}"
        print(f"== soak: SIGTERM sent; the client ended in {took:.2f} s ({how})")
        if killed:
            problems.append(f"the client did not end within {TERM_GRACE_SECONDS:.0f} s of SIGTERM")
        else:
            if status not in (0, 143):
                problems.append(f"the client's exit status after SIGTERM is {status}, not 0 or 143")
            if took > TERM_GOAL_SECONDS:
                problems.append(f"the client took {took:.2f} s to end after SIGTERM (goal {TERM_GOAL_SECONDS:g} s)")
    after = log.read()

    report(samples, args.warm_up * 60, problems)
    if log.texts:
        print("== error and warning lines during the soak (numbers as N), by count:")
        for (level, text), count in log.texts.most_common(15):
            print(f"{count:7d} [{level}] {text}")
    if after:
        print(f"== the client's lines after the SIGTERM ({len(after)}; from line {lines_before_stop + 1}):")
        for line in after[-40:]:
            print("  " + line)
    # The game server sees the client leave at its next tick and says how many rounds it sent.
    deadline = time.monotonic() + 3
    while time.monotonic() < deadline and not any(l.startswith(("SOAKED", "FAIL")) for l in tail(server_out, 3)):
        time.sleep(0.2)
    for line in tail(server_out, 3):
        print("== game server: " + line)
    if problem:
        print("== the client's last lines:")
        for line in tail(log_path, 30):
            print("  " + line)
    if problems:
        for p in problems:
            print("soak failed: " + p)
        return 1
    print(f"soak passed: {args.minutes:g} min, resident memory, threads and open files bounded")
    return 0


def report(samples, warm_up, problems):
    """The growth per 10 minutes after the warm-up, and the checks on it."""
    steady = [s for s in samples if s["t"] >= warm_up - 1e-6]
    if len(steady) < 2:
        if samples:
            problems.append("fewer than two samples after the warm-up: no growth to measure (run longer)")
        return
    first, last = steady[0], steady[-1]
    span = (last["t"] - first["t"]) / 60
    print(f"== growth per 10 minutes after the first {warm_up / 60:g} min ({len(steady)} samples over {span:.1f} min;"
          " a least-squares line):")
    for key, name in (("rss", "resident memory"), ("anon", "of it private (RssAnon)"), ("threads", "threads"),
                      ("fds", "open files"), ("errors", "error lines"), ("warnings", "warning lines")):
        points = [(s["t"], s[key]) for s in steady]
        per10 = slope_per_10min(points)
        unit = " kB" if key in ("rss", "anon") else ""
        share = f" ({100 * per10 / first[key]:+.2f} % of {first[key]} kB)" if unit and first[key] else ""
        print(f"  {name:24s} {per10:+10.1f}{unit} per 10 min{share}; {first[key]} -> {last[key]}")
    # The file pages in VmRSS come and go with the system's page cache, which can hide a growing
    # heap: the growth is the larger of the resident and the private pages', as a share of VmRSS.
    growth = max(slope_per_10min([(s["t"], s[key]) for s in steady]) for key in ("rss", "anon"))
    rss_share = 100 * growth / max(1, first["rss"])
    print(f"  resident growth          {growth:+10.1f} kB per 10 min ({rss_share:+.2f} % of {first['rss']} kB;"
          " the larger of the two above)")
    if rss_share >= RSS_GOAL_PERCENT:
        problems.append(f"resident memory grows by {rss_share:.2f} % per 10 minutes (goal under {RSS_GOAL_PERCENT:g} %)")
    for key, name in (("threads", "threads"), ("fds", "open files")):
        if last[key] > first[key]:
            problems.append(f"{name} grew from {first[key]} to {last[key]} after the warm-up")


if __name__ == "__main__":
    sys.exit(main())
