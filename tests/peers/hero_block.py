"""The local player's create message (62) for the game-server peer, written from its layout
with every list empty:

  u64 object id, then the create block:
  property body   48 x i32 cells, then 35 x i64 cells (unlisted cells 0)
  Locatable part  u64 instance, 3 x f32 position, 3 x f32 direction, u64 master, string master
                  name, u64 attach (0: no attach node), i32 life time ms, i32 age ms
  unit part       u32 prototype, bool dead, bool in combat, bool moving (false), bool turning
                  (false), u16 buff count, three cooldown groups of u16 count, u16 modifier count
  player part     string name, u32 guild id, string guild name, i8 guild post, string shop name,
                  u32 camp rank, i64 slaughter value, bool moving (false), u16 appearance count
  hero part       u32 bag capacity, u32 bank capacity, u16 counts of equipment, bag and bank,
                  u8 extension bag count, u16 quest count, u16 watched quest count, u32 quest
                  added, u32 sign-in month, u32 sign-in days, u8 sign-in count, u8, u32 online
                  time, u8 online reward count, u8, u8 level reward count, u16 unlocked function
                  count, u16 buff count, three cooldown groups of u16 count
Strings are u16 byte counts and UTF-8 bytes; all little-endian.
"""

import struct

CELLS32, CELLS64 = 48, 35


def _string(text):
    data = text.encode("utf-8")
    return struct.pack("<H", len(data)) + data


def hero_create_payload(guid, name, position=(0.0, 0.0, 0.0), direction=(0.0, 0.0, 1.0), instance=0,
                        prototype=0, cells32=None, cells64=None, bag_capacity=60, bank_capacity=120):
    """The payload of message 62 for the local player `guid`; `cells32` / `cells64` map cell
    indexes (as ints or decimal strings) to values."""
    cells32 = {int(k): v for k, v in (cells32 or {}).items()}
    cells64 = {int(k): v for k, v in (cells64 or {}).items()}
    out = bytearray(struct.pack("<Q", guid))
    out += b"".join(struct.pack("<i", cells32.get(i, 0)) for i in range(CELLS32))
    out += b"".join(struct.pack("<q", cells64.get(i, 0)) for i in range(CELLS64))
    # Locatable part: no master, no attach, lives for ever.
    out += struct.pack("<Q3f3fQ", instance, *position, *direction, 0) + _string("")
    out += struct.pack("<Qii", 0, -1, 0)
    # Unit part: standing, no buffs, cooldowns or modifiers.
    out += struct.pack("<I???", prototype, False, False, False) + struct.pack("<?", False)
    out += struct.pack("<H", 0) + struct.pack("<HHH", 0, 0, 0) + struct.pack("<H", 0)
    # Player part: no guild, not moving, no appearance records.
    out += _string(name) + struct.pack("<I", 0) + _string("") + struct.pack("<b", 0) + _string("")
    out += struct.pack("<Iq?H", 0, 0, False, 0)
    # Hero part: empty containers, quests, welfare, functions, buffs and cooldowns.
    out += struct.pack("<IIHHHB", bag_capacity, bank_capacity, 0, 0, 0, 0)
    out += struct.pack("<HHI", 0, 0, 0)
    out += struct.pack("<IIBBIBBB", 0, 0, 0, 0, 0, 0, 0, 0)
    out += struct.pack("<HH", 0, 0) + struct.pack("<HHH", 0, 0, 0)
    return bytes(out)
