#!/usr/bin/python3
"""Runs tools/netprobe against the scripted game server: an orderly session ends with exit 0,
shows the login reply and the character list reply and logs the chosen character in; a server that answers with bytes that
are not LZ4 makes it print the protocol-error close cause and exit non-zero."""

import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
PEER = os.path.join(HERE, "..", "peers", "game_server.py")


def run(netprobe, script, seconds, *options):
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "script.json")
        with open(path, "w") as f:
            json.dump(script, f)
        peer = subprocess.Popen(["/usr/bin/python3", PEER, path], stdout=subprocess.PIPE, text=True)
        try:
            first = peer.stdout.readline().split()
            assert first and first[0] == "PORT", first
            probe = subprocess.run([netprobe, "127.0.0.1", first[1], "77", "-", "--seconds", str(seconds), *options],
                                   input="secret-token\n", capture_output=True, text=True, timeout=60)
        finally:
            try:
                peer_out, _ = peer.communicate(timeout=10)
            except subprocess.TimeoutExpired:
                peer.kill()
                peer_out, _ = peer.communicate()
    probe.peer_output = peer_out
    return probe


def main():
    netprobe = sys.argv[1]
    failures = 0

    ok = run(netprobe, {"steps": [
        {"step": "expect", "opcode": 9},
        {"step": "send", "opcode": 10, "fields": [["u32", 0], ["i32", 0], ["string", "welcome"], ["bytes", "aabbcc"]]},
        {"step": "expect", "opcode": 18},
        {"step": "send", "opcode": 19, "payload_hex": "00"},
        {"step": "expect", "opcode": 20, "checks": {"player_id": 42}},
        {"step": "wait_close"},
    ]}, 2, "--character", "42")
    out = ok.stdout
    checks = [
        ok.returncode == 0,
        "opcode=10" in out and 'err=0 text="welcome"' in out,
        "opcode=19" in out and "character login id=42" in out,
        "disconnected cause=0" in out,
        "secret-token" not in out + ok.stderr,
        "DONE" in ok.peer_output,
    ]
    if not all(checks):
        failures += 1
        print("orderly session failed:", checks, out, ok.stderr, ok.peer_output, sep="\n")

    bad = run(netprobe, {"steps": [
        {"step": "expect", "opcode": 9},
        {"step": "send_raw", "random": 256},
        {"step": "sleep", "seconds": 2},
    ]}, 5)
    if bad.returncode == 0 or "disconnected cause=4" not in bad.stdout:
        failures += 1
        print("garbage session failed:", bad.returncode, bad.stdout, bad.stderr, sep="\n")

    print(f"{2 - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
