// The device statistics poster: milestones of a device's first use posted to a statistics
// endpoint, one message at a time and at most one attempt every 5 seconds. The endpoint and
// its credentials come from "AppConfig.xml" in the data folder (made from the built-in
// default on the first start), which also records the two once-only milestones. The
// credentials are never logged, and go only over https.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/Component.h"

namespace plaf {
class WebRequest;
}

// One queued report.
struct CollectionDataMsg {
    int32_t MsgType = 0;
    std::string MsgTypeString;
    std::string DeviceName;
    std::string DeviceUniqueIdentifier;
    std::string VerificationCode;
    int32_t FailTimes = 0;
    uint32_t ChannelType = 0;
};

class CollectionData : public plaf::Component {
public:
    enum COLLECTION_DATA_TYPE : int32_t {
        COLLECTION_SDK_REGISTER = 0,
        COLLECTION_FIRST_ACTIVATE = 1,
        COLLECTION_SDK_INIT_SUCCESS = 2,
        COLLECTION_SDK_LOGIN_SUCCESS = 3,
        COLLECTION_SDK_REGISTER_SUCCESS = 4,
        COLLECTION_BEGIN_SELECT_SERVER = 5,
        COLLECTION_SELECT_SERVER_SUCCESS = 6,
        COLLECTION_CREATE_CHARACTER_SUCCESS = 7,
        COLLECTION_BEGIN_LOGIN_SERVER = 8,
        COLLECTION_LOGIN_SERVER_SUCCESS = 9,
        COLLECTION_MSG_END = 10,
    };

    static constexpr const char* CONFIG_PATH = "AppConfig.xml";
    static constexpr int32_t RETRY_TIMES = 1;
    static constexpr double SEND_MESSAGE_INTERVAL = 5;
    // The built-in default of the configuration file.
    static constexpr const char* kDefaultConfig = "BuiltIn/UseData/AppConfig";

    std::deque<std::shared_ptr<CollectionDataMsg>> msgQue;
    std::string ConnectionUrl;
    std::string ConnectionUsername;
    std::string ConnectionPassword;
    bool bFisrtStartIsSend = false;
    bool bFisrtRegisterIsSend = false;
    double SendMsgTime = 0;
    std::mutex mutex;
    bool m_bSendingHttp = false;
    std::shared_ptr<CollectionDataMsg> m_sendingMsg;

    static CollectionData* Instance() { return mInstance; }

    // The hook through which the system reports a milestone; empty in this build.
    void SendCollectionMsg(COLLECTION_DATA_TYPE) {}
    // Queues a report (for the hook's later content).
    void Enqueue(CollectionDataMsg msg);

    void GetConfig();
    void SaveGameConfig(const std::string& ConfigName, bool ConfigValue);
    void PostEvent();
    // A response text, or none after a failure.
    void SaveConfig(const std::optional<std::string>& ResponseMsg);

    // The signature of a text: MD5 of salt + text + salt, 32 lower-case hex digits. The salt
    // is the setting "CollectionDataSalt" (three characters; otherwise "000").
    static std::string GetMD5(const std::string& myString);
    // A blocking form post of `jsonData` (an encoded body); the response text, or "" on any
    // failure. Nothing in the client calls it.
    static std::string PostToHttpService(const std::string& url, const std::string& jsonData,
                                         const std::string& userName, const std::string& password);

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    // The completion of the post in flight, polled each frame.
    void PollPost();
    void FinishPost(const std::optional<std::string>& response);

    static inline CollectionData* mInstance = nullptr;
    std::shared_ptr<plaf::WebRequest> mRequest;
};
