// The web request helper: a long-lived component that runs HTTP requests as tasks on the
// frame loop and hands each result to its callbacks on the main thread. A file download, a
// texture fetch and an asset-bundle fetch are merged per URL (exact text): while one is in
// flight for a URL, further calls for it only add their callback (unless the same callback
// is already waiting) and receive the same result. No request is retried or timed out.
//
// A file download goes only to a path inside the persistent data folder; its body streams
// into a temporary file in the target's folder (named by a hash of the URL) that is moved
// over the target once the whole body arrived, and is cut, as a failure, past the setting
// "MaxDownloadBytes".
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/Bundle.h"
#include "platform/BundleAssets.h"
#include "platform/Component.h"
#include "platform/WebDecoders.h"
#include "platform/WebRequest.h"
#include "resources/web/WebCallback.h"

// A finished asset-bundle fetch: the request, and the bundle its body gave (none when the
// fetch or the decoding failed, with the cause in `error`).
struct AssetBundleDownload {
    std::shared_ptr<plaf::WebRequest> request;
    std::shared_ptr<plaf::AssetBundle> assetBundle;
    bool isNetworkError = false;
    bool isHttpError = false;
    std::string error;
};

class PlafWebRequestHelper : public plaf::Component {
public:
    using FileCallback = WebCallback<bool>;
    using TextureCallback = WebCallback<const std::shared_ptr<plaf::Texture2D>&>;
    using AssetBundleCallback = WebCallback<const AssetBundleDownload&>;
    using AudioClipCallback = WebCallback<const std::shared_ptr<plaf::AudioClip>&>;
    using RequestCallback = WebCallback<plaf::WebRequest&>;
    using UploadCallback = WebCallback<bool>;

    ~PlafWebRequestHelper() override;
    // The helper, or null while there is none.
    static PlafWebRequestHelper* Instance();

    // true once the file was fetched and moved to the target path, else false (the target
    // then holds no file, also when it held one before). Later callers for the same URL get
    // the flag of the first caller's target.
    void DownloadFile(const std::string& url, const std::string& downloadFilePathAndName, FileCallback actionResult);
    // The decoded texture, kept readable; none on a network or HTTP error or an undecodable body.
    void GetTexture(const std::string& url, TextureCallback actionResult);
    // The finished fetch, in success and in failure.
    void GetAssetBundle(const std::string& url, AssetBundleCallback actionResult);
    // The clip; after a failure the callback is not called.
    void GetAudioClip(const std::string& url, AudioClipCallback actionResult, plaf::AudioType audioType);
    // The finished request whatever its outcome; it is released after the callback.
    void Get(const std::string& url, RequestCallback actionResult);
    void Post(const std::string& serverURL, std::vector<plaf::WebFormSection> lstformData, RequestCallback actionResult);
    // PUT of the raw bytes; true unless a network or HTTP error.
    void UploadByPut(const std::string& url, std::vector<uint8_t> contentBytes, UploadCallback actionResult);

    // Whether a merged request of that kind is in flight for the URL.
    bool IsFilePending(const std::string& url) const { return m_FileActionList.count(url) != 0; }
    bool IsTexturePending(const std::string& url) const { return m_TextureActionList.count(url) != 0; }
    bool IsAssetBundlePending(const std::string& url) const { return m_AssetBundleActionList.count(url) != 0; }

    // The temporary file name of a URL's download: its 32-bit FNV-1a hash as a signed decimal.
    static std::string TempFileName(const std::string& url);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    template <class Callback> using PendingMap = std::map<std::string, std::vector<Callback>>;
    // Adds the callback to the URL's list; true when the list is new (a request must start).
    template <class Callback> static bool Merge(PendingMap<Callback>& map, const std::string& url, Callback callback);
    // Calls the URL's callbacks in order with the result, after taking the entry out (so a
    // callback may start a new request for the URL); a callback that throws is logged.
    template <class Callback, class Result>
    static void Complete(PendingMap<Callback>& map, const std::string& url, const Result& result);

    plaf::Task _DownloadFile(std::string url, std::string downloadFilePathAndName);
    plaf::Task _GetTexture(std::string url);
    plaf::Task _GetAssetBundle(std::string url);
    plaf::Task _GetAudioClip(std::string url, AudioClipCallback actionResult, plaf::AudioType audioType);
    plaf::Task _Get(std::string url, RequestCallback actionResult);
    plaf::Task _Post(std::string serverURL, std::vector<plaf::WebFormSection> lstformData, RequestCallback actionResult);
    plaf::Task _UploadByPut(std::string url, std::vector<uint8_t> contentBytes, std::string contentType,
                            UploadCallback actionResult);

    // Where a download may go: the target inside the persistent folder, or none (logged).
    static std::optional<std::string> CheckedTarget(const std::string& target);
    // A temporary path in `folder` for the URL that no download in flight uses.
    std::string TakeTempPath(const std::string& folder, const std::string& url);

    PendingMap<FileCallback> m_FileActionList;
    PendingMap<TextureCallback> m_TextureActionList;
    PendingMap<AssetBundleCallback> m_AssetBundleActionList;
    std::set<std::string> mTempInUse;
};
