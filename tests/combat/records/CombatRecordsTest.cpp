// The records that create blocks and buff messages carry: read field by field from bytes
// the record writer makes from the layouts, and cut short at every byte.
#include <gtest/gtest.h>

#include <functional>

#include "app/EventRecorder.h"
#include "combat/records/BuffDataInfo.h"
#include "combat/records/CombatRecordWriter.h"
#include "combat/records/FakeSpells.h"
#include "combat/records/SpellCooldownInfo.h"
#include "combat/records/SpellDef.h"
#include "combat/records/SpellModifierInfo.h"
#include "buffer/NetBuffer.h"

using combatwire::RecordWriter;

namespace {

// Copies the first n bytes into a vector of their own, so the buffer ends exactly at the cut and
// the reader cannot see what follows it. n must not exceed bytes.size(), or the range runs past
// the end.
NetBuffer Packet(const std::vector<uint8_t>& bytes, size_t n) {
    std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
    return NetBuffer(cut, 0, static_cast<int>(cut.size()));
}

// Every cut of the record fails with the read error; the whole record is read to its end.
void ExpectEveryCutFails(const std::vector<uint8_t>& bytes, const std::function<void(NetBuffer&)>& read) {
    // Starts at 0, the empty buffer, and stops one byte short of the whole record. The longest
    // cuts end inside the last field, so a reader that skips that field or treats it as optional
    // does not throw there and fails the test.
    for (size_t n = 0; n < bytes.size(); ++n) {
        NetBuffer cut = Packet(bytes, n);
        EXPECT_THROW(read(cut), NetBufferOutOfRange) << "cut at " << n;
    }
    // The whole record comes last on purpose: callers hand in a callback that fills the same
    // object each time, and the fields they check afterwards must come from this full read. A
    // reader that wants more bytes than the layout holds throws here.
    NetBuffer whole = Packet(bytes, bytes.size());
    read(whole);
    EXPECT_TRUE(whole.IsReadableEmpty());
}

// Neighbouring fields get different values (level 3 and index 1, duration 30000 and remaining
// 12500), so a reader that swaps two of them is noticed. The spell instance has eight different
// bytes, which shows a wrong byte order too.
combatwire::BuffFields SomeBuff() {
    combatwire::BuffFields f;
    f.caster = ObjGUID::MakeGuid(1, 10, 7).value;
    f.spellInst = 0x1122334455667788ull;
    f.spellId = 3405;
    f.level = 3;
    f.effectIndex = 1;
    f.inAura = true;
    f.duration = 30000;
    f.remaining = 12500;
    f.extraArgs = "1,2";
    return f;
}

} // namespace

TEST(CombatRecords, BuffGroupIdIsSpellAboveEffectIndex) {
    // 3405 is 0xD4D and fills the upper 32 bits, and the effect index fills the lower 32.
    EXPECT_EQ(SpellDef::BuffID(3405, 1), 0x00000D4D00000001ull);
    EXPECT_EQ(SpellDef::BuffID(0xFFFFFFFFu, 0xFFFFFFFFu), 0xFFFFFFFFFFFFFFFFull);
    // Guards against an id that merely adds or mixes the two numbers: (1, 0) is 1 shifted up by 32
    // bits, while (0, 1) is plain 1.
    EXPECT_NE(SpellDef::BuffID(1, 0), SpellDef::BuffID(0, 1));
}

TEST(CombatRecords, ABuffRecordReadsItsFieldsAndFindsItsPrototypes) {
    BuffDataInfo fresh;
    EXPECT_EQ(fresh.sfxHandle, BuffDataInfo::kNoEffect);
    EXPECT_EQ(fresh.chainTargetGuid, ObjGUID::ObjGUID_NULL);
    EXPECT_EQ(fresh.pLEProto, nullptr);
    EXPECT_FALSE(fresh.IsBuffEffectType(SpellEffectType::None));  // no level effect at all

    apptest::EventRecorder events;
    // Has to exist before the first read, because its constructor fills the look-up slot that the
    // test expects FromPacket to find its prototypes through. The effect key (3405, level 3, index
    // 1) repeats the values of SomeBuff.
    combattest::FakeSpells spells;
    spells.Effect(3405, 3, 1).effectType = SpellEffectType::StatePoison;
    RecordWriter w;
    combatwire::Buff(w, SomeBuff());

    BuffDataInfo buff;
    ExpectEveryCutFails(w.Bytes(), [&](NetBuffer& b) { buff.FromPacket(b, "SMSG_SPELL_SYNC_BUFF_INFO"); });
    EXPECT_EQ(buff.spellCasterGuid, ObjGUID::MakeGuid(1, 10, 7));
    EXPECT_EQ(buff.spellInstGuid, 0x1122334455667788ull);
    EXPECT_EQ(buff.spellID, 3405u);
    EXPECT_EQ(buff.spellLevel, 3u);
    EXPECT_EQ(buff.effectIndex, 1u);
    EXPECT_TRUE(buff.isInAura);
    EXPECT_EQ(buff.duration, 30000u);
    EXPECT_EQ(buff.surplus, 12500u);
    EXPECT_EQ(buff.extraArgs, "1,2");
    // Comparing addresses works because FakeSpells keeps its spells and effects in std::map, whose
    // elements do not move, and asking again for an existing key returns the same element.
    EXPECT_EQ(buff.pSpellProto, &spells.Spell(3405));
    EXPECT_EQ(buff.pLEProto, &spells.Effect(3405, 3, 1));
    EXPECT_TRUE(buff.IsBuffEffectType(SpellEffectType::StatePoison));
    EXPECT_FALSE(buff.IsBuffEffectType(SpellEffectType::StateRoot));
    EXPECT_EQ(buff.sfxHandle, BuffDataInfo::kNoEffect);
    // One full read raised the refresh; the type-only event is queued once per pass.
    EXPECT_EQ(events.CountOf(MPETypes::RefreshPlayerBuffData), 1u);

    buff.SetSurplusTime(400);
    buff.SetDescArgs({1.5});
    buff.SetDescExtraArgs({2.5, 3});
    EXPECT_EQ(buff.surplus, 400u);
    EXPECT_EQ(buff.descArgs, (std::vector<double>{1.5}));
    EXPECT_EQ(buff.descExtraArgs, (std::vector<double>{2.5, 3}));
}

TEST(CombatRecords, ASpellWithoutPrototypeLeavesTheBuffWithoutOne) {
    RecordWriter w;
    combatwire::Buff(w, SomeBuff());
    NetBuffer b = Packet(w.Bytes(), w.Size());
    BuffDataInfo buff;
    buff.FromPacket(b, "SMSG_SPELL_SYNC_BUFF_INFO");  // the look-up slot is empty
    EXPECT_EQ(buff.pSpellProto, nullptr);
    EXPECT_EQ(buff.pLEProto, nullptr);

    combattest::FakeSpells spells;
    // Makes the spell with an empty effect map, so FindLevelEffect returns null although the spell
    // itself is found.
    spells.Spell(3405);  // a spell without that level effect
    // The first buffer has been read to its end, so the second read needs a new one. The buff is
    // reused, which shows that a later read replaces the null spell.
    NetBuffer again = Packet(w.Bytes(), w.Size());
    buff.FromPacket(again, "SMSG_SPELL_SYNC_BUFF_INFO");
    EXPECT_EQ(buff.pSpellProto, &spells.Spell(3405));
    EXPECT_EQ(buff.pLEProto, nullptr);
}

TEST(CombatRecords, CooldownAndModifierRecordsReadEveryField) {
    // 9000000000 does not fit in 32 bits (cut down it would be 410065408), so a narrow read shows
    // up. The three floats are exact in binary and need no tolerance.
    combatwire::CooldownFields c{9000000000ull, 3, -1, 1500, 0.5f, 2.0f, 0.25f};
    RecordWriter cw;
    combatwire::Cooldown(cw, c);
    SpellCooldownInfo cooldown;
    ExpectEveryCutFails(cw.Bytes(), [&](NetBuffer& b) { cooldown.Load(b, "SMSG_SPELL_COOLDOWN"); });
    SpellCooldownInfo expected;
    expected.RecoveryTime = 9000000000ull;
    expected.StorageMax = 3;
    expected.elapsed = -1;
    expected.CDTime = 1500;
    expected.MoreCount = 0.5f;
    expected.ExtraMax = 2.0f;
    expected.ExtraRecover = 0.25f;
    EXPECT_EQ(cooldown, expected);

    // The order follows ModifierFields, where each cost is followed by its percentage. The
    // negative HP cost shows that the sign survives the read.
    combatwire::ModifierFields m{-10, 0.1f, 20, 0.2f, 30, 0.3f, 40, 0.4f, 5.5f, 0.05f, 12.0f, {1.0f, 2.0f}};
    RecordWriter mw;
    combatwire::Modifier(mw, m);
    SpellModifierInfo modifier;
    ExpectEveryCutFails(mw.Bytes(), [&](NetBuffer& b) { modifier.Load(b); });
    EXPECT_EQ(modifier.castCostHP, -10);
    EXPECT_FLOAT_EQ(modifier.castCostHPPct, 0.1f);
    EXPECT_EQ(modifier.castCostMP, 20);
    EXPECT_FLOAT_EQ(modifier.castCostMPPct, 0.2f);
    EXPECT_EQ(modifier.castCostAP, 30);
    EXPECT_FLOAT_EQ(modifier.castCostAPPct, 0.3f);
    EXPECT_EQ(modifier.castCostAG, 40);
    EXPECT_FLOAT_EQ(modifier.castCostAGPct, 0.4f);
    EXPECT_FLOAT_EQ(modifier.castDist, 5.5f);
    EXPECT_FLOAT_EQ(modifier.castDistPct, 0.05f);
    EXPECT_FLOAT_EQ(modifier.missileSpeed, 12.0f);
    EXPECT_FLOAT_EQ(modifier.effectRange[0], 1.0f);
    EXPECT_FLOAT_EQ(modifier.effectRange[1], 2.0f);
    // Checks both answers of the comparison: two default records are equal, and the loaded one
    // differs from a default one.
    EXPECT_EQ(SpellModifierInfo{}, SpellModifierInfo{});
    EXPECT_FALSE(modifier == SpellModifierInfo{});
}
