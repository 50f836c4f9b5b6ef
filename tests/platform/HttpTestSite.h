// Test support for the web request and HTTP stream tests: a folder served by the update-site
// peer, and a shared test CA.
#pragma once

#include <gtest/gtest.h>

#include "peers/UpdateSitePeer.h"
#include "platform/Settings.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace httptest {

constexpr double kGuard = 20.0;  // hang guard, never a timing assertion

// 1000 bytes that differ position by position, so an offset error shows.
inline std::vector<uint8_t> ThousandBytes() {
    std::vector<uint8_t> data(1000);
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>((i * 7 + i / 256) & 0xff);
    return data;
}

struct HttpTestBase : ::testing::Test {
    static inline std::unique_ptr<peertest::TestCa> ca;
    static void SetUpTestSuite() {
        if (!ca) ca = std::make_unique<peertest::TestCa>();
    }

    std::string folder = ::testing::TempDir() + "http/" +
                         ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "." +
                         ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::vector<uint8_t> data = ThousandBytes();

    void SetUp() override {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Write("a.bin", std::string(data.begin(), data.end()));
        Write("hello.txt", "hello");
        plaf::Settings::Clear();
    }
    void TearDown() override {
        plaf::Settings::Clear();
        std::filesystem::remove_all(folder);
    }
    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(folder + "/" + name, std::ios::binary) << bytes;
    }
    std::unique_ptr<peertest::UpdateSitePeer> Plain() { return std::make_unique<peertest::UpdateSitePeer>(folder); }
    // An HTTPS site whose certificate the test CA signed (`other`: the unrelated CA did).
    std::unique_ptr<peertest::UpdateSitePeer> Https(bool other = false) {
        peertest::UpdateSitePeerOptions o;
        o.https = true;
        o.certFile = other ? ca->OtherServerCert() : ca->ServerCert();
        o.keyFile = other ? ca->OtherServerKey() : ca->ServerKey();
        return std::make_unique<peertest::UpdateSitePeer>(folder, o);
    }
};

} // namespace httptest
