// The asynchronous web request against the loopback update site, and on local files.
#include "HttpTestSite.h"

#include "platform/WebRequest.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

namespace httptest {
namespace {

using plaf::WebRequest;

struct WebRequestTest : HttpTestBase {
    // Waits on the calling thread, so the values a test checks afterwards are final. A failed wait
    // is recorded but does not stop the test, and the request is returned in either case.
    static std::shared_ptr<WebRequest> Finish(const std::string& url, double timeoutSeconds = 0) {
        auto r = WebRequest::Get(url, timeoutSeconds);
        EXPECT_TRUE(r->WaitForDone(kGuard)) << url;
        EXPECT_TRUE(r->IsDone());
        return r;
    }
};

std::string Lower(std::string s) {
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for bytes above 0x7F.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

TEST(FormEncodeTest, EveryNameAndValueIsPercentEncodedInOrder) {
    struct Case {
        std::vector<plaf::FormField> fields;
        std::string body;
    };
    // A space becomes %20 and not "+", so a real "+" has to become %2B. Encoding goes byte by
    // byte: the two UTF-8 bytes C3 A9 give %C3%A9. The four characters "-._~" stay as they are, an
    // empty value keeps its "=", and no fields give an empty body.
    const std::vector<Case> cases = {
        {{}, ""},
        {{{"account", "ann"}, {"password", "a&b=c+d e\xC3\xA9"}}, "account=ann&password=a%26b%3Dc%2Bd%20e%C3%A9"},
        {{{"gsid", "0"}, {"session", ""}}, "gsid=0&session="},
        {{{"n a", "-._~/?#@%"}}, "n%20a=-._~%2F%3F%23%40%25"},
    };
    for (const Case& c : cases) EXPECT_EQ(plaf::FormEncode(c.fields), c.body);
}

TEST_F(WebRequestTest, GetsTheBodyWithStatusAndProgress) {
    auto site = Plain();
    auto r = Finish(site->Url("/a.bin"));
    EXPECT_EQ(r->Error(), "");
    EXPECT_FALSE(r->IsNetworkError());
    EXPECT_FALSE(r->IsHttpError());
    EXPECT_EQ(r->Status(), 200);
    EXPECT_EQ(r->Bytes(), data);
    EXPECT_EQ(r->BytesDownloaded(), 1000u);
    EXPECT_EQ(r->Progress(), 1.0f);
    EXPECT_EQ(r->Url(), site->Url("/a.bin"));
    // The query takes no part in finding the file, and the site's log lists the request under the
    // path without it, as the count for "/hello.txt" below relies on.
    EXPECT_EQ(Finish(site->Url("/hello.txt?v=3"))->Text(), "hello");
    // Two requests for two calls: no probe or retry was sent beside them.
    ASSERT_EQ(site->Requests().size(), 2u);
    EXPECT_EQ(site->Requests("/hello.txt").size(), 1u);
    EXPECT_EQ(site->Requests()[0].method, "GET");
    EXPECT_EQ(site->Requests()[0].range, "-");
}

TEST_F(WebRequestTest, ProgressGrowsFromTheContentLengthWhileTheBodyArrives) {
    auto site = Plain();
    // The body held after its first half until the request ends: the half shows however late
    // it is looked at.
    site->SetFaults({{.path = "/a.bin", .count = 1, .stallAfter = 500}});
    auto held = WebRequest::Get(site->Url("/a.bin"));
    // Bounds the polling loop, so a transfer that gets stuck fails the test instead of hanging it.
    auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (held->BytesDownloaded() < 500 && !held->IsDone() && std::chrono::steady_clock::now() < guard)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // A request that is done here has failed, because the site holds back the second half; the
    // error text is printed to tell why.
    ASSERT_FALSE(held->IsDone()) << held->Error();
    // 500 of 1000 bytes is 0.5, which a float holds exactly, so plain equality is enough.
    EXPECT_EQ(held->Progress(), 0.5f);
    // Ends the held transfer before the next request for the same path starts.
    held->Abort();

    // The slow rate leaves time to see the request unfinished just below and to sample its
    // progress about every 2 ms.
    site->SetFaults({{.path = "/a.bin", .bytesPerSecond = 5000}});  // 0.2 s for the body
    auto r = WebRequest::Get(site->Url("/a.bin"));
    EXPECT_FALSE(r->IsDone());
    std::vector<float> seen;
    guard = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!r->IsDone() && std::chrono::steady_clock::now() < guard) {
        seen.push_back(r->Progress());
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(r->IsDone());
    // Samples may repeat while no new bytes come in, but progress must not go back.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(r->Progress(), 1.0f);
    EXPECT_EQ(r->Bytes(), data);
}

TEST_F(WebRequestTest, ProgressStaysZeroWithoutALength) {
    auto site = Plain();
    // Without a length there is no total to divide by, and the slow rate keeps the request running
    // for about 0.2 s so that this can be seen with part of the body already here.
    site->SetFaults({{.path = "/a.bin", .noLength = true, .bytesPerSecond = 5000}});
    auto r = WebRequest::Get(site->Url("/a.bin"));
    while (!r->IsDone() && r->BytesDownloaded() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The request may have ended by the time the polling loop stops, so progress is checked only
    // if it is still running.
    if (!r->IsDone()) {
        EXPECT_EQ(r->Progress(), 0.0f);
    }
    ASSERT_TRUE(r->WaitForDone(kGuard));
    EXPECT_EQ(r->Bytes(), data);
}

TEST_F(WebRequestTest, FailuresAreHttpOrNetworkErrors) {
    auto site = Plain();
    site->SetFaults({{.path = "/busy.bin", .status = 503}});
    // The cases split by whether an answer came. An answer with an error status is an HTTP error
    // with a fixed text; a refused connection or an unknown host leaves status 0 and a text that
    // is not compared word for word. Names under ".invalid" are reserved and do not resolve, and
    // "/" gives 404 because the site does not serve the folder itself.
    struct Case {
        std::string url;
        long status;
        bool http;
        std::string error;  // exact, or "" for any curl text
    } cases[] = {
        {site->Url("/missing.bin"), 404, true, "HTTP 404"},
        {site->Url("/busy.bin"), 503, true, "HTTP 503"},
        {site->Url("/"), 404, true, "HTTP 404"},
        {"http://127.0.0.1:" + std::to_string(peertest::ClosedPort()) + "/a.bin", 0, false, ""},
        {"http://no-such-host.invalid/a.bin", 0, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        auto r = Finish(c.url);
        EXPECT_EQ(r->Status(), c.status);
        EXPECT_EQ(r->IsHttpError(), c.http);
        // The two kinds of error exclude each other, so a failed request is exactly one of them.
        EXPECT_EQ(r->IsNetworkError(), !c.http);
        if (c.http) {
            EXPECT_EQ(r->Error(), c.error);
        } else {
            EXPECT_FALSE(r->Error().empty());
        }
    }
}

TEST_F(WebRequestTest, HttpsWorksWithTheTrustedTestCa) {
    auto site = Https();
    plaf::Settings::Set("HttpCaFile", ca->CaFile());
    for (std::string base : {site->BaseUrl(), "https://127.0.0.1:" + std::to_string(site->Port())}) {
        auto r = Finish(base + "/a.bin");
        EXPECT_EQ(r->Error(), "") << base;
        EXPECT_EQ(r->Status(), 200);
        EXPECT_EQ(r->Bytes(), data);
    }
}

TEST_F(WebRequestTest, UntrustedCertificatesAreNetworkErrors) {
    // A site whose certificate the trusted CA did not sign; then the right site without
    // the CA setting (the system store does not know the test CA).
    auto stranger = Https(true);
    auto site = Https();
    plaf::Settings::Set("HttpCaFile", ca->CaFile());
    auto r = Finish(stranger->Url("/a.bin"));
    EXPECT_TRUE(r->IsNetworkError());
    EXPECT_FALSE(r->IsHttpError());
    // The handshake fails before an HTTP answer can arrive, so there is neither a status nor a
    // body.
    EXPECT_EQ(r->Status(), 0);
    EXPECT_TRUE(r->Bytes().empty());
    // Lower-cased first, so the check does not depend on how the library capitalises its message.
    EXPECT_NE(Lower(r->Error()).find("certificate"), std::string::npos) << r->Error();

    plaf::Settings::Clear();
    // The same CA had been set a moment ago, so this failure also shows that a request goes by the
    // setting as it stands when the request is made.
    auto unset = Finish(site->Url("/a.bin"));
    EXPECT_TRUE(unset->IsNetworkError()) << unset->Error();
    EXPECT_TRUE(unset->Bytes().empty());
}

TEST_F(WebRequestTest, TimeOutEndsAStalledBody) {
    auto site = Plain();
    site->SetFaults({{.path = "/a.bin", .stallAfter = 100}});
    // The first 100 bytes do arrive; the 0.3 s bound then ends the request although it had already
    // made progress.
    auto r = Finish(site->Url("/a.bin"), 0.3);
    EXPECT_TRUE(r->IsNetworkError());
    EXPECT_NE(Lower(r->Error()).find("timed out"), std::string::npos) << r->Error();
    // Without a bound the same request is still running.
    site->SetFaults({{.path = "/a.bin", .stallAfter = 100, .stallSeconds = 0.5}});
    auto unbounded = WebRequest::Get(site->Url("/a.bin"));
    // The argument limits the wait and not the request: after 0.3 s of a 0.5 s stall it returns
    // false, the transfer goes on, and the second wait gets the whole body.
    EXPECT_FALSE(unbounded->WaitForDone(0.3));
    ASSERT_TRUE(unbounded->WaitForDone(kGuard));
    EXPECT_EQ(unbounded->Bytes(), data);
}

TEST_F(WebRequestTest, AbortEndsTheTransferAndFreesTheBody) {
    auto site = Plain();
    site->SetFaults({{.path = "/a.bin", .count = 1, .stallAfter = 100}});
    auto r = WebRequest::Get(site->Url("/a.bin"));
    while (r->BytesDownloaded() < 100) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    r->Abort();
    // Abort leaves the request done by the time it returns, so even a wait of 0 seconds succeeds.
    EXPECT_TRUE(r->IsDone());
    EXPECT_TRUE(r->WaitForDone(0));
    // The 100 bytes already received are dropped, so a partial body cannot be taken for a result.
    EXPECT_TRUE(r->Bytes().empty());
    EXPECT_FALSE(r->Error().empty());
    // The connection was really closed: the next GET is not seen beside the stalled one.
    EXPECT_EQ(Finish(site->Url("/a.bin"))->Bytes(), data);
    EXPECT_FALSE(site->SawConcurrentTransfers());

    auto done = Finish(site->Url("/hello.txt"));
    // Aborting a request that has already succeeded also frees its body, so a caller must take the
    // bytes first.
    done->Abort();
    EXPECT_TRUE(done->Bytes().empty());
}

TEST_F(WebRequestTest, ManyRequestsCreatedAndDroppedInFlight) {
    auto site = Plain();
    // At this rate the 1000 bytes take about 0.05 s, long enough for the loop to drop requests in
    // mid-transfer.
    site->SetFaults({{.path = "/a.bin", .bytesPerSecond = 20000}});
    std::vector<std::shared_ptr<WebRequest>> kept;
    for (int i = 0; i < 20; ++i) {
        auto r = WebRequest::Get(site->Url(i % 2 ? "/a.bin" : "/hello.txt"));
        // Kept are 0, 4, 8, 12 and 16. These are even, so they are requests for "/hello.txt",
        // which is why each must read "hello" below. The other fifteen lose their last reference
        // here in the test at the end of the round, and that must not disturb the kept ones.
        if (i % 4 == 0) kept.push_back(r);  // the others are dropped at once, most still running
    }
    for (auto& r : kept) {
        ASSERT_TRUE(r->WaitForDone(kGuard));
        EXPECT_EQ(r->Text(), "hello");
    }
}

TEST_F(WebRequestTest, LocalFilesByPathFileUrlAndPackageUrl) {
    std::string zip = folder + "/package.apk";
    std::string cmd = "/usr/bin/python3 " + std::string(CLIENT_SOURCE_DIR) + "/tests/fixtures/gen_zip.py write --out '" +
                      zip + "' assets/version.txt=a,b,1";
    // Stops the test if the package could not be built, as the jar case would then fail for the
    // wrong reason.
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    struct Case {
        std::string url, text;
    } cases[] = {
        {folder + "/hello.txt", "hello"},
        {"file://" + folder + "/hello.txt", "hello"},
        {"jar:file://" + zip + "!/assets/version.txt", "a,b,1"},
    };
    for (const auto& c : cases) {
        auto r = Finish(c.url);
        EXPECT_EQ(r->Error(), "") << c.url;
        EXPECT_EQ(r->Text(), c.text);
        EXPECT_EQ(r->Progress(), 1.0f);
        // Local files have no HTTP status, so success shows in the empty Error and not in a 200.
        EXPECT_EQ(r->Status(), 0);
    }
    // A missing file, or a missing entry in an existing package, is reported as a network error
    // and not as a 404.
    for (std::string url : {"file://" + folder + "/missing.txt", "jar:file://" + zip + "!/assets/none.txt"}) {
        auto r = Finish(url);
        EXPECT_TRUE(r->IsNetworkError()) << url;
        EXPECT_FALSE(r->IsHttpError());
        EXPECT_FALSE(r->Error().empty());
        EXPECT_TRUE(r->Bytes().empty());
    }
}

// A body file gets the body as it arrives and the body is not kept; a bound cuts a longer
// body (announced or not) with an error; a link at the body file is refused. The same for
// web and local addresses.
TEST_F(WebRequestTest, ABodyFileTakesTheBodyAndABoundCutsALongerOne) {
    auto site = Plain();
    std::string zip = folder + "/package.apk";
    std::string cmd = "/usr/bin/python3 " + std::string(CLIENT_SOURCE_DIR) + "/tests/fixtures/gen_zip.py write --out '" +
                      zip + "' assets/version.txt=a,b,1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const std::string thousand(data.begin(), data.end());
    struct Case {
        std::string url, body;
        bool noLength = false;
    } cases[] = {
        {site->Url("/a.bin"), thousand},
        {site->Url("/a.bin"), thousand, true},
        {folder + "/a.bin", thousand},
        {"jar:file://" + zip + "!/assets/version.txt", "a,b,1"},
    };
    const std::string out = folder + "/body.out";
    // Opens the file anew at each call, so it sees what the latest request wrote.
    auto read = [&] {
        std::ifstream in(out, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url + (c.noLength ? " (no length)" : ""));
        if (c.noLength) site->SetFaults({{.path = "/a.bin", .noLength = true}});
        // Removes what an earlier case left, so that its bytes cannot pass for this one's.
        std::filesystem::remove(out);
        plaf::WebRequestOptions options;
        options.bodyFile = out;
        // The bound is inclusive: a body of exactly maxBytes is accepted in full.
        options.maxBytes = c.body.size();
        auto r = WebRequest::Get(c.url, options);
        ASSERT_TRUE(r->WaitForDone(kGuard));
        EXPECT_EQ(r->Error(), "");
        EXPECT_TRUE(r->Bytes().empty());
        EXPECT_EQ(r->BytesDownloaded(), c.body.size());
        EXPECT_EQ(read(), c.body);

        std::filesystem::remove(out);
        // One byte less than the body: 999 for the thousand bytes, 4 for "a,b,1". This is the
        // closest bound that must fail.
        options.maxBytes = c.body.size() - 1;
        r = WebRequest::Get(c.url, options);
        ASSERT_TRUE(r->WaitForDone(kGuard));
        EXPECT_EQ(r->Error(), "body longer than " + std::to_string(c.body.size() - 1) + " bytes");
        // Whether a cut body leaves a file behind is left open; if there is one, it may not exceed
        // the bound.
        EXPECT_LE(std::filesystem::exists(out) ? std::filesystem::file_size(out) : 0, c.body.size() - 1);

        // The same bound must also hold when the body is kept in memory.
        options.bodyFile.clear();
        r = WebRequest::Get(c.url, options);
        ASSERT_TRUE(r->WaitForDone(kGuard));
        EXPECT_EQ(r->Error(), "body longer than " + std::to_string(c.body.size() - 1) + " bytes");
        EXPECT_TRUE(r->Bytes().empty());

        // create_symlink fails if the name is taken, so a file left by the cut request has to go
        // first.
        std::filesystem::remove(out);
        Write("victim.txt", "kept");
        std::filesystem::create_symlink(folder + "/victim.txt", out);
        options.bodyFile = out;
        // With the bound at 0 the expected error is about the file and not about the length.
        options.maxBytes = 0;
        r = WebRequest::Get(c.url, options);
        ASSERT_TRUE(r->WaitForDone(kGuard));
        EXPECT_NE(r->Error().find("cannot write " + out), std::string::npos) << r->Error();
        std::ifstream victim(folder + "/victim.txt");
        // The refusal must come before the target is truncated or written through the link.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(victim), std::istreambuf_iterator<char>()), "kept");
        // Removes the link itself and not the file it points at.
        std::filesystem::remove(out);
        // Takes back the missing length, so that the next case starts from a site without faults.
        site->ClearFaults();
    }
}

} // namespace
} // namespace httptest
