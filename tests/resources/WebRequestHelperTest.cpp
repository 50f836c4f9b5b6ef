// The web request helper against the loopback update site: merged file, texture and bundle
// fetches, the plain requests, and the safe forms of the file download.
#include "WebTestSupport.h"

#include <cstdio>
#include <cstdlib>
#include <unordered_map>

#include "resources/ResourcePath.h"

namespace restest {
namespace {

namespace fs = std::filesystem;

class WebRequestHelperTest : public WebTest {
protected:
    std::string Target(const std::string& name) const { return ResourcePath::PersistentPath() + name; }
    static std::string Read(const std::string& path) { return ReadText(path); }
    void GenerateMedia(const std::string& args) {
        std::string cmd = std::string("/usr/bin/python3 ") + CLIENT_SOURCE_DIR + "/tests/fixtures/gen_media.py " + args;
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    }
    // A callback that records its flags under a name of its own.
    PlafWebRequestHelper::FileCallback Recorder(std::vector<bool>& flags, const std::string& name) {
        return {&flags, name, [&flags](bool ok) { flags.push_back(ok); }};
    }
};

TEST_F(WebRequestHelperTest, DownloadsForOneUrlAreMerged) {
    WriteSite("pic.bin", "picture bytes");
    const std::string url = peer->Url("/pic.bin");
    std::vector<bool> first, second, twice;
    peer->SetFaults({{.path = "/pic.bin", .bytesPerSecond = 200}});  // still in flight for the later calls
    helper->DownloadFile(url, Target("dl/first.bin"), Recorder(first, "a"));
    helper->DownloadFile(url, Target("dl/second.bin"), Recorder(second, "b"));
    helper->DownloadFile(url, Target("dl/third.bin"), Recorder(twice, "c"));
    helper->DownloadFile(url, Target("dl/fourth.bin"), Recorder(twice, "c"));  // the same callback again
    EXPECT_TRUE(helper->IsFilePending(url));
    ASSERT_TRUE(RunUntil([&] { return !first.empty(); }));

    EXPECT_EQ(Gets("/pic.bin"), 1u);
    EXPECT_EQ(first, std::vector<bool>{true});
    EXPECT_EQ(second, std::vector<bool>{true});
    EXPECT_EQ(twice, std::vector<bool>{true});
    EXPECT_EQ(Read(Target("dl/first.bin")), "picture bytes");
    EXPECT_FALSE(fs::exists(Target("dl/second.bin")));
    EXPECT_FALSE(fs::exists(Target("dl/" + PlafWebRequestHelper::TempFileName(url))));
    EXPECT_FALSE(helper->IsFilePending(url));
    EXPECT_EQ(LogCount("[PlafWebRequestHelper._DownloadFile] bengin " + url), 1u);
    EXPECT_EQ(LogCount("[PlafWebRequestHelper._DownloadFile] success : " + url), 1u);

    // After completion a new call sends a new request.
    peer->ClearFaults();
    helper->DownloadFile(url, Target("dl/first.bin"), Recorder(first, "a"));
    ASSERT_TRUE(RunUntil([&] { return first.size() == 2; }));
    EXPECT_EQ(Gets("/pic.bin"), 2u);
}

TEST_F(WebRequestHelperTest, CallbacksWithoutAnOwnerAreNeverMerged) {
    WriteSite("pic.bin", "x");
    int calls = 0;
    peer->SetFaults({{.path = "/pic.bin", .bytesPerSecond = 50}});
    for (int i = 0; i < 2; ++i) helper->DownloadFile(peer->Url("/pic.bin"), Target("p.bin"), [&calls](bool) { ++calls; });
    ASSERT_TRUE(RunUntil([&] { return calls == 2; }));
    EXPECT_EQ(Gets("/pic.bin"), 1u);
}

TEST_F(WebRequestHelperTest, AnEmptyUrlSendsNothing) {
    bool called = false;
    helper->DownloadFile("", Target("x.bin"), [&](bool) { called = true; });
    helper->GetTexture("", [&](const std::shared_ptr<plaf::Texture2D>&) { called = true; });
    helper->GetAssetBundle("", [&](const AssetBundleDownload&) { called = true; });
    Steps(5);
    EXPECT_FALSE(called);
    EXPECT_TRUE(peer->Requests().empty());
}

TEST_F(WebRequestHelperTest, AFailedDownloadLeavesNoTarget) {
    std::ofstream(Target("old.bin")) << "an older copy";
    std::vector<bool> flags;
    helper->DownloadFile(peer->Url("/missing.bin"), Target("old.bin"), Recorder(flags, "a"));
    ASSERT_TRUE(RunUntil([&] { return !flags.empty(); }));
    EXPECT_EQ(flags, std::vector<bool>{false});
    EXPECT_FALSE(fs::exists(Target("old.bin")));
    EXPECT_EQ(LogCount("[PlafWebRequestHelper._DownloadFile] failed : " + peer->Url("/missing.bin")), 1u);
    EXPECT_EQ(LogCount("www.error : HTTP 404"), 1u);
}

TEST_F(WebRequestHelperTest, ABodyPastTheDownloadLimitFails) {
    WriteSite("big.bin", std::string(5000, 'b'));
    plaf::Settings::Set("MaxDownloadBytes", "4096");
    std::vector<bool> flags;
    helper->DownloadFile(peer->Url("/big.bin"), Target("big.bin"), Recorder(flags, "a"));
    ASSERT_TRUE(RunUntil([&] { return !flags.empty(); }));
    EXPECT_EQ(flags, std::vector<bool>{false});
    EXPECT_FALSE(fs::exists(Target("big.bin")));
    EXPECT_EQ(LogCount("www.error : body longer than 4096 bytes"), 1u);
}

TEST_F(WebRequestHelperTest, TargetsOutsideThePersistentFolderAreRefused) {
    WriteSite("pic.bin", "x");
    const std::string outside = dir + "/outside.bin";
    std::ofstream(outside) << "keep";
    fs::create_symlink(dir, Target("escape"));
    const std::string targets[] = {outside, Target("../outside.bin"), Target("escape/outside.bin"), ""};
    for (const std::string& target : targets) {
        SCOPED_TRACE(target);
        std::vector<bool> flags;
        helper->DownloadFile(peer->Url("/pic.bin"), target, Recorder(flags, "a"));
        ASSERT_TRUE(RunUntil([&] { return !flags.empty(); }));
        EXPECT_EQ(flags, std::vector<bool>{false});
    }
    EXPECT_EQ(Read(outside), "keep");
    EXPECT_EQ(LogCount("[PlafWebRequestHelper._DownloadFile] refused target : "), 4u);
    EXPECT_TRUE(peer->Requests().empty());
}

TEST_F(WebRequestHelperTest, CollidingTemporaryNamesGetTheirOwnFiles) {
    WriteSite("a.bin", std::string(300, 'a'));
    WriteSite("b.bin", std::string(300, 'b'));
    // Two URLs of different files whose temporary names are the same.
    // The hash keeps much of the structure of short digit suffixes, so the queries are
    // well-mixed tokens: about 20 colliding pairs are expected among 300000 of each.
    auto token = [](uint64_t z) {
        z += 0x9e3779b97f4a7c15ull;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        char text[17];
        std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(z ^ (z >> 31)));
        return std::string(text);
    };
    const int kTries = 300000;
    std::unordered_map<std::string, std::string> urlOfName;
    for (int i = 0; i < kTries; ++i) {
        std::string url = peer->Url("/a.bin?" + token(i));
        urlOfName.emplace(PlafWebRequestHelper::TempFileName(url), url);
    }
    std::string urlA, urlB;
    for (int i = kTries; i < 2 * kTries && urlB.empty(); ++i) {
        std::string url = peer->Url("/b.bin?" + token(i));
        auto it = urlOfName.find(PlafWebRequestHelper::TempFileName(url));
        if (it != urlOfName.end()) urlA = it->second, urlB = url;
    }
    ASSERT_FALSE(urlB.empty());
    ASSERT_EQ(PlafWebRequestHelper::TempFileName(urlA), PlafWebRequestHelper::TempFileName(urlB));
    peer->SetFaults({{.path = "*", .bytesPerSecond = 1500}});
    std::vector<bool> a, b;
    helper->DownloadFile(urlA, Target("same/a.bin"), Recorder(a, "a"));
    helper->DownloadFile(urlB, Target("same/b.bin"), Recorder(b, "b"));
    ASSERT_TRUE(RunUntil([&] { return !a.empty() && !b.empty(); }));
    EXPECT_TRUE(peer->SawConcurrentTransfers());
    EXPECT_EQ(a, std::vector<bool>{true});
    EXPECT_EQ(b, std::vector<bool>{true});
    EXPECT_EQ(Read(Target("same/a.bin")), std::string(300, 'a'));
    EXPECT_EQ(Read(Target("same/b.bin")), std::string(300, 'b'));
}

TEST_F(WebRequestHelperTest, TexturesAreMergedAndNoneOnAnError) {
    GenerateMedia("png " + siteDir + "/pic.png 64 32");
    std::vector<std::shared_ptr<plaf::Texture2D>> got;
    auto record = [&got](const std::shared_ptr<plaf::Texture2D>& t) { got.push_back(t); };
    helper->GetTexture(peer->Url("/pic.png"), {&got, "a", record});
    helper->GetTexture(peer->Url("/pic.png"), {&got, "b", record});
    ASSERT_TRUE(RunUntil([&] { return got.size() == 2; }));
    EXPECT_EQ(Gets("/pic.png"), 1u);
    ASSERT_TRUE(got[0]);
    EXPECT_EQ(got[0], got[1]);
    EXPECT_EQ(got[0]->width, 64);
    EXPECT_EQ(got[0]->height, 32);
    EXPECT_TRUE(got[0]->isReadable);

    got.clear();
    peer->SetFaults({{.path = "/pic.png", .status = 500}});
    helper->GetTexture(peer->Url("/pic.png"), record);
    WriteSite("junk.png", "not a picture");
    helper->GetTexture(peer->Url("/junk.png"), record);
    ASSERT_TRUE(RunUntil([&] { return got.size() == 2; }));
    EXPECT_FALSE(got[0]);
    EXPECT_FALSE(got[1]);
}

TEST_F(WebRequestHelperTest, AssetBundlesComeWithTheirDownloadInSuccessAndFailure) {
    Generate("bundle", siteDir + "/good.plaf3d", BundleSpec(json::array({Asset("pic", "texture", {{"width", 8}, {"height", 4}})})));
    WriteSite("junk.plaf3d", "not a bundle");
    std::map<std::string, AssetBundleDownload> got;
    auto fetch = [&](const std::string& path) {
        helper->GetAssetBundle(peer->Url(path), [&got, path](const AssetBundleDownload& d) { got[path] = d; });
    };
    fetch("/good.plaf3d");
    fetch("/junk.plaf3d");
    fetch("/none.plaf3d");
    ASSERT_TRUE(RunUntil([&] { return got.size() == 3; }));

    ASSERT_TRUE(got["/good.plaf3d"].assetBundle);
    EXPECT_TRUE(got["/good.plaf3d"].assetBundle->Contains("pic"));
    EXPECT_EQ(got["/good.plaf3d"].request->Status(), 200);
    const std::string junk = peer->Url("/junk.plaf3d");
    EXPECT_FALSE(got["/junk.plaf3d"].assetBundle);
    EXPECT_EQ(LogCount("[PlafWebRequestHelper._GetAssetBundle] bengin load : " + junk), 1u);
    EXPECT_EQ(LogCount("[PlafWebRequestHelper._GetAssetBundle] load failed : " + junk), 1u);
    EXPECT_EQ(LogCount("www.isNetworkError : False"), 2u);
    EXPECT_EQ(LogCount("www.isHttpError : False"), 1u);
    EXPECT_EQ(LogCount("www.isHttpError : True"), 1u);
    EXPECT_EQ(LogCount("www.error : HTTP 404"), 1u);
    EXPECT_FALSE(got["/junk.plaf3d"].error.empty());
    EXPECT_TRUE(got["/none.plaf3d"].isHttpError);
}

TEST_F(WebRequestHelperTest, AudioClipsCallBackOnlyOnSuccess) {
    GenerateMedia("wav " + siteDir + "/s.wav 4000 8000 1 2");  // 0.5 s
    std::vector<std::shared_ptr<plaf::AudioClip>> clips;
    auto record = [&clips](const std::shared_ptr<plaf::AudioClip>& c) { clips.push_back(c); };
    helper->GetAudioClip(peer->Url("/s.wav"), record, plaf::AudioType::WAV);
    ASSERT_TRUE(RunUntil([&] { return clips.size() == 1; }));
    EXPECT_FLOAT_EQ(clips[0]->length, 0.5f);

    WriteSite("junk.wav", "junk");
    helper->GetAudioClip(peer->Url("/missing.wav"), record, plaf::AudioType::WAV);
    helper->GetAudioClip(peer->Url("/junk.wav"), record, plaf::AudioType::WAV);
    ASSERT_TRUE(RunUntil([&] { return peer->Requests().size() == 3; }));
    Steps(20);
    EXPECT_EQ(clips.size(), 1u);
}

TEST_F(WebRequestHelperTest, GetPostAndPutReachThePeer) {
    WriteSite("hello.txt", "hello");
    std::string body;
    bool posted = false;
    std::vector<bool> put;
    helper->Get(peer->Url("/hello.txt"), [&](plaf::WebRequest& r) { body = r.Text(); });
    helper->Post(peer->Url("/form"), {{"name", {'a'}, "", ""}, {"file", {1, 2, 3}, "f.bin", "application/octet-stream"}},
                 [&](plaf::WebRequest& r) { posted = r.Status() == 200; });
    helper->UploadByPut(peer->Url("/up"), std::vector<uint8_t>(777, 9), [&](bool ok) { put.push_back(ok); });
    ASSERT_TRUE(RunUntil([&] { return !body.empty() && posted && !put.empty(); }));
    EXPECT_EQ(body, "hello");
    EXPECT_EQ(put, std::vector<bool>{true});
    auto form = peer->Requests("/form");
    ASSERT_EQ(form.size(), 1u);
    EXPECT_EQ(form[0].method, "POST");
    EXPECT_EQ(form[0].parts, (std::vector<std::string>{"name", "file"}));
    auto up = peer->Requests("/up");
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(up[0].method, "PUT");
    EXPECT_EQ(up[0].bodyLength, 777);

    peer->SetFaults({{.path = "/up", .status = 403}});
    helper->UploadByPut(peer->Url("/up"), {1}, [&](bool ok) { put.push_back(ok); });
    ASSERT_TRUE(RunUntil([&] { return put.size() == 2; }));
    EXPECT_FALSE(put[1]);
}

} // namespace
} // namespace restest
