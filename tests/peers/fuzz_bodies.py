"""Seeded mutations of server message bodies, for the game-server peer's fuzzing step.

The server opcodes come from the client's opcode declaration (src/net/GameOpcode.h, its
X(SMSG_NAME, N) lines), so a message kind added there is fuzzed with no more work. Each
message takes a seed body (one the script sends for that opcode, else a generic one) and
one mutation:
  truncated    cut to a shorter length, down to empty
  huge_count   a u8, u16 or u32 at a random offset set to one of its largest values
  random       random bytes of a random length (now and then tens of kilobytes)
  wrong_size   bytes added at the end, or the last one dropped
  bad_utf8     a string (u16 count, then bytes) of invalid UTF-8 put in at a random offset
  flip         a few bits flipped
  extreme      one integer field of a typed seed (a body whose layout is known: the offset
               and width of each integer field) set to an extreme value of its width: 0, -1
               (every bit set, an unsigned type's largest value) or the largest signed value;
               only for an opcode with typed seeds, and then for EXTREME_SHARE of its messages
every_extreme gives all the bodies of one typed seed with one field at an extreme, for the
peer's window sequences. A message goes as one frame, or, now and then (always when it is over one frame's payload),
as well-formed fragments of random chunk sizes (never an empty body: no fragment is empty). Every choice comes from one generator made
from the seed, so a seed gives the same messages in the same order every time.
"""

import os
import random
import re
import struct

DEFAULT_OPCODE_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir, "src", "net",
                                   "GameOpcode.h")
_SERVER_OPCODE = re.compile(r"X\(SMSG_\w+,\s*(\d+)\)")

MAX_PAYLOAD = 65531
KINDS = ("truncated", "huge_count", "random", "wrong_size", "bad_utf8", "flip", "extreme")
UNTYPED_KINDS = KINDS[:-1]
EXTREME_SHARE = 1 / 3
FRAGMENT_SHARE = 1 / 6
LARGE_SHARE = 1 / 50

# Byte runs that are not UTF-8: a stray continuation, a cut sequence, an overlong slash, a
# surrogate, a five-byte form, bytes that never occur.
INVALID_UTF8 = (b"\x80", b"\xc3\x28", b"\xa0\xa1", b"\xe2\x28\xa1", b"\xf0\x28\x8c\xbc", b"\xc0\xaf",
                b"\xed\xa0\x80", b"\xf8\x88\x80\x80\x80", b"\xfe\xff")
HUGE = {1: (0xFF, 0x80), 2: (0xFFFF, 0x8000, 0x7FFF), 4: (0xFFFFFFFF, 0x80000000, 0x7FFFFFFF, 0x10000)}
_PACK = {1: "<B", 2: "<H", 4: "<I"}


def server_opcodes(path=DEFAULT_OPCODE_FILE):
    """The server opcodes of the client's declaration, in ascending order."""
    with open(path, encoding="utf-8") as f:
        return sorted({int(n) for n in _SERVER_OPCODE.findall(f.read())})


def generic_seeds(guid):
    """Bodies of no particular message: empty, zeros, an object id first, a count first."""
    ident = struct.pack("<Q", guid)
    return [b"", b"\x00" * 4, b"\x00" * 8, ident + b"\x00" * 24, struct.pack("<I", 2) + ident * 2 + b"\x00" * 16,
            ident + struct.pack("<IH", 1, 3) + b"abc"]


def extremes(width):
    """The extreme values of an integer field of `width` bytes, as its unsigned bit pattern: 0,
    -1 (the unsigned type's largest value) and the largest signed value."""
    bits = 8 * width
    return (0, (1 << bits) - 1, (1 << (bits - 1)) - 1)


def with_value(body, offset, width, value):
    """`body` with the little-endian integer field at `offset` set to `value`."""
    return body[:offset] + value.to_bytes(width, "little") + body[offset + width:]


def every_extreme(typed):
    """Every body of a typed seed (body, [(offset, width), ...]) with one integer field set to
    one of its extremes, field by field in layout order; the seed's own value is left out."""
    body, fields = typed
    for offset, width in fields:
        for value in extremes(width):
            changed = with_value(body, offset, width, value)
            if changed != body:
                yield changed


def _extreme(rng, typed):
    body, fields = typed
    offset, width = rng.choice(fields)
    return with_value(body, offset, width, rng.choice(extremes(width)))


def _truncated(rng, body):
    return body[:rng.randrange(len(body))] if body else b""


def _huge_count(rng, body):
    width = rng.choice((1, 2, 4))
    value = rng.choice(HUGE[width])
    body = bytearray(body)
    if len(body) < width:
        body += bytes(width - len(body))
    at = rng.randrange(len(body) - width + 1)
    body[at:at + width] = struct.pack(_PACK[width], value)
    return bytes(body)


def _random(rng, body):
    size = rng.randrange(20000, 70000) if rng.random() < LARGE_SHARE else rng.randrange(0, 257)
    return rng.randbytes(size)


def _wrong_size(rng, body):
    if body and rng.random() < 0.5:
        return body[:-1]
    return body + rng.randbytes(rng.randrange(1, 65))


def _bad_utf8(rng, body):
    text = b"".join(rng.choice(INVALID_UTF8) for _ in range(rng.randrange(1, 5)))
    at = rng.randrange(len(body) + 1)
    return body[:at] + struct.pack("<H", len(text)) + text + body[at:]


def _flip(rng, body):
    if not body:
        return rng.randbytes(rng.randrange(1, 17))
    body = bytearray(body)
    for _ in range(rng.randrange(1, 5)):
        at = rng.randrange(len(body))
        body[at] ^= 1 << rng.randrange(8)
    return bytes(body)


MUTATE = {"truncated": _truncated, "huge_count": _huge_count, "random": _random, "wrong_size": _wrong_size,
          "bad_utf8": _bad_utf8, "flip": _flip}


def messages(seed, count, opcodes, seeds, guid, typed=None):
    """`count` messages (opcode, kind, body, fragment chunk or None): every opcode once per
    round in an order shuffled each round. `seeds` maps an opcode to its known bodies, `typed`
    to its typed seeds ((body, [(offset, width), ...]) with at least one integer field)."""
    rng = random.Random(seed)
    generic = generic_seeds(guid)
    typed = typed or {}
    order = []
    for _ in range(count):
        if not order:
            order = list(opcodes)
            rng.shuffle(order)
        opcode = order.pop()
        if typed.get(opcode) and rng.random() < EXTREME_SHARE:
            kind = "extreme"
            body = _extreme(rng, rng.choice(typed[opcode]))
        else:
            kind = rng.choice(UNTYPED_KINDS)
            body = MUTATE[kind](rng, rng.choice(seeds.get(opcode, []) + generic))
        chunk = None
        if len(body) > MAX_PAYLOAD or (body and rng.random() < FRAGMENT_SHARE):
            chunk = rng.randrange(1, 65) if len(body) < 4096 else rng.randrange(4096, 65526)
        yield opcode, kind, body, chunk
