// Shared pieces of the device-settings tests: an in-memory credential store, the tests' own
// writer and reader of the settings file (written from the file's tag table, not from the
// client's codec), and a fixture with a headless core, a fresh data folder, a fresh
// GameSetting and the settings module installed.
#pragma once

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/AppGameFixture.h"
#include "frontend/settings/GameSetting.h"
#include "frontend/settings/GameSettingHooks.h"
#include "frontend/settings/SettingsModule.h"
#include "platform/CredentialStore.h"
#include "platform/Screen.h"
#include "platform/Storage.h"
#include "resources/ResourcePath.h"

namespace settingstest {

namespace fs = std::filesystem;

// Gives the settings tests a controlled world: a credential store in memory, a byte-level writer
// and reader for the settings file, and a fixture that sets global state up and puts it back.
// Tests chain FileWriter calls to build a file, have GameSetting load it, or let GameSetting save
// and decode the result into FileNode trees. The writer does not check that a declared count
// matches the nodes that follow, which is what lets tests make damaged files. The reader is strict
// and throws on an unknown tag or a short file. Settings, screen, paths and credentials are
// process-wide, so the fixture resets them before and after a test.
class MemoryCredentialStore : public plaf::CredentialStore {
public:
    std::optional<std::string> Get(const std::string& key) override {
        auto it = secrets.find(key);
        return it == secrets.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    // Cannot fail, so the unnamed error text is left unwritten.
    bool Set(const std::string& key, const std::string& secret, std::string&) override {
        secrets[key] = secret;
        return true;
    }
    // Removing a key that is not held also succeeds.
    bool Remove(const std::string& key, std::string&) override {
        secrets.erase(key);
        return true;
    }
    std::map<std::string, std::string> secrets;
};

// Builds file bytes node by node: the tag, then the body, little-endian.
class FileWriter {
public:
    FileWriter& Byte(uint8_t b) { bytes.push_back(b); return *this; }
    FileWriter& I32(int32_t v) {
        // Shifting the unsigned copy keeps negative values well defined; -1 becomes four 0xFF
        // bytes.
        for (int i = 0; i < 4; ++i) Byte(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
        return *this;
    }
    // Length first, in 7-bit groups from the lowest, the high bit meaning that another group
    // follows: 200 gives 0xC8 0x01. The loop body runs at least once, so an empty text still gets
    // its single zero length byte.
    FileWriter& Str(const std::string& s) {
        size_t n = s.size();
        do {
            Byte(static_cast<uint8_t>((n & 0x7F) | (n > 0x7F ? 0x80 : 0)));
            n >>= 7;
        } while (n);
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    // The count is written as given. The caller has to follow it with that many pairs of Key and
    // node, or leave them out on purpose.
    FileWriter& Object(int32_t count) { return Byte(2).I32(count); }
    FileWriter& Array(int32_t count) { return Byte(1).I32(count); }
    // A key is a bare string without a tag, unlike Text.
    FileWriter& Key(const std::string& key) { return Str(key); }
    FileWriter& Text(const std::string& s) { return Byte(3).Str(s); }
    FileWriter& Int(int32_t v) { return Byte(4).I32(v); }
    FileWriter& Bool(bool v) { return Byte(6).Byte(v ? 1 : 0); }
    FileWriter& Float(float v) {
        uint32_t bits;
        // Copies the bit pattern; a cast would convert the number instead.
        std::memcpy(&bits, &v, 4);
        return Byte(7).I32(static_cast<int32_t>(bits));
    }
    std::vector<uint8_t> bytes;
};

// One decoded node, with the tag it was stored under.
struct FileNode {
    uint8_t tag = 0;
    std::string text;  // tag 3
    int32_t i32 = 0;   // tag 4
    double f64 = 0;    // tags 5 and 7
    bool boolean = false;
    std::vector<FileNode> items;
    std::vector<std::pair<std::string, FileNode>> members;

    // The first member of that name wins, and a missing one throws, so a test fails at the lookup
    // instead of comparing defaults.
    const FileNode& operator[](const std::string& key) const {
        for (const auto& [k, v] : members)
            if (k == key) return v;
        throw std::out_of_range("no member " + key);
    }
};

class FileReader {
public:
    // Keeps a reference, so the bytes have to outlive the reader; a temporary would dangle after
    // this call.
    explicit FileReader(const std::vector<uint8_t>& bytes) : mBytes(bytes) {}
    // Decodes one node and, by recursion, what it contains. Bytes after the root are left unread,
    // and a negative count gives no children.
    FileNode Node() {
        FileNode node;
        node.tag = Take(1)[0];
        switch (node.tag) {
        case 1: for (int32_t i = 0, n = I32(); i < n; ++i) node.items.push_back(Node()); break;
        case 2:
            for (int32_t i = 0, n = I32(); i < n; ++i) {
                // The key gets its own statement because it has to be read before the node, and
                // the evaluation order of call arguments is not fixed.
                std::string key = Str();
                node.members.emplace_back(key, Node());
            }
            break;
        case 3: node.text = Str(); break;
        case 4: node.i32 = I32(); break;
        case 5: std::memcpy(&node.f64, Take(8), 8); break;
        case 6: node.boolean = Take(1)[0] != 0; break;
        case 7: {
            float f;
            std::memcpy(&f, Take(4), 4);
            // Widened to double without loss, so casting it back gives the stored float.
            node.f64 = f;
            break;
        }
        default: throw std::runtime_error("tag " + std::to_string(node.tag));
        }
        return node;
    }

private:
    // Checks the bounds before moving on, so the returned pointer has n readable bytes behind it.
    const uint8_t* Take(size_t n) {
        if (mPos + n > mBytes.size()) throw std::runtime_error("short file");
        mPos += n;
        return mBytes.data() + mPos - n;
    }
    int32_t I32() {
        const uint8_t* p = Take(4);
        // The top byte is widened to unsigned first, since shifting it into the sign bit as an int
        // could overflow.
        return static_cast<int32_t>(p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24));
    }
    std::string Str() {
        size_t n = 0;
        for (int shift = 0;; shift += 7) {
            uint8_t b = Take(1)[0];
            n |= size_t(b & 0x7F) << shift;
            if (!(b & 0x80)) break;
        }
        return std::string(reinterpret_cast<const char*>(Take(n)), n);
    }
    const std::vector<uint8_t>& mBytes;
    size_t mPos = 0;
};

// A file that cannot be opened gives an empty vector, not an error.
inline std::vector<uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class SettingsTest : public apptest::CoreTest {
protected:
    // The member initialisers below have already run here, so the folder name and the store exist.
    // Leftovers of an earlier run are deleted before the new data folder is set.
    SettingsTest() {
        fs::remove_all(root);
        UseDataFolder(root + "/data");
        plaf::CredentialStore::SetDevice(credentials);
        plaf::Screen::Reset();
        GameSetting::ResetInstance();
        SettingsModule::Install();
    }
    ~SettingsTest() override {
        SettingsModule::Uninstall();
        plaf::CredentialStore::SetDevice(nullptr);
        plaf::Screen::Reset();
        GameSetting::ResetInstance();
        // The path points into the folder deleted next, so it is forgotten first.
        ResourcePath::ResetForTests();
        fs::remove_all(root);
    }

    // The cached path is dropped between setting the folder and initialising, so that it is worked
    // out again from the new one.
    static void UseDataFolder(const std::string& folder) {
        plaf::Storage::SetPersistentDataPath(folder);
        ResourcePath::ResetForTests();
        ResourcePath::InitPersistentPath();
    }
    static GameSetting& Settings() { return GameSetting::Instance(); }
    // A fresh instance that reads the file, as the next start does.
    static GameSetting& Reloaded() {
        GameSetting::ResetInstance();
        Settings().Load();
        return Settings();
    }
    static std::string SettingsFile() { return ResourcePath::GetPersistentPath() + GameSetting::kFileName; }
    static void WriteSettingsFile(const std::vector<uint8_t>& bytes) {
        // The folder may not exist yet, and an output stream does not create it.
        fs::create_directories(ResourcePath::GetPersistentPath());
        std::ofstream(SettingsFile(), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                               static_cast<std::streamsize>(bytes.size()));
    }
    static FileNode ReadSettingsFile() {
        // A named vector, because the reader refers to it while decoding.
        std::vector<uint8_t> bytes = ReadBytes(SettingsFile());
        return FileReader(bytes).Node();
    }

    // Named after the running test, so that differently named tests do not share files.
    std::string root = ::testing::TempDir() + "settings/" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::shared_ptr<MemoryCredentialStore> credentials = std::make_shared<MemoryCredentialStore>();
};

} // namespace settingstest
