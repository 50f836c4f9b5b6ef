// The follow camera as the player controllers call it. The camera code replaces this
// stand-in; until then it counts the calls. Main thread only.
#pragma once

class CameraController {
public:
    static CameraController& Instance();

    // Settles the camera's angles on its current direction.
    void StopRotate() { ++stopRotates; }

    int stopRotates = 0;
};
