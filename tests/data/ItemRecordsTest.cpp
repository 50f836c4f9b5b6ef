/*
 * Checks item records at the byte level and through a whole database load. Generated bytes go
 * either through DBLoader into a DBMgr's tables or straight from a NetBuffer into single rows, and
 * the resulting dumps are compared with the text the generator wrote beside them.
 */
#include <gtest/gtest.h>

#include "app/GameTools.h"
#include "data/CTableCache.h"
#include "data/DBLoader.h"
#include "data/DBMgr.h"
#include "data/Fixtures.h"
#include "data/RegistryScope.h"
#include "data/WorldFixtures.h"
#include "data/rows/ItemSourceRows.h"

namespace itemrecordstest {

using namespace worldfixtures;

TEST(ItemRecords, ChequeAmountsKeepAllSixtyFourBits) {
    RegistryScope registry;
    ChequeInfo cheque;
    cheque.type = 3;
    cheque.value = 1ull << 40;
    std::vector<uint8_t> bytes = Save(cheque);
    // One byte of type, then the value as eight little-endian bytes: bit 40 is the lowest bit of
    // the value's sixth byte, so the 1 stands at index 6.
    EXPECT_EQ(bytes, (std::vector<uint8_t>{3, 0, 0, 0, 0, 0, 1, 0, 0}));
    ChequeInfo back = LoadOne<ChequeInfo>(bytes);
    EXPECT_EQ(back.value, 1ull << 40);
    EXPECT_EQ(Save(back), bytes);
}

// Two classes name "auto_jumpsourceitem": the loader fills JumpSourceItem, and the older
// shape reads its own layout (a text iconid) from records.
TEST(ItemRecords, JumpSourceItemNameFillsTheLoadedShape) {
    RegistryScope registry;
    DataManager data;
    DBMgr db;
    std::string dir = fixtures::TempDir();
    Generate("db --out " + dir + "/w.bin --expected " + dir + "/w.txt --table JumpSourceItem:3");
    DBLoadPlan plan;
    plan.tables = db.Tables();
    DBLoader::Run(plan, std::make_shared<const std::vector<uint8_t>>(fixtures::ReadFile(dir + "/w.bin")), 1);
    EXPECT_TRUE(data.IsLoadFinished());
    EXPECT_EQ(db.tblJumpSourceItem->RowCount(), 3u);
    EXPECT_EQ(DumpTableSection(*db.tblJumpSourceItem),
              fixtures::Sections(fixtures::ReadText(dir + "/w.txt"))["auto_jumpsourceitem"]);
    // The finished load leaves a call queued for the main thread; dropping it keeps it out of a
    // later Update.
    GameTools::ClearAsyncTasks();

    RecordFile old = Records("jumpsourceitem", 3);
    NetBuffer in(old.bytes, 0, static_cast<int>(old.bytes.size()));
    std::string dump;
    for (int i = 0; !in.IsReadableEmpty(); ++i) {
        jumpsourceitem row;
        row.LoadFromBuffer(in);
        dump += DumpRow(row, "[" + std::to_string(i) + "].");
    }
    EXPECT_EQ(dump, old.expected);
    // The quote after the equals sign shows that iconid was read as text.
    EXPECT_NE(dump.find(".iconid=\""), std::string::npos);
}

} // namespace itemrecordstest
