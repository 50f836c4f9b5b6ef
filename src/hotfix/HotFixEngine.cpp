#include "hotfix/HotFixEngine.h"

#include <openssl/evp.h>

#include <algorithm>
#include <exception>
#include <utility>

#include "hotfix/HotFixHostApi.h"
#include "hotfix/PachuHostApi.h"
#include "platform/Log.h"

namespace {

bool Sha256(std::span<const uint8_t> bytes, std::array<uint8_t, 32>& out) {
    unsigned int length = 0;
    return EVP_Digest(bytes.data(), bytes.size(), out.data(), &length, EVP_sha256(), nullptr) == 1 &&
           length == out.size();
}

} // namespace

bool HotFixEngine::IsLoaded(const Digest& digest) const {
    return std::any_of(mLoaded.begin(), mLoaded.end(), [&](const Loaded& l) { return l.digest == digest; });
}

HotFixEngine::LoadResult HotFixEngine::Load(std::span<const uint8_t> bytes, const std::string& name) {
    LoadResult result;
    auto fail = [&](std::string why) {
        result.error = "hot-fix patch " + name + ": " + why;
        return result;
    };
    if (bytes.empty()) return fail("empty");
    Digest digest{};
    if (!Sha256(bytes, digest)) return fail("cannot digest the patch");
    if (IsLoaded(digest)) {
        result.loaded = result.alreadyLoaded = true;
        return result;
    }

    // The name only labels the in-memory file (the kernel takes at most 249 bytes of it).
    std::string error;
    std::optional<plaf::MemoryLibrary> library = plaf::MemoryLibrary::Load(bytes, "hotfix:" + name.substr(0, 200), error);
    if (!library) return fail(error);
    auto init = reinterpret_cast<HotFixPatchInitFn>(library->Symbol(HOTFIX_PATCH_INIT_SYMBOL));
    if (!init) {
        library->Unload();
        return fail(std::string("no entry point ") + HOTFIX_PATCH_INIT_SYMBOL);
    }
    int code = 0;
    try {
        // The services of this client, the same for every patch; they live as long as the
        // process and take calls from this thread only.
        code = init(&Pachu::Extender::HostApiForThisThread());
    } catch (const std::exception& e) {
        return fail(std::string("entry point threw: ") + e.what());
    } catch (...) {
        return fail("entry point threw");
    }
    // A failed entry point may have left references into the library: it stays loaded,
    // only it does not count as a patch in force.
    if (code != 0) return fail("entry point returned " + std::to_string(code));
    mLoaded.push_back(Loaded{digest, std::move(*library)});
    result.loaded = true;
    return result;
}
