// Taking over the update site's version record: the package version gate and the flag file
// that says which resource versions the device holds.
#include <optional>
#include <string>
#include <vector>

#include "frontend/FrontendModule.h"
#include "frontend/GlobalSession.h"
#include "update/DownLoadManager.h"
#include "update/GlobalRes.h"
#include "update/UpdateTestSupport.h"

namespace globalsessiontest {

namespace {

namespace fs = std::filesystem;
using ResType = AppGame::CLIENTRESTYPE;
using Step = DownLoadStep;

// "RawFile.flag" bytes written straight from its layout: int32 stamp, int32 resource set,
// 7-bit length-prefixed text, int32 table database version, all little-endian.
std::string FlagBytes(int32_t stamp, int32_t resType, const std::string& version, int32_t worldDb) {
    std::string out;
    // Writes the low byte first, so 7 becomes 07 00 00 00. The cast to unsigned makes the shift
    // well defined for negative values such as -1.
    auto put32 = [&out](int32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF));
    };
    put32(stamp);
    put32(resType);
    // Seven bits go into each byte, lowest first, and the high bit says that more follow. The
    // length 5 of "1.0.3" is the single byte 05, while 200 would be C8 01. An empty text still
    // writes one zero byte.
    for (uint32_t n = static_cast<uint32_t>(version.size());; n >>= 7) {
        out.push_back(static_cast<char>(n >= 0x80 ? (n & 0x7F) | 0x80 : n));
        if (n < 0x80) break;
    }
    out += version;
    put32(worldDb);
    return out;
}

class GlobalSessionTest : public updtest::UpdateTest {
protected:
    GlobalSessionTest() {
        // The package code 40 is above the record's lowest package version 35, so the gate lets
        // the record through unless a test sets another code.
        plaf::Application::SetVersion("1.0.3", 40);
        LoadInitTexts();
        manager = appRoot->AddComponent<DownLoadManager>();
        // The handler captures this fixture and is registered under it, so the destructor has to
        // remove it before the object is gone.
        bus->AddEventHandlerOfObj(this, [this](const MPEventArgs& args) {
            if (args.Type == MPETypes::RES_UPDATE) ++resUpdates;
        });
        record._resVersion = 120;
        record._appVersion = 35;
    }
    ~GlobalSessionTest() override { bus->RemoveAllMPEventHandlerOfObj(this); }

    void Select() {
        GlobalSession::OnSelectResConfig(record);
        // Runs a frame, so that callers look at the event count and the message box after the
        // frame has handled them.
        Step();
    }

    DownLoadManager* manager = nullptr;
    GlobalRes record;
    int resUpdates = 0;
};

} // namespace

TEST_F(GlobalSessionTest, FlagFileTellsWhatTheDeviceHolds) {
    struct Case {
        const char* label;
        std::optional<std::string> flag;  // nothing: no file
        ResType resType;
        int32_t worldDb;
        int32_t initializeClient;
        bool logsError;
    };
    // This is 18 bytes: stamp at 0, resource set at 4, text length at 8, text at 9 to 13, database
    // version at 14 to 17. Cutting at 11 therefore leaves two characters of the text, at 14 drops
    // field 4 whole, and at 16 leaves half of it.
    const std::string same = FlagBytes(1, 2, "1.0.3", 7);
    const std::vector<Case> cases = {
        {"same application version", same, ResType::ALL, 7, 1, false},
        {"first levels only", FlagBytes(1, 1, "1.0.3", 9), ResType::LV20, 9, 1, false},
        {"another application version", FlagBytes(1, 2, "1.0.2", 7), ResType::NONE, -1, -1, false},
        {"another version need not hold field 4", FlagBytes(1, 2, "1.0.2", 7).substr(0, 14), ResType::NONE, -1, -1,
         false},
        {"no file", std::nullopt, ResType::NONE, -1, -1, false},
        {"truncated inside the text", same.substr(0, 11), ResType::NONE, -1, -1, true},
        {"text length beyond the file", same.substr(0, 8) + "\x7F" + "1.0.3", ResType::NONE, -1, -1, true},
        {"field 4 missing", same.substr(0, 16), ResType::NONE, -1, -1, true},
        {"empty file", std::string(), ResType::NONE, -1, -1, true},
        {"unknown resource set", FlagBytes(1, 9, "1.0.3", 7), ResType::NONE, -1, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        fs::remove(PersistentFile("RawFile.flag"));
        if (c.flag) WritePersistent("RawFile.flag", *c.flag);
        // Most of these starting values differ from what a case expects, so a field left untouched
        // shows. In the LV20 case the set is already LV20, and there m_DownType, which starts at
        // NONE, shows the change.
        app->m_ClientResType = ResType::LV20;
        app->m_DownType = ResType::NONE;
        manager->SetWorldDbVersion(-1);
        // Before :: the name Step means the DownLoadStep alias, because lookup there skips
        // functions; Step() alone runs a frame.
        manager->SetClientVersion(Step::DLS_Initialize, -1);
        manager->SetClientVersion(Step::DLS_EnterDown, 5);
        resUpdates = 0;
        log.Clear();

        Select();

        EXPECT_EQ(app->m_ClientResType, c.resType);
        // When no set is recognised, the value of m_DownType is left unchecked.
        if (c.resType != ResType::NONE) {
            EXPECT_EQ(app->m_DownType, c.resType);
        }
        EXPECT_EQ(manager->WorldDbVersion(), c.worldDb);
        EXPECT_EQ(manager->GetClientVersion(Step::DLS_Initialize), c.initializeClient);
        // The 5 from the setup is reset to -1 in every case, even with a matching flag file, while
        // the server side takes 120 from the record.
        EXPECT_EQ(manager->GetClientVersion(Step::DLS_EnterDown), -1);
        EXPECT_EQ(manager->GetServerVersion(Step::DLS_EnterDown), 120);
        EXPECT_EQ(log.Count(plaf::LogLevel::Error) > 0, c.logsError);
        // A broken flag file is logged but does not stop the update: the device counts as holding
        // nothing and the event still comes once.
        EXPECT_EQ(resUpdates, 1);
        EXPECT_EQ(TopMessageBox(), nullptr);
    }
}

TEST_F(GlobalSessionTest, FirstStartWithoutPersistentFolder) {
    // Removes the folder itself, so reading the flag has to cope with more than a missing file.
    fs::remove_all(persistent);
    app->m_ClientResType = ResType::ALL;
    Select();
    EXPECT_EQ(app->m_ClientResType, ResType::NONE);
    EXPECT_EQ(manager->GetClientVersion(Step::DLS_Initialize), -1);
    EXPECT_EQ(resUpdates, 1);
    // The record is logged: id, name, resource version, ..., lowest package version.
    EXPECT_TRUE(log.Contains("0  120  0  0 35  0"));
}

TEST_F(GlobalSessionTest, PackageVersionGate) {
    struct Case {
        int32_t packageCode;
        bool passes;
    };
    // The package code has to be at least the record's 35: 35 passes and 34 does not.
    for (const Case& c : std::vector<Case>{{35, true}, {36, true}, {34, false}, {0, false}}) {
        SCOPED_TRACE(c.packageCode);
        plaf::Application::SetVersion("1.0.3", c.packageCode);
        // Set to 0 so that 120 afterwards proves the record was taken over; a refused package
        // leaves the 0.
        manager->SetServerVersion(Step::DLS_EnterDown, 0);
        resUpdates = 0;
        Select();
        EXPECT_EQ(resUpdates, c.passes ? 1 : 0);
        EXPECT_EQ(manager->GetServerVersion(Step::DLS_EnterDown), c.passes ? 120 : 0);
        MessageBox* box = TopMessageBox();
        if (c.passes) {
            EXPECT_EQ(box, nullptr);
            continue;
        }
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->Description->Text(), "T1022");
        EXPECT_EQ(ButtonCaptions(box), std::vector<std::string>{"T1020"});
        // The player cannot dismiss the box and go on; its one button leads to quitting.
        EXPECT_FALSE(box->CanClose);
        int quits = 0;
        UpdateHooks::Get().QuitGame = [&quits] { ++quits; };
        ASSERT_TRUE(ClickBoxButton("T1020"));
        Step();
        EXPECT_EQ(quits, 1);
        // The click ends in the quit hook and does not start the update after all.
        EXPECT_EQ(resUpdates, 0);
        // The hook holds a reference to the local counter and must be emptied before that goes out
        // of scope.
        UpdateHooks::Get().QuitGame = nullptr;
    }
}

TEST_F(GlobalSessionTest, ModuleFillsTheUpdateSlot) {
    // Emptied first, so that a filled slot afterwards can be credited to Install.
    UpdateHooks::Get().OnSelectResConfig = nullptr;
    FrontendModule::Install();
    ASSERT_TRUE(UpdateHooks::Get().OnSelectResConfig);
    UpdateHooks::Get().OnSelectResConfig(record);
    Step();
    EXPECT_EQ(resUpdates, 1);
}

} // namespace globalsessiontest
