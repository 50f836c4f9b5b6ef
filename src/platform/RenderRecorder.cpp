#include "platform/RenderRecorder.h"

#include "platform/Log.h"
#include "platform/RenderTexture.h"

namespace plaf {

namespace {

struct Record {
    std::deque<RenderEvent> events;
    int framesWithTemporariesLeft = 0;
};

Record& RenderRecorderState() {
    static Record record;
    return record;
}

} // namespace

void RenderRecorder::Record(RenderEvent event) {
    auto& events = RenderRecorderState().events;
    if (events.size() >= kMaxEvents) events.pop_front();
    events.push_back(std::move(event));
}

const std::deque<RenderEvent>& RenderRecorder::Events() { return RenderRecorderState().events; }

std::vector<RenderEvent> RenderRecorder::Of(RenderEventKind kind) {
    std::vector<RenderEvent> out;
    for (const RenderEvent& e : RenderRecorderState().events)
        if (e.kind == kind) out.push_back(e);
    return out;
}

void RenderRecorder::Clear() {
    RenderRecorderState().events.clear();
    RenderRecorderState().framesWithTemporariesLeft = 0;
}

int RenderRecorder::FramesWithTemporariesLeft() { return RenderRecorderState().framesWithTemporariesLeft; }

void RenderRecorder::EndFrame() {
    const int taken = RenderTexture::TemporariesTaken();
    if (taken == 0) return;
    ++RenderRecorderState().framesWithTemporariesLeft;
    Log::Error("Render: " + std::to_string(taken) + " temporary target(s) still taken at the end of the frame");
}

} // namespace plaf
