#include <gtest/gtest.h>

#include "hotfix/HotFixEngine.h"
#include "hotfix/HotFixTestSupport.h"
#include "platform/Log.h"
#include "update/PatchSignature.h"

using namespace hftest;

namespace {

size_t InitRuns(const plaf::LogCapture& log, const std::string& tag) {
    return log.CountContaining(plaf::LogLevel::Info, InitLine(tag));
}

TEST(HotFixEngine, EachDistinctPatchRunsItsEntryPointOnce) {
    plaf::LogCapture log;
    HotFixEngine engine;
    Bytes a = PatchA(), b = PatchB();

    auto first = engine.Load(a, "a.so");
    EXPECT_TRUE(first.loaded) << first.error;
    EXPECT_FALSE(first.alreadyLoaded);
    auto again = engine.Load(a, "a-again.so");
    EXPECT_TRUE(again.loaded);
    EXPECT_TRUE(again.alreadyLoaded);
    auto other = engine.Load(b, "b.so");
    EXPECT_TRUE(other.loaded) << other.error;
    EXPECT_FALSE(other.alreadyLoaded);

    EXPECT_EQ(InitRuns(log, "A"), 1u);
    EXPECT_EQ(InitRuns(log, "B"), 1u);
    EXPECT_EQ(engine.LoadedCount(), 2u);
}

// A second engine (a new client in the same process) loads its own copy.
TEST(HotFixEngine, AnotherEngineLoadsItsOwnCopy) {
    plaf::LogCapture log;
    Bytes a = PatchA();
    HotFixEngine first, second;
    ASSERT_TRUE(first.Load(a, "a.so").loaded);
    ASSERT_TRUE(second.Load(a, "a.so").loaded);
    EXPECT_EQ(InitRuns(log, "A"), 2u);
}

TEST(HotFixEngine, BadPatchesGiveAMessageAndNothingLoaded) {
    Bytes garbage(4096, 0x5A);
    Bytes truncated = PatchA();
    truncated.resize(truncated.size() / 3);
    Bytes header = PatchA();
    header.resize(64);
    struct Case {
        const char* name;
        Bytes bytes;
        const char* inMessage;
    } cases[] = {
        {"empty", {}, "empty"},
        {"not a library", garbage, "not a shared library"},
        {"truncated library", truncated, "cut short"},
        {"library header only", header, "cut short"},
        {"no entry point", PatchWithoutEntry(), "no entry point HotFixPatchInit"},
        {"entry point fails", PatchFailingInit(), "returned 7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        plaf::LogCapture log;
        HotFixEngine engine;
        auto result = engine.Load(c.bytes, "bad.so");
        EXPECT_FALSE(result.loaded);
        EXPECT_NE(result.error.find("bad.so"), std::string::npos) << result.error;
        EXPECT_NE(result.error.find(c.inMessage), std::string::npos) << result.error;
        EXPECT_EQ(engine.LoadedCount(), 0u);
    }
}

// A patch whose entry point failed is not counted as loaded: the same bytes are tried again.
TEST(HotFixEngine, FailedPatchIsNotRememberedAsLoaded) {
    plaf::LogCapture log;
    HotFixEngine engine;
    Bytes fails = PatchFailingInit();
    EXPECT_FALSE(engine.Load(fails, "f.so").loaded);
    EXPECT_FALSE(engine.Load(fails, "f.so").loaded);
    EXPECT_EQ(InitRuns(log, "fails"), 2u);
}

TEST(PatchSignature, PublicKeyText) {
    std::string good(64, 'a');
    std::string mixed = "00112233445566778899AABBCCDDEEFF00112233445566778899aabbccddeeff";
    struct Case {
        std::string text;
        bool valid;
    } cases[] = {
        {good, true},        {mixed, true},         {"", false},
        {good + "0", false}, {good.substr(1), false}, {std::string(63, 'a') + "g", false},
        {std::string(62, 'a') + " a", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PatchSignature::ParsePublicKey(c.text).has_value(), c.valid);
    }
    auto key = PatchSignature::ParsePublicKey(mixed);
    ASSERT_TRUE(key);
    EXPECT_EQ((*key)[0], 0x00);
    EXPECT_EQ((*key)[10], 0xAA);
    EXPECT_EQ((*key)[31], 0xFF);
}

TEST(PatchSignature, VerifiesOnlyTheSignedBytesUnderTheRightKey) {
    SigningKey signer, stranger;
    auto key = PatchSignature::ParsePublicKey(signer.PublicHex());
    ASSERT_TRUE(key);
    Bytes patch = PatchA();
    Bytes signature = signer.Sign(patch);

    EXPECT_TRUE(PatchSignature::Verify(patch, signature, *key));

    Bytes altered = patch;
    altered[altered.size() / 2] ^= 0x01;
    Bytes longer = patch;
    longer.push_back(0);
    Bytes badSignature = signature;
    badSignature[5] ^= 0x80;
    Bytes shortSignature(signature.begin(), signature.end() - 1);
    Bytes longSignature = signature;
    longSignature.push_back(0);
    struct Case {
        const char* name;
        const Bytes& data;
        Bytes sig;
    } cases[] = {
        {"altered patch", altered, signature},
        {"appended byte", longer, signature},
        {"altered signature", patch, badSignature},
        {"63-byte signature", patch, shortSignature},
        {"65-byte signature", patch, longSignature},
        {"empty signature", patch, {}},
        {"another key's signature", patch, stranger.Sign(patch)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(PatchSignature::Verify(c.data, c.sig, *key));
    }
}

} // namespace
