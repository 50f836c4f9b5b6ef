// The records of a message box: the caller's payload, the button listener type and the
// count-down of a button.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <vector>

class MessageBox;

// Base of a caller's payload attached to a box.
class MessageData {
public:
    virtual ~MessageData() = default;
};
using MessageDataPtr = std::shared_ptr<MessageData>;

class MessageDataParams : public MessageData {
public:
    std::vector<std::any>& Params() {
        if (!mParams) mParams = std::make_unique<std::vector<std::any>>();
        return *mParams;
    }

private:
    std::unique_ptr<std::vector<std::any>> mParams;
};

// The listener of a message-box button; it receives the box (null when run without one).
using Response = std::function<void(MessageBox*)>;

// The count-down of a button, in seconds; `mListener` runs when it runs out (may be empty).
class CDButtonData {
public:
    explicit CDButtonData(float remainTime) : _remainTime(remainTime) {}
    CDButtonData(float remainTime, Response listener) : _remainTime(remainTime), mListener(std::move(listener)) {}

    float _remainTime = 0;
    Response mListener;
};
using CDButtonDataPtr = std::shared_ptr<CDButtonData>;
