/*
 * Keeps a queue of device reports and posts them one at a time as form data, driven by the
 * component's frame callback. The first frame reads the endpoint, its credentials and two "already
 * sent" flags from an XML file. After that OnFrame first completes a finished post and then, when
 * the interval allows, lets PostEvent take the front message. The outcome passes through
 * FinishPost to SaveConfig, which queues the message again, drops it or writes its flag back to
 * the file. The mutex guards the queue and the message being sent; the request itself is handled
 * outside it.
 */
#include "frontend/CollectionData.h"

#include <filesystem>

#include <tinyxml2.h>

#include "app/CommonTools.h"
#include "platform/AtomicFile.h"
#include "platform/BuiltInArchive.h"
#include "platform/DeviceInfo.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/Time.h"
#include "platform/WebRequest.h"
#include "resources/ResourcePath.h"

namespace {

// This element may be the document's root or a direct child of the root; GetConfig and
// SaveGameConfig accept both layouts.
constexpr const char* kSettings = "collectionDataSettings";
constexpr double kTimeoutSeconds = 2;
// The file holds the endpoint's credentials: owner-only.
constexpr uint32_t kConfigPermissions = 0600;

std::string ConfigFile() { return ResourcePath::GetAppRunPath(CollectionData::CONFIG_PATH); }

// Writes the document atomically and owner-only.
bool SaveDocument(const tinyxml2::XMLDocument& doc, const std::string& path) {
    tinyxml2::XMLPrinter printer;
    doc.Print(&printer);
    std::string error;
    // CStrSize counts the terminating null, so one is subtracted; otherwise a zero byte would end
    // the saved XML.
    if (plaf::WriteWholeFileAtomic(path, std::string_view(printer.CStr(), printer.CStrSize() - 1), error,
                                   kConfigPermissions))
        return true;
    plaf::Log::Warning("CollectionData: " + error);
    return false;
}

bool LoadDocument(tinyxml2::XMLDocument& doc, const std::string& path) {
    std::string error;
    std::optional<std::vector<uint8_t>> bytes = plaf::ReadWholeFile(path, error);
    if (!bytes) {
        plaf::Log::Warning("CollectionData: " + error);
        return false;
    }
    // The bytes have no terminating null, so the parser must be given their length.
    if (doc.Parse(reinterpret_cast<const char*>(bytes->data()), bytes->size()) != tinyxml2::XML_SUCCESS) {
        plaf::Log::Warning("CollectionData: " + path + " is not an XML document: " + doc.ErrorStr());
        return false;
    }
    return true;
}

// A missing element and an element without text both give "", so callers need no null check.
std::string ChildText(const tinyxml2::XMLElement& settings, const char* name) {
    const tinyxml2::XMLElement* child = settings.FirstChildElement(name);
    const char* text = child ? child->GetText() : nullptr;
    return text ? text : "";
}

// "scheme://user@host/..." carries a credential in the address itself.
bool HasUserPart(const std::string& url) {
    size_t start = url.find("://");
    start = start == std::string::npos ? 0 : start + 3;
    const size_t end = url.find_first_of("/?#", start);
    return url.substr(start, end == std::string::npos ? std::string::npos : end - start).find('@') != std::string::npos;
}

bool IsHttps(const std::string& url) { return url.rfind("https://", 0) == 0; }

// The kind travels as MsgTypeString; the numeric MsgType, FailTimes and ChannelType stay on the
// client.
std::string PostBody(const CollectionDataMsg& msg) {
    return "&" + plaf::FormEncode({{"equipment", msg.DeviceName},
                                  {"equipmentid", msg.DeviceUniqueIdentifier},
                                  {"type", msg.MsgTypeString},
                                  {"code", msg.VerificationCode}});
}

// Shared by the queued and the blocking post. Redirects stay off so that the body and the
// credentials go to no host but the one in the address. Without https the post still goes out, but
// without user and password.
plaf::WebRequestOptions PostOptions(const std::string& url, const std::string& user, const std::string& password) {
    plaf::WebRequestOptions options;
    options.timeoutSeconds = kTimeoutSeconds;
    options.keepAlive = false;
    options.expectContinue = false;
    options.followRedirects = false;
    if (IsHttps(url)) {
        options.basicUser = user;
        options.basicPassword = password;
    } else if (!user.empty()) {
        plaf::Log::Warning("CollectionData: " + url + " is not https; posting without its credentials");
    }
    return options;
}

} // namespace

void CollectionData::OnFirstFrame() {
    mInstance = this;
    GetConfig();
}

void CollectionData::OnDestroyed() {
    // Cleared only by the instance that set it, so destroying an older component does not
    // unregister a newer one.
    if (mInstance == this) mInstance = nullptr;
    if (mRequest) mRequest->Abort();
}

void CollectionData::Enqueue(CollectionDataMsg msg) {
    std::lock_guard<std::mutex> lock(mutex);
    msgQue.push_back(std::make_shared<CollectionDataMsg>(std::move(msg)));
}

// Each early return leaves the fields as they were. With the initial empty address, PostEvent then
// drops whatever is queued.
void CollectionData::GetConfig() {
    const std::string path = ConfigFile();
    tinyxml2::XMLDocument doc;
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        // An existing file that cannot be read or parsed is left in place and not replaced by the
        // default, so the flags recorded in it are not overwritten.
        if (!LoadDocument(doc, path)) return;
    } else {
        auto text = plaf::BuiltInArchive::Load<plaf::TextAsset>(kDefaultConfig, plaf::AssetKind::Text);
        if (!text) return;
        if (doc.Parse(text->text.c_str(), text->text.size()) != tinyxml2::XML_SUCCESS) {
            plaf::Log::Warning(std::string("CollectionData: the built-in ") + kDefaultConfig + " is not an XML document");
            return;
        }
        // A failed save is only logged: this run goes on with the default already parsed in `doc`,
        // and the next start finds no file and tries again.
        SaveDocument(doc, path);
    }
    const tinyxml2::XMLElement* settings = doc.RootElement();
    if (settings && std::string(settings->Name()) != kSettings) settings = settings->FirstChildElement(kSettings);
    if (!settings) {
        plaf::Log::Warning(std::string("CollectionData: ") + CONFIG_PATH + " has no " + kSettings);
        return;
    }
    ConnectionUrl = ChildText(*settings, "connectionUrl");
    ConnectionUsername = ChildText(*settings, "connectionUsername");
    ConnectionPassword = ChildText(*settings, "connectionPassword");
    // Only the exact text "true" sets a flag; "True", "1" or a missing element means the milestone
    // has not been reported yet.
    bFisrtStartIsSend = ChildText(*settings, "fisrtStartRecord") == "true";
    bFisrtRegisterIsSend = ChildText(*settings, "fisrtRegisterSDK") == "true";
    // PostEvent writes the address to the log, so a credential inside it would be logged too.
    // Clearing it turns posting off for this run.
    if (HasUserPart(ConnectionUrl)) {
        plaf::Log::Warning("CollectionData: an endpoint address with a user part is refused");
        ConnectionUrl.clear();
    }
    // These come last because PostEvent depends on the address and the flags read above.
    SendCollectionMsg(COLLECTION_FIRST_ACTIVATE);
    SendCollectionMsg(COLLECTION_SDK_REGISTER);
}

// Reads the file again and changes one element, so the other settings are written back as they
// stand on disk. SaveConfig calls this with the mutex held, so it must not lock the mutex itself.
void CollectionData::SaveGameConfig(const std::string& ConfigName, bool ConfigValue) {
    const std::string path = ConfigFile();
    tinyxml2::XMLDocument doc;
    if (!LoadDocument(doc, path)) return;
    tinyxml2::XMLElement* settings = doc.RootElement();
    if (settings && std::string(settings->Name()) != kSettings) settings = settings->FirstChildElement(kSettings);
    tinyxml2::XMLElement* element = settings ? settings->FirstChildElement(ConfigName.c_str()) : nullptr;
    // An element that is not in the file is not created, and the file is then not rewritten.
    if (!element) return;
    element->SetText(ConfigValue ? "true" : "false");
    SaveDocument(doc, path);
}

void CollectionData::OnFrame() {
    // Must come before the empty-queue return: the message being sent has already left the queue,
    // so the last post would otherwise never be completed.
    PollPost();
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (msgQue.empty()) return;
    }
    const double now = plaf::Time::RealtimeSinceStartup();
    // SendMsgTime starts at 0, so the first attempt also waits: at 3 seconds after startup 3 - 0
    // <= 5 returns, at 5.1 it goes on.
    if (now - SendMsgTime <= SEND_MESSAGE_INTERVAL) return;
    // The interval restarts even while a post is in flight, so a waiting message may start up to
    // one interval after that post ends.
    SendMsgTime = now;
    if (!m_bSendingHttp) PostEvent();
}

void CollectionData::PostEvent() {
    std::shared_ptr<CollectionDataMsg> msg;
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (msgQue.empty()) return;
        msg = msgQue.front();
        msgQue.pop_front();
        m_sendingMsg = msg;
    }
    // The flags are checked when sending, not when queueing, so a second copy queued before the
    // first succeeded is still dropped here. The dropped copy has used up this interval's attempt.
    const bool once = (msg->MsgType == COLLECTION_FIRST_ACTIVATE && bFisrtStartIsSend) ||
                      (msg->MsgType == COLLECTION_SDK_REGISTER && bFisrtRegisterIsSend);
    if (once) {
        std::lock_guard<std::mutex> lock(mutex);
        m_sendingMsg = nullptr;
        return;
    }
    // A report without an endpoint is not queued again and does not count as a failed attempt.
    if (ConnectionUrl.empty()) {
        plaf::Log::Warning("CollectionData: no endpoint; a report of kind " + std::to_string(msg->MsgType) +
                           " is dropped");
        std::lock_guard<std::mutex> lock(mutex);
        m_sendingMsg = nullptr;
        return;
    }
    const std::string body = PostBody(*msg);
    plaf::Log::Warning("CollectionData: post to " + ConnectionUrl + " " + body +
                       " FailedTimes = " + std::to_string(msg->FailTimes));
    m_bSendingHttp = true;
    mRequest = plaf::WebRequest::PostEncodedForm(ConnectionUrl, body,
                                                 PostOptions(ConnectionUrl, ConnectionUsername, ConnectionPassword));
}

void CollectionData::PollPost() {
    if (!mRequest || !mRequest->IsDone()) return;
    // Moving the pointer out leaves mRequest null, so the next frame does not process the same
    // response again.
    std::shared_ptr<plaf::WebRequest> request = std::move(mRequest);
    if (!request->Error().empty()) {
        plaf::Log::Warning("CollectionData: the response failed: " + request->Error() +
                           " (status " + std::to_string(request->Status()) + ")");
        FinishPost(std::nullopt);
        return;
    }
    const std::string text = request->Text();
    plaf::Log::Warning("Response: " + text);
    FinishPost(text);
}

void CollectionData::FinishPost(const std::optional<std::string>& response) {
    // SaveConfig takes the mutex itself and releases it on return. The lock below must come after
    // this call, since std::mutex cannot be locked twice by one thread.
    SaveConfig(response);
    std::lock_guard<std::mutex> lock(mutex);
    m_bSendingHttp = false;
    m_sendingMsg = nullptr;
}

void CollectionData::SaveConfig(const std::optional<std::string>& ResponseMsg) {
    std::lock_guard<std::mutex> lock(mutex);
    if (!m_sendingMsg) return;
    try {
        // Only the exact body "success" counts; an empty reply or one with a trailing line break
        // is treated like a failed transfer.
        if (!ResponseMsg || *ResponseMsg != "success") {
            ++m_sendingMsg->FailTimes;
            // RETRY_TIMES is the total number of attempts. With 1, the first failure raises
            // FailTimes from 0 to 1, 1 < 1 is false and the message is dropped; with 3 it would be
            // queued again after the first and second failures. It rejoins at the back, behind
            // newer reports.
            if (m_sendingMsg->FailTimes < RETRY_TIMES) msgQue.push_back(m_sendingMsg);
        } else if (m_sendingMsg->MsgType == COLLECTION_FIRST_ACTIVATE) {
            // The flag in memory stops repeats in this run, the one in the file after a restart.
            // Other kinds leave no record when they succeed.
            bFisrtStartIsSend = true;
            SaveGameConfig("fisrtStartRecord", true);
        } else if (m_sendingMsg->MsgType == COLLECTION_SDK_REGISTER) {
            bFisrtRegisterIsSend = true;
            SaveGameConfig("fisrtRegisterSDK", true);
        }
    } catch (const std::exception& e) {
        plaf::Log::Warning(std::string("CollectionData: ") + e.what());
    }
    m_sendingMsg = nullptr;
}

std::string CollectionData::GetMD5(const std::string& myString) {
    std::string salt = plaf::Settings::Get("CollectionDataSalt");
    // A salt of the wrong length is replaced as a whole, not padded or cut. With "000" the text
    // "ab" is hashed as "000ab000".
    if (salt.size() != 3) {
        plaf::Log::Warning("CollectionData: the setting CollectionDataSalt must hold three characters; using \"000\"");
        salt = "000";
    }
    const std::string salted = salt + myString + salt;
    return CommonTools::GetMD5Code(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(salted.data()), salted.size()));
}

std::string CollectionData::PostToHttpService(const std::string& url, const std::string& jsonData,
                                              const std::string& userName, const std::string& password) {
    auto request = plaf::WebRequest::PostEncodedForm(url, jsonData, PostOptions(url, userName, password));
    // The wait is one second longer than the request's own limit of 2 seconds, so a slow server
    // normally shows up as the request's error; "time-out" is logged only if the request is still
    // not done after 3 seconds.
    if (!request->WaitForDone(kTimeoutSeconds + 1) || !request->Error().empty()) {
        plaf::Log::Warning("CollectionData: " + (request->IsDone() ? request->Error() : std::string("time-out")));
        request->Abort();
        return "";
    }
    return request->Text();
}
