#!/usr/bin/python3
"""Self-test of the scripted game server: a small client of its own (framing written
here again, not shared with the peer) talks to the peer process over loopback."""

import json
import os
import socket
import struct
import subprocess
import sys
import tempfile
import time
import unittest

import lz4.frame

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # keep the source folder clean
sys.path.insert(0, HERE)
import game_server  # noqa: E402  (only for the frame-cutter checks at the end)

PEER = os.path.join(HERE, "game_server.py")
GUARD = 20.0  # hang guard for socket reads, never a timing assertion


def string(text):
    data = text.encode()
    return struct.pack("<H", len(data)) + data


def login_payload(token=b"acct-token", reconnect=False):
    return (string("Headless") + string("Linux") + string("Headless Renderer") + string("1.0")
            + struct.pack("<iII", 1, 7, 1234) + struct.pack("<H", len(token)) + token
            + (b"\x01" if reconnect else b"\x00"))


class Peer:
    """The peer process, started on a script written to a temporary folder."""

    def __init__(self, script, suffix=".json"):
        self.folder = tempfile.TemporaryDirectory()
        self.record = os.path.join(self.folder.name, "frames.jsonl")
        path = os.path.join(self.folder.name, "script" + suffix)
        with open(path, "w", encoding="utf-8") as f:
            f.write(script if isinstance(script, str) else json.dumps(script))
        self.process = subprocess.Popen([sys.executable, PEER, path, "--record", self.record],
                                        stdout=subprocess.PIPE, text=True)
        first = self.process.stdout.readline().split()
        assert first and first[0] == "PORT", first
        self.port = int(first[1])

    def finish(self):
        out, _ = self.process.communicate(timeout=GUARD)
        self.folder_records = self.records()
        return self.process.returncode, out

    def records(self, whole_lines_only=False):
        """The record's lines; with `whole_lines_only`, a last line the peer is still writing is
        left out."""
        if not os.path.exists(self.record):
            return []
        with open(self.record, encoding="utf-8") as f:
            lines = f.read().split("\n")
        if whole_lines_only or not lines[-1]:
            lines.pop()
        return [json.loads(line) for line in lines]

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.process.stdout.close()
        self.folder.cleanup()


class Client:
    """A client speaking the wire format: one LZ4 frame stream each way, frames inside."""

    def __init__(self, port):
        self.sock = socket.create_connection(("127.0.0.1", port), timeout=GUARD)
        self.context = lz4.frame.create_compression_context()
        self.header = lz4.frame.compress_begin(self.context, auto_flush=1)
        self.decompressor = lz4.frame.LZ4FrameDecompressor()
        self.plain = bytearray()

    def send_bytes(self, plain, split=None):
        data = self.header + lz4.frame.compress_chunk(self.context, plain)
        data += lz4.frame.compress_flush(self.context, end_frame=False)
        self.header = b""
        if split:
            for i in range(0, len(data), split):
                self.sock.sendall(data[i:i + split])
        else:
            self.sock.sendall(data)

    @staticmethod
    def frame(opcode, payload):
        return struct.pack("<HH", len(payload) + 4, opcode) + payload

    def send(self, opcode, payload=b"", split=None):
        self.send_bytes(self.frame(opcode, payload), split)

    def raw_chunk(self):
        data = self.sock.recv(65536)
        if not data:
            raise EOFError
        return data

    def plain_bytes(self, n):
        """At least n decompressed bytes."""
        while len(self.plain) < n:
            self.plain += self.decompressor.decompress(self.raw_chunk(), max_length=1 << 20)
            while True:
                more = self.decompressor.decompress(b"", max_length=1 << 20)
                if not more:
                    break
                self.plain += more
        return self.plain

    def read_frame(self):
        size, opcode = struct.unpack_from("<HH", self.plain_bytes(4))
        if size < 4:
            del self.plain[:4]
            return size, opcode, b""
        payload = bytes(self.plain_bytes(size)[4:size])
        del self.plain[:size]
        return size, opcode, payload

    def read_closed(self):
        try:
            while self.sock.recv(65536):
                pass
        except ConnectionResetError:
            pass
        return True

    def close(self):
        self.sock.close()


class PeerTest(unittest.TestCase):
    def start(self, script, suffix=".json"):
        peer = Peer(script, suffix)
        self.addCleanup(peer.close)
        return peer

    def connect(self, peer):
        client = Client(peer.port)
        self.addCleanup(client.close)
        return client

    def assertDone(self, peer):
        code, out = peer.finish()
        self.assertEqual(code, 0, out)
        self.assertTrue(out.rstrip().endswith("DONE"), out)


class SessionTest(PeerTest):
    def test_login_rpc_ping_and_answer(self):
        peer = self.start({"steps": [
            {"step": "expect", "opcode": 9, "checks": {
                "device_model": "Headless", "graphics_device_version": "1.0", "language": 1,
                "gs_id": 7, "acct": 1234, "token": "acct-token", "token_was_sent": False}},
            {"step": "send", "opcode": 10,
             "fields": [["u32", 0], ["i32", 0], ["string", "ok"], ["bytes", "a1b2"]]},
            {"step": "expect", "opcode": 18, "checks": {"payload_len": 0}},
            {"step": "expect", "opcode": 500, "rpc": True, "checks": {"sn": 1, "body_hex": "abcd"}},
            {"step": "reply_rpc", "fields": [["u32", 7]], "err": 3, "eof": False},
            {"step": "expect", "opcode": 1, "checks": {"client_ms": {"min": 1}}},
            {"step": "pong", "offset_ms": 3_600_000},
            {"step": "expect", "opcode": 28, "checks": {"sn": 77, "err": 0, "eof": 1, "body_hex": "ff"}},
            {"step": "close"},
        ]})
        client = self.connect(peer)
        client.send(9, login_payload(), split=3)  # the stream arrives in small pieces
        self.assertEqual(client.read_frame(), (4 + 4 + 4 + 4 + 4, 10, bytes.fromhex("00000000 00000000 0200 6f6b 0200 a1b2")))
        # A ping first: the script skips it while it waits for the character list.
        client.send_bytes(client.frame(1, struct.pack("<q", 5)) + client.frame(18, b"")
                          + client.frame(500, bytes.fromhex("abcd") + struct.pack("<Q", 1)))
        size, opcode, payload = client.read_frame()
        self.assertEqual((size, opcode), (4 + 4 + 13, 29))
        self.assertEqual(payload, struct.pack("<I", 7) + struct.pack("<QiB", 1, 3, 0))
        sent = int(time.time() * 1000)
        client.send(1, struct.pack("<q", sent))
        size, opcode, payload = client.read_frame()
        self.assertEqual((size, opcode), (12, 2))
        self.assertGreaterEqual(struct.unpack("<q", payload)[0], sent + 3_600_000 - 1000)
        client.send(28, b"\xff" + struct.pack("<QiB", 77, 0, 1))
        self.assertTrue(client.read_closed())
        self.assertDone(peer)
        login = [r for r in peer.folder_records if r.get("opcode") == 9]
        self.assertEqual(login[0]["decoded"]["acct"], 1234)
        events = [r["event"] for r in peer.folder_records if "event" in r]
        self.assertEqual(events, ["connected", "closed"])

    def test_reconnect_token_and_several_connections(self):
        token = bytes(range(16))
        peer = self.start({"connections": [
            [{"step": "expect", "opcode": 9, "checks": {"token_was_sent": False}}, {"step": "close", "rst": True}],
            [{"step": "expect", "opcode": 9, "checks": {"token_was_sent": True, "token_hex": token.hex()}},
             {"step": "send", "opcode": 8, "fields": [["u32", 51]]}, {"step": "wait_close"}],
        ]})
        first = self.connect(peer)
        first.send(9, login_payload())
        self.assertTrue(first.read_closed())
        second = self.connect(peer)
        second.send(9, login_payload(token, reconnect=True))
        self.assertEqual(second.read_frame(), (8, 8, struct.pack("<I", 51)))
        second.close()
        self.assertDone(peer)

    def test_when_runs_its_steps_only_for_its_opcode_and_leaves_another_message_for_the_next_step(self):
        script = {"steps": [{"step": "when", "opcode": 25, "then": [{"step": "send", "opcode": 26, "payload_hex": "04"}]},
                            {"step": "expect", "opcode": 20},
                            {"step": "send", "opcode": 21, "payload_hex": "00000000"}]}
        for sent, replies in (([25, 20], [26, 21]), ([20], [21])):
            with self.subTest(sent=sent):
                peer = self.start(script)
                client = self.connect(peer)
                for opcode in sent:
                    client.send(opcode, struct.pack("<I", 9) if opcode == 20 else b"")
                self.assertEqual([client.read_frame()[1] for _ in replies], replies)
                client.close()
                self.assertDone(peer)

    def test_the_record_names_each_step_as_it_is_played_and_the_failure(self):
        # With "record_played" each step played is recorded once done with its place, a when
        # step's own steps under the when step's. A failure is recorded with its reason either way.
        steps = [{"step": "when", "opcode": 25, "then": [{"step": "send", "opcode": 26, "payload_hex": "04"}]},
                 {"step": "expect", "opcode": 20}, {"step": "send", "opcode": 21, "payload_hex": "00000000"},
                 {"step": "expect", "opcode": 9}]
        for played in (True, False):
            with self.subTest(record_played=played):
                peer = self.start({"steps": steps, "record_played": played})
                client = self.connect(peer)
                began = time.time()
                client.send(25)
                self.assertEqual(client.read_frame()[1], 26)
                if played:
                    # Asked only once the when step is recorded, however slow the peer is to write it.
                    deadline = time.monotonic() + GUARD
                    while not any(r.get("at") == [0] for r in peer.records(whole_lines_only=True) if "played" in r):
                        self.assertLess(time.monotonic(), deadline, "the when step was never recorded")
                        time.sleep(0.01)
                asked = time.time()
                client.send(20, struct.pack("<I", 9))
                self.assertEqual(client.read_frame()[1], 21)
                client.send(18)
                code, out = peer.finish()
                self.assertEqual(code, 1, out)
                plays = [(r["played"], r["at"]) for r in peer.folder_records if "played" in r]
                failures = [r for r in peer.folder_records if r.get("event") == "failed"]
                self.assertEqual(len(failures), 1)
                self.assertIn("connection 1 step 3 (expect): expected opcode [9], got 18", failures[0]["reason"])
                if not played:
                    self.assertEqual(plays, [])
                    continue
                self.assertEqual(plays, [("send", [0, 0]), ("when", [0]), ("expect", [1]), ("send", [2])])
                times = {tuple(r["at"]): r["t"] for r in peer.folder_records if "played" in r}
                self.assertTrue(began <= times[(0, 0)] <= times[(0,)] < asked <= times[(1,)] <= times[(2,)] <= time.time(),
                                "each when it was done: the expectation when its message came")

    def test_expectation_not_met_fails_the_script(self):
        # A Python script module instead of JSON.
        peer = self.start('SCRIPT = {"steps": [{"step": "expect", "opcode": 9}]}\n', suffix=".py")
        client = self.connect(peer)
        client.send(20, struct.pack("<I", 5))
        code, out = peer.finish()
        self.assertEqual(code, 1)
        self.assertIn("FAIL", out)
        self.assertIn("expected opcode [9], got 20", out)


class FragmentTest(PeerTest):
    def test_fragments_both_ways(self):
        big = bytes((i * 7) % 251 for i in range(100_000))
        peer = self.start({"steps": [
            {"step": "expect", "opcode": 300, "checks": {"payload_len": 100_000, "fragmented": True}},
            {"step": "send", "opcode": 301, "fill": {"hex": "0102", "length": 70_000}},
            {"step": "close"},
        ]})
        client = self.connect(peer)
        total = struct.pack("<HI", 300, len(big))
        client.send_bytes(b"".join(client.frame(65535, total + big[i:i + 65525]) for i in range(0, len(big), 65525)))
        joined = bytearray()
        while len(joined) < 70_000:
            size, opcode, payload = client.read_frame()
            self.assertEqual(opcode, 65535)
            self.assertLessEqual(size, 65535)
            self.assertEqual(struct.unpack_from("<HI", payload), (301, 70_000))
            joined += payload[6:]
        self.assertEqual(bytes(joined), b"\x01\x02" * 35_000)
        self.assertDone(peer)
        self.assertEqual(bytes.fromhex(peer.folder_records[1]["payload_hex"]), big)


class FuzzTest(PeerTest):
    """The fuzzing step: its messages from the seed, typed seeds and their extremes, and a
    short run over the wire with a marked sequence."""

    OPCODES = game_server.fuzz_bodies.server_opcodes()
    # A typed seed: a u32 at 0 and a u16 at 6, a string's bytes between them.
    TYPED_BODY = struct.pack("<I", 40) + string("") + struct.pack("<H", 7)
    TYPED = {340: [(TYPED_BODY, [(0, 4), (6, 2)])]}

    def run_messages(self, seed, count):
        return list(game_server.fuzz_bodies.messages(seed, count, self.OPCODES, {62: [b"\x01" * 40]}, 7, self.TYPED))

    def test_a_seed_gives_the_same_messages_and_a_round_covers_every_server_opcode(self):
        self.assertEqual(len(self.OPCODES), len(set(self.OPCODES)))
        self.assertIn(62, self.OPCODES)
        self.assertNotIn(9, self.OPCODES, "a client opcode")
        first = self.run_messages(3, 1500)
        self.assertEqual(first, self.run_messages(3, 1500))
        self.assertNotEqual(first, self.run_messages(4, 1500))
        self.assertEqual(sorted(m[0] for m in first[:len(self.OPCODES)]), self.OPCODES)
        self.assertEqual({m[1] for m in first}, set(game_server.fuzz_bodies.KINDS))
        for opcode, kind, body, chunk in first:
            if len(body) > game_server.MAX_PAYLOAD:
                self.assertIsNotNone(chunk, "a body over one frame goes as fragments")
            if chunk is not None:
                self.assertTrue(body, "no empty body goes as fragments")

    def test_an_extreme_sets_one_integer_field_of_a_typed_seed_at_its_offset(self):
        made = list(game_server.fuzz_bodies.messages(5, 400, [57, 340], {}, 7, self.TYPED))
        extremes = [m for m in made if m[1] == "extreme"]
        self.assertEqual({m[0] for m in extremes}, {340}, "only an opcode with typed seeds")
        seen = set()
        for _, _, body, _ in extremes:
            self.assertEqual(len(body), len(self.TYPED_BODY))
            u32, u16 = struct.unpack_from("<I", body)[0], struct.unpack_from("<H", body, 6)[0]
            self.assertEqual(body[4:6], self.TYPED_BODY[4:6], "the string's count stays")
            if u16 == 7:
                self.assertIn(u32, (0, 0xFFFFFFFF, 0x7FFFFFFF))
                seen.add(("u32", u32))
            else:
                self.assertEqual(u32, 40, "one field at a time")
                self.assertIn(u16, (0, 0xFFFF, 0x7FFF))
                seen.add(("u16", u16))
        self.assertEqual(len(seen), 6, "each field takes each of its extremes")

    def test_typed_seeds_know_the_offset_of_each_integer_field_past_any_other_field(self):
        item = {"itemGuid": 5, "itemTypeID": 101, "itemCount": 2}
        script = {"steps": [
            {"step": "send", "opcode": 340, "fields": [["u8", 1], ["string", "abc"], ["i64", -2], ["item", item],
                                                       ["bool", True], ["now_u32", 0], ["f32", 1.5]]},
            {"step": "send", "opcode": 673, "fields": [["string", "no integer"]]},
            {"step": "send", "opcode": 57, "payload_hex": "0102"}]}
        seeds, typed, hero = game_server.fuzz_seeds(script)
        self.assertEqual(set(seeds), {340, 673, 57})
        self.assertEqual(set(typed), {340}, "a body with no integer field is no typed seed, nor one without fields")
        body, fields = typed[340][0]
        self.assertEqual(body, seeds[340][0])
        item_size = len(game_server.encode_field("item", item))
        self.assertEqual(fields, [(0, 1), (6, 8), (14 + item_size + 1, 4)])
        self.assertEqual(list(game_server.fuzz_bodies.every_extreme((b"\x05\x00", [(0, 1), (1, 1)]))),
                         [b"\x00\x00", b"\xff\x00", b"\x7f\x00", b"\x05\xff", b"\x05\x7f"])

    def test_the_hero_spared_is_the_scripts_and_every_one_a_map_entry_named(self):
        hero, other = struct.pack("<Q", 7), struct.pack("<Q", 9)
        made = [(62, "flip", hero + b"\x01", None), (62, "flip", other + b"\x02", None),
                (30, "truncated", other[:5], None), (62, "flip", other + b"\x03", None),
                (30, "flip", other + b"\x00" * 35, None), (62, "truncated", other, None), (62, "flip", hero, None),
                (63, "flip", other, None), (30, "truncated", b"", None)]
        self.assertEqual([m[2] for m in game_server.without_hero_creates(made, 7)],
                         [other + b"\x02", other[:5], other + b"\x03", other + b"\x00" * 35, other, b""])

    def test_a_sequence_needs_a_typed_state_with_an_integer_field_and_known_steps(self):
        state = {"step": "send", "opcode": 340, "fields": [["u32", 1]]}
        for bad in ({"state": {"step": "send", "opcode": 340, "payload_hex": "01000000"}},
                    {"state": {"step": "send", "opcode": 673, "fields": [["string", "no integer"]]}},
                    {"state": {"step": "sleep", "fields": [["u32", 1]]}},
                    {"state": state, "then": [{"step": "no such step"}]},
                    {"state": state, "then": ["a list's name"]}):
            with self.subTest(bad=bad), self.assertRaises(game_server.ScriptFailure):
                game_server.sequence_plays([bad])
        self.assertEqual(len(game_server.sequence_plays([{"state": state, "then": [{"step": "mark"}]}])), 3)

    def test_the_peer_plays_the_sequences_then_its_steps_before_the_bodies_then_the_bodies_and_the_marker(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        log = os.path.join(folder.name, "fuzz.jsonl")
        state = {"step": "send", "opcode": 340, "fields": [["u32", 40], ["u32", 64]]}
        opener = {"step": "send", "opcode": 349, "fields": [["u64", 3], ["string", "Di"]]}
        tip = {"step": "send", "opcode": 786, "fields": [["u8", 1]]}
        peer = self.start({"steps": [{"step": "expect", "opcode": 9},
                                     {"step": "fuzz", "seed": 2, "count": 60, "exclude": [8], "log": log,
                                      "sequences": [{"state": state,
                                                     "then": [opener, {"step": "mark"},
                                                              {"step": "expect", "opcode": 733}]},
                                                    {"state": tip}],
                                      "before_bodies": [opener, {"step": "mark"}, {"step": "expect", "opcode": 733}]},
                                     {"step": "close"}]})
        client = self.connect(peer)
        client.send(9, login_payload())
        received, marks, joining = [], [], None
        while True:
            size, opcode, payload = client.read_frame()
            if opcode == 65535:
                real, total = struct.unpack_from("<HI", payload)
                joining = joining or (real, bytearray())
                joining[1].extend(payload[6:])
                if len(joining[1]) < total:
                    continue
                opcode, payload, joining = real, bytes(joining[1]), None
            if opcode == game_server.OP_TIME_SYNC and payload == struct.pack("<iq", *game_server.FUZZ_MARKER):
                break
            zone, start = struct.unpack("<iq", payload) if opcode == game_server.OP_TIME_SYNC and len(payload) == 12 \
                else (None, None)
            if zone == game_server.SEQUENCE_MARK[0]:
                marks.append(start - game_server.SEQUENCE_MARK[1])
                if marks[-1] == 0:
                    # The last mark, before the bodies: nothing follows it until the go-ahead (a
                    # check that a slow peer could only pass, never fail).
                    self.assertEqual(client.plain, b"")
                    client.sock.settimeout(0.5)
                    with self.assertRaises(socket.timeout):
                        client.raw_chunk()
                    client.sock.settimeout(GUARD)
                client.send(733)  # what the test's windows send: the next step waits for it
                continue
            received.append((opcode, payload))
        client.send(1, struct.pack("<q", 0))
        self.assertDone(peer)
        bank = [struct.pack("<II", 40, 64)[:4] + struct.pack("<I", v) for v in (0, 0xFFFFFFFF, 0x7FFFFFFF)]
        bag = [struct.pack("<II", v, 64) for v in (0, 0xFFFFFFFF, 0x7FFFFFFF)]
        self.assertEqual(received[:12], [m for body in bag + bank for m in ((340, body), (349, received[1][1]))])
        self.assertEqual(received[1][1], struct.pack("<Q", 3) + string("Di"))
        self.assertEqual(marks, [6, 5, 4, 3, 2, 1, 0], "each marker counts the marks left, the last one's too")
        self.assertEqual(received[12:16], [(786, b"\x00"), (786, b"\xff"), (786, b"\x7f"), received[1]])
        with open(log, encoding="utf-8") as f:
            logged = [json.loads(line) for line in f]
        self.assertEqual([(r["opcode"], bytes.fromhex(r["body_hex"])) for r in logged],
                         [m for m in received if m[0] != 349])
        self.assertEqual([r["kind"] for r in logged[:9]], ["sequence"] * 9)
        self.assertEqual(len(logged), 9 + 60)
        self.assertNotIn(8, [r["opcode"] for r in logged])


class FaultTest(PeerTest):
    def test_fault_modes(self):
        kinds = ["size2", "random_bytes", "fragment_5mib", "truncated", "truncated_frame"]
        peer = self.start({"connections": [
            [{"step": "fault", "kind": kind}, {"step": "close"}] for kind in kinds]})

        client = self.connect(peer)
        self.assertEqual(client.read_frame()[:2], (2, 2))

        client = self.connect(peer)
        with self.assertRaises(RuntimeError):  # not an LZ4 stream
            client.plain_bytes(4)

        client = self.connect(peer)
        size, opcode, payload = client.read_frame()
        self.assertEqual((opcode, struct.unpack_from("<I", payload, 2)[0]), (65535, 5 * 1024 * 1024))

        client = self.connect(peer)
        self.assertEqual(client.read_frame(), (10, 10, bytes(6)))

        client = self.connect(peer)
        self.assertEqual(struct.unpack_from("<H", client.plain_bytes(10))[0], 100)
        with self.assertRaises(EOFError):
            client.plain_bytes(100)
        client.close()  # the cut frame's peer waits for our close after ending its side
        self.assertDone(peer)


class FullBacklogTest(PeerTest):
    def test_connects_get_no_answer(self):
        peer = self.start({"full_backlog": True, "hold_seconds": 1})
        sock = socket.socket()
        self.addCleanup(sock.close)
        sock.settimeout(0.3)
        with self.assertRaises(socket.timeout):
            sock.connect(("127.0.0.1", peer.port))
        self.assertDone(peer)


class FrameCutterTest(unittest.TestCase):
    """The peer's own receive rules: bad frames from the client are protocol errors."""

    def cut(self, data):
        return game_server.FrameCutter().feed(data)

    def fragment(self, opcode, total, chunk):
        return Client.frame(65535, struct.pack("<HI", opcode, total) + chunk)

    def test_bad_input_is_a_protocol_error(self):
        cases = {
            "size below header": struct.pack("<HH", 2, 1),
            "fragment over 4 MiB": self.fragment(5, 4 * 1024 * 1024 + 1, b"x"),
            "fragment disagrees": self.fragment(5, 4, b"ab") + self.fragment(6, 4, b"cd"),
            "frame inside fragments": self.fragment(5, 4, b"ab") + Client.frame(1, b""),
            "fragment header cut": Client.frame(65535, b"\x05\x00\x04"),
        }
        for name, data in cases.items():
            with self.subTest(name), self.assertRaises(game_server.ProtocolError):
                self.cut(data)

    def test_partial_frames_wait_for_more(self):
        cutter = game_server.FrameCutter()
        data = Client.frame(7, b"abc") + self.fragment(5, 4, b"ab") + self.fragment(5, 4, b"cd")
        got = []
        for i in range(len(data)):
            got += cutter.feed(data[i:i + 1])
        self.assertEqual(got, [(7, b"abc", False), (5, b"abcd", True)])



class MovementDecoderTest(unittest.TestCase):
    """The movement requests by their layouts, built here byte by byte."""

    def test_each_request_decodes_field_by_field_and_rejects_extra_bytes(self):
        v = struct.pack("<3f", 1.0, 2.0, 3.0)
        transform = v * 3 + struct.pack("<ffii??i", 5.0, 0.0, 0, 0, True, False, 1) + v
        cases = {
            35: (struct.pack("<I", 7) + v + v + v + struct.pack("<fII", 1.5, 5, 0),
                 {"sync": 7, "tgt_pos": [1.0, 2.0, 3.0], "keep_dist": 1.5, "move_path_count": 5, "n": 0,
                  "points": []}),
            36: (struct.pack("<I", 7) + v + v + struct.pack("<I", 2), {"next_index": 2}),
            37: (struct.pack("<I", 7) + v + v + b"\x01", {"keep_server_moving": True}),
            38: (struct.pack("<ii", 1, 0), {"state": 1, "sub_state": 0}),
            39: (struct.pack("<If", 7, 90.0), {"sync": 7, "yaw": 90.0}),
            40: (struct.pack("<I", 7) + transform + b"\x00",
                 {"sync": 7, "speed": 5.0, "path": [[1.0, 2.0, 3.0]], "enter_state": False,
                  "record_enter_state": True}),
            41: (struct.pack("<I", 7) + v + v + struct.pack("<f", 45.0) + b"\x01", {"angle_y": 45.0, "enter_state": True}),
            45: (struct.pack("<II", 3, 9), {"inst": 3, "key": 9}),
        }
        for opcode, (payload, expected) in cases.items():
            with self.subTest(opcode):
                fields = game_server.decode_known(opcode, payload)
                for key, value in expected.items():
                    self.assertEqual(fields[key], value, key)
                self.assertEqual("sync" in fields, opcode not in (38, 45))
                with self.assertRaises(game_server.ProtocolError):
                    game_server.decode_known(opcode, payload + b"\x00")
                with self.assertRaises(game_server.ProtocolError):
                    game_server.decode_known(opcode, payload[:-1])

class GrowthDecoderTest(unittest.TestCase):
    """The enhancement requests by their layout, with and without the sn after the body."""

    def test_the_three_forge_requests_share_one_layout(self):
        body = struct.pack("<IIi???", 0, 3, 2, True, False, True)
        for opcode in (676, 686, 735):
            with self.subTest(opcode):
                fields = game_server.decode_known(opcode, body + struct.pack("<Q", 9))
                self.assertEqual(fields, {"slot_type": 0, "slot": 3, "cost_idx": 2, "lucky": True, "protect": False,
                                          "on_backpack": True, "sn": 9})
                self.assertNotIn("sn", game_server.decode_known(opcode, body))
                with self.assertRaises(game_server.ProtocolError):
                    game_server.decode_known(opcode, body[:-1])


class GemDecoderTest(unittest.TestCase):
    """The gem enhancement and fluorspar requests by name, with and without the sn after the body."""

    def test_each_request_names_its_bag_slots(self):
        cases = [(691, struct.pack("<II", 4, 4), {"fls_item_slot": 4, "other_item_slot": 4}),
                 (687, struct.pack("<II", 3, 2), {"suit_item_slot": 3, "ex_item_slot": 2}),
                 (688, struct.pack("<I", 7), {"fls_item_slot": 7})]
        for opcode, body, expected in cases:
            with self.subTest(opcode):
                self.assertEqual(game_server.decode_known(opcode, body + struct.pack("<Q", 5)), dict(expected, sn=5))
                self.assertEqual(game_server.decode_known(opcode, body), expected)
                with self.assertRaises(game_server.ProtocolError):
                    game_server.decode_known(opcode, body[:-1])

class ScriptVariantTest(unittest.TestCase):
    """Named step lists and switches, resolved when the script loads."""

    SCRIPT = {"connections": [[{"step": "expect", "opcode": 9}, "tail"]],
              "lists": {"tail": [{"step": "sleep", "seconds": 0}], "again": ["tail", {"step": "close"}]},
              "switches": {"drop": {"append": [{"step": "close", "rst": True}], "connections": ["again"]}}}

    def load(self, script, switch=None):
        with tempfile.NamedTemporaryFile("w", suffix=".json", delete=False) as f:
            json.dump(script, f)
        self.addCleanup(os.remove, f.name)
        return game_server.load_script(f.name, switch)

    def test_lists_stand_in_by_name_and_a_switch_appends_and_adds_connections(self):
        plain = self.load(self.SCRIPT)["connections"]
        self.assertEqual([[s["step"] for s in c] for c in plain], [["expect", "sleep"]])
        dropped = self.load(self.SCRIPT, "drop")["connections"]
        self.assertEqual([[s["step"] for s in c] for c in dropped], [["expect", "sleep", "close"], ["sleep", "close"]])
        self.assertTrue(dropped[0][-1]["rst"])
        chosen = self.load(dict(self.SCRIPT, switch="drop"))["connections"]
        self.assertEqual(len(chosen), 2, "the script's own switch")

    def test_unknown_names_fail_the_load(self):
        for script, switch, message in ((self.SCRIPT, "nope", "unknown switch"),
                                        ({"steps": ["missing"]}, None, "unknown step list"),
                                        ({"steps": ["loop"], "lists": {"loop": ["loop"]}}, None, "nest too deep")):
            with self.subTest(message=message):
                with self.assertRaises(game_server.ScriptFailure) as caught:
                    self.load(script, switch)
                self.assertIn(message, str(caught.exception))

    def test_the_world_road_and_its_switches_load(self):
        road = os.path.join(HERE, "world_road.json")
        with open(road, encoding="utf-8") as f:
            switches = json.load(f)["switches"]
        for switch in [None] + sorted(switches):
            with self.subTest(switch=switch):
                connections = game_server.load_script(road, switch)["connections"]
                self.assertTrue(all(isinstance(s, dict) for c in connections for s in c))


class HeroBlockTest(unittest.TestCase):
    """The hero's create message read back here field by field from its layout."""

    def test_the_create_message_has_every_part_with_empty_lists(self):
        import hero_block
        payload = hero_block.hero_create_payload(0x11, "Ann", (1.0, 2.0, 3.0), instance=0x22, cells32={"0": 30},
                                                 cells64={3: 500})
        r = game_server.Reader(payload)
        self.assertEqual(r.read("u64"), 0x11)
        cells32 = [r.read("i32") for _ in range(48)]
        cells64 = [r.read("i64") for _ in range(35)]
        self.assertEqual((cells32[0], sum(cells32[1:]), cells64[3], sum(cells64) - 500), (30, 0, 500, 0))
        self.assertEqual(r.read("u64"), 0x22)
        self.assertEqual([r.read("f32") for _ in range(6)], [1.0, 2.0, 3.0, 0.0, 0.0, 1.0])
        self.assertEqual((r.read("u64"), r.read("string"), r.read("u64"), r.read("i32"), r.read("i32")),
                         (0, "", 0, -1, 0))
        # unit part: prototype, dead, in combat, moving, turning, buffs, three cooldown groups, modifiers
        self.assertEqual(r.read("u32"), 0)
        self.assertEqual([r.read("bool") for _ in range(4)], [False] * 4)
        self.assertEqual([r.read("u16") for _ in range(5)], [0] * 5)
        # player part
        self.assertEqual(r.read("string"), "Ann")
        self.assertEqual((r.read("u32"), r.read("string"), r.read("i8"), r.read("string"), r.read("u32"),
                          r.read("i64"), r.read("bool"), r.read("u16")), (0, "", 0, "", 0, 0, False, 0))
        # hero part: containers, quests, welfare, functions, buffs, cooldowns
        self.assertEqual((r.read("u32"), r.read("u32")), (60, 60))
        self.assertEqual([r.read("u16") for _ in range(3)] + [r.read("u8")], [0, 0, 0, 0])
        self.assertEqual((r.read("u16"), r.read("u16"), r.read("u32")), (0, 0, 0))
        self.assertEqual((r.read("u32"), r.read("u32"), r.read("u8"), r.read("u8"), r.read("u32"), r.read("u8"),
                          r.read("u8"), r.read("u8")), (0,) * 8)
        self.assertEqual([r.read("u16") for _ in range(5)], [0] * 5)
        self.assertEqual(r.remaining(), 0)


class ItemFieldTest(unittest.TestCase):
    """The field type "item": the head, then the sections of the status bits in order."""

    def test_sections_follow_the_head_by_status_bit(self):
        head = struct.pack("<5I", 7, 501, 2, 0, 2)
        self.assertEqual(game_server.encode_field("item", {"itemGuid": 7, "itemTypeID": 501, "itemCount": 2,
                                                           "itemStatus": 2, "itemConsumableUseCount": 3}),
                         head + struct.pack("<I", 3))
        self.assertEqual(len(game_server.encode_field("item", {"itemStatus": 1 << 31})), 20)
        amulet = game_server.encode_field("item", {"itemStatus": 0x20, "itemAmuletForgeLevel": 4, "itemAmuletErtl": [
            {"hole": 1, "ertlID": 0, "stages": [[9, 9]]}, {"hole": 2, "ertlID": 5, "stages": [[1, 2]]}]})
        self.assertEqual(amulet[20:], struct.pack("<IIQB", 4, 0, 0, 2) + struct.pack("<BI", 1, 0)
                         + struct.pack("<BIBBB", 2, 5, 1, 1, 2))
        equipment = game_server.encode_field("item", {"itemStatus": 0x48, "itemDurability": 9,
                                                      "itemEquipExcellentAttrIdxs": [5, 1],
                                                      "itemEquipInlayGemsLucky": [[-1, 801]]})
        # head; equipment: 40 bytes of fields, 8 counts, 2 indexes, one lucky pair; wing: 30
        self.assertEqual(len(equipment), 20 + (40 + 8 + 2 + 6) + 30)
        self.assertIn(struct.pack("<BBB", 2, 5, 1), equipment)
        self.assertIn(struct.pack("<BhI", 1, -1, 801), equipment)
        with self.assertRaises(game_server.ScriptFailure):
            game_server.encode_field("item", {"itemStatus": 8, "itemExcellent": [1]})


if __name__ == "__main__":
    unittest.main(verbosity=2)
