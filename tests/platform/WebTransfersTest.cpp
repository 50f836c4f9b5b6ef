// The web request's form POST and raw upload against the loopback update
// site, and the decoders of finished bodies on generated media files.
#include "HttpTestSite.h"

#include "platform/WebDecoders.h"
#include "platform/WebRequest.h"

#include <cstdlib>
#include <filesystem>

namespace httptest {
namespace {

namespace fs = std::filesystem;
using plaf::WebRequest;

// Waits for a request up to kGuard and hands it back, so a test can wrap the call that starts it.
// The check is an EXPECT: a request that times out is still returned and the caller's own checks
// run too.
std::shared_ptr<WebRequest> Finish(std::shared_ptr<WebRequest> r) {
    EXPECT_TRUE(r->WaitForDone(kGuard)) << r->Url();
    return r;
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, not a failure at this point.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::string text = ReadFile(path);
    return std::vector<uint8_t>(text.begin(), text.end());
}

// Runs tests/fixtures/gen_media.py with the arguments.
void GenerateMedia(const std::string& args) {
    std::string cmd = std::string("/usr/bin/python3 ") + CLIENT_SOURCE_DIR + "/tests/fixtures/gen_media.py " + args;
    // ASSERT_EQ returns from this helper alone, which is why it is void; the calling test carries
    // on and meets the absent file later.
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
}

using WebTransfersTest = HttpTestBase;

TEST_F(WebTransfersTest, PostMultipartSendsEveryPartInOrder) {
    auto site = Plain();
    // A plain field, a file of 300 bytes and a field with no bytes; the last one must still show
    // up among the logged parts.
    std::vector<plaf::WebFormSection> form{
        {"user", {'b', 'o', 'b'}, "", ""},
        {"picture", std::vector<uint8_t>(300, 7), "p.png", "image/png"},
        {"empty", {}, "", ""},
    };
    auto r = Finish(WebRequest::PostMultipart(site->Url("/form"), form));
    EXPECT_EQ(r->Error(), "");
    EXPECT_EQ(r->Status(), 200);
    auto log = site->Requests();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].method, "POST");
    EXPECT_EQ(log[0].path, "/form");
    // rfind from position 0 is a prefix test, because the boundary parameter follows the type.
    EXPECT_EQ(log[0].contentType.rfind("multipart/form-data", 0), 0u) << log[0].contentType;
    EXPECT_EQ(log[0].parts, (std::vector<std::string>{"user", "picture", "empty"}));
    // The site's reply quotes the length it counted, so the check needs no knowledge of the
    // boundary's size.
    EXPECT_EQ(r->Text(), "received " + std::to_string(log[0].bodyLength) + " bytes\n");
}

TEST_F(WebTransfersTest, UploadSendsTheRawBodyWithItsMethodAndType) {
    auto site = Plain();
    struct Case {
        std::string method, contentType, logged;
        size_t size;
    };
    // A body sent without a type is logged as "-". The last row has size 0: an empty body must
    // still arrive as a request.
    const Case cases[] = {
        {"PUT", "", "-", 1234},
        {"PUT", "application/json", "application/json", 2},
        {"POST", "text/plain", "text/plain", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method + " " + c.contentType);
        // Each round expects exactly one logged request, so the earlier ones are dropped first.
        site->ClearRequests();
        auto r = Finish(WebRequest::Upload(site->Url("/up"), c.method, std::vector<uint8_t>(c.size, 'x'), c.contentType));
        EXPECT_EQ(r->Error(), "");
        auto log = site->Requests();
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].method, c.method);
        EXPECT_EQ(log[0].contentType, c.logged);
        EXPECT_EQ(log[0].bodyLength, static_cast<int64_t>(c.size));
        EXPECT_TRUE(log[0].parts.empty());
    }
    // The fault is limited to PUT on this path and turns the same upload into an HTTP error.
    site->SetFaults({{.path = "/up", .methods = {"PUT"}, .status = 500}});
    auto failed = Finish(WebRequest::Upload(site->Url("/up"), "PUT", {1, 2}, ""));
    EXPECT_TRUE(failed->IsHttpError());
}

TEST_F(WebTransfersTest, DecodersReadTheirFormatsAndRefuseTheRest) {
    GenerateMedia("png " + folder + "/p.png 48 20");
    GenerateMedia("wav " + folder + "/s.wav 16000 8000 2 2");  // 2 s: 64000 data bytes at 32000 a second
    std::string error;

    auto texture = plaf::DecodeTexture(ReadBytes(folder + "/p.png"), "p", false, error);
    ASSERT_TRUE(texture) << error;
    EXPECT_EQ(texture->width, 48);
    EXPECT_EQ(texture->height, 20);
    EXPECT_FALSE(texture->isReadable);

    auto clip = plaf::DecodeAudioClip(ReadBytes(folder + "/s.wav"), "s", plaf::AudioType::WAV, error);
    ASSERT_TRUE(clip) << error;
    EXPECT_FLOAT_EQ(clip->length, 2.0f);

    std::vector<uint8_t> png = ReadBytes(folder + "/p.png");
    std::vector<uint8_t> wav = ReadBytes(folder + "/s.wav");
    std::vector<uint8_t> badSize = png;
    // A PNG has 8 signature bytes, then a 4-byte length and the 4-byte type of its first chunk, so
    // the width is at 16 to 19. The chunk's checksum is not renewed.
    badSize[16] = badSize[17] = badSize[18] = badSize[19] = 0;  // width 0
    // The 20-byte cut ends right after the width and before the height.
    const std::vector<std::vector<uint8_t>> notTextures{{}, data, wav, {png.begin(), png.begin() + 20}, badSize};
    for (const auto& body : notTextures) {
        // Emptied so that a message can only come from this call.
        error.clear();
        EXPECT_FALSE(plaf::DecodeTexture(body, "bad", true, error));
        EXPECT_FALSE(error.empty());
    }
    std::vector<uint8_t> noFormat = wav;
    // The RIFF header takes 12 bytes, so the name of the first chunk starts at 12.
    std::copy_n("junk", 4, noFormat.begin() + 12);  // the "fmt " chunk renamed
    // The 30-byte cut ends inside the format chunk, whose body starts at 20.
    const std::vector<std::vector<uint8_t>> notClips{{}, png, noFormat, {wav.begin(), wav.begin() + 30}};
    for (const auto& body : notClips) {
        error.clear();
        EXPECT_FALSE(plaf::DecodeAudioClip(body, "bad", plaf::AudioType::WAV, error));
        EXPECT_FALSE(error.empty());
    }
    // These bytes decode as WAV above; asked for as MPEG they are refused, so the content does not
    // override the requested type.
    EXPECT_FALSE(plaf::DecodeAudioClip(wav, "mp3", plaf::AudioType::MPEG, error));
    EXPECT_FALSE(plaf::DecodeAssetBundle(png, "bundle", error));
    EXPECT_FALSE(error.empty());
}

} // namespace
} // namespace httptest
