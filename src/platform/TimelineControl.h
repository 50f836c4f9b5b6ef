// What scene buttons use of a timeline player: pausing and resuming it. A timeline player
// component implements it.
#pragma once

namespace plaf {

class TimelineControl {
public:
    virtual ~TimelineControl() = default;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
};

} // namespace plaf
