// What the headless renderer did: camera renders, blits, temporary targets, shader globals
// and keywords, in order. The engine draws nothing; tests read the record. It keeps the
// newest kMaxEvents events, so a long run does not grow without bound: its slots are made
// at its first use (with room for the usual texts) and each event is copied over the oldest
// one, so a steady frame records without allocating. Main thread only.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace plaf {

enum class RenderEventKind {
    CameraRender,       // a camera drew its view (target: the texture, or "screen")
    Blit,               // source drawn into target: with a material's pass, or a plain copy
    TakeTemporary,      // a temporary target was taken
    ReleaseTemporary,   // and given back
    SetGlobal,          // a shader global (texture, matrix or value) was set
    Keyword,            // a global shader keyword was switched
    Lines,              // a set of line segments drawn in one colour after the cameras
};

struct RenderEvent {
    RenderEventKind kind = RenderEventKind::CameraRender;
    std::string name;    // camera, global or keyword name; the source of a blit; the temporary's name
    std::string target;  // render or blit target ("screen" for none); a global's texture ("none")
    std::string shader;  // a blit's material shader (empty for a copy); a render's replacement shader
    std::string tag;     // a render's replacement tag
    int pass = -1;       // a blit's shader pass (-1 for a copy)
    int width = 0, height = 0;  // a temporary's size
    bool onDemand = false;      // a render asked for by the game (Camera::Render), not the frame's
    bool on = false;            // a keyword's new state
    int count = 0;              // the segments of a line draw
};

class RenderRecorder {
public:
    static constexpr size_t kMaxEvents = 8192;

    static void Record(const RenderEvent& event);
    // The events kept, oldest first.
    static std::vector<RenderEvent> Events();
    // The events of one kind, in order.
    static std::vector<RenderEvent> Of(RenderEventKind kind);
    static void Clear();
    // Frames that ended with a temporary target still taken (each logged as an error).
    static int FramesWithTemporariesLeft();
    // Called by the frame's render step once every camera has drawn.
    static void EndFrame();
};

} // namespace plaf
