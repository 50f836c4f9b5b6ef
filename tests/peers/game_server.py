#!/usr/bin/python3
"""A scripted game server for loopback tests of the client's game-server connection.

It listens on 127.0.0.1, prints "PORT <n>" as its first line, then plays a script: for each
scripted connection it accepts one client and runs that connection's steps in order. Both
directions are one LZ4 frame stream for the life of the connection; inside it travel frames of
u16 size (header included), u16 opcode and the payload, little-endian, and payloads over
65531 bytes travel as fragments (opcode 65535). See docs/protocol.md.

Usage: game_server.py SCRIPT [--port N] [--record FILE] [--switch NAME]
SCRIPT is a JSON file, or a Python file that defines SCRIPT (the same structure as a dict):

  {"connections": [[step, ...], [step, ...]],   # one step list per accepted connection
   "record": "frames.jsonl",                    # optional: every received frame as a JSON line
   "record_played": false,                      # true: the record has each step as played (see play)
   "ignore": [1],                               # opcodes `expect` skips (default: pings)
   "auto_pong": false | true | {"offset_ms": n},
   "accept_timeout": 30,
   "auto_rpc": [...],                           # requests answered on arrival (the guild block)
   "full_backlog": false}                       # true: answer no connect at all (below)

A plain {"steps": [...]} is one connection. A connection, or a step in one, may also be the
name of a step list in "lists" ({"lists": {"NAME": [step, ...]}}), which stands there. "switches" ({"NAME": {"append": [step, ...],
"connections": [...]}}) are variants of a script: the switch chosen with --switch NAME (or the
script's "switch") appends its steps to the first connection and its connections after it. Steps ({"step": KIND, ...}):
  expect        opcode, checks {field: value | {"min": a, "max": b}}, layout [[name, type]],
                rpc (body + u64 sn trailer), timeout, ignore ([opcodes] or "all": every other
                opcode). Remembers the last 8 bytes of a payload of 8 bytes or more, with rpc
                or without, as the sn for reply_rpc.
  send          opcode, payload_hex | fields [[type, value]] | fill {"hex", "length"},
                rpc_sn (append a u64 sn), fragment (force fragments), flush (default true),
                cut (leave out the last `cut` bytes)
  send_fragmented  as send, always fragmented; total (override the total length field),
                chunk (bytes per fragment), count (send only the first `count` fragments)
  send_raw      hex | random (n bytes, seeded); compress (default false: straight to the socket)
  reply_rpc     body_hex | fields, err (0), eof (true), sn (default: the last 8 bytes of the
                last message an expect took of 8 bytes or more, a one-way one too), opcode (29)
  pong          offset_ms, server_ms
  fault         kind: "size2" | "random_bytes" | "fragment_5mib" | "truncated" | "truncated_frame"
  close         rst (reset instead of an orderly close)
  wait_close    timeout: the client must close the connection
  sleep         seconds
  when          opcode, then [step, ...] (or a list's name), timeout: the next message (pings
                skipped as for expect) decides: one of that opcode runs the steps of `then` after
                it; any other stays for the step after this one
  record        file: start recording received frames
  auto_rpc      opcode, body_len, fields | body_hex: replaces that auto_rpc answer from now on
  hero_create   the local player's create message 62 (hero_block.py): guid, name, position,
                direction, instance, prototype, cells32 / cells64 {index: value}, guild_id,
                guild_name, guild_post (the hero's guild; none without them), containers
                {bag_capacity, bank_capacity, equipment, bag, bank: [[slot, item], ...], bag_ex:
                [[capacity, [[slot, item], ...]], ...]} (items as for field type item; without
                it every list is empty), quests {records: [quest record, ...], watched: [[quest
                type, status], ...], main_line} (records as for field type quest); cut, or
                cut_to (keep only the first `cut_to` bytes of the payload, the guid included)
  player_create another player's create message 62 (hero_block.py): guid, name, position,
                direction, instance, prototype, walk {target, keep, index, points} (walking
                that path), cells32 / cells64, appearance [[slot, item type id, forge level,
                excellent]...] (the worn pieces), cut (leave out the last `cut` bytes)
  creature_create a creature's create message 62: guid, prototype, position, direction,
                instance, spawn_id, walk {face, target, keep, index, points}, cells32 / cells64,
                cut
  fuzz          seed, count, exclude, burst, log, max_ping_gap, ping_timeout, sequences,
                before_bodies: mutated bodies of every server opcode of the client's
                declaration, after state messages with extreme values each followed by steps,
                and after the steps of before_bodies (see step_fuzz)
  effect_object_create a server-placed effect's create message 62 (object type 3): guid,
                effect_args, position, direction, instance
Field types: u8 u16 u32 u64 i8 i16 i32 i64 f32 f64 bool string bytes (hex) raw (hex, no count),
item (an item record from a mapping of its field names, see encode_item), quest (a quest record
from a mapping, see hero_block.quest_record).
item (an item record from a mapping of its field names, see encode_item), and the guild
records guild_record, guild_member, member_short, member_full and guild_entry (mappings, see
encode_guild_record).
item (an item record from a mapping of its field names, see encode_item), special_shop (a store's
special goods record from a mapping of its field names, see encode_special_shop).
social_character (a player of the social lists, see encode_field of the social records).

With "full_backlog": true the peer accepts nobody: its listen queue (backlog 0) is filled by one
connection of its own, so a client's connect gets no answer at all (its SYN is dropped) until
the peer ends after "hold_seconds" (default 30) with DONE. The script's connections are ignored.

When a connection's steps end without `close`, the peer keeps it open (recording, answering
pings when auto_pong is on) until the client closes it. It prints "ACCEPT <n>", "CLOSED <n>"
and finally "DONE" (exit 0) or "FAIL <reason>" (exit 1).
"""

import argparse
import json
import math
import queue
import random
import runpy
import socket
import struct
import sys
import threading
import time

import lz4.frame

import fuzz_bodies
import hero_block

HEADER_SIZE = 4
MAX_FRAME = 65535
MAX_PAYLOAD = MAX_FRAME - HEADER_SIZE            # 65531
FRAGMENT_OPCODE = 65535
FRAGMENT_HEADER = 6                              # u16 real opcode, u32 total length
MAX_FRAGMENT_CHUNK = MAX_PAYLOAD - FRAGMENT_HEADER  # 65525
MAX_JOINED = 4 * 1024 * 1024

OP_PING, OP_PONG, OP_TIME_SYNC, OP_KICK = 1, 2, 3, 8
OP_LOGIN, OP_LOGIN_REPLY = 9, 10
OP_CHARACTER_LIST, OP_CHARACTER_LOGIN = 18, 20
OP_RPC_ANSWER, OP_RPC_REPLY = 28, 29
OP_ENTER_MAP, OP_CREATE_OBJECT = 30, 62

DEFAULT_TIMEOUT = 10.0
DECOMPRESS_STEP = 1 << 20


class ScriptFailure(Exception):
    pass


class ProtocolError(Exception):
    pass


# ---------------------------------------------------------------- field codec

_SCALARS = {
    "u8": "<B", "u16": "<H", "u32": "<I", "u64": "<Q",
    "i8": "<b", "i16": "<h", "i32": "<i", "i64": "<q",
    "f32": "<f", "f64": "<d",
}


# The item record (field type "item"): a mapping of the record's field names to values, written
# as the head and then the section of every bit of "itemStatus" from 0 to 10. A field that
# several sections carry (itemDurability, itemWearDuration, itemInlayEssence,
# itemEssenceSpellId, itemCreatureLife) is written with the same value by each; a missing
# field is 0 or an empty list. Lists are a u8 count and their elements: itemErtl [[lv,
# attrIdx], ...], itemEquipInlayGemsLucky [[i16 key, u32 value], ...], itemAmuletErtl
# [{"hole": n, "ertlID": id, "stages": [[lv, attrIdx], ...]}, ...] (stages written only when
# ertlID is not 0).
_ITEM_SECTIONS = {
    0: [("itemExpireTime", "i64")],
    1: [("itemConsumableUseCount", "u32")],
    2: [("itemTransactionCount", "u32")],
    3: [("itemEquipIsHighestGrade", "bool"), ("itemEquipIsUnbindEnable", "bool"), ("itemEquipForgeLevel", "u32"),
        ("itemEquipAdditionLevel", "u32"), ("itemEquipRegenerateAttrIdx", "u8"), ("itemEquipRegenerateAttrVal", "f32"),
        ("itemDurability", "u32"), ("itemWearDuration", "u64"), ("itemEquipApplyWeight", "u32"),
        ("itemEquipSpellIdxs", "list u8"), ("itemEquipExcellentAttrIdxs", "list u8"), ("itemEquipLuckyAttrIdxs", "list u8"),
        ("itemEquipTopForgeAttrIdxs", "list u8"), ("itemEquipInlayGems", "list u32"), ("itemEquipInlayGemsLucky", "lucky"),
        ("itemEquipFixedAttrTypes", "list u32"), ("itemEquipFixedAttrVules", "list f64"), ("itemInlayEssence", "u8"),
        ("itemEssenceSpellId", "u32"), ("itemEquipRegenerateLastForgeLevel", "u32")],
    4: [("itemErtl", "stages")],
    5: [("itemAmuletForgeLevel", "u32"), ("itemDurability", "u32"), ("itemWearDuration", "u64"), ("itemAmuletErtl", "holes")],
    6: [("itemWingForgeLevel", "u32"), ("itemWingAdditionLevel", "u32"), ("itemDurability", "u32"), ("itemWearDuration", "u64"),
        ("itemWingExcellentAttrIdxs", "list u8"), ("itemWingErtlAttrIdxs", "list u8"), ("itemWingErtlAttrLevel", "u8"),
        ("itemInlayEssence", "u8"), ("itemEssenceSpellId", "u32"), ("itemWingLuckyAttrIdxs", "list u8"),
        ("itemWingAdditionAttrIdxs", "list u8")],
    7: [("itemMountLevel", "u32"), ("itemMountExp", "u32"), ("itemCreatureLife", "i32")],
    8: [("itemEagleLevel", "u32"), ("itemEagleExp", "u32"), ("itemDurability", "u32"), ("itemWearDuration", "u64")],
    9: [("petConverterProgress", "u32")],
    10: [("itemCreatureLife", "i32")],
}
_ITEM_HEAD = ["itemGuid", "itemTypeID", "itemCount", "itemOwner", "itemStatus"]


def _item_stages(stages):
    return struct.pack("<B", len(stages)) + b"".join(struct.pack("<BB", lv, idx) for lv, idx in stages)


def _item_value(kind, value):
    if kind.startswith("list "):
        values = value or []
        return struct.pack("<B", len(values)) + b"".join(encode_field(kind[5:], v) for v in values)
    if kind == "lucky":
        pairs = value or []
        return struct.pack("<B", len(pairs)) + b"".join(struct.pack("<hI", k, v) for k, v in pairs)
    if kind == "stages":
        return _item_stages(value or [])
    if kind == "holes":
        holes = value or []
        out = struct.pack("<B", len(holes))
        for hole in holes:
            out += struct.pack("<BI", hole["hole"], hole.get("ertlID", 0))
            if hole.get("ertlID", 0):
                out += _item_stages(hole.get("stages", []))
        return out
    return encode_field(kind, value if value is not None else 0)


def encode_item(fields):
    unknown = set(fields) - set(_ITEM_HEAD) - {name for section in _ITEM_SECTIONS.values() for name, _ in section}
    if unknown:
        raise ScriptFailure(f"item record: unknown fields {sorted(unknown)}")
    out = b"".join(struct.pack("<I", fields.get(name, 0)) for name in _ITEM_HEAD)
    status = fields.get("itemStatus", 0)
    for bit in range(11):
        if status & (1 << bit):
            out += b"".join(_item_value(kind, fields.get(name)) for name, kind in _ITEM_SECTIONS[bit])
    return out


# The store's special goods record (field type "special_shop"), in the row codec of the table
# rows: fixed-width little-endian scalars, bools one byte, lists a 7-bit-encoded count (0 for an
# absent list) and their elements. The goods row's fields first, then the record's own; a
# missing field is 0 or an empty list.
_SHOP_FIELDS = [
    ("Id", "u32"), ("shopType", "u32"), ("shopSubType", "u32"), ("itemTypeID", "u32"),
    ("strengthenAndAddLevel", "list"), ("addArrID", "u32"), ("luckyEquip", "bool"), ("skill", "bool"),
    ("itemCount", "u32"), ("itemFlags", "u32"), ("CostType", "u32"), ("CostPrice", "u32"),
    ("discountPrice", "u32"), ("Goods_Popular", "u32"), ("Goods_New", "u32"), ("bundleNumMax", "u32"),
    ("genderLimit", "u32"), ("careerLimit", "list"), ("dailyBuyLimit", "u32"), ("weeklyBuyLimit", "u32"),
    ("foreverBuyLimit", "u32"), ("buyReqLevel", "u32"), ("buyReqReputationType", "u32"),
    ("buyReqReputationNum", "u32"), ("GoodsOpeningDay", "u32"), ("VipCardType", "u32"),
    ("vipGrowValue", "list"), ("isHide", "u32"),
]
_SPECIAL_SHOP_FIELDS = _SHOP_FIELDS + [
    ("itemUniqueKey", "u64"), ("itemBeginTime", "i64"), ("itemEndTime", "i64"),
    ("dailyServerBuyLimit", "u32"), ("weeklyServerBuyLimit", "u32"), ("foreverServerBuyLimit", "u32"),
]


def encode_special_shop(fields):
    unknown = set(fields) - {name for name, _ in _SPECIAL_SHOP_FIELDS}
    if unknown:
        raise ScriptFailure(f"special_shop record: unknown fields {sorted(unknown)}")
    out = b""
    for name, kind in _SPECIAL_SHOP_FIELDS:
        if kind == "list":
            values = fields.get(name) or []
            out += hero_block.count7(len(values)) + b"".join(struct.pack("<I", v) for v in values)
        else:
            out += encode_field(kind, fields.get(name, 0))
    return out


def encode_field(kind, value):
    if kind == "item":
        return encode_item(value)
    if kind == "quest":
        return hero_block.quest_record(value)
    if kind == "special_shop":
        return encode_special_shop(value)
    if kind in _SCALARS:
        return struct.pack(_SCALARS[kind], value)
    if kind == "bool":
        return b"\x01" if value else b"\x00"
    if kind == "string":
        data = (value or "").encode("utf-8")
        return struct.pack("<H", len(data)) + data
    if kind == "bytes":
        data = bytes.fromhex(value or "")
        return struct.pack("<H", len(data)) + data
    if kind == "raw":
        return bytes.fromhex(value)
    raise ScriptFailure(f"unknown field type {kind!r}")


def encode_fields(fields):
    return b"".join(encode_field(kind, value) for kind, value in fields)


class Reader:
    def __init__(self, data):
        self.data = bytes(data)
        self.pos = 0

    def remaining(self):
        return len(self.data) - self.pos

    def take(self, n):
        if n > self.remaining():
            raise ProtocolError(f"read of {n} bytes at {self.pos} runs past the end ({len(self.data)})")
        chunk = self.data[self.pos:self.pos + n]
        self.pos += n
        return chunk

    def read(self, kind):
        if kind in _SCALARS:
            fmt = _SCALARS[kind]
            return struct.unpack(fmt, self.take(struct.calcsize(fmt)))[0]
        if kind == "bool":
            return self.take(1) != b"\x00"
        if kind == "string":
            return self.take(self.read("u16")).decode("utf-8", errors="replace")
        if kind == "bytes":
            return self.take(self.read("u16")).hex()
        if kind == "raw":
            return self.take(self.remaining()).hex()
        raise ScriptFailure(f"unknown field type {kind!r}")


def decode_layout(payload, layout):
    reader = Reader(payload)
    fields = {name: reader.read(kind) for name, kind in layout}
    if reader.remaining():
        fields["rest_hex"] = reader.take(reader.remaining()).hex()
    return fields


def decode_login(payload):
    r = Reader(payload)
    fields = {name: r.read("string") for name in
              ("device_model", "operating_system", "graphics_device_name", "graphics_device_version")}
    fields["language"] = r.read("i32")
    fields["gs_id"] = r.read("u32")
    fields["acct"] = r.read("u32")
    # The reconnect token (byte array) and the account token (string) share the u16 count layout.
    token = r.take(r.read("u16"))
    fields["token_hex"] = token.hex()
    fields["token"] = token.decode("utf-8", errors="replace")
    fields["token_was_sent"] = r.read("bool")
    if r.remaining():
        raise ProtocolError(f"login message has {r.remaining()} bytes after its last field")
    return fields


def decode_known(opcode, payload):
    """The fields of the client messages this peer knows, or {} for others."""
    if opcode == OP_PING:
        return decode_layout(payload, [("client_ms", "i64")])
    if opcode == OP_LOGIN:
        return decode_login(payload)
    if opcode == OP_CHARACTER_LOGIN:
        return decode_layout(payload, [("player_id", "u32")])
    if opcode == OP_RPC_ANSWER:
        if len(payload) < 13:
            raise ProtocolError("RPC answer shorter than its 13-byte trailer")
        sn, err, eof = struct.unpack("<QiB", payload[-13:])
        return {"body_hex": payload[:-13].hex(), "sn": sn, "err": err, "eof": eof}
    return {}


# ---------------------------------------------------------------- frames and fragments

def frame(opcode, payload):
    if len(payload) > MAX_PAYLOAD:
        raise ScriptFailure(f"payload of {len(payload)} bytes does not fit one frame")
    return struct.pack("<HH", HEADER_SIZE + len(payload), opcode) + payload


def fragments(opcode, payload, total=None, chunk=MAX_FRAGMENT_CHUNK, count=None):
    total = len(payload) if total is None else total
    chunk = max(1, min(chunk, MAX_FRAGMENT_CHUNK))
    out = []
    for start in range(0, max(len(payload), 1), chunk):
        out.append(frame(FRAGMENT_OPCODE, struct.pack("<HI", opcode, total) + payload[start:start + chunk]))
        if count is not None and len(out) >= count:
            break
    return b"".join(out)


def packet_bytes(opcode, payload, force_fragments=False):
    if force_fragments or len(payload) > MAX_PAYLOAD:
        return fragments(opcode, payload)
    return frame(opcode, payload)


class FrameCutter:
    """Cuts decompressed bytes into frames and joins fragments into whole packets."""

    def __init__(self):
        self.buffer = bytearray()
        self.joining = None  # [opcode, total, bytearray]

    def feed(self, data):
        self.buffer += data
        packets = []
        while len(self.buffer) >= HEADER_SIZE:
            size, opcode = struct.unpack_from("<HH", self.buffer)
            if size < HEADER_SIZE:
                raise ProtocolError(f"frame size field {size} is smaller than the header")
            if len(self.buffer) < size:
                break
            payload = bytes(self.buffer[HEADER_SIZE:size])
            del self.buffer[:size]
            packet = self._join(opcode, payload)
            if packet:
                packets.append(packet)
        return packets

    def _join(self, opcode, payload):
        if opcode != FRAGMENT_OPCODE:
            if self.joining:
                raise ProtocolError(f"opcode {opcode} interleaved with the fragments of opcode {self.joining[0]}")
            return (opcode, payload, False)
        if len(payload) < FRAGMENT_HEADER:
            raise ProtocolError("fragment shorter than its header")
        real, total = struct.unpack_from("<HI", payload)
        if total > MAX_JOINED:
            raise ProtocolError(f"fragmented packet of {total} bytes exceeds {MAX_JOINED}")
        if self.joining is None:
            self.joining = [real, total, bytearray()]
        elif self.joining[0] != real or self.joining[1] != total:
            raise ProtocolError("fragment disagrees with the first fragment of its packet")
        self.joining[2] += payload[FRAGMENT_HEADER:]
        if len(self.joining[2]) > total:
            raise ProtocolError("fragments carry more bytes than their total")
        if len(self.joining[2]) < total:
            return None
        real, _, data = self.joining
        self.joining = None
        return (real, bytes(data), True)


class StreamDecoder:
    """One LZ4 frame decompression stream, fed with whatever the socket delivers."""

    def __init__(self):
        self.decompressor = lz4.frame.LZ4FrameDecompressor()

    def feed(self, data):
        out = bytearray()
        try:
            out += self.decompressor.decompress(data, max_length=DECOMPRESS_STEP)
            while True:
                more = self.decompressor.decompress(b"", max_length=DECOMPRESS_STEP)
                if not more:
                    break
                out += more
        except RuntimeError as e:
            raise ProtocolError(f"LZ4 stream error: {e}") from None
        if self.decompressor.eof:
            rest = self.decompressor.unused_data
            self.decompressor = lz4.frame.LZ4FrameDecompressor()
            if rest:
                out += self.feed(rest)
        return bytes(out)


class StreamEncoder:
    """One LZ4 frame compression stream; each burst ends with a flush that keeps the frame open."""

    def __init__(self):
        self.context = lz4.frame.create_compression_context()
        self.header = lz4.frame.compress_begin(self.context, block_linked=1, auto_flush=0)

    def burst(self, plain):
        out = self.header
        self.header = b""
        if plain:
            out += lz4.frame.compress_chunk(self.context, plain)
        return out + lz4.frame.compress_flush(self.context, end_frame=False)


# ---------------------------------------------------------------- one connection

def json_safe(value):
    """`value` with every non-finite float as its text ("inf", "nan"): a decoded fuzzed body may
    hold one, and JSON has no literal for it."""
    if isinstance(value, float) and not math.isfinite(value):
        return repr(value)
    if isinstance(value, dict):
        return {k: json_safe(v) for k, v in value.items()}
    if isinstance(value, (list, tuple)):
        return [json_safe(v) for v in value]
    return value


class Recorder:
    def __init__(self):
        self.lock = threading.Lock()
        self.file = None

    def open(self, path):
        with self.lock:
            if self.file:
                self.file.close()
            self.file = open(path, "a", encoding="utf-8")

    def write(self, record):
        with self.lock:
            if self.file:
                self.file.write(json.dumps(json_safe(record), allow_nan=False) + "\n")
                self.file.flush()


def say(text):
    print(text, flush=True)


class Connection:
    def __init__(self, sock, number, script, recorder):
        self.sock = sock
        self.number = number
        self.recorder = recorder
        self.ignore = set(script.get("ignore", [OP_PING]))
        auto = script.get("auto_pong", False)
        self.auto_pong = None if auto is False else (auto.get("offset_ms", 0) if isinstance(auto, dict) else 0)
        self.encoder = StreamEncoder()
        self.send_lock = threading.Lock()
        self.pending = bytearray()
        self.inbox = queue.Queue()
        self.held = []  # messages a step looked at and left for the next one
        self.last_sn = None
        self.playing = []  # the place of the step being played (see play)
        self.record_played = script.get("record_played", False)
        self.closed = False
        self.reader = threading.Thread(target=self._read_loop, daemon=True)
        self.reader.start()

    # --- receiving
    def _read_loop(self):
        decoder, cutter = StreamDecoder(), FrameCutter()
        try:
            while True:
                data = self.sock.recv(65536)
                if not data:
                    if not self.closed:
                        self.recorder.write({"conn": self.number, "event": "closed_by_client"})
                    self.inbox.put(("eof", None))
                    return
                for opcode, payload, fragmented in cutter.feed(decoder.feed(data)):
                    self._received(opcode, payload, fragmented)
        except ProtocolError as e:
            self.recorder.write({"conn": self.number, "event": "protocol_error", "detail": str(e)})
            self.inbox.put(("error", str(e)))
        except OSError as e:
            self.inbox.put(("eof", str(e)))

    def _received(self, opcode, payload, fragmented):
        record = {"conn": self.number, "t": time.time(), "opcode": opcode, "len": len(payload),
                  "fragmented": fragmented, "payload_hex": payload.hex()}
        try:
            record["decoded"] = decode_known(opcode, payload)
        except ProtocolError as e:
            record["decode_error"] = str(e)
        self.recorder.write(record)
        if opcode == OP_PING and self.auto_pong is not None:
            self.send_pong(self.auto_pong)
        self.inbox.put(("packet", (opcode, payload, fragmented)))

    def _take(self, timeout):
        if self.held:
            return "packet", self.held.pop()
        kind, value = self.inbox.get(timeout=timeout)
        if kind != "packet":
            self.inbox.put((kind, value))  # the end of the stream stays visible to later waits
        return kind, value

    def next_packet(self, timeout, ignore):
        deadline = time.monotonic() + timeout
        while True:
            left = deadline - time.monotonic()
            if left <= 0:
                raise ScriptFailure("time-out waiting for a message")
            try:
                kind, value = self._take(left)
            except queue.Empty:
                raise ScriptFailure("time-out waiting for a message") from None
            if kind == "eof":
                raise ScriptFailure("client closed the connection")
            if kind == "error":
                raise ScriptFailure(f"client sent bad data: {value}")
            if value[0] in ignore:
                continue
            return value

    def put_back(self, value):
        """A message taken by next_packet goes back to be the next one taken."""
        self.held.append(value)

    # --- sending
    def queue_bytes(self, plain):
        with self.send_lock:
            self.pending += plain

    def flush(self):
        with self.send_lock:
            data = self.encoder.burst(bytes(self.pending))
            self.pending.clear()
            self.sock.sendall(data)

    def send_packet(self, opcode, payload, force_fragments=False, flush=True):
        self.queue_bytes(packet_bytes(opcode, payload, force_fragments))
        if flush:
            self.flush()

    def send_pong(self, offset_ms=0, server_ms=None):
        now = int(time.time() * 1000) if server_ms is None else server_ms
        self.send_packet(OP_PONG, struct.pack("<q", now + offset_ms))

    def send_uncompressed(self, data):
        with self.send_lock:
            self.sock.sendall(data)

    def close(self, rst=False):
        if self.closed:
            return
        self.closed = True
        try:
            if rst:
                # Linger 0 makes the close a reset; SHUT_RD only wakes our reader thread, whose
                # pending recv would otherwise keep the socket alive.
                self.sock.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
                self.sock.shutdown(socket.SHUT_RD)
            else:
                self.sock.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass
        self.reader.join(timeout=DEFAULT_TIMEOUT)
        self.sock.close()
        self.recorder.write({"conn": self.number, "event": "closed"})

    def wait_closed(self, timeout):
        """Lets the client run on (recording, auto-pong) until it closes the connection."""
        deadline = None if timeout is None else time.monotonic() + timeout
        while True:
            left = None if deadline is None else deadline - time.monotonic()
            if left is not None and left <= 0:
                raise ScriptFailure("the client did not close the connection")
            try:
                kind, value = self._take(left)
            except queue.Empty:
                continue
            if kind == "eof":
                return
            if kind == "error":
                raise ScriptFailure(f"client sent bad data: {value}")


# ---------------------------------------------------------------- steps

def payload_of(step, hex_key="payload_hex"):
    if step.get(hex_key) is not None:
        return bytes.fromhex(step[hex_key])
    if step.get("fields") is not None:
        return encode_fields(step["fields"])
    fill = step.get("fill")
    if fill:
        pattern = bytes.fromhex(fill.get("hex", "00")) or b"\x00"
        length = fill["length"]
        return (pattern * (length // len(pattern) + 1))[:length]
    return b""


def matches(expected, actual):
    if isinstance(expected, dict) and ("min" in expected or "max" in expected):
        return (isinstance(actual, (int, float)) and expected.get("min", actual) <= actual
                <= expected.get("max", actual))
    return expected == actual


class AllBut:
    """The opcodes `expect` skips with "ignore": "all": every one but those it waits for."""

    def __init__(self, wanted):
        self.wanted = wanted

    def __contains__(self, opcode):
        return opcode not in self.wanted


def step_expect(conn, step, script):
    want = step["opcode"]
    want = set(want) if isinstance(want, list) else {want}
    if step.get("ignore") == "all":
        ignore = AllBut(want)
    else:
        ignore = set(step.get("ignore", conn.ignore)) - want
    opcode, payload, fragmented = conn.next_packet(step.get("timeout", script.get("timeout", DEFAULT_TIMEOUT)),
                                                   ignore)
    if opcode not in want:
        raise ScriptFailure(f"expected opcode {sorted(want)}, got {opcode} ({len(payload)} bytes)")
    if len(payload) >= 8:
        conn.last_sn = struct.unpack("<Q", payload[-8:])[0]
    body = payload
    fields = {"payload_hex": payload.hex(), "payload_len": len(payload), "fragmented": fragmented}
    if step.get("rpc"):
        if len(payload) < 8:
            raise ScriptFailure(f"RPC request of opcode {opcode} lacks its 8-byte sequence number")
        body = payload[:-8]
        fields.update({"sn": conn.last_sn, "body_hex": body.hex()})
    try:
        if "layout" in step:
            fields.update(decode_layout(body, step["layout"]))
        else:
            fields.update(decode_known(opcode, body))
    except ProtocolError as e:
        raise ScriptFailure(f"opcode {opcode}: {e}") from None
    for key, expected in step.get("checks", {}).items():
        if key == "min_payload_len":
            if len(payload) < expected:
                raise ScriptFailure(f"opcode {opcode}: payload of {len(payload)} bytes, wanted at least {expected}")
            continue
        if key not in fields:
            raise ScriptFailure(f"opcode {opcode}: no field {key!r} to check")
        if not matches(expected, fields[key]):
            raise ScriptFailure(f"opcode {opcode}: {key} is {fields[key]!r}, expected {expected!r}")


def step_send(conn, step, script):
    payload = payload_of(step)
    if step.get("rpc_sn") is not None:
        payload += struct.pack("<Q", step["rpc_sn"])
    conn.send_packet(step["opcode"], payload, step.get("fragment", False), step.get("flush", True))


def step_send_fragmented(conn, step, script):
    payload = payload_of(step)
    conn.queue_bytes(fragments(step["opcode"], payload, step.get("total"),
                               step.get("chunk", MAX_FRAGMENT_CHUNK), step.get("count")))
    conn.flush()


def step_send_raw(conn, step, script):
    if "random" in step:
        data = random.Random(step.get("seed", 1)).randbytes(step["random"])
    else:
        data = bytes.fromhex(step["hex"])
    if step.get("compress", False):
        conn.queue_bytes(data)
        conn.flush()
    else:
        conn.send_uncompressed(data)


def step_reply_rpc(conn, step, script):
    sn = step.get("sn", conn.last_sn)
    if sn is None:
        raise ScriptFailure("reply_rpc without a sequence number (no RPC request was expected)")
    body = payload_of(step, "body_hex")
    trailer = struct.pack("<QiB", sn, step.get("err", 0), 1 if step.get("eof", True) else 0)
    conn.send_packet(step.get("opcode", OP_RPC_REPLY), body + trailer)


def step_pong(conn, step, script):
    conn.send_pong(step.get("offset_ms", 0), step.get("server_ms"))


# A valid LZ4 frame never starts like this: the magic number is 04 22 4D 18.
RANDOM_NOT_LZ4 = bytes.fromhex("deadbeef") + random.Random(7).randbytes(60)


def step_fault(conn, step, script):
    kind = step["kind"]
    if kind == "size2":
        # A frame whose size field (2) is smaller than its own header.
        conn.queue_bytes(struct.pack("<HH", 2, OP_PONG) + b"\x00" * 8)
        conn.flush()
    elif kind == "random_bytes":
        # Bytes that are not an LZ4 stream; sent first on a connection they fail at the magic number.
        conn.send_uncompressed(RANDOM_NOT_LZ4)
    elif kind == "fragment_5mib":
        conn.queue_bytes(fragments(step.get("opcode", 100), b"\x00" * 1024, total=5 * 1024 * 1024))
        conn.flush()
    elif kind == "truncated":
        # A login reply that ends inside its i32 error field.
        conn.send_packet(step.get("opcode", OP_LOGIN_REPLY), bytes.fromhex(step.get("payload_hex", "000000000000")))
    elif kind == "truncated_frame":
        # A frame header announcing 100 bytes, 10 of them sent, then the connection ends.
        conn.queue_bytes(struct.pack("<HH", 100, OP_PONG) + b"\x00" * 6)
        conn.flush()
        # Only our sending side ends first: the client reads the cut frame and the end of the
        # stream, then closes; a reset (from data of the client's left unread) cannot overtake them.
        try:
            conn.sock.shutdown(socket.SHUT_WR)
        except OSError:
            pass
        conn.wait_closed(DEFAULT_TIMEOUT)
        conn.close()
    else:
        raise ScriptFailure(f"unknown fault {kind!r}")


def step_close(conn, step, script):
    conn.close(step.get("rst", False))


def step_wait_close(conn, step, script):
    conn.wait_closed(step.get("timeout", script.get("timeout", DEFAULT_TIMEOUT)))


def step_sleep(conn, step, script):
    time.sleep(step.get("seconds", 0))


def step_when(conn, step, script):
    opcode, payload, fragmented = conn.next_packet(step.get("timeout", script.get("timeout", DEFAULT_TIMEOUT)),
                                                   conn.ignore)
    if opcode != step["opcode"]:
        conn.put_back((opcode, payload, fragmented))
        return
    at = conn.playing
    for index, inner in enumerate(step["then"]):
        play(conn, inner, script, at + [index])


def step_record(conn, step, script):
    conn.recorder.open(step["file"])


STEPS = {
    "expect": step_expect, "send": step_send, "send_fragmented": step_send_fragmented,
    "send_raw": step_send_raw, "reply_rpc": step_reply_rpc, "pong": step_pong, "fault": step_fault,
    "close": step_close, "wait_close": step_wait_close, "sleep": step_sleep, "record": step_record,
    "when": step_when,
}


# ---------------------------------------------------------------- the login road's replies
# Client requests 14 (create: string name, u8 career), 16 (delete: u32 player id) and 25
# (create check: no payload), and one reply step per server reply of the login road:
#   {"step": "login_reply", "kind": KIND, ...} with KIND and its fields:
#     trans_error (6): code, text          error (7): code, args [[type, value]]
#     login (10): err, text, token_hex     create (15): err, args (err 0: u32 0)
#     delete (17)                          character_list (19): records_hex (the records as is)
#     character_login (21): err, args      logout (23)
#     queue (24): ahead                    create_check (26): records [[career, level_ok, item_ok]]
LOGIN_ROAD_REQUESTS = {14: [("name", "string"), ("career", "u8")], 16: [("player_id", "u32")], 25: []}
_decode_known_before_login_road = decode_known


def decode_known(opcode, payload):  # noqa: F811 (adds the login road's requests)
    if opcode in LOGIN_ROAD_REQUESTS:
        return decode_layout(payload, LOGIN_ROAD_REQUESTS[opcode])
    return _decode_known_before_login_road(opcode, payload)


def login_reply_payload(step):
    kind = step["kind"]
    args = encode_fields(step.get("args", []))
    if kind == "trans_error":
        return 6, encode_fields([["i32", step.get("code", 0)], ["string", step.get("text", "")]])
    if kind == "error":
        return 7, struct.pack("<i", step.get("code", 0)) + args
    if kind == "login":
        return OP_LOGIN_REPLY, encode_fields([["u32", 0], ["i32", step.get("err", 0)], ["string", step.get("text", "")],
                                              ["bytes", step.get("token_hex", "")]])
    if kind == "create":
        err = step.get("err", 0)
        return 15, struct.pack("<i", err) + (struct.pack("<I", 0) if err == 0 else args)
    if kind == "delete":
        return 17, b""
    if kind == "character_list":
        return 19, bytes.fromhex(step.get("records_hex", ""))
    if kind == "character_login":
        err = step.get("err", 0)
        return 21, struct.pack("<i", err) + (args if err != 0 else b"")
    if kind == "logout":
        return 23, b""
    if kind == "queue":
        return 24, struct.pack("<I", step.get("ahead", 0))
    if kind == "create_check":
        return 26, b"".join(struct.pack("<I??", c, bool(l), bool(i)) for c, l, i in step.get("records", []))
    raise ScriptFailure(f"unknown login reply {kind!r}")


def step_login_reply(conn, step, script):
    opcode, payload = login_reply_payload(step)
    conn.send_packet(opcode, payload)


STEPS["login_reply"] = step_login_reply


# ---------------------------------------------------------------- the movement requests
# 35 to 41 and 45, field by field; vectors as [x, y, z]. 35, 36, 37, 39, 40 and 41 start with
# the speed sync number ("sync"); 38 and 45 carry none.
MOVEMENT_REQUESTS = (35, 36, 37, 38, 39, 40, 41, 45)
_decode_known_before_movement = decode_known


def _vec3(reader):
    return [reader.read("f32"), reader.read("f32"), reader.read("f32")]


def decode_movement(opcode, payload):
    r = Reader(payload)
    f = {}
    if opcode in (35, 36, 37, 39, 40, 41):
        f["sync"] = r.read("u32")
    if opcode in (35, 36, 37):
        f["position"], f["direction"] = _vec3(r), _vec3(r)
    if opcode == 35:
        f["tgt_pos"], f["keep_dist"], f["move_path_count"] = _vec3(r), r.read("f32"), r.read("u32")
        f["n"] = r.read("u32")
        f["points"] = [_vec3(r) for _ in range(f["n"])]
    elif opcode == 36:
        f["next_index"] = r.read("u32")
    elif opcode == 37:
        f["keep_server_moving"] = r.read("bool")
    elif opcode == 38:
        f["state"], f["sub_state"] = r.read("i32"), r.read("i32")
    elif opcode == 39:
        f["yaw"] = r.read("f32")
    elif opcode == 40:
        f["position_s"], f["position"], f["rotation"] = _vec3(r), _vec3(r), _vec3(r)
        f["speed"], f["speed_y"] = r.read("f32"), r.read("f32")
        f["state"], f["sub_state"] = r.read("i32"), r.read("i32")
        f["record_enter_state"], f["is_swimming"] = r.read("bool"), r.read("bool")
        count = r.read("i32")
        f["path"] = [_vec3(r) for _ in range(max(count, 0))]
        f["enter_state"] = r.read("bool")
    elif opcode == 41:
        f["position_s"], f["position"], f["angle_y"] = _vec3(r), _vec3(r), r.read("f32")
        f["enter_state"] = r.read("bool")
    elif opcode == 45:
        f["inst"], f["key"] = r.read("u32"), r.read("u32")
    if r.remaining():
        raise ProtocolError(f"movement message {opcode} has {r.remaining()} bytes after its last field")
    return f


def decode_known(opcode, payload):  # noqa: F811 (adds the movement requests)
    if opcode in MOVEMENT_REQUESTS:
        return decode_movement(opcode, payload)
    return _decode_known_before_movement(opcode, payload)


# ---------------------------------------------------------------- the spell requests
# 425 (learn a spell) and 426 (equip a spell; requests: the body, then the u64 sn, decoded
# without it), and an answer (28) whose body is one f32 also as "distance" (the light-skill
# query's answer).
_decode_known_before_spells = decode_known


def decode_known(opcode, payload):  # noqa: F811 (adds the spell requests)
    if opcode == 425 and len(payload) == 12:
        return decode_layout(payload[:-8], [("spell_id", "u32")])
    if opcode == 426 and len(payload) >= 14:
        return decode_layout(payload[:-8], [("spell_id", "u32"), ("slot", "u8"), ("is_pc", "bool")])
    fields = _decode_known_before_spells(opcode, payload)
    if opcode == OP_RPC_ANSWER and len(payload) == 17:
        fields["distance"] = struct.unpack("<f", payload[:4])[0]
    return fields


# ---------------------------------------------------------------- the auto-way requests
# 102 CMSG_ENTER_QUEST_GUIDE {u64 object, u32 quest type, u32 quest key}; 129
# CMSG_SWITCH_MAP_LINE {u32 line}.
AUTO_WAY_REQUESTS = {102: [("obj_guid", "u64"), ("quest_type", "u32"), ("quest_key", "u32")],
                     129: [("line", "u32")]}
_decode_known_before_auto_way = decode_known


def decode_known(opcode, payload):  # noqa: F811 (adds the auto-way requests)
    if opcode in AUTO_WAY_REQUESTS:
        return decode_layout(payload, AUTO_WAY_REQUESTS[opcode])
    return _decode_known_before_auto_way(opcode, payload)


# ---------------------------------------------------------------- the guild, siege and trade answers
# The guild requests (237 invitation answer, 275 alliance answer, 265/267/271 the guild's
# information, members and applicants, 798 a siege guild's name) by field, and the answer
# to a trade or duel request (28 with one bool before its trailer) as "answer".
GUILD_REQUESTS = {
    237: [("player_id", "u32"), ("gang_id", "u32"), ("agreed", "bool")],
    275: [("gang_id", "u32"), ("target_id", "u32"), ("agreed", "bool")],
    265: [("guild_id", "u32")], 267: [("guild_id", "u32")], 271: [("guild_id", "u32")],
    798: [("guild_id", "u32")],
}
_decode_known_before_guild = decode_known
def decode_known(opcode, payload):  # noqa: F811 (adds the guild requests and the bool answers)
    if opcode in GUILD_REQUESTS:
        return decode_layout(payload, GUILD_REQUESTS[opcode])
    fields = _decode_known_before_guild(opcode, payload)
    if opcode == OP_RPC_ANSWER and len(fields.get("body_hex", "")) == 2:
        fields["answer"] = fields["body_hex"] != "00"
    return fields


# ---------------------------------------------------------------- the guild records and requests
# The guild's server records travel in the row codec: fixed-width scalars; strings and byte
# arrays as a 7-bit count (low group first, high bit: more bytes follow; 0 is absent) and the
# bytes; maps as such a count and the pairs. A guild record (field type "guild_record") is u32
# Id, string name, notice, slogan, bytes flag, i64 createTime, i64 fundPool, bool
# autoJoinEnable, map u32 -> u8 socialRelations, u64 goldCount; a member's guild record
# ("guild_member") u32 playerId, u32 guildId, i8 guildTitle, i64 joinTime. In the messages'
# own encoding (u16 strings): a member's short form ("member_short": u32 playerId, string
# name, u32 level, u8 career, u8 gender, u64 fight, bool online, u64 lastOnline, u32 guildId,
# string guildName), its full form ("member_full": the short form and "guild_member"), and a
# guild entry ("guild_entry": {"guild", "master", "members", "applied"}: the guild record,
# the master's short form, u16 member count, bool applied). Missing fields are 0 or empty.
def encode_guild_record(f):
    relations = f.get("socialRelations", {})
    out = struct.pack("<I", f.get("Id", 0))
    for name in ("name", "notice", "slogan"):
        out += hero_block.row_bytes((f.get(name) or "").encode("utf-8"))
    out += hero_block.row_bytes(bytes.fromhex(f.get("flag", "")))
    out += struct.pack("<qq?", f.get("createTime", 0), f.get("fundPool", 0), bool(f.get("autoJoinEnable", False)))
    out += hero_block.count7(len(relations)) + b"".join(struct.pack("<IB", int(k), v) for k, v in relations.items())
    return out + struct.pack("<Q", f.get("goldCount", 0))


def encode_guild_member(f):
    return struct.pack("<IIbq", f.get("playerId", 0), f.get("guildId", 0), f.get("guildTitle", 0), f.get("joinTime", 0))


def encode_member_short(f):
    return (struct.pack("<I", f.get("playerId", 0)) + encode_field("string", f.get("name", "")) +
            struct.pack("<IBBQ?QI", f.get("level", 0), f.get("career", 0), f.get("gender", 0), f.get("fight", 0),
                        bool(f.get("online", False)), f.get("lastOnline", 0), f.get("guildId", 0)) +
            encode_field("string", f.get("guildName", "")))


GUILD_FIELD_TYPES = {
    "guild_record": encode_guild_record,
    "guild_member": encode_guild_member,
    "member_short": encode_member_short,
    "member_full": lambda f: encode_member_short(f) + encode_guild_member(f.get("guild_member", {})),
    "guild_entry": lambda f: (encode_guild_record(f.get("guild", {})) + encode_member_short(f.get("master", {})) +
                              struct.pack("<H?", f.get("members", 0), bool(f.get("applied", False)))),
}
_encode_field_before_guild = encode_field


def encode_field(kind, value):  # noqa: F811 (adds the guild records)
    if kind in GUILD_FIELD_TYPES:
        return GUILD_FIELD_TYPES[kind](value or {})
    return _encode_field_before_guild(kind, value)


# The guild requests beside the answers above: 231 to 281 by field (283 is an empty request:
# an `expect` with "rpc" checks its body).
GUILD_REQUESTS.update({
    231: [("npc", "u64"), ("name", "string"), ("flag", "bytes")],
    233: [("name", "string")], 235: [("player_id", "u32")],
    239: [("guild_id", "u32")],
    241: [("guild_id", "u32"), ("tgt_guild_id", "u32"), ("player_id", "u32"), ("agreed", "bool")],
    243: [("guild_id", "u32")], 245: [("guild_id", "u32"), ("player_id", "u32")],
    247: [("guild_id", "u32"), ("player_id", "u32"), ("post", "i8")],
    249: [("player_id", "u32")], 251: [("guild_id", "u32")],
    253: [("guild_id", "u32"), ("notice", "string")],
    257: [("guild_id", "u32"), ("lv_req", "u32"), ("is_auto", "bool")],
    259: [("guild_id", "u32")], 261: [("name", "string")], 263: [("start", "u32"), ("count", "u32")],
    269: [("guild_id", "u32"), ("player_id", "u32")],
    273: [("guild_id", "u32"), ("target_id", "u32")], 277: [("guild_id", "u32"), ("target_id", "u32")],
    279: [("guild_id", "u32"), ("target_id", "u32")], 281: [("npc", "u64")],
})


# A `send` step may leave out the last `cut` bytes of its payload (a record cut short).
def step_send_cut(conn, step, script):
    if not step.get("cut"):
        return step_send(conn, step, script)
    payload = payload_of(step)[:-step["cut"]]
    conn.send_packet(step["opcode"], payload, step.get("fragment", False), step.get("flush", True))


STEPS["send"] = step_send_cut


# "auto_rpc" (script level): requests answered as they arrive, like the pongs: [{"opcode": n,
# "body_len": m, "fields" | "body_hex": the reply body}], for a request of that opcode whose
# payload is its m-byte body and the u64 sn (a reply of opcode 29 with err 0 and eof). The
# guild service requests share opcode 0 and are told apart by their length. Opcode 0 is
# decoded as its u32 guild id (and the sn of a request).
_connection_init_before_auto_rpc = Connection.__init__
_connection_received_before_auto_rpc = Connection._received


def _connection_init_with_auto_rpc(self, sock, number, script, recorder):
    self.auto_rpc = script.get("auto_rpc", [])
    _connection_init_before_auto_rpc(self, sock, number, script, recorder)


def _connection_received_with_auto_rpc(self, opcode, payload, fragmented):
    _connection_received_before_auto_rpc(self, opcode, payload, fragmented)
    for rule in self.auto_rpc:
        if rule["opcode"] == opcode and len(payload) == rule["body_len"] + 8:
            sn = struct.unpack("<Q", payload[-8:])[0]
            self.send_packet(OP_RPC_REPLY, payload_of(rule, "body_hex") + struct.pack("<QiB", sn, 0, 1))
            break


Connection.__init__ = _connection_init_with_auto_rpc
Connection._received = _connection_received_with_auto_rpc
_decode_known_before_guild_services = decode_known


def decode_known(opcode, payload):  # noqa: F811 (adds the guild service requests of opcode 0)
    if opcode == 0 and len(payload) == 4:
        return decode_layout(payload, [("guild_id", "u32")])
    if opcode == 0 and len(payload) == 12:
        return decode_layout(payload, [("guild_id", "u32"), ("sn", "u64")])
    return _decode_known_before_guild_services(opcode, payload)


# ---------------------------------------------------------------- the operating and exchange requests
# 296 the operating-event list of a group (-1: all), 298 an activity's detail, 302 its red
# dot, 628 the item exchange information (empty).
COMMERCE_REQUESTS = {296: [("group", "i32")], 298: [("key", "u64")], 302: [("key", "u64")], 628: []}
_decode_known_before_commerce = decode_known


def decode_known(opcode, payload):  # noqa: F811 (adds the operating and exchange requests)
    if opcode in COMMERCE_REQUESTS:
        return decode_layout(payload, COMMERCE_REQUESTS[opcode])
    return _decode_known_before_commerce(opcode, payload)


# ---------------------------------------------------------------- the auto combat's requests
# 147 CMSG_CHANGE_TARGET {u64 target}; 167 CMSG_SPELL_INTERRUPT {u64 spell instance}; 336
# CMSG_PICKUP_PRIZES {u64 object, i32 index}, a request (the u64 sn after it, decoded as "sn").
AUTO_COMBAT_REQUESTS = {147: [("target", "u64")], 167: [("spell_inst", "u64")]}
_decode_known_before_auto_combat = decode_known


def decode_known(opcode, payload):  # noqa: F811 (adds the auto combat's requests)
    if opcode in AUTO_COMBAT_REQUESTS:
        return decode_layout(payload, AUTO_COMBAT_REQUESTS[opcode])
    if opcode == 336 and len(payload) == 20:
        fields = decode_layout(payload[:12], [("object", "u64"), ("index", "i32")])
        fields["sn"] = struct.unpack("<Q", payload[12:])[0]
        return fields
    return _decode_known_before_auto_combat(opcode, payload)


# ---------------------------------------------------------------- the hero's cast requests
# 165 CMSG_SPELL_CAST {u32 spell, u32 serial, u64 target, 3 f32 target position, 3 f32 target
# direction, u32 speed sync, 3 f32 hero position, 3 f32 hero direction}; 754
# CMSG_SPELL_CHARGEEND {u64 instance, u64 held ms} (167 is decoded with the auto combat's requests).
CAST_REQUESTS = {
    165: [("spell_id", "u32"), ("spell_sn", "u32"), ("target", "u64"),
          ("tgt_x", "f32"), ("tgt_y", "f32"), ("tgt_z", "f32"),
          ("dir_x", "f32"), ("dir_y", "f32"), ("dir_z", "f32"), ("sync", "u32"),
          ("pos_x", "f32"), ("pos_y", "f32"), ("pos_z", "f32"),
          ("hero_dir_x", "f32"), ("hero_dir_y", "f32"), ("hero_dir_z", "f32")],
    754: [("spell_inst_guid", "u64"), ("charge_ms", "u64")],
}
_decode_known_before_casts = decode_known


def decode_known(opcode, payload):  # noqa: F811 (adds the hero's cast requests)
    if opcode in CAST_REQUESTS:
        return decode_layout(payload, CAST_REQUESTS[opcode])
    return _decode_known_before_casts(opcode, payload)


# ---------------------------------------------------------------- the revive requests
# 138 CMSG_PLAYER_REVIVE {i8 revive type}; 136 (in place, private), 137 (accept) and 800 (paid
# siege-war revive) carry nothing.
REVIVE_REQUESTS = {138: [("revive_type", "i8")], 136: [], 137: [], 800: []}
_decode_known_before_revives = decode_known


def decode_known(opcode, payload):  # noqa: F811 (adds the revive requests)
    if opcode in REVIVE_REQUESTS:
        return decode_layout(payload, REVIVE_REQUESTS[opcode])
    return _decode_known_before_revives(opcode, payload)


# ---------------------------------------------------------------- the move-to and main view requests
# One-way: 106 CMSG_ACCEPT_QUEST {u64 npc, u32 quest type}; 110 CMSG_SUBMIT_QUEST {u64 npc,
# u32 quest key}; 130 CMSG_LEAVE_INSTANCE and 441 CMSG_OPENBAG_UI (empty); 131
# CMSG_TELEPORT_INSTANCE {u64 npc, u32 npc function, u32 teleport point}; 364
# CMSG_VIP_QUICK_TELEPORT {u32 quest key, u32 quest type, i8 nav index}; 315 CMSG_PLAY_EXPLORER
# {u64 target} (132 is decoded with the map windows' requests). Requests (the u64 sn after the body, decoded as "sn"): 120
# CMSG_QUERY_QUEST_NAVIGATION {u32 quest key, u32 quest type, i8 nav index}; 122 to 125 the
# teleport-path queries by id {u32 id}; 126 CMSG_QUERY_TELEPORT_PATH {u16 map type, u16 map id,
# 3 f32 position}.
MOVE_TO_REQUESTS = {
    106: [("npc", "u64"), ("quest_type", "u32")], 110: [("npc", "u64"), ("quest_key", "u32")],
    130: [], 441: [], 131: [("npc", "u64"), ("npc_function", "u32"), ("teleport_point", "u32")],
    364: [("quest_key", "u32"), ("quest_type", "u32"), ("nav_idx", "i8")],
    315: [("target", "u64")],
}
FIELD_FORMATS = {"u16": "H", "u32": "I", "f32": "f", "i8": "b"}
MOVE_TO_QUERIES = {
    120: [("quest_key", "u32"), ("quest_type", "u32"), ("nav_idx", "i8")],
    122: [("id", "u32")], 123: [("id", "u32")], 124: [("id", "u32")], 125: [("id", "u32")],
    126: [("map_type", "u16"), ("map_id", "u16"), ("x", "f32"), ("y", "f32"), ("z", "f32")],
}
_decode_known_before_move_to = decode_known


def decode_known(opcode, payload):  # noqa: F811 (adds the move-to and main view requests)
    if opcode in MOVE_TO_REQUESTS:
        return decode_layout(payload, MOVE_TO_REQUESTS[opcode])
    if opcode in MOVE_TO_QUERIES:
        layout = MOVE_TO_QUERIES[opcode]
        size = sum(struct.calcsize("<" + FIELD_FORMATS[kind]) for _, kind in layout)
        if len(payload) != size + 8:  # the body alone (an `expect` with "rpc")
            return decode_layout(payload, layout)
        fields = decode_layout(payload[:-8], layout)
        fields["sn"] = struct.unpack("<Q", payload[-8:])[0]
        return fields
    return _decode_known_before_move_to(opcode, payload)


# ---------------------------------------------------------------- the object interaction
# 134 CMSG_OBJECT_INTERACTIVE {u64 target, u32 speed sync instance, 3 f32 hero position, 3 f32
# hero direction}.
INTERACTION_LAYOUT = [("target", "u64"), ("sync", "u32"), ("pos_x", "f32"), ("pos_y", "f32"), ("pos_z", "f32"),
                      ("dir_x", "f32"), ("dir_y", "f32"), ("dir_z", "f32")]
_decode_known_before_interaction = decode_known


def decode_known(opcode, payload):  # noqa: F811 (adds the object interaction)
    if opcode == 134:
        return decode_layout(payload, INTERACTION_LAYOUT)
    return _decode_known_before_interaction(opcode, payload)


# ---------------------------------------------------------------- the map windows' requests
# 714 (phantom-temple players) and 755 (teleport favourites) are requests with an empty body
# (only the sn); 756 CMSG_SAVE_TELEPORT_FAVORITE_LIST {i8 count, count x u16 id}; 132
# CMSG_TELEPORT_DESTINATION {u32 transmit id, bool by quest}.
MAP_REQUESTS = {714: [("sn", "u64")], 755: [("sn", "u64")],
                132: [("transmit_id", "u32"), ("by_quest", "bool")]}
_decode_known_before_maps = decode_known


def decode_known(opcode, payload):  # noqa: F811 (adds the map windows' requests)
    if opcode in MAP_REQUESTS:
        return decode_layout(payload, MAP_REQUESTS[opcode])
    if opcode == 756 and payload:
        count = struct.unpack("<b", payload[:1])[0]
        if count >= 0 and len(payload) == 1 + 2 * count:
            return {"count": count, "ids": list(struct.unpack("<%dH" % count, payload[1:]))}
    return _decode_known_before_maps(opcode, payload)


# ---------------------------------------------------------------- the item requests
# One-way: 66 CMSG_USE_ITEM {u32 slot, u32 num, then the string "udata" only when present};
# 70 CMSG_ARRANGE_ITEMS {i32 type}; 72 CMSG_SWAP_ITEM {i32 type, u32 slot, i32 tgt_type, u32
# tgt_slot}; 74 CMSG_SPLIT_ITEM {i32 type, u32 slot, u32 num}; 76 CMSG_EQUIP_ITEM and 78
# CMSG_UNEQUIP_ITEM {u32 slot, u32 tgt_slot}; 95 CMSG_ITEM_DISCARD {i8 type, u32 slot}; 323
# CMSG_QUERY_ATTRIBUTES and 708 CMSG_REDFORTRESS_JOIN (empty); 338 CMSG_ITEM_MELTING {up to the
# end: u32 slot, u32 count} as "entries"; 846 CMSG_EQUIP_DECOMPOSE {u32 slot_type, u32 slot}. Requests (decoded with or without the u64 sn after
# the body, which is "sn" when present): 93 CMSG_FIX_ITEM {u32 slot_type, u32 slot, u64 npc};
# 94 CMSG_FIX_ALL_ITEM {u64 npc}; 420 CMSG_ITEM_DELAYPROPERTY {u8 slot_type, u32 item, u8
# kind}; 693 CMSG_BANK_CURRENCY {i32 money_type, u64 value, bool to_bank}.
ITEM_REQUESTS = {
    70: [("type", "i32")], 72: [("type", "i32"), ("slot", "u32"), ("tgt_type", "i32"), ("tgt_slot", "u32")],
    74: [("type", "i32"), ("slot", "u32"), ("num", "u32")], 76: [("slot", "u32"), ("tgt_slot", "u32")],
    78: [("slot", "u32"), ("tgt_slot", "u32")], 95: [("type", "i8"), ("slot", "u32")], 323: [], 708: [],
    846: [("slot_type", "u32"), ("slot", "u32")],
}
ITEM_QUERIES = {
    93: [("slot_type", "u32"), ("slot", "u32"), ("npc", "u64")], 94: [("npc", "u64")],
    420: [("slot_type", "u8"), ("item", "u32"), ("kind", "u8")],
    693: [("money_type", "i32"), ("value", "u64"), ("to_bank", "bool")],
}
ITEM_FIELD_SIZES = {"u8": 1, "i8": 1, "bool": 1, "i32": 4, "u32": 4, "u64": 8}
_decode_known_before_items = decode_known


def decode_query(payload, layout):
    """A request's fields, and its u64 sn after the body as "sn" when present."""
    size = sum(ITEM_FIELD_SIZES[kind] for _, kind in layout)
    if len(payload) != size + 8:
        return decode_layout(payload, layout)
    fields = decode_layout(payload[:-8], layout)
    fields["sn"] = struct.unpack("<Q", payload[-8:])[0]
    return fields


def decode_known(opcode, payload):  # noqa: F811 (adds the item requests)
    if opcode in ITEM_REQUESTS:
        return decode_layout(payload, ITEM_REQUESTS[opcode])
    if opcode in ITEM_QUERIES:
        return decode_query(payload, ITEM_QUERIES[opcode])
    if opcode == 66:
        r = Reader(payload)
        fields = {"slot": r.read("u32"), "num": r.read("u32")}
        if r.remaining():
            fields["udata"] = r.read("string")
        if r.remaining():
            raise ProtocolError(f"use request has {r.remaining()} bytes after its last field")
        return fields
    if opcode == 338:
        r = Reader(payload)
        entries = []
        while r.remaining():
            entries.append([r.read("u32"), r.read("u32")])
        return {"entries": entries}
    return _decode_known_before_items(opcode, payload)


# ---------------------------------------------------------------- the growth requests
# Requests (decoded with or without the u64 sn after the body): 676 CMSG_EQUIP_FORGE, 686
# CMSG_AMULET_FORGE and 735 CMSG_WING_FORGE {u32 slot_type, u32 slot, i32 cost_idx (the chosen
# option + 1, 0 for none), bool lucky, bool protect, bool on_backpack}. The reply a script sends
# with reply_rpc: u32 result; when 0 a u8 outcome code; for code 1 a u32 level.
GROWTH_FORGE_LAYOUT = [("slot_type", "u32"), ("slot", "u32"), ("cost_idx", "i32"), ("lucky", "bool"),
                       ("protect", "bool"), ("on_backpack", "bool")]
GROWTH_QUERIES = {676: GROWTH_FORGE_LAYOUT, 686: GROWTH_FORGE_LAYOUT, 735: GROWTH_FORGE_LAYOUT}
_decode_known_before_growth = decode_known


def decode_known(opcode, payload):  # noqa: F811 (adds the growth requests)
    if opcode in GROWTH_QUERIES:
        return decode_query(payload, GROWTH_QUERIES[opcode])
    return _decode_known_before_growth(opcode, payload)


# ---------------------------------------------------------------- the gem windows' requests
# 691 CMSG_FLUORSPAR_GEMSTONE_ENHANCEMENT {u32 fls_item_slot, u32 other_item_slot}, 687
# CMSG_SYNTHETIC_FLUORSPAR {u32 suit_item_slot, u32 ex_item_slot} and 688
# CMSG_SYNTHETIC_FLUORSPAR_GEMSTONE {u32 fls_item_slot}, with or without the u64 sn after the
# body. The reply a script sends with reply_rpc: u32 result; when 0 a u8 outcome code.
GEM_QUERIES = {
    691: [("fls_item_slot", "u32"), ("other_item_slot", "u32")],
    687: [("suit_item_slot", "u32"), ("ex_item_slot", "u32")],
    688: [("fls_item_slot", "u32")],
}
_decode_known_before_gems = decode_known


def decode_known(opcode, payload):  # noqa: F811 (adds the gem windows' requests)
    if opcode in GEM_QUERIES:
        return decode_query(payload, GEM_QUERIES[opcode])
    return _decode_known_before_gems(opcode, payload)


# ---------------------------------------------------------------- the gem inlay and removal requests
# 689 CMSG_EQUIP_INLAY_FLUORSPAR_GEMSTONE {u32 slot_type, u32 slot, u32 hole_idx, u32
# fls_item_slot} and 690 CMSG_EQUIP_REMOVE_FLUORSPAR_GEMSTONE {u32 slot_type, u32 slot, u32
# hole_idx}, with or without the u64 sn after the body. The reply a script sends with
# reply_rpc: u32 result; when 0 a u8 outcome code.
GEM_HOLE_QUERIES = {
    689: [("slot_type", "u32"), ("slot", "u32"), ("hole_idx", "u32"), ("fls_item_slot", "u32")],
    690: [("slot_type", "u32"), ("slot", "u32"), ("hole_idx", "u32")],
}
_decode_known_before_gem_holes = decode_known


def decode_known(opcode, payload):  # noqa: F811 (adds the gem inlay and removal requests)
    if opcode in GEM_HOLE_QUERIES:
        return decode_query(payload, GEM_HOLE_QUERIES[opcode])
    return _decode_known_before_gem_holes(opcode, payload)


# ---------------------------------------------------------------- the compose requests
# 424 CMSG_SYNTHETIC_PROPS {u32 item_type_id, u32 count}; its reply (reply_rpc): u32 result,
# u32 outcome (0: failed). 734 CMSG_WING_COMPOSE in its short layout {u32 recipe, u8 N, N x u32
# slots, u8 M, M x u32 counts}; its reply: i32 result; when 0 a u8 outcome (1: made). Both
# with or without the u64 sn after the body.
COMPOSE_ITEM_LAYOUT = [("item_type_id", "u32"), ("count", "u32")]
_decode_known_before_compose = decode_known


def decode_wing_compose(payload, long_layout=False):
    """734 in its short layout {u32 recipe, u8 N, N x u32 slots, u8 M, M x u32 counts}, or in
    its long one with a u32 optional item after the recipe; an sn may follow."""
    r = Reader(payload)
    fields = {"recipe": r.read("u32")}
    if long_layout:
        fields = {"layout": "long", **fields, "optional_item": r.read("u32")}
    for name in ("slots", "counts"):
        count = r.read("u8")
        fields[name] = [r.read("u32") for _ in range(count)]
    if r.remaining() == 8:
        fields["sn"] = r.read("u64")
    if r.remaining():
        what = "wing synthesis" if long_layout else "wing compose"
        raise ProtocolError(f"{what} request has {r.remaining()} bytes after its last field")
    return fields


def decode_known(opcode, payload):  # noqa: F811 (adds the compose requests)
    if opcode == 424:
        return decode_query(payload, COMPOSE_ITEM_LAYOUT)
    if opcode == 734:
        return decode_wing_compose(payload)
    return _decode_known_before_compose(opcode, payload)


# ---------------------------------------------------------------- the refine, essence and treasure requests
# 692 CMSG_INLAID_TREASURE_EQUIP {u32 slot_type, u32 slot} and 769 CMSG_REFINE_GEMSTONES {u64 npc,
# u32 slot, u32 count}: requests with a reply (decoded with or without the u64 sn after the
# body). 821 CMSG_EUQIP_INLAY_ESSENCE {u8 slot_type, u32 slot}: one-way, no sn and no answer;
# any byte after the slot shows as "rest_hex".
SPECIAL_GROWTH_QUERIES = {692: [("slot_type", "u32"), ("slot", "u32")],
                          769: [("npc", "u64"), ("slot", "u32"), ("count", "u32")]}
SPECIAL_GROWTH_REQUESTS = {821: [("slot_type", "u8"), ("slot", "u32")]}
_decode_known_before_special_growth = decode_known


def decode_known(opcode, payload):  # noqa: F811 (adds the refine, essence and treasure requests)
    if opcode in SPECIAL_GROWTH_QUERIES:
        return decode_query(payload, SPECIAL_GROWTH_QUERIES[opcode])
    if opcode in SPECIAL_GROWTH_REQUESTS:
        return decode_layout(payload, SPECIAL_GROWTH_REQUESTS[opcode])
    return _decode_known_before_special_growth(opcode, payload)
# 677 CMSG_EQUIP_REGENERATE, 678 CMSG_EQUIP_EVOLUTION, 679 CMSG_EQUIP_APPEND, 680
# CMSG_EQUIP_RESTORE and 736 CMSG_WING_ADD {u32 slot_type, u32 slot}; the reply: u32 result,
# when 0 a u8 outcome code.
GROWTH_SLOT_LAYOUT = [("slot_type", "u32"), ("slot", "u32")]
GROWTH_SLOT_QUERIES = {677: GROWTH_SLOT_LAYOUT, 678: GROWTH_SLOT_LAYOUT, 679: GROWTH_SLOT_LAYOUT,
                       680: GROWTH_SLOT_LAYOUT, 736: GROWTH_SLOT_LAYOUT}
_decode_known_before_growth_slots = decode_known


def decode_known(opcode, payload):  # noqa: F811 (adds the append, regenerate, evolution and restore requests)
    if opcode in GROWTH_SLOT_QUERIES:
        return decode_query(payload, GROWTH_SLOT_QUERIES[opcode])
    return _decode_known_before_growth_slots(opcode, payload)


# ---------------------------------------------------------------- the hero's attribute requests
# Requests (decoded with or without the u64 sn after the body): 429 CMSG_POTENTIAL_POINT_USED
# (empty; the reply a script sends: u32 first total, u32 second total, six u32 spent amounts);
# 428 CMSG_DISTRIBUTE_POTENTIAL {up to the end: u8 type, u32 amount} as "entries" (reply: u32
# result); 674 CMSG_REBORN {bool is_gem, i32 count, per entry u32 item, u32 count} as "is_gem"
# and "items" (reply: i32 result).
ATTRIBUTE_QUERIES = {429: []}
_decode_known_before_attributes = decode_known


def decode_attribute_entries(payload, opcode):
    r = Reader(payload)
    if opcode == 428:
        fields = {"entries": []}
        while r.remaining() > 8 or r.remaining() == 5:
            fields["entries"].append([r.read("u8"), r.read("u32")])
    else:
        fields = {"is_gem": r.read("bool"), "items": []}
        for _ in range(r.read("i32")):
            fields["items"].append([r.read("u32"), r.read("u32")])
    if r.remaining() == 8:
        fields["sn"] = r.read("u64")
    if r.remaining():
        raise ProtocolError(f"request {opcode} has {r.remaining()} bytes after its last field")
    return fields


def decode_known(opcode, payload):  # noqa: F811 (adds the hero's attribute requests)
    if opcode in ATTRIBUTE_QUERIES:
        return decode_query(payload, ATTRIBUTE_QUERIES[opcode])
    if opcode in (428, 674):
        return decode_attribute_entries(payload, opcode)
    return _decode_known_before_attributes(opcode, payload)


# ---------------------------------------------------------------- the synthesis requests
# 734 CMSG_WING_COMPOSE in its long layout {u32 recipe, u32 optional_item, u8 N, N x u32 slots,
# u8 M, M x u32 counts} (the short layout is told apart by its length: a body that the short
# layout reads whole, or with a u64 sn left, is short; "layout" names which). 819
# CMSG_EUQIP_SYNTHETIZE {u32 main_slot, u8 main_container, u32 deputy_slot, u8 deputy_container}.
# 820 CMSG_ORVEL_EUQIP_SYNTHETIZE {u8 N, N x (u8 container, u32 slot, u32 count) as "entries",
# then (u32 type, u32 count) pairs to the end as "weights"}; decode 820 with "rpc" (its body has
# no room for an sn). The replies (reply_rpc): 734 and 820 i32 result, when 0 a u8 flag (not 0:
# made); 819 u32 result, when 0 a u8 code (1 success, 0 failure).
EQUIP_SYNTHETIZE_LAYOUT = [("main_slot", "u32"), ("main_container", "u8"), ("deputy_slot", "u32"),
                           ("deputy_container", "u8")]
_decode_known_before_synthesis = decode_known


def _short_wing_compose_fits(payload):
    try:
        r = Reader(payload)
        r.read("u32")
        for _ in range(2):
            count = r.read("u8")
            for _ in range(count):
                r.read("u32")
        return r.remaining() in (0, 8)
    except ProtocolError:
        return False


def decode_orvel_synthetize(payload):
    r = Reader(payload)
    count = r.read("u8")
    entries = [{"container": r.read("u8"), "slot": r.read("u32"), "count": r.read("u32")} for _ in range(count)]
    if r.remaining() % 8:
        raise ProtocolError(f"Orvel synthesis request has {r.remaining()} bytes of weight pairs, not whole pairs")
    weights = [{"type": r.read("u32"), "count": r.read("u32")} for _ in range(r.remaining() // 8)]
    return {"entries": entries, "weights": weights}


def decode_known(opcode, payload):  # noqa: F811 (adds the synthesis requests)
    if opcode == 734:
        if _short_wing_compose_fits(payload):
            return dict(_decode_known_before_synthesis(opcode, payload), layout="short")
        return decode_wing_compose(payload, long_layout=True)
    if opcode == 819:
        return decode_query(payload, EQUIP_SYNTHETIZE_LAYOUT)
    if opcode == 820:
        return decode_orvel_synthetize(payload)
    return _decode_known_before_synthesis(opcode, payload)


# ---------------------------------------------------------------- the item-pet requests
# 741 CMSG_PET_GETDATA {} (its reply: i32 result; when 0 the pet list, written with the field
# type "pets": {"pets": [[guid, id, level, evolved, acquired], ...], "equip": guid, "help":
# guid} as u32 n, n x {u32 guid, u32 id, u32 level, bool evolved, i64 acquired}, u32 equip,
# u32 help), 737 CMSG_PET_EQUIPPET {u32 guid, u32 slot}, 738 CMSG_PET_UNEQUIPPET {u32 slot},
# 739 CMSG_PET_UPLEVEL {u32 target, u8 n, n x u32 materials}, 740 CMSG_PET_EVOLUTION {u32
# guid}, 744 CMSG_PET_DURABLE {u32 guid} (its reply: i32 result; when 0 u32 used up) and 753
# CMSG_PET_CONVER {i8 slot_type, u32 slot, i8 n, n x u32 pets, i8 m, m x [u32 id, u32 num]},
# each with or without the u64 sn after the body. 742 SMSG_PET_REMOVE is sent with "send"
# (its body is not read).
PET_QUERIES = {741: [], 737: [("guid", "u32"), ("slot", "u32")], 738: [("slot", "u32")],
               740: [("guid", "u32")], 744: [("guid", "u32")]}
_decode_known_before_pets = decode_known
_encode_field_before_pets = encode_field


def encode_pet_list(value):
    pets = value.get("pets", [])
    out = struct.pack("<I", len(pets))
    for guid, pet_id, level, evolved, acquired in pets:
        out += struct.pack("<IIIBq", guid, pet_id, level, 1 if evolved else 0, acquired)
    return out + struct.pack("<II", value.get("equip", 0), value.get("help", 0))


def encode_field(kind, value):  # noqa: F811 (adds the pet list)
    if kind == "pets":
        return encode_pet_list(value)
    return _encode_field_before_pets(kind, value)


def decode_counted(payload, head, lists):
    """The head fields, then each (name, count kind, element reader) list, then an optional sn."""
    r = Reader(payload)
    fields = {name: r.read(kind) for name, kind in head}
    for name, count_kind, element in lists:
        fields[name] = [element(r) for _ in range(r.read(count_kind))]
    if r.remaining() == 8:
        fields["sn"] = r.read("u64")
    if r.remaining():
        raise ProtocolError(f"pet request has {r.remaining()} bytes after its last field")
    return fields


def decode_known(opcode, payload):  # noqa: F811 (adds the item-pet requests)
    if opcode in PET_QUERIES:
        return decode_query(payload, PET_QUERIES[opcode])
    if opcode == 739:
        return decode_counted(payload, [("target", "u32")], [("materials", "u8", lambda r: r.read("u32"))])
    if opcode == 753:
        return decode_counted(payload, [("slot_type", "i8"), ("slot", "u32")],
                              [("pets", "i8", lambda r: r.read("u32")),
                               ("items", "i8", lambda r: [r.read("u32"), r.read("u32")])])
    return _decode_known_before_pets(opcode, payload)


# ---------------------------------------------------------------- the mail box
# Requests: 59 CMSG_MAIL {i32 kind; kinds 1, 2, 3 and 5: the mail ids as u32 to the end, no
# count ("ids"); kind 4 WRITE_ORDER: u16 n and n u32 recipients, u16 m and m (u32 item type,
# u32 count) items, strings subject, body and player_name}; 359 CMSG_SOCIAL_GET_GUID_BY_NAME
# {string name} (a request; its reply {u64 guid}).
# Field type "mail" (in the replies 60 of kind 1): one inst_mail record in the row codec of the
# tables (fixed-width little-endian numbers, strings as a 7-bit byte count and UTF-8, lists as a
# 7-bit count and their elements) followed by the sender's name (u16 byte count and UTF-8). Its
# mapping holds the record's fields (missing: 0, "" or empty) and "sender"; a mailItems entry is
# a packed item text, or a mapping of the item record's head, written as packed text (decimal
# numbers, each followed by ",").
_MAIL_FIELDS = [("mailID", "<I"), ("mailType", "<I"), ("mailFlags", "<I"), ("mailSender", "<I"),
                ("mailReceiver", "<I"), ("mailDeliverTime", "<q"), ("mailExpireTime", "<q"),
                ("mailSubject", "str"), ("mailBody", "str"), ("mailCheques", "strs"), ("mailItems", "strs"),
                ("isGetAttachment", "bool"), ("isViewDetail", "bool")]


def packed_item(fields):
    if isinstance(fields, str):
        return fields
    if fields.get("itemStatus", 0):
        raise ScriptFailure("packed item: only the record's head (itemStatus 0) is written")
    return "".join(f"{fields.get(name, 0)}," for name in _ITEM_HEAD)


def encode_mail(fields):
    unknown = set(fields) - {name for name, _ in _MAIL_FIELDS} - {"sender"}
    if unknown:
        raise ScriptFailure(f"mail record: unknown fields {sorted(unknown)}")
    out = b""
    for name, kind in _MAIL_FIELDS:
        value = fields.get(name)
        if kind == "str":
            out += hero_block.row_bytes((value or "").encode("utf-8"))
        elif kind == "strs":
            values = [packed_item(v) if name == "mailItems" else v for v in (value or [])]
            out += hero_block.count7(len(values)) + b"".join(hero_block.row_bytes(v.encode("utf-8")) for v in values)
        elif kind == "bool":
            out += b"\x01" if value else b"\x00"
        else:
            out += struct.pack(kind, value or 0)
    sender = (fields.get("sender") or "").encode("utf-8")
    return out + struct.pack("<H", len(sender)) + sender


_encode_field_before_mail = encode_field


def encode_field(kind, value):  # noqa: F811 (adds the mail record)
    if kind == "mail":
        return encode_mail(value)
    return _encode_field_before_mail(kind, value)


def decode_mail_request(payload):
    r = Reader(payload)
    fields = {"kind": r.read("i32")}
    if fields["kind"] == 4:
        fields["recipients"] = [r.read("u32") for _ in range(r.read("u16"))]
        fields["items"] = [[r.read("u32"), r.read("u32")] for _ in range(r.read("u16"))]
        fields.update({"subject": r.read("string"), "body": r.read("string"), "player_name": r.read("string")})
        if r.remaining():
            raise ProtocolError(f"write request has {r.remaining()} bytes after its last field")
        return fields
    if r.remaining() % 4:
        raise ProtocolError(f"mail request of kind {fields['kind']}: {r.remaining()} bytes are no list of ids")
    fields["ids"] = [r.read("u32") for _ in range(r.remaining() // 4)]
    return fields


_decode_known_before_mail = decode_known


def decode_known(opcode, payload):  # noqa: F811 (adds the mail requests)
    if opcode == 59:
        return decode_mail_request(payload)
    if opcode == 359:
        return decode_layout(payload, [("name", "string")])
    return _decode_known_before_mail(opcode, payload)


# ---------------------------------------------------------------- the store requests
# Requests (decoded with or without the u64 sn after the body): 290 CMSG_GET_FIXED_SHOP_ITEM_LIST
# {u32 store_type}; 291 CMSG_BUY_NORMAL_SHOP_ITEM {u32 box_id, u32 goods_id, u16 count}; 292
# CMSG_BUY_FIXED_SHOP_ITEM {u32 goods_id, u32 count}; 498 CMSG_GET_CONSIGNMENT_LIST and 599
# CMSG_GET_FASHION_ACTIVE_INFO (empty). The sell-list reply a script sends with reply_rpc: u16 n
# and n "special_shop" records, u16 m and m x {u32 goods id, 3 x u32 counters}, then twice u16 k
# and k x {u64 unique key, 3 x u32 counters}; a purchase's reply: i32 result.
STORE_QUERIES = {290: [("store_type", "u32")],
                 291: [("box_id", "u32"), ("goods_id", "u32"), ("count", "u16")],
                 292: [("goods_id", "u32"), ("count", "u32")], 498: [], 599: []}
ITEM_FIELD_SIZES["u16"] = 2  # the count of 291
_decode_known_before_store = decode_known


def decode_known(opcode, payload):  # noqa: F811 (adds the store requests)
    if opcode in STORE_QUERIES:
        return decode_query(payload, STORE_QUERIES[opcode])
    return _decode_known_before_store(opcode, payload)


# ---------------------------------------------------------------- the activity requests
# Requests with a reply (decoded with or without the u64 sn after the body): 366
# CMSG_VIP_SERVICE_GET_ALL and 369 CMSG_ACTIVITY_GET_ALL (empty), 367 CMSG_VIP_SERVICE_GET_ONE,
# 370 CMSG_ACTIVITY_GET_ONE {u32 id}, 368 CMSG_VIP_SERVICE_BUY {u32 id, u8 cost_type}, 371
# CMSG_ACTIVITY_RECEIVE_LIVENESS_PRIZE {u32 liveness}, 372 CMSG_ACTIVITY_WIPE_OUT {u32
# activity_id}, 373 CMSG_ACTIVITY_FIND_RESOURCE {u32 activity_id, u8 kind} and 374
# CMSG_ACTIVITY_UNLOCK_BUTLER {u32 id, u8 type}; the replies a script writes with reply_rpc.
# One-way: 144 CMSG_SYNC_TALK_STATUS {u64 npc, bool talking} and the joins 694, 702, 715, 720
# and 771 {u64 npc}.
ACTIVITY_QUERIES = {366: [], 369: [], 367: [("id", "u32")], 370: [("id", "u32")],
                    368: [("id", "u32"), ("cost_type", "u8")], 371: [("liveness", "u32")],
                    372: [("activity_id", "u32")], 373: [("activity_id", "u32"), ("kind", "u8")],
                    374: [("id", "u32"), ("type", "u8")]}
ACTIVITY_REQUESTS = {144: [("npc", "u64"), ("talking", "bool")], 694: [("npc", "u64")], 702: [("npc", "u64")],
                     715: [("npc", "u64")], 720: [("npc", "u64")], 771: [("npc", "u64")]}
_decode_known_before_activities = decode_known


def decode_known(opcode, payload):  # noqa: F811 (adds the activity requests)
    if opcode in ACTIVITY_QUERIES:
        return decode_query(payload, ACTIVITY_QUERIES[opcode])
    if opcode in ACTIVITY_REQUESTS:
        return decode_layout(payload, ACTIVITY_REQUESTS[opcode])
    return _decode_known_before_activities(opcode, payload)


# ---------------------------------------------------------------- the eidolon requests
# Requests with a reply (decoded with or without the u64 sn after the body): 455
# CMSG_PET_GET_ACTOR, 456 CMSG_PET_GET_ENLIVENER and 472 CMSG_PET_GET_RICH (empty); 457
# CMSG_PET_FIGHT {bool fight}; 458 CMSG_PET_WASH and 459 CMSG_PET_WASH_SAVE {u32 attr_id}; 460
# CMSG_PET_NEIDAN_ACTIVATE {u32 core}; 461 CMSG_PET_NEIDAN_UPGRADE {u32 core, u32 attr_index};
# 462 CMSG_PET_FUSE {i32 cell}; 463 CMSG_PET_CHANGE_MODLE {u32 kind}; 464 CMSG_PET_SPELL_GATHER
# {i32 cell}; 465 CMSG_PET_SPELL_WASH {i32 slot}; 466 CMSG_PET_SPELL_SYNTHETIC {i32 left, i32
# right, bool lucky}; 467 CMSG_PET_SPELL_LEARN {i32 slot, u32 book}; 468 CMSG_PET_SPELL_SWITCH
# {i32 slot}; 469 CMSG_PET_RELEASE {i32 cell}; 471 CMSG_PET_RENAME {string name}. The replies a
# script writes with reply_rpc: 455 a bool presence flag, then the eidolon record (u32 kind,
# bool bound, u8 n x {u32 attribute, f64 cap}, u8 m x {u32 spell, u32 level}), string name,
# bool fighting, u8 n x {u32 attribute, f64 value}, u8 n x {u32 attribute, u8 pending}, u8 k
# x 4 u32 core levels; 456 u8 n x {bool present, [record]}, then u16 k x u32 unlocked kinds;
# 472 one f64; every action an i32 result.
EIDOLON_QUERIES = {455: [], 456: [], 472: [], 457: [("fight", "bool")], 458: [("attr_id", "u32")],
                   459: [("attr_id", "u32")], 460: [("core", "u32")], 461: [("core", "u32"), ("attr_index", "u32")],
                   462: [("cell", "i32")], 463: [("kind", "u32")], 464: [("cell", "i32")], 465: [("slot", "i32")],
                   466: [("left", "i32"), ("right", "i32"), ("lucky", "bool")], 467: [("slot", "i32"), ("book", "u32")],
                   468: [("slot", "i32")], 469: [("cell", "i32")]}
_decode_known_before_eidolons = decode_known


def decode_known(opcode, payload):  # noqa: F811 (adds the eidolon requests)
    if opcode in EIDOLON_QUERIES:
        return decode_query(payload, EIDOLON_QUERIES[opcode])
    if opcode == 471:
        r = Reader(payload)
        fields = {"name": r.read("string")}
        if r.remaining() == 8:
            fields["sn"] = r.read("u64")
        elif r.remaining():
            fields["rest_hex"] = r.take(r.remaining()).hex()
        return fields
    return _decode_known_before_eidolons(opcode, payload)


# ---------------------------------------------------------------- the timed instances
# Instance times the server counts from its own clock: "now_s" is an i64 of the peer's Unix
# seconds plus the value, "now_u32" the same as a u32. The one-way 713 CMSG_REDFORTRESS_LEAVE (the Red Fortress result's
# exit) and 699 CMSG_FAKEDEMONSQUARE_QUIT have no fields; 698 CMSG_FAKEDEMONSQUARE_JOIN is
# {u32 quest_id}.
INSTANCE_REQUESTS = {713: [], 698: [("quest_id", "u32")], 699: []}
_decode_known_before_instances = decode_known
_encode_field_before_instances = encode_field


def decode_known(opcode, payload):  # noqa: F811 (adds the instance leave requests)
    if opcode in INSTANCE_REQUESTS:
        return decode_layout(payload, INSTANCE_REQUESTS[opcode])
    return _decode_known_before_instances(opcode, payload)


def encode_field(kind, value):  # noqa: F811 (adds the server-clock seconds)
    if kind == "now_s":
        return struct.pack("<q", int(time.time()) + int(value))
    if kind == "now_u32":
        return struct.pack("<I", int(time.time()) + int(value))
    return _encode_field_before_instances(kind, value)


# ---------------------------------------------------------------- the siege war and the devil land
# One-way: 788 CMSG_SIEGEWAR_QUERY, 790 CMSG_SIEGEWAR_GIVEUP, 791 CMSG_SIEGEWAR_SIGNUP, 793
# CMSG_SIEGEWAR_GET_INTENSIFY_INFO, 801 CMSG_MAGIC_TRIAL_JOIN and 805 CMSG_MAGIC_MAKE_SURE_ENTRY
# (empty), 789 CMSG_SIEGEWAR_SUBMIT_LOGO {u32 num}, 792 CMSG_SIEGEWAR_INTENSIFY {u32 index, u32
# type_id}, 802 CMSG_MAGIC_TRIAL_MOSTER_SET_CHARGE {u8 status, u64 expense} and 804
# CMSG_MAGIC_TAKE_OUT_GOLD {u64 value}. Requests with a reply: 803 CMSG_MAGIC_GET_CONFIG (empty;
# reply u8 status, u64 expense, u64 income, u32 guild) and 139 CMSG_CHANGE_PK_MODE {i8 mode}
# (reply i32 result), written by a script with reply_rpc.
SIEGE_REQUESTS = {788: [], 790: [], 791: [], 793: [], 801: [], 805: [], 789: [("num", "u32")],
                  792: [("index", "u32"), ("type_id", "u32")], 802: [("status", "u8"), ("expense", "u64")],
                  804: [("value", "u64")]}
SIEGE_QUERIES = {803: [], 139: [("mode", "i8")]}
_decode_known_before_siege = decode_known


def decode_known(opcode, payload):  # noqa: F811 (adds the siege and devil-land requests)
    if opcode in SIEGE_QUERIES:
        return decode_query(payload, SIEGE_QUERIES[opcode])
    if opcode in SIEGE_REQUESTS:
        return decode_layout(payload, SIEGE_REQUESTS[opcode])
    return _decode_known_before_siege(opcode, payload)


# ---------------------------------------------------------------- the chat line
# 55 CMSG_CHAT_MESSAGE (one-way): i8 channel, u64 target, string text, then the link records
# to the end (no count), given as "records_hex".
_decode_known_before_chat = decode_known


def decode_known(opcode, payload):  # noqa: F811 (adds the chat line)
    if opcode == 55:
        r = Reader(payload)
        return {"channel": r.read("i8"), "target": r.read("u64"), "text": r.read("string"),
                "records_hex": r.read("raw")}
    return _decode_known_before_chat(opcode, payload)


# ---------------------------------------------------------------- the NPC dialog requests
# One-way: 331 CMSG_SUBMIT_ITEM {u32 item_type, u32 count, u64 npc} (144, the talk status, is
# the activity requests').
NPC_REQUESTS = {
    331: [("item_type", "u32"), ("count", "u32"), ("npc", "u64")],
}
_decode_known_before_npc = decode_known


def decode_known(opcode, payload):  # noqa: F811 (adds the NPC dialog requests)
    if opcode in NPC_REQUESTS:
        return decode_layout(payload, NPC_REQUESTS[opcode])
    return _decode_known_before_npc(opcode, payload)


# ---------------------------------------------------------------- the NPC service requests
# One-way: 862 CMSG_BAKASI_JOIN, 863 CMSG_BAKASI_LOUNGE_JOIN and 807 CMSG_REDUCE_PK_LEVEL, each
# {u64 npc} (131, the coachman's teleport, is auto-way's).
NPC_SERVICE_REQUESTS = {862: [("npc", "u64")], 863: [("npc", "u64")], 807: [("npc", "u64")]}
_decode_known_before_npc_services = decode_known


def decode_known(opcode, payload):  # noqa: F811 (adds the NPC service requests)
    if opcode in NPC_SERVICE_REQUESTS:
        return decode_layout(payload, NPC_SERVICE_REQUESTS[opcode])
    return _decode_known_before_npc_services(opcode, payload)


# ---------------------------------------------------------------- the quest tracker's cancel
# One-way: 108 CMSG_CANCEL_QUEST {u64 npc, u32 quest_key}. The daily ring requests 379 and 380
# are RPCs with empty bodies.
QUEST_TRACKER_REQUESTS = {
    108: [("npc", "u64"), ("quest_key", "u32")],
}
_decode_known_before_quest_tracker = decode_known


def decode_known(opcode, payload):  # noqa: F811 (adds the quest tracker's cancel)
    if opcode in QUEST_TRACKER_REQUESTS:
        return decode_layout(payload, QUEST_TRACKER_REQUESTS[opcode])
    return _decode_known_before_quest_tracker(opcode, payload)


# ---------------------------------------------------------------- the local player's create message

def encode_item_list(entries):
    """An item list: u16 count, then per [slot, item mapping] entry the u32 slot and the record."""
    return struct.pack("<H", len(entries)) + b"".join(struct.pack("<I", slot) + encode_item(item)
                                                       for slot, item in entries)


def encode_containers(c):
    """The hero's containers: u32 bag and bank capacities, the equipment, bag and bank lists,
    u8 extension bag count and per bag its u32 capacity and list."""
    out = struct.pack("<II", c.get("bag_capacity", 60), c.get("bank_capacity", 60))
    out += b"".join(encode_item_list(c.get(name, [])) for name in ("equipment", "bag", "bank"))
    bags = c.get("bag_ex", [])
    out += struct.pack("<B", len(bags))
    return out + b"".join(struct.pack("<I", capacity) + encode_item_list(items) for capacity, items in bags)


def hero_create_payload(step):
    containers = step.get("containers")
    quests = step.get("quests")
    return hero_block.hero_create_payload(
        step["guid"], step.get("name", "Hero"), tuple(step.get("position", (0.0, 0.0, 0.0))),
        tuple(step.get("direction", (0.0, 0.0, 1.0))), step.get("instance", 0), step.get("prototype", 0),
        step.get("cells32"), step.get("cells64"),
        containers=encode_containers(containers) if containers is not None else None,
        quests=hero_block.quest_block(quests.get("records", []), quests.get("watched", []), quests.get("main_line", 0))
        if quests is not None else None,
        guild=(step.get("guild_id", 0), step.get("guild_name", ""), step.get("guild_post", 0)))


def step_hero_create(conn, step, script):
    _send_create(conn, step, hero_create_payload(step))


STEPS["hero_create"] = step_hero_create


def _placement(step):
    return dict(position=tuple(step.get("position", (0.0, 0.0, 0.0))),
                direction=tuple(step.get("direction", (0.0, 0.0, 1.0))), instance=step.get("instance", 0),
                cells32=step.get("cells32"), cells64=step.get("cells64"), walk=step.get("walk"))


def player_create_payload(step):
    return hero_block.player_create_payload(step["guid"], step.get("name", "Player"),
                                            prototype=step.get("prototype", 0),
                                            appearance=step.get("appearance", ()), **_placement(step))


def creature_create_payload(step):
    return hero_block.creature_create_payload(step["guid"], step.get("prototype", 0),
                                              spawn_id=step.get("spawn_id", 0), **_placement(step))


def _send_create(conn, step, payload):
    cut = step.get("cut", 0)
    if "cut_to" in step:
        payload = payload[:step["cut_to"]]
    conn.send_packet(62, payload[:len(payload) - cut] if cut > 0 else payload)


def step_player_create(conn, step, script):
    _send_create(conn, step, player_create_payload(step))


def step_creature_create(conn, step, script):
    _send_create(conn, step, creature_create_payload(step))


def step_effect_object_create(conn, step, script):
    conn.send_packet(62, hero_block.effect_object_create_payload(
        step["guid"], step.get("effect_args", ""), tuple(step.get("position", (0.0, 0.0, 0.0))),
        tuple(step.get("direction", (0.0, 0.0, 1.0))), step.get("instance", 0)))


STEPS["player_create"] = step_player_create
STEPS["creature_create"] = step_creature_create
STEPS["effect_object_create"] = step_effect_object_create


# ---------------------------------------------------------------- the fuzzing step
# {"step": "fuzz", "seed": 1, "count": 3000, "exclude": [8], "burst": 16, "log": FILE,
#  "max_ping_gap": 10, "ping_timeout": 15, "opcode_file": PATH, "spare_hero_create": false,
#  "sequences": [{"state": SEND_STEP, "then": [step, ...]}, ...], "before_bodies": [step, ...]}
# First the sequences, in order: each plays its state message (a send step with "fields") once
# for every extreme of each of its integer fields (fuzz_bodies.every_extreme), each time
# followed by the steps of "then" (plain steps, no list names): what opens the windows that
# read that state, or a sleep for the frames that count it down. A step {"step": "mark"}
# there sends the sequence marker (time sync 3: zone SEQUENCE_MARK[0], start SEQUENCE_MARK[1]
# plus the number of marks still to come after this one), for a test that opens windows of its
# own at each mark while the next steps wait for what those windows send (an expect).
# Then the steps of "before_bodies" (plain steps, marks among them, counted with the
# sequences' marks), once: a test that reads what the client did in the sequences gets a last
# mark there and sends, only once it has read it, what the next step expects, so that no
# mutated body reaches the client before that point however slow the client is.
# Then it sends `count` mutated bodies of the server opcodes (fuzz_bodies.py; the opcodes of
# the client's declaration, default ../../src/net/GameOpcode.h from here, less `exclude`) in
# bursts of `burst` messages, seeded by the bodies this script sends for an opcode anywhere
# (send steps and create messages; the send steps with "fields" are typed seeds too, for the
# mutation "extreme"). Then it sends the time sync 3 with the marker values FUZZ_MARKER,
# which a test waits for to know that the client has handled every message, and waits up to
# `ping_timeout` seconds for the client's next ping. It fails when the client closes the
# connection or sends no ping for `max_ping_gap` seconds while the bodies go out. "log" gets
# one JSON line per message it made (index, opcode, mutation or "sequence", fragment chunk,
# body hex) for replaying a find. "spare_hero_create": the create messages (62) that name
# the hero are left out (the client closes a session whose hero cannot be read, and a test of
# the fuzzing keeps to one session): the script's hero, and every id that a map entry (30) of
# the fuzzing named as the hero's (the client takes the hero's id from the map entry, so a
# create of that id is the hero's from then on).
FUZZ_MARKER = (12345, 1234567890)  # time sync: i32 zone offset seconds, i64 start seconds
SEQUENCE_MARK = (23456, 1234567891)
# The field types of a typed seed that are integers, and their widths.
INTEGER_WIDTHS = {"u8": 1, "i8": 1, "u16": 2, "i16": 2, "u32": 4, "i32": 4, "u64": 8, "i64": 8,
                  "now_s": 8, "now_u32": 4}


def _script_steps(node):
    """Every step (a dict with "step") anywhere in the script: connections, lists, switches."""
    if isinstance(node, dict):
        if "step" in node:
            yield node
        for value in node.values():
            yield from _script_steps(value)
    elif isinstance(node, list):
        for item in node:
            yield from _script_steps(item)


SEED_PAYLOADS = {"send": lambda step: (step["opcode"], payload_of(step)),
                 "hero_create": lambda step: (62, hero_create_payload(step)),
                 "player_create": lambda step: (62, player_create_payload(step)),
                 "creature_create": lambda step: (62, creature_create_payload(step)),
                 "login_reply": lambda step: login_reply_payload(step)}


def typed_seed(fields):
    """The body of a send step's "fields" and the (offset, width) of each integer field in it."""
    body, integers = b"", []
    for kind, value in fields:
        if kind in INTEGER_WIDTHS:
            integers.append((len(body), INTEGER_WIDTHS[kind]))
        body += encode_field(kind, value)
    return body, integers


def fuzz_seeds(script):
    """The bodies the script sends, by opcode; its typed seeds (those of send steps with
    integer fields), by opcode; and the local player's id (0 when none)."""
    seeds, typed, hero = {}, {}, 0
    for step in _script_steps(script):
        make = SEED_PAYLOADS.get(step["step"])
        if make is None or ("opcode" not in step and step["step"] == "send"):
            continue
        opcode, payload = make(step)
        seeds.setdefault(opcode, []).append(payload)
        if step["step"] == "send" and step.get("fields") is not None:
            body, integers = typed_seed(step["fields"])
            if integers:
                typed.setdefault(opcode, []).append((body, integers))
        if step["step"] == "hero_create":
            hero = step["guid"]
    return seeds, typed, hero


class PingWatch:
    """The client's pings seen on a connection while the peer sends, from its inbox."""

    def __init__(self, conn, max_gap):
        self.conn, self.max_gap = conn, max_gap
        self.last = time.monotonic()

    def poll(self):
        while True:
            try:
                kind, value = self.conn.inbox.get_nowait()
            except queue.Empty:
                break
            if kind == "eof":
                raise ScriptFailure("the client closed the connection during the fuzzing")
            if kind == "error":
                raise ScriptFailure(f"client sent bad data: {value}")
            if value[0] == OP_PING:
                self.last = time.monotonic()
        gap = time.monotonic() - self.last
        if gap > self.max_gap:
            raise ScriptFailure(f"the client sent no ping for {gap:.1f} s")
        return self.last


def plain_steps(steps, where):
    """`steps` when each is a step of STEPS or a mark (no list names), else a ScriptFailure."""
    for inner in steps:
        if not isinstance(inner, dict) or (inner.get("step") not in STEPS and inner.get("step") != "mark"):
            raise ScriptFailure(f"unknown step in {where}: {inner!r}")
    return steps


def sequence_plays(sequences):
    """(sequence, opcode, body) for each state message the sequences play, in order."""
    plays = []
    for sequence in sequences:
        state = sequence.get("state", {})
        if state.get("step") != "send" or "opcode" not in state or state.get("fields") is None:
            raise ScriptFailure(f"a fuzz sequence's state is a send step with an opcode and fields: {state!r}")
        plain_steps(sequence.get("then", []), "a fuzz sequence")
        typed = typed_seed(state["fields"])
        if not typed[1]:
            raise ScriptFailure(f"a fuzz sequence's state has no integer field: {state!r}")
        plays += [(sequence, state["opcode"], body) for body in fuzz_bodies.every_extreme(typed)]
    return plays


def without_hero_creates(made, hero):
    """The fuzzing's messages `made` without the create messages of the hero: those that name
    the script's hero, or an id a map entry (30) before them named as the hero's (the client
    takes the hero's id from a map entry it can read; one it cannot read leaves an id here that
    is no hero's, and its creates are spared all the same)."""
    hero_ids = {struct.pack("<Q", hero)}
    for message in made:
        opcode, body = message[0], message[2]
        if opcode == OP_CREATE_OBJECT and body[:8] in hero_ids:
            continue
        if opcode == OP_ENTER_MAP and len(body) >= 8:
            hero_ids.add(body[:8])
        yield message


def step_fuzz(conn, step, script):
    opcodes = [op for op in fuzz_bodies.server_opcodes(step.get("opcode_file", fuzz_bodies.DEFAULT_OPCODE_FILE))
               if op not in set(step.get("exclude", []))]
    seeds, typed, hero = fuzz_seeds(script)
    plays = sequence_plays(step.get("sequences", []))
    before_bodies = plain_steps(step.get("before_bodies", []), "a fuzz step's before_bodies")
    log = open(step["log"], "w", encoding="utf-8") if step.get("log") else None
    burst = max(1, step.get("burst", 16))
    spare_hero = step.get("spare_hero_create", False)

    def logged(index, opcode, kind, body, chunk=None):
        if log:
            log.write(json.dumps({"index": index, "opcode": opcode, "kind": kind, "chunk": chunk,
                                  "body_hex": body.hex()}) + "\n")
            log.flush()

    marks = sum(1 for sequence, _, _ in plays for inner in sequence.get("then", []) if inner["step"] == "mark")
    marks += sum(1 for inner in before_bodies if inner["step"] == "mark")

    def play_plain(steps):
        nonlocal marks
        for inner in steps:
            if inner["step"] == "mark":
                marks -= 1
                conn.send_packet(OP_TIME_SYNC, struct.pack("<iq", SEQUENCE_MARK[0], SEQUENCE_MARK[1] + marks))
            else:
                STEPS[inner["step"]](conn, inner, script)

    try:
        for index, (sequence, opcode, body) in enumerate(plays):
            logged(index, opcode, "sequence", body)
            conn.send_packet(opcode, body)
            play_plain(sequence.get("then", []))
        play_plain(before_bodies)
        # The steps above read the pings meanwhile: the watch starts here.
        watch = PingWatch(conn, step.get("max_ping_gap", 10))
        made = fuzz_bodies.messages(step.get("seed", 1), step.get("count", 3000), opcodes, seeds, hero, typed)
        if spare_hero:
            made = without_hero_creates(made, hero)
        for index, (opcode, kind, body, chunk) in enumerate(made, start=len(plays)):
            logged(index, opcode, kind, body, chunk)
            conn.queue_bytes(fragments(opcode, body, chunk=chunk) if chunk else frame(opcode, body))
            if (index + 1) % burst == 0:
                conn.flush()
                watch.poll()
                time.sleep(0.002)
        conn.send_packet(OP_TIME_SYNC, struct.pack("<iq", *FUZZ_MARKER))
    finally:
        if log:
            log.close()
    sent = time.monotonic()
    deadline = sent + step.get("ping_timeout", 15)
    while watch.poll() <= sent:
        if time.monotonic() > deadline:
            raise ScriptFailure("no ping from the client after the fuzzing")
        time.sleep(0.05)
    say(f"FUZZED {step.get('count', 3000)}")


STEPS["fuzz"] = step_fuzz


# ---------------------------------------------------------------- the activity opening tips
# "activity_tips" sends the opening-tips push 786 counted from the peer's own clock: per entry
# [activity, seconds] a u8 activity id, the u64 Unix seconds of now and the u32 seconds left
# ({"step": "activity_tips", "tips": [[1, 3600]]}).

def step_activity_tips(conn, step, script):
    now = int(time.time())
    payload = b"".join(struct.pack("<BQI", activity, now, seconds) for activity, seconds in step.get("tips", []))
    conn.send_packet(786, payload)


STEPS["activity_tips"] = step_activity_tips


# ---------------------------------------------------------------- the soak's traffic
# {"step": "soak", "hero": GUID, "instance": GUID, "centre": [x, y, z], "period": 2,
#  "seconds": 0, "live": 12, "kinds": ["player", "creature", ...], "appearance": [...]}
# Plays the in-world traffic of a long session, one round every `period` seconds until the
# client closes the connection (or `seconds` pass, when above 0): per round four creates (the
# next four of `kinds`: a walking player dressed in `appearance`, a walking creature or an
# effect object, each with a new id, placed round `centre`) and, once more than `live` objects
# stand, the removes (63) of the oldest (a creature dies first, 150, killed by the hero); the
# hero's properties (65, 64), cooldown (174) and a buff added and the last one removed (177);
# combat (the hero strikes a creature and is struck, 153; a hit effect 152, a loss 155, the
# heals, mana gain, shield and resist results 156 kinds 0 to 2, 157, 855 and 158, a chant
# 169 stopped 173 half a round later and a creature's channel 170 at the hero); chat (a
# player's nearby line, which gets a speech bubble, the hero's own, and the world, guild,
# team and whisper channels, 56, the whispers from the newest player or, with "whisperer":
# [guid, name], all from that one partner); a system message (57), a game master's notice (673), the
# gain prompts (99, 98 and every fifth round 96); and in four ticks the movement relays of
# every standing object (players 40, stopping 41 at the round's end; creatures 190 to 196).
# Every message is one the road sends, with the road's layouts. The client's own messages
# are read and dropped. It prints "SOAKING" at its first round and "SOAKED <rounds>" at its
# end.
SOAK_TYPES = {"player": 0x000a, "creature": 0x0009, "effect": 0x0003}
SOAK_FIRST_ID = 0x10000  # far above the road's own ids
SOAK_TICKS = 4


def _soak_guid(kind, number):
    return (1 << 48) | (SOAK_TYPES[kind] << 32) | (SOAK_FIRST_ID + number)


class SoakWorld:
    """The objects the soak has placed, oldest first, and the messages that move them."""

    def __init__(self, step):
        self.hero = step["hero"]
        self.instance = step.get("instance", 0)
        self.centre = step.get("centre", [10.0, 0.0, 20.0])
        self.live = max(4, step.get("live", 12))
        self.kinds = step.get("kinds", ["player", "creature", "player", "creature",
                                        "player", "creature", "player", "effect"])
        self.appearance = step.get("appearance", [[1, 2101, 0, False], [6, 2001, 0, False]])
        self.whisperer = step.get("whisperer")  # [guid, name]: every whisper from one partner
        self.objects = []  # [kind, guid, x, z, name]
        self.made = 0

    def spot(self, number):
        # Twelve places on a ring of 6 m round the centre.
        angle = (number % 12) * math.pi / 6
        return self.centre[0] + 6 * math.cos(angle), self.centre[2] + 6 * math.sin(angle)

    def create(self, conn):
        kind = self.kinds[self.made % len(self.kinds)]
        guid, (x, z) = _soak_guid(kind, self.made), self.spot(self.made)
        self.made += 1
        y, name = self.centre[1], f"Soak{self.made}"
        place = {"guid": guid, "position": [x, y, z], "instance": self.instance}
        if kind == "player":
            walk = {"target": [x, y, z + 3], "keep": 0.0, "index": 0, "points": [[x, y, z], [x, y, z + 3]]}
            place.update(name=name, cells32={"31": 4}, appearance=self.appearance, walk=walk)
            conn.send_packet(62, player_create_payload(place), flush=False)
        elif kind == "creature":
            place["walk"] = {"face": list(hero_block.NO_FACE_POINT), "target": [x, y, z + 3], "keep": 0.0,
                             "index": 0, "points": [[x, y, z], [x, y, z + 3]]}
            conn.send_packet(62, creature_create_payload(place), flush=False)
        else:
            conn.send_packet(62, hero_block.effect_object_create_payload(
                guid, "soak|sfx_road_glow|NoRotation", (x, y, z), (0.0, 0.0, 1.0), self.instance), flush=False)
        self.objects.append([kind, guid, x, z, name])

    def remove_oldest(self, conn):
        kind, guid = self.objects.pop(0)[:2]
        if kind == "creature":
            conn.send_packet(150, encode_fields([["u64", guid], ["u64", self.hero], ["string", "Ann"]]), flush=False)
        conn.send_packet(63, struct.pack("<Q", guid), flush=False)

    def of_kind(self, kind):
        return [o for o in self.objects if o[0] == kind]


def _soak_send(conn, opcode, fields):
    conn.send_packet(opcode, encode_fields(fields), flush=False)


def _soak_cast(guid, position, spell, cast, target, flags=33):
    # The head of a chant, channel or stop (169, 170, 173): caster, position, direction, cast
    # id, spell and level, target, target point, target direction, and the spell's flags.
    return [["u64", guid], ["f32", position[0]], ["f32", 0.0], ["f32", position[1]], ["f32", 0.0], ["f32", 0.0],
            ["f32", 1.0], ["u64", cast], ["u32", spell], ["u32", 1], ["u64", target], ["f32", 0], ["f32", 0],
            ["f32", 0], ["f32", 0], ["f32", 0], ["f32", 1], ["u32", flags], ["i32", 0]]


def _soak_world_round(conn, world, rnd):
    hero, cx, cz = world.hero, world.centre[0], world.centre[2]
    for _ in range(4):
        world.create(conn)
    while len(world.objects) > world.live:
        world.remove_oldest(conn)
    # The hero's properties: HP (of 1000), MP, AG and SD, then the level.
    _soak_send(conn, 65, [["u64", hero], ["raw", "f807000000"], ["i64", 600 + rnd * 37 % 400], ["i64", 1000],
                          ["i64", 300], ["i64", 400], ["i64", 50], ["i64", 100], ["i64", 20], ["i64", 40]])
    _soak_send(conn, 64, [["u64", hero], ["raw", "100000000200"], ["i32", 30], ["i32", 8]])
    _soak_send(conn, 174, [["u64", hero], ["u32", 0], ["u32", 7001], ["u64", 5000], ["u32", 0], ["i64", 1000],
                           ["i32", 0], ["f32", 0], ["f32", 0], ["f32", 0]])
    _soak_send(conn, 177, [["u64", hero], ["bool", True], ["u32", 1000 + rnd], ["u64", hero], ["u64", 0], ["u32", 6001],
                           ["u32", 1], ["u32", 0], ["bool", False], ["u64", 30000], ["u64", 0], ["string", ""]])
    if rnd:
        _soak_send(conn, 177, [["u64", hero], ["bool", False], ["u32", 1000 + rnd - 1]])
    # Combat round the hero.
    creatures, players = world.of_kind("creature"), world.of_kind("player")
    if creatures:
        foe = creatures[-1][1]
        _soak_send(conn, 153, [["u64", hero], ["u64", foe], ["u64", 0], ["u32", 7001], ["u32", 1], ["u16", 0],
                               ["u64", 500 + rnd % 100], ["u64", 0], ["u64", 0], ["i32", 1], ["i32", 2], ["i32", 0], ["i32", 0]])
        _soak_send(conn, 153, [["u64", foe], ["u64", hero], ["u64", 0], ["u32", 7001], ["u32", 1], ["u16", 0],
                               ["u64", 40], ["u64", 0], ["u64", 0], ["i32", 1], ["i32", 2], ["i32", 0], ["i32", 0]])
        _soak_send(conn, 152, [["u64", hero], ["u64", foe], ["u64", 0], ["u32", 7001], ["u32", 1], ["u16", 0]])
        _soak_send(conn, 155, [["u64", foe], ["u64", hero], ["i64", 30], ["i64", 0], ["i64", 0], ["i32", 0], ["i32", 0]])
        oldest = creatures[0]
        _soak_send(conn, 170, _soak_cast(oldest[1], (oldest[2], oldest[3]), 7301, 902, hero, 35) + [["u32", 1000]])
    for kind in (0, 1, 2):  # HP, AG, SD
        _soak_send(conn, 156, [["u64", hero], ["u64", hero], ["i64", 120], ["u32", kind]])
    _soak_send(conn, 157, [["u64", hero], ["u64", hero], ["i64", 60]])
    _soak_send(conn, 855, [["u64", hero], ["f64", 25.0]])
    _soak_send(conn, 158, [["u64", hero], ["u64", creatures[-1][1] if creatures else hero], ["bool", True], ["u64", 0],
                           ["u32", 7001], ["u32", 1], ["u16", 0]])
    _soak_send(conn, 169, _soak_cast(hero, (cx, cz), 7001, 900, 0) + [["u32", 6000], ["f32", 1]])
    # Chat: a player's nearby line (a speech bubble over the speaker), the hero's, the channels.
    speaker = players[-1] if players else None
    sender = ([["u64", speaker[1]], ["string", speaker[4]]] if speaker
              else [["u64", hero], ["string", "Ann"]])
    line = [["u32", 35], ["u32", 0], ["bool", False], ["u8", 4], ["u8", 0]]
    _soak_send(conn, 56, [["i8", 1]] + sender + line + [["string", f"Nearby line {rnd}"]])
    _soak_send(conn, 56, [["i8", 1], ["u64", hero], ["string", "Ann"], ["u32", 30], ["u32", 0], ["bool", False],
                          ["u8", 1], ["u8", 0], ["string", f"My line {rnd}"]])
    for channel in (5, 3, 2, 0):  # world, guild, team, whisper
        who = [["u64", world.whisperer[0]], ["string", world.whisperer[1]]] if channel == 0 and world.whisperer else sender
        _soak_send(conn, 56, [["i8", channel]] + who + line + [["string", f"Channel {channel} line {rnd}"]])
    _soak_send(conn, 57, [["i8", 1], ["u32", 9], ["u32", 9001], ["string", "Ann"]])
    _soak_send(conn, 673, [["string", f"The game master's notice {rnd}."]])
    _soak_send(conn, 99, [["u64", 1500]])
    _soak_send(conn, 98, [["u8", 1], ["u64", 200]])
    if rnd % 5 == 0:
        _soak_send(conn, 96, [["item", {"itemGuid": 9000 + rnd, "itemTypeID": 2001, "itemCount": 1, "itemStatus": 8,
                                        "itemEquipForgeLevel": 3, "itemEquipExcellentAttrIdxs": [1, 2]}]])
    conn.flush()


def _soak_movement_tick(conn, world, tick, rnd):
    last = tick == SOAK_TICKS - 1
    hero, cx, cz = world.hero, world.centre[0], world.centre[2]
    step = 0.5 * (tick + 1)
    for kind, guid, x, z, _ in world.objects:
        if kind == "player":
            if last:
                _soak_send(conn, 41, [["u64", guid], ["u32", 0], ["f32", x], ["f32", 0.0], ["f32", z + step],
                                      ["f32", x], ["f32", 0.0], ["f32", z + step], ["f32", 90.0], ["bool", True]])
            else:
                _soak_send(conn, 40, [["u64", guid], ["u32", 0], ["f32", x], ["f32", 0.0], ["f32", z + step - 0.5],
                                      ["f32", x], ["f32", 0.0], ["f32", z + step], ["f32", 0.0], ["f32", 0.0], ["f32", 0.0],
                                      ["f32", 2.0], ["f32", 0.0], ["i32", 0], ["i32", 0], ["bool", True], ["bool", False],
                                      ["i32", 0], ["bool", True]])
        elif kind == "creature":
            here = [["f32", x], ["f32", 0.0], ["f32", z + step]]
            ahead = [["f32", 0.0], ["f32", 0.0], ["f32", 1.0]]
            if tick == 0:
                _soak_send(conn, 190, [["u64", guid]] + here + ahead + [["f32", 0.0], ["f32", 3.4028235e+38], ["f32", 0.0],
                                                                        ["f32", x], ["f32", 0.0], ["f32", z + 3], ["f32", 1.0],
                                                                        ["u32", 0], ["u32", 2], ["f32", x], ["f32", 0.0],
                                                                        ["f32", z], ["f32", x], ["f32", 0.0], ["f32", z + 3]])
                _soak_send(conn, 193, [["u64", guid], ["i32", 0], ["f32", 2.5]])
            elif not last:
                _soak_send(conn, 191, [["u64", guid]] + here + ahead + [["u32", 1]])
            else:
                _soak_send(conn, 192, [["u64", guid]] + here + ahead)
                _soak_send(conn, 194, [["u64", guid]] + here + ahead + [["f32", 1.0], ["f32", 0.0], ["f32", 0.0]])
                _soak_send(conn, 195, [["u64", guid]] + here + [["f32", 0.6], ["f32", 0.0], ["f32", 0.8]])
                _soak_send(conn, 196, [["u64", guid]] + here + [["f32", 1.0], ["f32", 0.0], ["f32", 0.0]])
    if tick == SOAK_TICKS // 2:
        _soak_send(conn, 173, _soak_cast(hero, (cx, cz), 7001, 900, 0) + [["bool", True], ["i32", 2]])
    conn.flush()


def _soak_client_left(conn):
    """Drops what the client sent; True once it has closed the connection."""
    while True:
        try:
            kind, _ = conn.inbox.get_nowait()
        except queue.Empty:
            return False
        if kind == "eof":
            return True
        if kind == "error":
            raise ScriptFailure("client sent bad data during the soak")


def step_soak(conn, step, script):
    world = SoakWorld(step)
    period = step.get("period", 2.0)
    seconds = step.get("seconds", 0)
    started = time.monotonic()
    rnd = 0
    say("SOAKING")
    try:
        while not seconds or time.monotonic() - started < seconds:
            round_start = started + rnd * period
            for tick in range(SOAK_TICKS):
                time.sleep(max(0.0, round_start + tick * period / SOAK_TICKS - time.monotonic()))
                if _soak_client_left(conn):
                    say(f"SOAKED {rnd}")
                    return
                if tick == 0:
                    _soak_world_round(conn, world, rnd)
                _soak_movement_tick(conn, world, tick, rnd)
            rnd += 1
    except OSError:
        # The client went while a round was being sent.
        pass
    say(f"SOAKED {rnd}")


STEPS["soak"] = step_soak


# ---------------------------------------------------------------- the friend lists and windows
# Requests, each with the u64 sn after its body ("sn"; an `expect` with rpc has taken it off
# already): 342 to 346 the friend, ignore, foe, recent-chat and application lists (empty
# bodies); 348 add a friend and 356 remove an application {u64 guid}; 350 the answer to an
# application {u64 guid, bool accept}; 357 the player search {string text}; 352 to 355 ignore a
# player and remove a friend, an ignored player, a foe, 360 delete a partner's chat lines
# {u64 guid}; 358 the recommended players (empty body). A script answers
# them with reply_rpc.
SOCIAL_REQUESTS = {342: [], 343: [], 344: [], 345: [], 346: [], 348: [("guid", "u64")],
                   350: [("guid", "u64"), ("accept", "bool")], 356: [("guid", "u64")], 357: [("text", "string")],
                   352: [("guid", "u64")], 353: [("guid", "u64")], 354: [("guid", "u64")], 355: [("guid", "u64")],
                   358: [], 360: [("guid", "u64")]}
_decode_known_before_social = decode_known


def decode_known(opcode, payload):  # noqa: F811 (adds the friend lists' requests)
    if opcode in SOCIAL_REQUESTS:
        fields = decode_layout(payload, SOCIAL_REQUESTS[opcode])
        rest = bytes.fromhex(fields.pop("rest_hex", ""))
        if len(rest) == 8:
            fields["sn"] = struct.unpack("<Q", rest)[0]
        elif rest:
            raise ProtocolError(f"social request {opcode} has {len(rest)} bytes after its fields")
        return fields
    return _decode_known_before_social(opcode, payload)


# ---------------------------------------------------------------- the camps
# Requests with a reply (i32 result, written by a script with reply_rpc): 434 CMSG_JOIN_CAMP and
# 435 CMSG_QUIT_CAMP {u64 npc}. One-way: 436 CMSG_GET_CAMP_RANK_INFO {u32 camp}, answered by a
# script's 437 (u32 rank, u32 count, then the ranked players' Character records).
CAMP_QUERIES = {434: [("npc", "u64")], 435: [("npc", "u64")]}
CAMP_REQUESTS = {436: [("camp", "u32")]}
_decode_known_before_camps = decode_known


def decode_known(opcode, payload):  # noqa: F811 (adds the camp requests)
    if opcode in CAMP_QUERIES:
        return decode_query(payload, CAMP_QUERIES[opcode])
    if opcode in CAMP_REQUESTS:
        return decode_layout(payload, CAMP_REQUESTS[opcode])
    return _decode_known_before_camps(opcode, payload)


# The recharge, card and VIP requests, each with the u64 sn after the body when sent as a
# request ("sn"): 478 a new order {u32 ID}; 830 buy and 831 claim a card {u32 cardType}
# (one-way); 832 the cards' status (empty); 363 a VIP gift box {u32 vipLevel}; 607 the
# show-VIP switch {bool show}. A script answers the requests with reply_rpc.
RECHARGE_REQUESTS = {478: [("ID", "u32")], 830: [("cardType", "u32")], 831: [("cardType", "u32")], 832: [],
                     363: [("vipLevel", "u32")], 607: [("show", "bool")]}
_decode_known_before_recharge = decode_known


def decode_known(opcode, payload):  # noqa: F811 (adds the recharge, card and VIP requests)
    if opcode in RECHARGE_REQUESTS:
        fields = decode_layout(payload, RECHARGE_REQUESTS[opcode])
        rest = bytes.fromhex(fields.pop("rest_hex", ""))
        if len(rest) == 8:
            fields["sn"] = struct.unpack("<Q", rest)[0]
        elif rest:
            raise ProtocolError(f"recharge request {opcode} has {len(rest)} bytes after its fields")
        return fields
    return _decode_known_before_recharge(opcode, payload)


# ---------------------------------------------------------------- the element-soul requests
# 681 CMSG_ELEMENT_FORGE {u32 slot, u8 stage_index, bool lucky, bool protective}, 682
# CMSG_ELEMENT_GRADEUP {u32 first_slot, u32 second_slot}, 683 CMSG_AMULET_USE {u32 slot_type,
# u32 slot}, 684 CMSG_AMULET_INLAY {u32 slot_type, u32 slot, u32 hole_id, u32 ertl_slot}, 685
# CMSG_AMULET_REMOVE {u32 slot_type, u32 slot, u32 hole_id, bool is_use}, and the one-way 850
# CMSG_ELEMENT_RESILVE {u32 slot}, and 770 CMSG_EXCHANGE_EVOLUTION_STONE {u64 npc, u32 id};
# with or without the u64 sn after the body. The replies a script sends with reply_rpc: 681,
# 683 and 685 a result, and when 0 a u8 outcome; 682, 684 and 770 a result (770's an i32).
SOUL_QUERIES = {
    681: [("slot", "u32"), ("stage_index", "u8"), ("lucky", "bool"), ("protective", "bool")],
    682: [("first_slot", "u32"), ("second_slot", "u32")],
    683: [("slot_type", "u32"), ("slot", "u32")],
    684: [("slot_type", "u32"), ("slot", "u32"), ("hole_id", "u32"), ("ertl_slot", "u32")],
    685: [("slot_type", "u32"), ("slot", "u32"), ("hole_id", "u32"), ("is_use", "bool")],
    850: [("slot", "u32")],
    770: [("npc", "u64"), ("id", "u32")],
}
_decode_known_before_souls = decode_known


def decode_known(opcode, payload):  # noqa: F811 (adds the element-soul requests)
    if opcode in SOUL_QUERIES:
        return decode_query(payload, SOUL_QUERIES[opcode])
    return _decode_known_before_souls(opcode, payload)


# ---------------------------------------------------------------- rankings, arena, achievements
# One-way: 285 CMSG_RANK_GET_PLAYER_LIST {u8 sub, i32 start, i32 count} (answered by a script's
# 286: u8 sub, u32 own rank, u32, bool, the own player row, then rows), 287
# CMSG_RANK_GET_GUILD_LIST {u32 guild, u8 sub, u32 start, u32 count} (288 likewise with guild
# rows, the own one only for a hero in a guild), the arena's 388, 389, 394 and 396 (empty; 390,
# 395 and 397 answer), 391 {i64 battle_time} and 392 {u32 rank}. Requests (RPC, the u64 sn after
# the body): 398 to 400 and 585 (empty), 586 {u32 id} and 829 {u32 player}; a script answers
# them with reply_rpc (585: u16 n {u32 id, u32 progress}, u16 m {u32 id}; 586: i32 result; 829:
# the player record, then the packed items text). Pushes a script sends: 390, 393, 397, 401, 587.
RANKING_REQUESTS = {285: [("sub", "u8"), ("start", "i32"), ("count", "i32")],
                    287: [("guild", "u32"), ("sub", "u8"), ("start", "u32"), ("count", "u32")],
                    388: [], 389: [], 391: [("battle_time", "i64")], 392: [("rank", "u32")], 394: [], 396: []}
RANKING_QUERIES = {398: [], 399: [], 400: [], 585: [], 586: [("id", "u32")], 829: [("player", "u32")]}
_decode_known_before_rankings = decode_known


def decode_known(opcode, payload):  # noqa: F811 (adds the ranking, arena and achievement requests)
    if opcode in RANKING_REQUESTS:
        return decode_layout(payload, RANKING_REQUESTS[opcode])
    if opcode in RANKING_QUERIES:
        return decode_query(payload, RANKING_QUERIES[opcode])
    return _decode_known_before_rankings(opcode, payload)


# ---------------------------------------------------------------- another player's equipment
# Request (RPC, the u64 sn after the body): 632 CMSG_GET_OTHER_PLAYER_EQUIP_ITEM {u64 target}; a
# script answers with reply_rpc: a u16 the client does not use, then per worn item a u32
# equipment slot and the item record (field type "item").
OTHER_PLAYER_QUERIES = {632: [("target", "u64")]}
_decode_known_before_other_player = decode_known


def decode_known(opcode, payload):  # noqa: F811 (adds the other player's equipment request)
    if opcode in OTHER_PLAYER_QUERIES:
        return decode_query(payload, OTHER_PLAYER_QUERIES[opcode])
    return _decode_known_before_other_player(opcode, payload)


# ---------------------------------------------------------------- the team
# Team requests, each with the u64 sn after its body when sent as a request ("sn"): 197 the open
# teams {u32 goal} (a script answers with reply_rpc: u32 unused, u32 n, n open-team records,
# see team_list_record); one-way 198 create {u32 goal, string text}, 201 invite {u64 guid}, 203
# the invitation's answer {u32 team, bool accept}, 205 apply {u32 team}, 207 the join request's
# answer {u64 guid, bool accept}, 209 leave, 211 kick {u64 guid}, 213 the new leader {u64
# guid}, 215 disband, 217 the leader's call {bool follow}, 219 its answer {bool agree}, 230
# teleport next to a member {u64 guid, u32 map}. The messages' member records: team_member
# (221) and team_member_sync (222) from mappings.
TEAM_REQUESTS = {197: [("goal", "u32")], 198: [("goal", "u32"), ("text", "string")], 201: [("guid", "u64")],
                 203: [("team", "u32"), ("accept", "bool")], 205: [("team", "u32")],
                 207: [("guid", "u64"), ("accept", "bool")], 209: [], 211: [("guid", "u64")], 213: [("guid", "u64")],
                 215: [], 217: [("follow", "bool")], 219: [("agree", "bool")], 230: [("guid", "u64"), ("map", "u32")]}
_decode_known_before_team = decode_known


def decode_known(opcode, payload):  # noqa: F811 (adds the team requests)
    if opcode in TEAM_REQUESTS:
        fields = decode_layout(payload, TEAM_REQUESTS[opcode])
        rest = bytes.fromhex(fields.pop("rest_hex", ""))
        if len(rest) == 8:
            fields["sn"] = struct.unpack("<Q", rest)[0]
        elif rest:
            raise ProtocolError(f"team request {opcode} has {len(rest)} bytes after its fields")
        return fields
    return _decode_known_before_team(opcode, payload)


# The team window's settings requests: 200 the team info {u32 goal, string text, then the
# window's u32 lowest and u32 highest level} (an RPC: expect it with "rpc", which takes the sn
# off; the team info view sends the first two fields only), 875 the automatic agreement
# {bool agree}.
TEAM_REQUESTS[875] = [("agree", "bool")]
_decode_known_before_team_info = decode_known


def decode_known(opcode, payload):  # noqa: F811 (adds the team info request)
    if opcode != 200:
        return _decode_known_before_team_info(opcode, payload)
    fields = decode_layout(payload, [("goal", "u32"), ("text", "string")])
    rest = bytes.fromhex(fields.pop("rest_hex", ""))
    if len(rest) in (8, 16):
        fields["lowest"], fields["highest"] = struct.unpack("<II", rest[:8])
    if len(rest) == 16:
        fields["sn"] = struct.unpack("<Q", rest[8:])[0]
    elif len(rest) not in (0, 8):
        raise ProtocolError(f"team info request has {len(rest)} bytes after its text")
    fields["fields"] = 4 if "lowest" in fields else 2
    return fields


def _team_string(text):
    data = text.encode("utf-8")
    return struct.pack("<H", len(data)) + data


def team_member(m):
    """One member of the team-info message 221: guid, name, career, level, hp, instance, mp,
    effects (the packed appearance text), guid_id, gender, online, pos [x, y, z], transfers."""
    pos = m.get("pos", [0.0, 0.0, 0.0])
    return (struct.pack("<Q", m["guid"]) + _team_string(m["name"]) +
            struct.pack("<BIdQd", m.get("career", 1), m.get("level", 30), m.get("hp", 1.0), m.get("instance", 0),
                        m.get("mp", 1.0)) +
            _team_string(m.get("effects", "")) +
            struct.pack("<IB?3ffI", m.get("guid_id", 0), m.get("gender", 0), m.get("online", True), *pos, 0.0,
                        m.get("transfers", 0)))


def team_info(team_id, leader, members):
    """The team-info message 221's body: u32 team id, u64 leader, u16 n, n team_member records."""
    return struct.pack("<IQH", team_id, leader, len(members)) + b"".join(team_member(m) for m in members)


def team_member_sync(m):
    """The member-sync message 222's body: guid, level, hp, instance, mp, pos, an unused f32,
    effects, dir [x, y, z]."""
    pos = m.get("pos", [0.0, 0.0, 0.0])
    return (struct.pack("<QIdQd3ff", m["guid"], m.get("level", 30), m.get("hp", 1.0), m.get("instance", 0),
                        m.get("mp", 1.0), *pos, 0.0) +
            _team_string(m.get("effects", "")) + struct.pack("<3f", *m.get("dir", [0.0, 0.0, 1.0])))


def team_list_record(t):
    """One open team of the 197 reply: team, goal, text, created (or created_ago), leader, then
    its members (guid, career, gender, level, name)."""
    members = t.get("members", [])
    # "created_ago": made that many seconds before the reply is written.
    created = t["created"] if "created" in t else (int(time.time()) - t["created_ago"] if "created_ago" in t else 0)
    return (struct.pack("<II", t["team"], t.get("goal", 0)) + _team_string(t.get("text", "")) +
            struct.pack("<qQB", created, t["leader"], len(members)) +
            b"".join(struct.pack("<QBBI", m["guid"], m.get("career", 1), m.get("gender", 0), m.get("level", 30)) +
                     _team_string(m["name"]) for m in members))


TEAM_FIELD_TYPES = {
    "team_info": lambda f: team_info(f.get("team", 0), f["leader"], f.get("members", [])),
    "team_member_sync": team_member_sync,
    "team_list_record": team_list_record,
}
_encode_field_before_team = encode_field


def encode_field(kind, value):  # noqa: F811 (adds the team records: team_info, team_member_sync, team_list_record)
    if kind in TEAM_FIELD_TYPES:
        return TEAM_FIELD_TYPES[kind](value)
    return _encode_field_before_team(kind, value)


# ---------------------------------------------------------------- the market
# Field types "auction" and "history_auction": one market entry (an Auction or HistoryAuction
# record) in the row codec of the tables: u32 and u64 little-endian, bool one byte, strings as
# a 7-bit byte count and UTF-8, lists as a 7-bit count and their elements. A missing field is
# 0, "" or an empty list. Its "items" (a list of item heads, see packed_item) fill the four
# per-item lists and itemProps, unless the mapping gives them itself; an itemProps entry may be
# a packed text as it stands.
_AUCTION_FIELDS = [("Id", "<I"), ("playerId", "<I"), ("playerName", "str"), ("buyerId", "<I"), ("bundleNum", "<I"),
                   ("soulGemNum", "<I"), ("blessingGemNum", "<I"), ("price", "<Q")]
_HISTORY_AUCTION_FIELDS = [("Id", "<I"), ("playerId", "<I"), ("tradPersonName", "str"), ("bundleNum", "<I"),
                           ("soulGemNum", "<I"), ("blessingGemNum", "<I"), ("price", "<Q"), ("isBuy", "bool")]
_AUCTION_ITEM_LISTS = ["itemQualitys", "itemLevels", "itemTypeIDs", "itemCounts"]


def _market_entry(fields, head, tail, kind):
    known = {name for name, _ in head} | set(_AUCTION_ITEM_LISTS) | {"itemProps", "items"} | {name for name, _ in tail}
    unknown = set(fields) - known
    if unknown:
        raise ScriptFailure(f"{kind} record: unknown fields {sorted(unknown)}")
    items = fields.get("items") or []
    derived = {"itemQualitys": [i.get("quality", 0) for i in items], "itemLevels": [i.get("level", 0) for i in items],
               "itemTypeIDs": [i.get("itemTypeID", 0) for i in items], "itemCounts": [i.get("itemCount", 0) for i in items],
               "itemProps": [packed_item({k: v for k, v in i.items() if k not in ("quality", "level")}) for i in items]}
    out = b""
    for name, fmt in head:
        value = fields.get(name)
        if fmt == "str":
            out += hero_block.row_bytes((value or "").encode("utf-8"))
        elif fmt == "bool":
            out += b"\x01" if value else b"\x00"
        else:
            out += struct.pack(fmt, value or 0)
    for name in _AUCTION_ITEM_LISTS:
        out += hero_block._u32_list(fields.get(name, derived[name]))
    props = [packed_item(v) for v in fields.get("itemProps", derived["itemProps"])]
    out += hero_block.count7(len(props)) + b"".join(hero_block.row_bytes(v.encode("utf-8")) for v in props)
    for name, fmt in tail:
        out += struct.pack(fmt, fields.get(name, 0))
    return out


def encode_auction(fields):
    return _market_entry(fields, _AUCTION_FIELDS, [], "auction")


def encode_history_auction(fields):
    return _market_entry(fields, _HISTORY_AUCTION_FIELDS, [("createTime", "<q")], "history_auction")


_encode_field_before_market = encode_field


def encode_field(kind, value):  # noqa: F811 (adds the market entries)
    if kind == "auction":
        return encode_auction(value)
    if kind == "history_auction":
        return encode_history_auction(value)
    return _encode_field_before_market(kind, value)


# The market requests, all RPC (decoded with the u64 sn as "sn"): 501 CMSG_GET_AUCTION_LIST
# {u32 type, sub_type, quality, level, u8 bundle, u8 is_asc_sort, u32 page}; 509
# CMSG_FIND_AUCTION_PROP, the same then {string name, u8 n, n x u32 qualities}; 506
# CMSG_AUCTION_BUY and 505 CMSG_AUCTION_CANCEL {u32 id}; 503 CMSG_GET_AUCTION_SELL_LIST and 508
# CMSG_GET_AUCTION_HISTORY_LIST (empty); 504 CMSG_AUCTION_NEW {u32 bundle_num, soul_gem,
# bless_gem, u64 price, then [slot, count, quality] entries up to the sn}. The replies a script
# writes with reply_rpc: u32 total, u32 n and n "auction" fields for 501 and 509, "auction"
# fields up to the end for 503, "history_auction" fields for 508, a u32 for 506; the push 502
# is a send of opcode 502 with an empty payload.
_AUCTION_FILTER = [("type", "u32"), ("sub_type", "u32"), ("quality", "u32"), ("level", "u32"), ("bundle", "u8"),
                   ("is_asc_sort", "u8"), ("page", "u32")]
MARKET_QUERIES = {501: _AUCTION_FILTER, 503: [], 505: [("id", "u32")], 506: [("id", "u32")], 508: []}
_decode_known_before_market = decode_known


def _decode_market_search(payload):
    r = Reader(payload)
    fields = {name: r.read(kind) for name, kind in _AUCTION_FILTER}
    fields["name"] = r.read("string")
    fields["qualities"] = [r.read("u32") for _ in range(r.read("u8"))]
    if r.remaining() == 8:
        fields["sn"] = r.read("u64")
    return fields


def _decode_market_new(payload):
    sn = None
    if (len(payload) - 20) % 12 == 8:
        payload, sn = payload[:-8], struct.unpack("<Q", payload[-8:])[0]
    r = Reader(payload)
    fields = {"bundle_num": r.read("u32"), "soul_gem": r.read("u32"), "bless_gem": r.read("u32"), "price": r.read("u64")}
    entries = []
    while r.remaining() >= 12:
        entries.append([r.read("u32"), r.read("u32"), r.read("u32")])
    fields["entries"] = entries
    if sn is not None:
        fields["sn"] = sn
    return fields


def decode_known(opcode, payload):  # noqa: F811 (adds the market requests)
    if opcode in MARKET_QUERIES:
        return decode_query(payload, MARKET_QUERIES[opcode])
    if opcode == 509:
        return _decode_market_search(payload)
    if opcode == 504 and len(payload) >= 20:
        return _decode_market_new(payload)
    return _decode_known_before_market(opcode, payload)


# ---------------------------------------------------------------- welfare, gift code and the wheel
# Requests (RPC, the u64 sn after the body): 836 CMSG_START_LUCKY_ROLL {u32 kind: 0 one draw,
# 1 ten}, 837, 838 and 839 (empty), 487 CMSG_WEAL_GET_SIGNINREWARD {u32 type, u32 day}, 488
# CMSG_WEAL_GETREWARD_FORTYPE {u32 id} and 479 CMSG_ACTIVATION_CODE_USE {string code}. A script
# answers them with reply_rpc: 836 an i32 result and, for 0, u32 prize ids; 837 u16 n
# {lucky_roll_log, string name}, then u16 m of the same; 838 u16 n {lucky_roll_log}; 839 u32 own
# rank, u32 own score, then {u64 guid, string name, u32 score}; 479 a u32 result. The field type
# "lucky_roll_log" writes one record {playerId, rollRst, rollTime, isGrandPrize} in the row codec
# (u32, u32, i64, bool), a missing field 0. The welfare push 486 is a plain "send".
WELFARE_QUERIES = {836: [("kind", "u32")], 837: [], 838: [], 839: [], 487: [("type", "u32"), ("day", "u32")],
                   488: [("id", "u32")]}
_decode_known_before_welfare = decode_known


def decode_known(opcode, payload):  # noqa: F811 (adds the welfare, wheel and gift-code requests)
    if opcode in WELFARE_QUERIES:
        return decode_query(payload, WELFARE_QUERIES[opcode])
    if opcode == 479:
        if len(payload) < 2:
            raise ProtocolError("gift code request 479 is shorter than its length")
        size = struct.unpack("<H", payload[:2])[0]
        if len(payload) < 2 + size:
            raise ProtocolError("gift code request 479 is cut inside its code")
        fields = {"code": payload[2:2 + size].decode("utf-8")}
        rest = payload[2 + size:]
        if len(rest) == 8:
            fields["sn"] = struct.unpack("<Q", rest)[0]
        elif rest:
            raise ProtocolError(f"gift code request 479 has {len(rest)} bytes after its code")
        return fields
    return _decode_known_before_welfare(opcode, payload)


def lucky_roll_log(value):
    value = value or {}
    unknown = set(value) - {"playerId", "rollRst", "rollTime", "isGrandPrize"}
    if unknown:
        raise ScriptFailure(f"lucky_roll_log record: unknown fields {sorted(unknown)}")
    return struct.pack("<IIqB", value.get("playerId", 0), value.get("rollRst", 0), value.get("rollTime", 0),
                       1 if value.get("isGrandPrize") else 0)


_encode_field_before_welfare = encode_field


def encode_field(kind, value):  # noqa: F811 (adds the wheel's draw record)
    if kind == "lucky_roll_log":
        return lucky_roll_log(value)
    return _encode_field_before_welfare(kind, value)


# ---------------------------------------------------------------- the operating activities
# Field types "operating_base" (one base record of the list answer 297) and "operating_detail"
# (the detail record of 299 after its key and result): a dict of the record's fields, a
# missing one 0, false or empty. The detail's "params" is the parameter record of its "type"
# (1 to 9) in the row codec: fixed-width little-endian scalars, bools one byte, lists a 7-bit
# count (0 for an absent list) and their elements, nested records in place; no "params" or
# another type writes none. Then bool isJoin and, when set, u16 n, n i64 "saveData" and the
# string "userData".
# The requests 294 (empty), 300 and 304 {u64 key}, 306 and 309 {u64 key, u32 index} and 630
# {u32 cfgId, u32 index} are decoded.
_OPERATING_BASE = [("uniqueKey", "u64"), ("hasShortHot", "bool"), ("nType", "u32"), ("nUIType", "u32"),
                   ("nGroup", "u32"), ("strName", "string"), ("nPlayReqVipLevel", "u32"), ("nPlayReqLevel", "u32"),
                   ("nShowStartTime", "i64"), ("nShowEndTime", "i64"), ("nPlayStartTime", "i64"),
                   ("nPlayEndTime", "i64"), ("nDailyStartTime", "i32"), ("nDailyEndTime", "i32"),
                   ("strClientParams", "string")]
_FITEM = [("id", "u32"), ("num", "u32"), ("flags", "u32")]
_CHEQUE = [("type", "u8"), ("value", "u64")]
_ITEMS = ("list", _FITEM)
_OPERATING_PARAMS = {
    1: [("isAccumulatible", "bool"), ("rmbReq", "u32"),
        ("rewardDataList", ("list", [("dayReq", "u32"), ("rewardItems", _ITEMS)]))],
    2: [("rewardDataList", ("list", [("isAll", "bool"), ("rmbReq", "u32"), ("rewardItems", _ITEMS)]))],
    3: [("rewardDataList", ("list", [("isAll", "bool"), ("typeReq", ("list", "u8")), ("valueReq", "u64"),
                                     ("rewardItems", _ITEMS)]))],
    4: [("payId", "u32"), ("dayNum", "u32"), ("extraItems", _ITEMS),
        ("rewardDataList", ("list", [("chequeInfo", _CHEQUE), ("rewardItems", _ITEMS)]))],
    5: [("freeItems", _ITEMS),
        ("rewardDataList", ("list", [("cycleType", "u8"), ("joinCount", "u32"), ("chequeInfo", _CHEQUE),
                                     ("mustItems", _ITEMS), ("extraItems", _ITEMS), ("extraWeights", ("list", "u32"))]))],
    6: [("cycleMax", "u32"), ("chequeInfo", _CHEQUE), ("conditionType", "u8"),
        ("rewardDataList", ("list", [("conditionReq", "u64"), ("rewardItems", _ITEMS)]))],
    7: [("rewardDataList", ("list", [("vipLvReq", "u32"), ("dayNum", "u32"), ("totalNum", "u32"),
                                     ("sourceItems", _ITEMS), ("rewardItems", _ITEMS)]))],
    8: [("rewardDataList", ("list", [("conditionType", "u16"), ("conditionReq", "u64"),
                                     ("conditionParams", ("list", "u32")), ("isAll", "bool"), ("isDaily", "bool"),
                                     ("rewardItems", _ITEMS)]))],
    9: [("rankingType", "u8"), ("rankingParam", "u32"),
        ("rewardDataList", ("list", [("rankingReq", "u32"), ("rewardReq", "u64"), ("rewardItems", _ITEMS)]))],
}


def _row_value(kind, value):
    if isinstance(kind, tuple):  # ("list", element)
        values = value or []
        return hero_block.count7(len(values)) + b"".join(_row_value(kind[1], v) for v in values)
    if isinstance(kind, list):  # a nested record
        return _row_record(kind, value or {})
    if kind == "bool":
        return b"\x01" if value else b"\x00"
    return struct.pack(_SCALARS[kind], value or 0)


def _row_record(layout, fields):
    unknown = set(fields) - {name for name, _ in layout}
    if unknown:
        raise ScriptFailure(f"operating record: unknown fields {sorted(unknown)}")
    return b"".join(_row_value(kind, fields.get(name)) for name, kind in layout)


def operating_base(fields):
    unknown = set(fields) - {name for name, _ in _OPERATING_BASE}
    if unknown:
        raise ScriptFailure(f"operating_base: unknown fields {sorted(unknown)}")
    return b"".join(_encode_field_before_operating(kind, fields.get(name, "" if kind == "string" else 0))
                    for name, kind in _OPERATING_BASE)


def operating_detail(fields):
    unknown = set(fields) - {"type", "hasShortHot", "strDesc", "params", "isJoin", "saveData", "userData"}
    if unknown:
        raise ScriptFailure(f"operating_detail: unknown fields {sorted(unknown)}")
    out = _encode_field_before_operating("bool", fields.get("hasShortHot", False))
    out += _encode_field_before_operating("string", fields.get("strDesc", ""))
    layout = _OPERATING_PARAMS.get(fields.get("type", 0))
    if layout is not None and "params" in fields:
        out += _row_record(layout, fields["params"])
    out += _encode_field_before_operating("bool", fields.get("isJoin", False))
    if fields.get("isJoin", False):
        values = fields.get("saveData", [])
        out += struct.pack("<H", len(values)) + b"".join(struct.pack("<q", v) for v in values)
        out += _encode_field_before_operating("string", fields.get("userData", ""))
    return out


_encode_field_before_operating = encode_field


def encode_field(kind, value):  # noqa: F811 (adds the operating records: operating_base, operating_detail)
    if kind == "operating_base":
        return operating_base(value)
    if kind == "operating_detail":
        return operating_detail(value)
    return _encode_field_before_operating(kind, value)


OPERATING_REQUESTS = {294: [], 300: [("key", "u64")], 304: [("key", "u64")], 306: [("key", "u64"), ("index", "u32")],
                      309: [("key", "u64"), ("index", "u32")], 630: [("cfgId", "u32"), ("index", "u32")]}
_decode_known_before_operating = decode_known


def decode_known(opcode, payload):  # noqa: F811 (adds the operating buy, claim and query requests)
    if opcode in OPERATING_REQUESTS:
        return decode_layout(payload, OPERATING_REQUESTS[opcode])
    return _decode_known_before_operating(opcode, payload)


# ---------------------------------------------------------------- the team view's requests
# With a reply (decoded with or without the u64 sn after the body): 197 CMSG_TEAM_TEAMLIST {u32
# goal}; 200 CMSG_TEAM_UPDATE_TEAMINFO is decoded with the team window's requests above ("fields"
# counts 2 from the team info view, 4 from the team window). One-way: 201 CMSG_TEAM_INVITE {u64 guid}, 205
# CMSG_TEAM_APPLY {u32 team}, 207 CMSG_TEAM_APPLY_RESP {u64 guid, bool accept}, 209
# CMSG_TEAM_LEAVE (empty), 213 CMSG_TEAM_TRANSFER {u64 guid}. The scripts answer 197 and 200
# with reply_rpc or auto_rpc.
TEAM_VIEW_REQUESTS = {201: [("guid", "u64")], 205: [("team", "u32")], 207: [("guid", "u64"), ("accept", "bool")],
                      209: [], 213: [("guid", "u64")]}
_decode_known_before_team_view = decode_known


def decode_known(opcode, payload):  # noqa: F811 (adds the team view's requests)
    if opcode == 197:
        return decode_query(payload, [("goal", "u32")])
    if opcode in TEAM_VIEW_REQUESTS:
        return decode_layout(payload, TEAM_VIEW_REQUESTS[opcode])
    return _decode_known_before_team_view(opcode, payload)


# ---------------------------------------------------------------- the contact menu's trade and duel
# Requests: 639 the trade request {u64 target} and 823 the duel-field challenge {u64 target},
# both with the u64 sn after the body ("sn"; a script answers with reply_rpc: an i32 result for
# 639, a u32 result for 823); one-way 650 the trade's withdrawal (empty body), 652 the duel
# challenge and 654 its withdrawal {u64 target}.
CONTACT_MENU_REQUESTS = {639: [("target", "u64")], 823: [("target", "u64")], 650: [],
                         652: [("target", "u64")], 654: [("target", "u64")]}
_decode_known_before_contact_menu = decode_known


def decode_known(opcode, payload):  # noqa: F811 (adds the contact menu's trade and duel requests)
    if opcode in CONTACT_MENU_REQUESTS:
        return decode_query(payload, CONTACT_MENU_REQUESTS[opcode])
    return _decode_known_before_contact_menu(opcode, payload)


# ---------------------------------------------------------------- the trade and stake halves
# The own half of a face-to-face trade and of a duel stake: 642 {i64 gold, i32 n, n x (u32 slot,
# u64 count, u32 container)}, 644 the same with u32 counts; 865 {u64 opponent, u64 gold, i32 n,
# n x (u32 slot, u64 count, u32 container)}, 867 {u64 gold, i32 n, n x (u32 slot, u32 count,
# u32 container)}; 646, 648, 650, 869, 871 and 873 are empty. The entries decode as "items"
# ([slot, count, container] each).
def decode_trade_half(payload, opcode):
    r = Reader(payload)
    fields = {}
    if opcode == 865:
        fields["opponent"] = r.read("u64")
    fields["gold"] = r.read("u64" if opcode in (865, 867) else "i64")
    count_kind = "u64" if opcode in (642, 865) else "u32"
    fields["items"] = [[r.read("u32"), r.read(count_kind), r.read("u32")] for _ in range(r.read("i32"))]
    if r.remaining():
        raise ProtocolError(f"request {opcode} has {r.remaining()} bytes after its last field")
    return fields


_decode_known_before_trade_halves = decode_known


def decode_known(opcode, payload):  # noqa: F811 (adds the trade and stake halves)
    if opcode in (642, 644, 865, 867):
        return decode_trade_half(payload, opcode)
    return _decode_known_before_trade_halves(opcode, payload)


# ---------------------------------------------------------------- the player shops
# Field type "person_shop": one shop offer (a PersonShop record) in the row codec, as the market
# entries are written: Id, playerId, playerName, buyerId, bundleNum, soulGemNum, blessingGemNum,
# u64 diamondsNum, u64 price, the four per-item lists, itemProps, i64 createTime; its "items"
# (item heads, see packed_item) fill the lists and itemProps. A reply to 811 is "person_shop"
# fields up to the end. Field type "offline_shop": one record of the push 817 {u32 uid, string
# shop_name, u16 map, string owner, 3 f32 pos, f32 (unused), 3 f32 dir, u8 career, u8 gender,
# string look}; the push is a send of opcode 817 with a u32 count and that many records.
_PERSON_SHOP_FIELDS = [("Id", "<I"), ("playerId", "<I"), ("playerName", "str"), ("buyerId", "<I"),
                       ("bundleNum", "<I"), ("soulGemNum", "<I"), ("blessingGemNum", "<I"), ("diamondsNum", "<Q"),
                       ("price", "<Q")]


def encode_person_shop(fields):
    return _market_entry(fields, _PERSON_SHOP_FIELDS, [("createTime", "<q")], "person_shop")


def encode_offline_shop(f):
    unknown = set(f) - {"uid", "shop_name", "map", "owner", "pos", "dir", "career", "gender", "look"}
    if unknown:
        raise ScriptFailure(f"offline_shop record: unknown fields {sorted(unknown)}")
    pos, direction = f.get("pos", [0, 0, 0]), f.get("dir", [0, 0, 0])
    return (struct.pack("<I", f.get("uid", 0)) + encode_field("string", f.get("shop_name", ""))
            + struct.pack("<H", f.get("map", 0)) + encode_field("string", f.get("owner", ""))
            + struct.pack("<4f", *pos, 0.0) + struct.pack("<3f", *direction)
            + struct.pack("<BB", f.get("career", 0), f.get("gender", 0)) + encode_field("string", f.get("look", "")))


_encode_field_before_player_shops = encode_field


def encode_field(kind, value):  # noqa: F811 (adds the player shop records)
    if kind == "person_shop":
        return encode_person_shop(value)
    if kind == "offline_shop":
        return encode_offline_shop(value)
    return _encode_field_before_player_shops(kind, value)


# The player-shop requests: 809 {string shop_name} and 813 {} one-way; RPC (the u64 sn after
# the body as "sn"): 810 {u32 n, soul_gem, bless_gem, u64 gold, diamond, then n entries
# [slot, count, quality]}, 811 {u32 uid}, 812 {u32 id, u64 seller}, 814 {string shop_name},
# 816 {u32 id}. 810, 812, 814 and 816 take a u32 result (a reply_rpc with one "u32" field).
PLAYER_SHOP_QUERIES = {811: [("uid", "u32")], 812: [("id", "u32"), ("seller", "u64")], 813: [], 816: [("id", "u32")]}


def _decode_shop_name(payload):
    r = Reader(payload)
    fields = {"shop_name": r.read("string")}
    if r.remaining() == 8:
        fields["sn"] = r.read("u64")
    return fields


def _decode_shop_set(payload):
    r = Reader(payload)
    fields = {"n": r.read("u32"), "soul_gem": r.read("u32"), "bless_gem": r.read("u32"), "gold": r.read("u64"),
              "diamond": r.read("u64")}
    fields["entries"] = [[r.read("u32"), r.read("u32"), r.read("u32")] for _ in range(fields["n"])]
    if r.remaining() == 8:
        fields["sn"] = r.read("u64")
    if r.remaining():
        raise ProtocolError(f"request 810 has {r.remaining()} bytes after its last field")
    return fields


_decode_known_before_player_shops = decode_known


def decode_known(opcode, payload):  # noqa: F811 (adds the player-shop requests)
    if opcode in (809, 814):
        return _decode_shop_name(payload)
    if opcode == 810:
        return _decode_shop_set(payload)
    if opcode in PLAYER_SHOP_QUERIES:
        return decode_query(payload, PLAYER_SHOP_QUERIES[opcode])
    return _decode_known_before_player_shops(opcode, payload)


# ---------------------------------------------------------------- the maze, the refine tower and the wolf soul
# One-way: 757 CMSG_MAZE_JOIN {u32 layer}, 774 CMSG_REFINE_TOWER_JOIN and 726
# CMSG_WOLFSPIRTSORTRESS_SIGN_ALTAR {u64 npc}. Requests with a reply (decoded with or without
# the u64 sn after the body; a script answers with reply_rpc): 758 CMSG_MAZE_GET_PLAYER_COUNT
# {u32 layer} (i32 result, bool over), 775 CMSG_GET_REFINE_TOWER_INFO (empty; u32 players, u32
# status, u32 stage, u64 pass time), 732 CMSG_WOLFSPIRTSORTRESS_GETPOINT (empty; u32 points)
# and 733 CMSG_WOLFSPIRTSORTRESS_GETSTATE (empty; u8 state, asked at every creature click).
TIMED_INSTANCE_REQUESTS = {757: [("layer", "u32")], 774: [("npc", "u64")], 726: [("npc", "u64")]}
TIMED_INSTANCE_QUERIES = {758: [("layer", "u32")], 775: [], 732: [], 733: []}
_decode_known_before_timed_instances = decode_known


def decode_known(opcode, payload):  # noqa: F811 (adds the maze, tower and wolf-soul requests)
    if opcode in TIMED_INSTANCE_REQUESTS:
        return decode_layout(payload, TIMED_INSTANCE_REQUESTS[opcode])
    if opcode in TIMED_INSTANCE_QUERIES:
        return decode_query(payload, TIMED_INSTANCE_QUERIES[opcode])
    return _decode_known_before_timed_instances(opcode, payload)


# ---------------------------------------------------------------- social records and changed auto answers
# Field type "social_character": one player of the social lists and searches {guid, name,
# level, career, gender, online, last_online, gang_id, gang_name, vip, show_vip} (u64, string,
# u32, u8, u8, bool, u64, u32, string, u32, bool; a missing field 0, "" or false); the lists'
# own tails (a friend's i64 created, u64 intimacy, bool online; an ignored player's or an
# application's i64 created) follow as plain fields.
_SOCIAL_CHARACTER = [("guid", "u64"), ("name", "string"), ("level", "u32"), ("career", "u8"), ("gender", "u8"),
                     ("online", "bool"), ("last_online", "u64"), ("gang_id", "u32"), ("gang_name", "string"),
                     ("vip", "u32"), ("show_vip", "bool")]
_encode_field_before_social = encode_field


def encode_field(kind, value):  # noqa: F811 (adds the social record)
    if kind == "social_character":
        unknown = set(value) - {name for name, _ in _SOCIAL_CHARACTER}
        if unknown:
            raise ScriptFailure(f"social_character: unknown fields {sorted(unknown)}")
        return b"".join(_encode_field_before_social(t, value.get(n, "" if t == "string" else 0))
                        for n, t in _SOCIAL_CHARACTER)
    return _encode_field_before_social(kind, value)


# Step "auto_rpc": {"opcode": n, "body_len": m, "fields" | "body_hex"} replaces the script's
# auto_rpc answer of that opcode and body length from now on (the server's lists changed: a
# player ignored, an application arrived); a later step may put the old answer back.
def step_auto_rpc(conn, step, script):
    rule = {key: step[key] for key in ("opcode", "body_len", "fields", "body_hex") if key in step}
    conn.auto_rpc = [r for r in conn.auto_rpc
                     if (r["opcode"], r["body_len"]) != (rule["opcode"], rule["body_len"])] + [rule]


STEPS["auto_rpc"] = step_auto_rpc


# ---------------------------------------------------------------- the server

def read_script(path):
    """A script file as it stands: its connections (a plain step list is one) not yet laid out."""
    if path.endswith(".py"):
        script = runpy.run_path(path)["SCRIPT"]
    else:
        with open(path, encoding="utf-8") as f:
            script = json.load(f)
    if isinstance(script, list):
        script = {"steps": script}
    if "connections" not in script:
        script["connections"] = [script.get("steps", [])]
    return script


def switched_connections(script, switch=None):
    """The script's connections with the switch chosen (or the script's own) applied: its steps
    appended to the first connection, its connections after the others."""
    chosen = switch if switch is not None else script.get("switch")
    if not chosen:
        return list(script["connections"])
    variant = script.get("switches", {}).get(chosen)
    if variant is None:
        raise ScriptFailure(f"unknown switch {chosen!r}")
    return ([list(script["connections"][0]) + variant.get("append", [])]
            + script["connections"][1:] + variant.get("connections", []))


def expand_steps(steps, lists, depth=0):
    """A step list with the names of the script's lists in it (a name may stand for the whole
    list) replaced by their steps, "when" steps' own included."""
    if depth > 8:
        raise ScriptFailure("step lists nest too deep")
    if isinstance(steps, str):
        if steps not in lists:
            raise ScriptFailure(f"unknown step list {steps!r}")
        steps = lists[steps]
    out = []
    for step in steps:
        if isinstance(step, str):
            out += expand_steps(step, lists, depth + 1)
        elif step.get("step") == "when":
            out.append(dict(step, then=expand_steps(step.get("then", []), lists, depth + 1)))
        else:
            out.append(step)
    return out


def load_script(path, switch=None):
    script = read_script(path)
    script["connections"] = switched_connections(script, switch)
    lists = script.get("lists", {})

    def check(steps):
        for step in steps:
            if step.get("step") not in STEPS:
                raise ScriptFailure(f"unknown step {step!r}")
            if step["step"] == "when":
                check(step["then"])

    script["connections"] = [expand_steps(steps, lists) for steps in script["connections"]]
    for steps in script["connections"]:
        check(steps)
    return script


def play(conn, step, script, at):
    """Plays one step of a connection's list. With the script's "record_played" the step is
    recorded once it is done as {"conn": n, "played": KIND, "at": PLACE, "t": seconds}: PLACE is
    its index in the connection's steps, followed by its index in a "when" step's own steps when
    it is one of those, and the time is when it was done (an expectation's: when its message came).
    What the peer played when, for a tool that replays a road without some of it."""
    conn.playing = at
    STEPS[step["step"]](conn, step, script)
    if conn.record_played:
        conn.recorder.write({"conn": conn.number, "played": step["step"], "at": at, "t": time.time()})


def serve(script, listener, recorder):
    listener.settimeout(script.get("accept_timeout", 30))
    for number, steps in enumerate(script["connections"], start=1):
        try:
            sock, address = listener.accept()
        except socket.timeout:
            raise ScriptFailure(f"no client connected for connection {number}") from None
        sock.settimeout(None)
        sock.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        say(f"ACCEPT {number}")
        # The client's port tells which of its connections this is (the client knows its own).
        recorder.write({"conn": number, "event": "connected", "port": address[1], "t": time.time()})
        conn = Connection(sock, number, script, recorder)
        try:
            for index, step in enumerate(steps):
                try:
                    try:
                        play(conn, step, script, [index])
                    except OSError as e:
                        raise ScriptFailure(f"socket: {e}") from None
                except ScriptFailure as e:
                    failure = f"connection {number} step {index} ({step['step']}): {e}"
                    recorder.write({"conn": number, "event": "failed", "reason": failure, "t": time.time()})
                    raise ScriptFailure(failure) from None
            if not conn.closed:
                conn.wait_closed(None)
        finally:
            conn.close()
            say(f"CLOSED {number}")


def main(argv=None):
    parser = argparse.ArgumentParser(description="Scripted game server for loopback tests.")
    parser.add_argument("script")
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--record", help="record received frames to this JSON-lines file")
    parser.add_argument("--switch", help="the script's variant of this name")
    args = parser.parse_args(argv)

    try:
        script = load_script(args.script, args.switch)
    except (OSError, ValueError, KeyError, ScriptFailure) as e:
        say(f"FAIL bad script: {e}")
        return 2
    recorder = Recorder()
    record = args.record or script.get("record")
    if record:
        recorder.open(record)

    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    if args.port == 0:
        # The port the system picks may be held by a socket of the test that started us, bound
        # but never listening (SO_REUSEPORT lets the two share it): when the script ends and
        # this listener closes, the port stays that test's, and a client still trying it is
        # refused instead of reaching the peer of another test given the freed port.
        listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEPORT, 1)
    listener.bind(("127.0.0.1", args.port))
    full_backlog = script.get("full_backlog", False)
    listener.listen(0 if full_backlog else 4)
    filler = socket.create_connection(listener.getsockname()) if full_backlog else None
    say(f"PORT {listener.getsockname()[1]}")
    try:
        if full_backlog:
            time.sleep(script.get("hold_seconds", 30))
        else:
            serve(script, listener, recorder)
    except ScriptFailure as e:
        say(f"FAIL {e}")
        return 1
    finally:
        if filler:
            filler.close()
        listener.close()
    say("DONE")
    return 0


if __name__ == "__main__":
    sys.exit(main())
