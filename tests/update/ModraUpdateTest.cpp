// The game-logic module update: the trailer check, the signature, the version decision
// with the force setting, the stored file, the trailer reader, and the module step of the
// download manager against the loopback update site. Module files are built here from the
// layout (bytes, uint32 version, uint32 CRC-32 by zlib), not by the client.
#include <zlib.h>

#include "app/SettingsHooks.h"
#include "peers/SigningKey.h"
#include "resources/ResourceManager.h"
#include "update/UpdateSiteTest.h"

namespace updtest {
namespace {

using Bytes = std::vector<uint8_t>;

// Writes the low byte first on any host: 386 is 0x182 and becomes 82 01 00 00.
void PutUInt32(Bytes& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// `body` followed by the trailer; `crcDelta` spoils the CRC.
Bytes ModuleFile(const std::string& body, uint32_t version, uint32_t crcDelta = 0) {
    Bytes out(body.begin(), body.end());
    // Computed before the trailer is added, so the CRC covers the body alone and not the version
    // word.
    uint32_t crc = static_cast<uint32_t>(::crc32(0L, out.data(), static_cast<uInt>(out.size())));
    PutUInt32(out, version);
    PutUInt32(out, crc + crcDelta);
    return out;
}

// The site and file helpers work with strings; building from the range keeps zero bytes, which the
// trailer nearly always has.
std::string AsText(const Bytes& b) { return std::string(b.begin(), b.end()); }

class ModraUpdateTest : public UpdateSiteTest {
protected:
    void SetUp() override {
        UpdateSiteTest::SetUp();
        rm = appRoot->AddComponent<ResourceManager>();
        // These settings send the module into this test's own folder and make the fixture's
        // generated key the one that signatures are checked against.
        plaf::Settings::Set("AppFilesDir", dir + "/files");
        plaf::Settings::Set("ModraUpdateFileName", "libgame.so");
        plaf::Settings::Set("PatchPublicKey", key.PublicHex());
        // The force setting lives in the fixture's `force` member. Clearing it is counted as well,
        // so a test can tell a setting that was cleared from one that was never set.
        UpdateHooks::Get().GetForceUpdateDll = [this] { return force; };
        UpdateHooks::Get().ClearForceUpdateDll = [this] {
            force = false;
            ++clears;
        };
        SettingsHooks::Get().GameSettingSave = [this](bool now) { saves.push_back(now); };
    }
    void TearDown() override {
        // The hook captures `this`, so it is removed before the fixture goes away; a later save
        // would otherwise call into a destroyed object.
        SettingsHooks::Get().GameSettingSave = nullptr;
        UpdateSiteTest::TearDown();
    }
    std::string Stored() const { return dir + "/files/libgame.so"; }
    bool IsStored() const { return fs::exists(Stored()); }

    peertest::SigningKey key;
    ResourceManager* rm = nullptr;
    bool force = false;
    int clears = 0;
    std::vector<bool> saves;
};

TEST_F(ModraUpdateTest, TheUpdatePathIsTheFilesFolderAndTheSettingName) {
    EXPECT_EQ(ResourceManager::GetModraUpdatePath(), dir + "/files/libgame.so");
    // Removes the folder and file name set in SetUp, so the path falls back to its defaults.
    plaf::Settings::Clear();
    EXPECT_EQ(ResourceManager::GetModraUpdatePath(), dataDir + "/app_files/libModra.so");
    EXPECT_EQ(ResourceManager::GetModraLocalPath(), plaf::Application::DataPath() + "/lib/libModra.so");
    rm->InitLocalModra();
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "InitLocalModra m_localModraVersion,385"), 1u);
}

TEST_F(ModraUpdateTest, AValidFileIsStoredWhenNewerOrForcedAndTheSettingIsClearedOnce) {
    struct Case {
        const char* label;
        Bytes file;
        bool force;
        bool stored;
        const char* logged;
    };
    // The local version is 385. A file is stored if its version is higher or the force setting is
    // on, so 386 passes, 385 does not, and 100 passes only when forced. Eight zero bytes are a
    // valid module with an empty body: the CRC-32 of no bytes is 0, which matches the stored word,
    // and the version is 0.
    const std::vector<Case> cases = {
        {"newer", ModuleFile("module v386", 386), false, true, ",Modra_Update do Update to 386"},
        {"same version", ModuleFile("module v385", 385), false, false, "Modra_Update don't Update 385:385"},
        {"older but forced", ModuleFile("module v100", 100), true, true, ",Modra_Update do Update to 100"},
        {"eight zero bytes, forced", Bytes(8, 0), true, true, ",Modra_Update do Update to 0"},
        {"eight zero bytes, not forced", Bytes(8, 0), false, false, "Modra_Update don't Update 0:385"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Without the folder, IsStored() can only report what this row has written, and the update
        // must create the folder itself.
        fs::remove_all(dir + "/files");
        force = c.force;
        clears = 0;
        saves.clear();
        log.Clear();
        rm->ApplyModraUpdate(c.file, key.Sign(c.file));
        EXPECT_EQ(IsStored(), c.stored);
        if (c.stored) {
            EXPECT_EQ(ReadFile(Stored()), AsText(c.file));
        }
        EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, c.logged), 1u);
        // The setting is used up once a file has passed its checks, even when its version is then
        // turned down, and the save hook runs exactly once with false.
        EXPECT_FALSE(force);
        EXPECT_EQ(clears, 1);
        EXPECT_EQ(saves, std::vector<bool>{false});
    }
}

TEST_F(ModraUpdateTest, AFileThatFailsItsChecksIsNeverStoredAndKeepsTheSetting) {
    const Bytes good = ModuleFile("module v386", 386);
    const Bytes badCrc = ModuleFile("module v386", 386, 1);
    // 11 is the length of "module v386", the part of the file that the CRC covers.
    uint32_t crc = static_cast<uint32_t>(::crc32(0L, good.data(), 11));
    struct Case {
        const char* label;
        Bytes file;
        Bytes signature;
        bool withKey;
        plaf::LogLevel level;
        std::string logged;
    };
    // Each row breaks one thing. badCrc is signed correctly, so only its CRC can stop it, and the
    // message gives the stored value before the computed one. The seven-byte file cannot hold a
    // trailer and is dropped without a log line.
    const std::vector<Case> cases = {
        {"CRC mismatch", badCrc, key.Sign(badCrc), true, plaf::LogLevel::Warning,
         "check Modra_Update crc failed" + std::to_string(crc + 1) + ":" + std::to_string(crc)},
        {"signature of other bytes", good, key.Sign(badCrc), true, plaf::LogLevel::Error, "its signature does not verify"},
        {"no signature", good, Bytes{}, true, plaf::LogLevel::Error, "its signature does not verify"},
        {"no key", good, key.Sign(good), false, plaf::LogLevel::Error, "no key to verify its signature"},
        {"shorter than the trailer", Bytes(7, 0), Bytes{}, true, plaf::LogLevel::Error, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        if (!c.withKey) plaf::Settings::Set("PatchPublicKey", "");
        // Force is on in every row: it may override the version comparison but never the CRC or
        // the signature. It must also still be set afterwards, so that a later good file can use
        // it.
        force = true;
        clears = 0;
        saves.clear();
        log.Clear();
        rm->ApplyModraUpdate(c.file, c.signature);
        EXPECT_FALSE(IsStored());
        EXPECT_TRUE(force);
        EXPECT_EQ(clears, 0);
        EXPECT_TRUE(saves.empty());
        if (!c.logged.empty()) {
            EXPECT_EQ(log.CountContaining(c.level, c.logged), 1u);
        } else {
            EXPECT_TRUE(log.Entries().empty());
        }
        // Puts the key back for the rows after "no key", which would otherwise fail for the wrong
        // reason.
        plaf::Settings::Set("PatchPublicKey", key.PublicHex());
    }
}

TEST_F(ModraUpdateTest, TheTrailerReaderAnswersTheWordEightBytesBeforeTheEnd) {
    struct Case {
        const char* label;
        std::optional<Bytes> file;
        uint32_t version;
    };
    // The version word starts at 12 - 8 = 4, where 82 01 00 00 reads as 0x182; the trailing nines
    // stand in the CRC's place, and this reader does not check them.
    Bytes twelve{1, 2, 3, 4, 0x82, 0x01, 0, 0, 9, 9, 9, 9};
    // A file of exactly eight bytes answers 0 although its first word is 1: the reader wants more
    // than a bare trailer, while ApplyModraUpdate accepts one.
    const std::vector<Case> cases = {
        {"missing", std::nullopt, 0},
        {"eight bytes", Bytes{1, 0, 0, 0, 2, 0, 0, 0}, 0},
        {"twelve bytes", twelve, 0x182},
        {"a module file", ModuleFile("body", 386), 386},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::string path = dir + "/trailer.bin";
        // The file of the previous row must go, or the "missing" row could find one.
        fs::remove(path);
        if (c.file) WriteFile(path, AsText(*c.file));
        log.Clear();
        EXPECT_EQ(rm->GetModraVersion(path), c.version);
        EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "InitLocalModra path:" + path), 1u);
        EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "InitLocalModra File.Exists" + path), c.file ? 1u : 0u);
        EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "InitLocalModra local version385"),
                  c.file && c.file->size() > 8 ? 1u : 0u);
    }
}

TEST_F(ModraUpdateTest, TheModuleStepFetchesItsHeadWithTheSignatureAndFinishesWhenTheListIsEmpty) {
    const Bytes module = ModuleFile("game logic", 386);
    WriteSiteFile("modra/libgame.so", AsText(module));
    // The signature is served beside the module under the same name with ".sig" added, and it
    // covers the whole file including the trailer.
    WriteSiteFile("modra/libgame.so.sig", AsText(key.Sign(module)));
    WriteSiteFile("modra/other.so", "never fetched");
    // The first pass lists only the module, the second adds another file behind it, to show that
    // one step takes just the head of the list.
    for (size_t listed : {1u, 2u}) {
        SCOPED_TRACE(listed);
        fs::remove_all(dir + "/files");
        peer->ClearRequests();
        // The second pass begins with an empty list and no earlier requests, so the counts below
        // belong to one pass.
        dm->m_NeedDownLoadFiles[DownLoadStep::DLS_DllDown].clear();
        dm->AddNeedDownLoadFiles(DownLoadStep::DLS_DllDown, "modra/libgame.so", static_cast<uint32_t>(module.size()));
        if (listed == 2) dm->AddNeedDownLoadFiles(DownLoadStep::DLS_DllDown, "modra/other.so", 13);
        dm->DoStep(DownLoadStep::DLS_DllDown);
        ASSERT_TRUE(StepRealUntil([&] { return dm->m_NeedDownLoadFiles[DownLoadStep::DLS_DllDown].size() == listed - 1; }));
        // Leaves time for a further download to start, so that the zero requests for other.so mean
        // something.
        StepSeconds(1);
        EXPECT_EQ(ReadFile(Stored()), AsText(module));
        EXPECT_EQ(Gets("modra/libgame.so"), 1u);
        EXPECT_EQ(Gets("modra/libgame.so.sig"), 1u);
        EXPECT_EQ(Gets("modra/other.so"), 0u);
        EXPECT_EQ(dm->HasNeedDownLoadFile(DownLoadStep::DLS_DllDown, -1), listed == 2);
        // The step is finished only when its list is empty; with other.so still waiting it must
        // not report that.
        EXPECT_EQ(dm->IsState(DownLoadState::DLS_S_Finished), listed == 1);
    }
}

} // namespace
} // namespace updtest
