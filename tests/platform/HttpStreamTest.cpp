// The blocking HEAD and piece-by-piece GET against the loopback update site.
#include "HttpTestSite.h"

#include "platform/HttpStream.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace httptest {
namespace {

using plaf::HttpError;
using plaf::HttpStream;
using plaf::HttpStreamOptions;

struct HttpStreamTest : HttpTestBase {
    // Reads the rest of the body in pieces of at most `max` bytes, checking each size.
    static std::vector<uint8_t> ReadAll(HttpStream& s, size_t max, size_t* pieces = nullptr) {
        // The spare 16 bytes hold the 0xAA marker that shows whether Read stays within the `max`
        // it was given.
        std::vector<uint8_t> out, buf(max + 16, 0xAA);
        size_t count = 0;
        // A Read of 0 marks the end of the body and stops the loop. An HttpError is not caught
        // here, so it reaches the calling test.
        while (size_t n = s.Read(buf.data(), max)) {
            EXPECT_LE(n, max);
            EXPECT_EQ(buf[max], 0xAA);  // nothing written past the piece
            out.insert(out.end(), buf.begin(), buf.begin() + static_cast<long>(n));
            ++count;
        }
        if (pieces) *pieces = count;
        return out;
    }
    static HttpStreamOptions Options(std::optional<int64_t> from = std::nullopt, long timeoutMs = 20000,
                                     long readWriteTimeoutMs = 20000) {
        HttpStreamOptions o;
        o.timeoutMs = timeoutMs;
        o.readWriteTimeoutMs = readWriteTimeoutMs;
        o.rangeFrom = from;
        return o;
    }
};

// A socket that completes connections (the kernel's backlog) but never answers.
struct SilentServer {
    // Connections stay in the listen backlog: since nothing calls accept, a client connects at
    // once and then waits for headers until its own time-out.
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    uint16_t port = 0;
    SilentServer() {
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The zeroed sin_port asks the kernel for a free port, so getsockname can read the chosen
        // one only after this bind. Tests running side by side then do not fight over a fixed
        // number.
        bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
        listen(fd, 8);
        socklen_t len = sizeof(addr);
        getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        port = ntohs(addr.sin_port);
    }
    ~SilentServer() { close(fd); }
};

TEST_F(HttpStreamTest, RangedGetGives206FromTheOffsetInPieces) {
    auto site = Plain();
    auto s = HttpStream::Get(site->Url("/a.bin"), Options(300));
    EXPECT_EQ(s->Status(), 206);
    EXPECT_EQ(s->ContentRangeStart(), 300);
    // The length is that of the part sent, not of the file: 1000 - 300 = 700.
    EXPECT_EQ(s->ContentLength(), 700);
    size_t pieces = 0;
    EXPECT_EQ(ReadAll(*s, 64, &pieces), std::vector<uint8_t>(data.begin() + 300, data.end()));
    // 700 / 64 is 10.9, hence at least 11 pieces. More are accepted, as a Read may return less
    // than was asked for.
    EXPECT_GE(pieces, 11u);  // 700 bytes at most 64 at a time
    EXPECT_EQ(s->Read(nullptr, 0), 0u);
    ASSERT_EQ(site->Requests().size(), 1u);
    EXPECT_EQ(site->Requests()[0].range, "bytes=300-");
}

TEST_F(HttpStreamTest, WholeBodiesAndAnswersThatIgnoreTheRange) {
    auto site = Plain();
    auto whole = HttpStream::Get(site->Url("/a.bin"), Options());
    EXPECT_EQ(whole->Status(), 200);
    EXPECT_EQ(whole->ContentLength(), 1000);
    EXPECT_EQ(whole->ContentRangeStart(), std::nullopt);
    EXPECT_EQ(ReadAll(*whole, 2048), data);
    // The site logs "-" for a request that carried no range.
    EXPECT_EQ(site->Requests().back().range, "-");

    // The site now answers a ranged request with 200 and the whole file. A caller that resumes a
    // download has to check Status or ContentRangeStart, or it would append byte 0 where it
    // expects byte 300.
    site->SetFaults({{.path = "/a.bin", .ignoreRange = true}});
    auto ignored = HttpStream::Get(site->Url("/a.bin"), Options(300));
    EXPECT_EQ(ignored->Status(), 200);
    EXPECT_EQ(ignored->ContentRangeStart(), std::nullopt);
    EXPECT_EQ(ReadAll(*ignored, 2048), data);
    EXPECT_EQ(site->Requests().back().range, "bytes=300-");
}

TEST_F(HttpStreamTest, StatusesAreReturnedNotThrown) {
    auto site = Plain();
    site->SetFaults({{.path = "/busy.bin", .status = 503}});
    struct Case {
        std::string path;
        std::optional<int64_t> from;
        long status;
    } cases[] = {{"/missing.bin", std::nullopt, 404}, {"/busy.bin", std::nullopt, 503}, {"/a.bin", 1000, 416}};
    for (const auto& c : cases) {
        auto s = HttpStream::Get(site->Url(c.path), Options(c.from));
        EXPECT_EQ(s->Status(), c.status) << c.path;
        ReadAll(*s, 2048);  // the error body is readable and ends
    }
}

TEST_F(HttpStreamTest, NoAnswerThrows) {
    SilentServer silent;
    auto stranger = Https(true);
    // With this CA set, the stranger's certificate is checked against a CA that did not sign it,
    // so its handshake fails.
    plaf::Settings::Set("HttpCaFile", ca->CaFile());
    const std::string urls[] = {
        "http://127.0.0.1:" + std::to_string(peertest::ClosedPort()) + "/a.bin",
        "http://127.0.0.1:" + std::to_string(silent.port) + "/a.bin",  // no headers within the time-out
        stranger->Url("/a.bin"),                                        // a certificate of an unknown CA
    };
    for (const auto& url : urls) {
        // Only the first time-out is cut to 300 ms; the read time-out keeps its 20000 ms default.
        // The silent server is thus given up by the bound on the answer, not by the one on
        // reading.
        EXPECT_THROW(HttpStream::Get(url, Options(std::nullopt, 300)), HttpError) << url;
        EXPECT_THROW(HttpStream::Head(url, 300), HttpError) << url;
    }
}

TEST_F(HttpStreamTest, HttpsWithTheTrustedCa) {
    auto site = Https();
    plaf::Settings::Set("HttpCaFile", ca->CaFile());
    // Offset 990 leaves the last ten bytes, 990 to 999.
    auto s = HttpStream::Get(site->Url("/a.bin"), Options(990));
    EXPECT_EQ(s->Status(), 206);
    EXPECT_EQ(ReadAll(*s, 2048), std::vector<uint8_t>(data.begin() + 990, data.end()));
    EXPECT_EQ(HttpStream::Head(site->Url("/a.bin"), 5000), 1000);
}

TEST_F(HttpStreamTest, ABodyWithoutBytesForTheReadTimeOutThrows) {
    auto site = Plain();
    site->SetFaults({{.path = "/a.bin", .stallAfter = 100}});
    // Get succeeds because the headers and the first 100 bytes arrive. The 300 ms bound applies to
    // the wait for more bytes, so the error comes out of Read.
    auto s = HttpStream::Get(site->Url("/a.bin"), Options(std::nullopt, 20000, 300));
    uint8_t buf[2048];
    // Declared outside the macro so that the count survives the exception and can be checked after
    // it.
    size_t got = 0;
    EXPECT_THROW(
        {
            while (size_t n = s->Read(buf, sizeof(buf))) got += n;
        },
        HttpError);
    // Bytes that came before the stall are handed out before the error is thrown.
    EXPECT_EQ(got, 100u);
    // A pause shorter than the time-out is waited out.
    site->SetFaults({{.path = "/a.bin", .stallAfter = 100, .stallSeconds = 0.1}});
    auto slow = HttpStream::Get(site->Url("/a.bin"), Options(std::nullopt, 20000, 5000));
    EXPECT_EQ(ReadAll(*slow, 2048), data);
}

TEST_F(HttpStreamTest, AbortMidBodyClosesTheConnection) {
    auto site = Plain();
    // The fault serves one request, so the GET after the abort gets the whole body.
    site->SetFaults({{.path = "/a.bin", .count = 1, .stallAfter = 100}});
    auto s = HttpStream::Get(site->Url("/a.bin"), Options());
    uint8_t buf[64];
    EXPECT_EQ(s->Read(buf, sizeof(buf)), 64u);
    s->Abort();
    // After Abort, Read throws instead of returning 0, since 0 would make a cut body look
    // complete.
    EXPECT_THROW(s->Read(buf, sizeof(buf)), HttpError);
    auto next = HttpStream::Get(site->Url("/a.bin"), Options());
    EXPECT_EQ(ReadAll(*next, 2048), data);
    // Had Abort left the connection open, the stalled transfer would still be running beside the
    // second one.
    EXPECT_FALSE(site->SawConcurrentTransfers());
}

TEST_F(HttpStreamTest, HeadGivesTheLengthOrMinusOneAndThrowsOnErrors) {
    auto site = Plain();
    EXPECT_EQ(HttpStream::Head(site->Url("/a.bin"), 5000), 1000);
    EXPECT_THROW(HttpStream::Head(site->Url("/missing.bin"), 5000), HttpError);
    // The 503 is limited to one HEAD: the first Head below throws and the second one gets 1000.
    site->SetFaults({{.path = "/a.bin", .methods = {"HEAD"}, .count = 1, .status = 503},
                     {.path = "/hello.txt", .noLength = true}});
    EXPECT_THROW(HttpStream::Head(site->Url("/a.bin"), 5000), HttpError);
    EXPECT_EQ(HttpStream::Head(site->Url("/a.bin"), 5000), 1000);
    // A missing length is not a failure: -1 tells it apart from an error, which throws.
    EXPECT_EQ(HttpStream::Head(site->Url("/hello.txt"), 5000), -1);
    for (const auto& r : site->Requests()) EXPECT_EQ(r.method, "HEAD");
}

} // namespace
} // namespace httptest
