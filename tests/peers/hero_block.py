"""The create messages (62) for the game-server peer, written from their layouts with every
list empty: the local player's, another player's and a creature's (these two may be walking),
and a server-placed effect's.

  u64 object id, then the create block:
  property body   the i32 cells, then the i64 cells (unlisted cells 0)
  Locatable part  u64 instance, 3 x f32 position, 3 x f32 direction, u64 master, string master
                  name, u64 attach (0: no attach node), i32 life time ms, i32 age ms
  unit part       u32 prototype, bool dead, bool in combat, bool moving (when true the move
                  block: 3 x f32 face point, then the path block), bool turning (false), u16 buff
                  count, three cooldown groups of u16 count, u16 modifier count
  player part     string name, u32 guild id, string guild name, i8 guild post, string shop name,
                  u32 camp rank, i64 slaughter value, bool moving (when true the path block),
                  u16 appearance count
  hero part       u32 bag capacity, u32 bank capacity, u16 counts of equipment, bag and bank,
                  u8 extension bag count (or the containers' part given as bytes), the quest block
                  (quest_block below; empty: u16 quest count, u16 watched quest count, u32
                  main-line number), u32 sign-in month, u32 sign-in days, u8 sign-in count, u8, u32 online
                  time, u8 online reward count, u8, u8 level reward count, u16 unlocked function
                  count, u16 buff count, three cooldown groups of u16 count (the local player only)
  creature part   u32 spawn id (after the unit part)
  effect part     string effect arguments "<unused>|<effect name>[|NoRotation]" (after the
                  Locatable part of an effect object)
  path block      3 x f32 target, f32 keep distance, u32 index of the next point, u32 n, n x
                  3 x f32 points
Cell counts by object type: player 48 x i32 and 35 x i64, creature 34 and 12, effect object 4
and 3. A walk is a
dict {"target", "keep", "index", "points"} (a creature's also "face"; a face y of
3.4028235e38 is no face point). Strings are u16 byte counts and UTF-8 bytes; all little-endian.
"""

import struct

CELLS32, CELLS64 = 48, 35
CREATURE_CELLS32, CREATURE_CELLS64 = 34, 12
EFFECT_CELLS32, EFFECT_CELLS64 = 4, 3
NO_FACE_POINT = (0.0, 3.4028235e38, 0.0)


def _string(text):
    data = text.encode("utf-8")
    return struct.pack("<H", len(data)) + data


def _cells(count32, count64, cells32, cells64):
    cells32 = {int(k): v for k, v in (cells32 or {}).items()}
    cells64 = {int(k): v for k, v in (cells64 or {}).items()}
    return (b"".join(struct.pack("<i", cells32.get(i, 0)) for i in range(count32)) +
            b"".join(struct.pack("<q", cells64.get(i, 0)) for i in range(count64)))


def _locatable(instance, position, direction):
    # No master, no attach, lives for ever.
    return struct.pack("<Q3f3fQ", instance, *position, *direction, 0) + _string("") + struct.pack("<Qii", 0, -1, 0)


def path_block(walk):
    points = walk.get("points", [])
    out = struct.pack("<3ffII", *walk["target"], walk.get("keep", 0.0), walk.get("index", 0), len(points))
    return out + b"".join(struct.pack("<3f", *p) for p in points)


def move_block(walk):
    return struct.pack("<3f", *walk.get("face", NO_FACE_POINT)) + path_block(walk)


def _unit(prototype, walk=None):
    # No buffs, cooldowns or modifiers; not turning.
    out = struct.pack("<I??", prototype, False, False)
    out += (struct.pack("<?", True) + move_block(walk)) if walk else struct.pack("<?", False)
    out += struct.pack("<?", False)
    return out + struct.pack("<H", 0) + struct.pack("<HHH", 0, 0, 0) + struct.pack("<H", 0)


def appearance_records(records):
    """The appearance list: u16 count, then per record u32 slot, u32 item type id, u32 forge
    level, bool excellent mark. `records` holds [slot, item, forge, excellent] lists."""
    out = struct.pack("<H", len(records))
    for slot, item, forge, excellent in records:
        out += struct.pack("<III?", slot, item, forge, bool(excellent))
    return out


def _player(name, walk=None, appearance=(), guild=(0, "", 0)):
    # The guild: (id, name, post); (0, "", 0) is no guild.
    guild_id, guild_name, guild_post = guild
    out = _string(name) + struct.pack("<I", guild_id) + _string(guild_name) + struct.pack("<b", guild_post) + _string("")
    out += struct.pack("<Iq", 0, 0)
    out += (struct.pack("<?", True) + path_block(walk)) if walk else struct.pack("<?", False)
    return out + appearance_records(appearance)


def count7(n):
    """A count in 7-bit groups, low group first, the high bit marking a further group (the
    row codec of the tables and of the server's records)."""
    out = bytearray()
    while True:
        group = n & 0x7F
        n >>= 7
        out.append(group | (0x80 if n else 0))
        if not n:
            return bytes(out)


def row_bytes(data):
    """Bytes (a string's UTF-8, say) in the row codec: their count7 count, then the bytes."""
    return count7(len(data)) + data


def _u32_list(values):
    return count7(len(values)) + b"".join(struct.pack("<I", v) for v in values)


PROTO_PRIVATE, FOR_CONDITIONS, FOR_REWARDS, FOR_DIALOGUES, FOR_TIME_MAX = 0x10000, 0x20000, 0x40000, 0x80000, 0x100000


def quest_condition_row(c):
    """One quest condition in the row layout: u32 type, 7-bit count and u32 ids, u64 number,
    7-bit count and u32 arguments, 7-bit count and one byte per flag, then the navigation
    target as four u32 (object type, object id, min level, max level). `c` maps "type", "ids",
    "num", "args", "flags", "nav"."""
    flags = c.get("flags", [])
    nav = c.get("nav", [0, 0, 0, 0])
    return (struct.pack("<I", c.get("type", 0)) + _u32_list(c.get("ids", [])) + struct.pack("<Q", c.get("num", 0)) +
            _u32_list(c.get("args", [])) + count7(len(flags)) + bytes(1 if f else 0 for f in flags) +
            struct.pack("<4I", *nav))


def quest_record(q):
    """One accepted quest as the create block and message 112 carry it: u32 quest key, u32
    quest type, u32 status bits, i64 expire time, u8 n and n x {i64 progress, i64 user data},
    u8 m and m x {u8 key, i64 value}; then, when the status has bit 0x10000, the private
    prototype's parts its further bits name, in this order: 0x20000 u8 n and n condition rows;
    0x40000 u16 n and n x {u8 cheque type, u64 value, bool extra, f32 chance}, u16 n and n x
    {u32 item, u32 count, u32 careers, u32 gender, bool extra, bool binding, f32 chance};
    0x80000 five u32 opening and five u32 closing dialogue ids; 0x100000 u32 time limit.
    `q` maps "key", "type", "status", "expire", "progress" (numbers or [progress, user data]),
    "args" ([key, value]), "conditions", "cheques", "items", "dialogues" ([5 ids, 5 ids]) and
    "time_max"."""
    status = q.get("status", 0)
    progress = [p if isinstance(p, list) else [p, 0] for p in q.get("progress", [])]
    args = q.get("args", [])
    out = struct.pack("<IIIqB", q.get("key", 0), q.get("type", 0), status, q.get("expire", 0), len(progress))
    out += b"".join(struct.pack("<qq", p, u) for p, u in progress)
    out += struct.pack("<B", len(args)) + b"".join(struct.pack("<Bq", k, v) for k, v in args)
    if not status & PROTO_PRIVATE:
        return out
    if status & FOR_CONDITIONS:
        conditions = q.get("conditions", [])
        out += struct.pack("<B", len(conditions)) + b"".join(quest_condition_row(c) for c in conditions)
    if status & FOR_REWARDS:
        cheques, items = q.get("cheques", []), q.get("items", [])
        out += struct.pack("<H", len(cheques)) + b"".join(struct.pack("<BQ?f", *c) for c in cheques)
        out += struct.pack("<H", len(items)) + b"".join(struct.pack("<IIII??f", *i) for i in items)
    if status & FOR_DIALOGUES:
        before, after = q.get("dialogues", [[0] * 5, [0] * 5])
        out += struct.pack("<5I", *before) + struct.pack("<5I", *after)
    if status & FOR_TIME_MAX:
        out += struct.pack("<I", q.get("time_max", 0))
    return out


def quest_block(records=(), watched=(), main_line=0):
    """The hero's quests in its create message: u16 n and n quest records, u16 w and w x {u32
    quest type, i8 watch status}, u32 the hero's main-line number."""
    out = struct.pack("<H", len(records)) + b"".join(quest_record(q) for q in records)
    out += struct.pack("<H", len(watched)) + b"".join(struct.pack("<Ib", t, st) for t, st in watched)
    return out + struct.pack("<I", main_line)


def hero_create_payload(guid, name, position=(0.0, 0.0, 0.0), direction=(0.0, 0.0, 1.0), instance=0,
                        prototype=0, cells32=None, cells64=None, bag_capacity=60, bank_capacity=60, containers=None,
                        quests=None, guild=(0, "", 0)):
    """The payload of message 62 for the local player `guid`; `cells32` / `cells64` map cell
    indexes (as ints or decimal strings) to values. `containers`, when given, is the
    containers' part as bytes (capacities, lists, extension bags) in place of empty ones;
    `quests` the quest block as bytes (quest_block) in place of an empty one. `guild` is the
    player's guild id, guild name and post code."""
    out = bytearray(struct.pack("<Q", guid))
    out += _cells(CELLS32, CELLS64, cells32, cells64)
    out += _locatable(instance, position, direction)
    out += _unit(prototype) + _player(name, guild=guild)
    # Hero part: the containers and the quests (empty unless given), then empty welfare,
    # functions, buffs and cooldowns.
    out += containers if containers is not None else struct.pack("<IIHHHB", bag_capacity, bank_capacity, 0, 0, 0, 0)
    out += quests if quests is not None else quest_block()
    out += struct.pack("<IIBBIBBB", 0, 0, 0, 0, 0, 0, 0, 0)
    out += struct.pack("<HH", 0, 0) + struct.pack("<HHH", 0, 0, 0)
    return bytes(out)


def player_create_payload(guid, name, position=(0.0, 0.0, 0.0), direction=(0.0, 0.0, 1.0), instance=0,
                          prototype=0, walk=None, cells32=None, cells64=None, appearance=()):
    """Message 62 for another player, walking `walk` (its player path block) when given, and
    wearing the `appearance` records."""
    return (struct.pack("<Q", guid) + _cells(CELLS32, CELLS64, cells32, cells64) +
            _locatable(instance, position, direction) + _unit(prototype) + _player(name, walk, appearance))


def creature_create_payload(guid, prototype, position=(0.0, 0.0, 0.0), direction=(0.0, 0.0, 1.0), instance=0,
                            spawn_id=0, walk=None, cells32=None, cells64=None):
    """Message 62 for a creature, walking `walk` (its unit move block) when given."""
    return (struct.pack("<Q", guid) + _cells(CREATURE_CELLS32, CREATURE_CELLS64, cells32, cells64) +
            _locatable(instance, position, direction) + _unit(prototype, walk) + struct.pack("<I", spawn_id))


def effect_object_create_payload(guid, effect_args, position=(0.0, 0.0, 0.0), direction=(0.0, 0.0, 1.0), instance=0):
    """Message 62 for an effect object (type 3) showing the effect its arguments name."""
    return (struct.pack("<Q", guid) + _cells(EFFECT_CELLS32, EFFECT_CELLS64, None, None) +
            _locatable(instance, position, direction) + _string(effect_args))
