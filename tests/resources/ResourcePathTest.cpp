// Resource roots, URL forms, bundle directories, the version-list parser and the
// package's own file list.
#include "ResourceTestSupport.h"

#include <filesystem>
#include <fstream>

#include "data/DataHooks.h"
#include "platform/PlatformIdentity.h"
#include "resources/AndroidApKFiles.h"
#include "resources/ResourceLookups.h"
#include "resources/ResourcePath.h"
#include "ResourceTables.h"
#include "resources/VersionList.h"

namespace restest {
namespace {

class ResourcePathTest : public ResourceTest {
protected:
    // Writes the generated image into the test's own directory, reads it back as raw bytes and
    // fills `tables` from them. A table missing from `spec` stays empty, so look-ups in it find no
    // row.
    void LoadTables(const json& spec) {
        GenerateTables(dir + "/worlddb.bin", spec);
        std::string bytes = ReadText(dir + "/worlddb.bin");
        tables.LoadFrom(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    }
    // Has to outlive the look-ups under test, because they read through the DBMgr inside it; as a
    // member it lasts for the whole test body.
    ResourceTables tables;
};

TEST_F(ResourcePathTest, RootsAndUrlForms) {
    // This root ends in a slash and callers join it in different ways. GetAppRunPath appends the
    // name directly, while GetPersistentFileURI adds a slash of its own, so "config.ini" is
    // expected after two slashes.
    std::string persistent = plaf::Application::PersistentDataPath() + "/GameData/QIR/";
    EXPECT_EQ(plaf::Application::PersistentDataPath(), dataDir);
    // Each pair is a computed path and its exact text. The ids 35000 and 35098 are the two ends of
    // the "Player/" range, both included; 34999 and 35099 lie just outside and give an empty
    // directory.
    struct Case {
        std::string got, want;
    } cases[] = {
        {ResourcePath::PersistentPath(), persistent},
        {ResourcePath::GetPersistentFileURI("config.ini"), "file://" + persistent + "/config.ini"},
        {ResourcePath::GetAppRunPath("a.txt"), persistent + "a.txt"},
        {ResourcePath::GetLocalUrlPath(), "file://" + persistent},
        {ResourcePath::GetUrlHeader(), "jar:file://"},
        {ResourcePath::GetRawPath(), packagePath + "!/assets/"},
        {ResourcePath::GetResourceSubDir(35000), "Player/"},
        {ResourcePath::GetResourceSubDir(35098), "Player/"},
        {ResourcePath::GetResourceSubDir(34999), ""},
        {ResourcePath::GetResourceSubDir(35099), ""},
        {ResourcePath::uitextureDir(), "Texture/uitexture/"},
        {ResourcePath::QuestDir(), "Other/"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST_F(ResourcePathTest, HotFileUrlPrefersThePersistentCopy) {
    // Spelled with the doubled slash that the URL will contain, since the comparison is on text;
    // the file system takes both spellings as one file.
    std::string copy = ResourcePath::PersistentPath() + "/worlddb.bin";
    // The stream is a temporary, so the file is closed, and therefore exists with its contents,
    // before the next line asks for it.
    std::ofstream(copy) << "db";
    EXPECT_EQ(ResourcePath::GetHotFileURI("worlddb.bin"), "file://" + copy);
    std::filesystem::remove(copy);
    // With the copy gone the URL points into the package. No package has been written in this
    // test, so the fallback is formed without a file being there.
    EXPECT_EQ(ResourcePath::GetHotFileURI("worlddb.bin"), "jar:file://" + packagePath + "!/assets/worlddb.bin");
}

TEST_F(ResourcePathTest, BundleDirectoriesAndModelPaths) {
    // The first two ranges overlap from 150 to 200. Id 150 is expected in "Creature/", the row
    // listed first, while 250 lies only in "Npc/". Both ends belong to a range: 300 is still
    // "Npc/", and 400 to 400 covers a single id.
    LoadTables({{"auto_bundle_dir", {{100, 200, "Creature/"}, {150, 300, "Npc/"}, {400, 400, "Static/"}}},
                {"auto_resource_model", {{150, "Models/Wolf/wolf_01.prefab", 0, "", 1.5}, {35001, "x/35001_player.fbx", 0, "", 1}}}});
    struct Case {
        uint32_t id;
        const char* dir;
    } cases[] = {{99, ""}, {100, "Creature/"}, {150, "Creature/"}, {250, "Npc/"}, {300, "Npc/"}, {400, "Static/"}, {401, ""}};
    for (const auto& c : cases) EXPECT_EQ(ResourcePath::GetBundleDirById(c.id), c.dir) << c.id;

    // The path is the directory for the id plus the model's file name without folders and
    // extension: "Models/Wolf/wolf_01.prefab" becomes "Creature/wolf_01". Id 35001 is in no range
    // of the table and takes "Player/" from the fixed id range instead.
    EXPECT_EQ(ResourceLookups::GetAssetOrBundlePathById(150), "Creature/wolf_01");
    EXPECT_EQ(ResourceLookups::GetAssetOrBundlePathById(35001), "Player/35001_player");
    EXPECT_EQ(rm->GetBundlePath(150), "Creature/wolf_01");
    EXPECT_EQ(ResourceLookups::GetResourceDBPath(0), "");
    EXPECT_EQ(ResourceLookups::GetResourceDBPath(7), "");
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "there is not Resource Id : 7"), 1u);
}

TEST_F(ResourcePathTest, VersionListParser) {
    FileHeadInfoMap list;
    // Two of the five lines end up as entries. The blank line and the four-field "short" line are
    // skipped, the "\r" is dropped, " 77 " is read without its spaces, and the last line
    // overwrites the first. The fields are name, md5, size, step and order.
    ParseVersionFile("Gui/gui.plaf3d,abc,120,3,0\r\n\nshort,a,1,2\nbig,m, 77 ,x,5\nGui/gui.plaf3d,def,1,1,1\n", list);
    ASSERT_EQ(list.size(), 2u);
    const FileHeadInfo* gui = list.Find("Gui/gui.plaf3d");
    ASSERT_TRUE(gui);
    EXPECT_EQ(gui->md5, "def") << "a later line of the same name replaces the earlier in its place";
    EXPECT_EQ(list.begin()->fileName, "Gui/gui.plaf3d");
    const FileHeadInfo* big = list.Find("big");
    ASSERT_TRUE(big);
    EXPECT_EQ(big->fileSize, 77u);
    EXPECT_EQ(big->downStep, 0u) << "an unreadable number is 0";
    EXPECT_EQ(big->downOrder, 5u);

    FileHeadInfoMap crlf, lf;
    ParseVersionFile("a,m,1,3,9\r\nb,n,2,4,8\r\n", crlf);
    ParseVersionFile("a,m,1,3,9\nb,n,2,4,8\n", lf);
    // The form with four iterators also compares the lengths, so a list that lost or gained an
    // entry to its line endings would not pass.
    EXPECT_TRUE(std::equal(crlf.begin(), crlf.end(), lf.begin(), lf.end()));
    // The result 1 places "a" after "b", which agrees with their downOrder of 9 and 8, the one
    // field in which "a" is larger. An entry also comes after null.
    EXPECT_EQ(lf.Find("a")->CompareTo(lf.Find("b")), 1);
    EXPECT_EQ(lf.Find("a")->CompareTo(nullptr), 1);
}

TEST_F(ResourcePathTest, PackageFileList) {
    // The package must be written before LoadPackageList starts reading it. The second entry has
    // an empty md5 and still counts as a listed file.
    WritePackage({{"assets/version.txt", "Gui/gui.plaf3d,0123,10,3,0\nSFX/fire.plaf3d,,5,5,20\n"}});
    LoadPackageList();
    auto* list = AndroidApKFiles::Instance();
    EXPECT_TRUE(list->isHasFile("Gui/gui.plaf3d"));
    // Names match whole, extension included; a prefix is not enough.
    EXPECT_FALSE(list->isHasFile("Gui/gui"));
    EXPECT_TRUE(list->isHasFile("SFX/fire.plaf3d"));
}

TEST_F(ResourcePathTest, PackageWithoutAListStillFinishes) {
    WritePackage({{"assets/other.txt", "x"}});
    LoadPackageList();
    EXPECT_TRUE(AndroidApKFiles::Instance()->IsLoadFinish());
    // The answer comes from the version list and not from the zip's contents, so a file that is in
    // the package but in no list is reported as absent.
    EXPECT_FALSE(AndroidApKFiles::Instance()->isHasFile("other.txt"));
}

} // namespace
} // namespace restest
