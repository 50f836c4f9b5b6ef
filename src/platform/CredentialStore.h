// The device's protected store of secrets (a remembered password): one secret under each
// key. The device's own store keeps each secret in a file that only the owner may read or
// write (0600), in a folder of its own (0700) beside the persistent data folder, replaced in
// one step. No secret is ever logged.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace plaf {

class CredentialStore {
public:
    virtual ~CredentialStore() = default;

    // The secret under `key`; nothing when none is stored or it cannot be read (logged).
    virtual std::optional<std::string> Get(const std::string& key) = 0;
    // Stores `secret` under `key`, replacing the one before; false with the cause in `error`.
    virtual bool Set(const std::string& key, const std::string& secret, std::string& error) = 0;
    // Forgets the secret under `key` (nothing stored is no failure); false with the cause.
    virtual bool Remove(const std::string& key, std::string& error) = 0;

    // The device's store: the file store beside the persistent data folder, unless a test
    // put another in its place.
    static CredentialStore& Device();
    // Replaces the device's store (tests); null puts the file store back.
    static void SetDevice(std::shared_ptr<CredentialStore> store);
};

// Secrets as files named by their keys. A key is letters, digits, '.', '_' and '-' and does
// not start with '.'; any other key is refused.
class FileCredentialStore : public CredentialStore {
public:
    // The folder beside the persistent data folder: its name with ".credentials" appended,
    // taken again at each call, so a changed data folder is followed.
    FileCredentialStore() = default;
    explicit FileCredentialStore(std::string folder) : mFolder(std::move(folder)) {}

    std::optional<std::string> Get(const std::string& key) override;
    bool Set(const std::string& key, const std::string& secret, std::string& error) override;
    bool Remove(const std::string& key, std::string& error) override;

    // The folder in use now.
    std::string Folder() const;

private:
    std::string mFolder;  // empty: beside the persistent data folder
};

} // namespace plaf
