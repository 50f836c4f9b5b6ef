// Named messages with one argument, delivered to the components of an object that take
// them (a component derives MessageReceiver and answers the names it knows). Main thread
// only.
#pragma once

#include <any>
#include <string_view>

namespace plaf {

class GameObject;

class MessageReceiver {
public:
    virtual ~MessageReceiver() = default;
    // A message this receiver does not handle is ignored.
    virtual void OnMessage(std::string_view name, const std::any& argument) = 0;
};

// Every component of `target` that is a MessageReceiver gets the message, in component order;
// nothing happens for a null target.
void SendMessage(GameObject* target, std::string_view name, const std::any& argument);

} // namespace plaf
