// The headless stand-in for the phone platform's SDK host (the application around the game).
// Calls by method name with typed arguments are recorded; callbacks by name with one text
// are queued and handed to the receiver on the main thread in the next frame (its owner
// calls Deliver from its frame step). How it answers comes from the host settings:
//   "Login"              -> SDK_CallBack_LoginSuc with the setting "SdkLoginReply", when set
//   "Purchase"           -> SDK_CallBack_PurchaseResult with the setting "SdkPurchaseReply",
//                           when set
//   "GetAppVersion"      -> Application::VersionCode()
//   "GetAppVersionName"  -> Application::VersionName()
//   "QuitGame"           -> the frame driver's quit request
// Every other call is only recorded; one call gives at most one callback.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace plaf {

class SdkHost {
public:
    using Arg = std::variant<int32_t, std::string>;
    struct Call {
        std::string method;
        std::vector<Arg> args;
        bool operator==(const Call&) const = default;
    };
    using Receiver = std::function<void(const std::string& callback, const std::string& text)>;

    static SdkHost& Instance();

    void Invoke(const std::string& method, std::vector<Arg> args = {});
    int32_t InvokeInt(const std::string& method);
    std::string InvokeString(const std::string& method);

    // Queues a callback for the next Deliver (the host's own calls into the game).
    void Post(std::string callback, std::string text);
    // Hands the callbacks queued before this frame to the receiver, in order.
    void Deliver();
    void SetReceiver(Receiver receiver) { mReceiver = std::move(receiver); }

    const std::vector<Call>& Calls() const { return mCalls; }
    // Forgets the calls, the queue and the receiver (tests).
    void Reset();

private:
    std::vector<Call> mCalls;
    std::vector<std::pair<std::string, std::string>> mQueue;
    Receiver mReceiver;
};

} // namespace plaf
