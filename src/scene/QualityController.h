// The quality controller as the scene set-up calls it: a check of the quality settings after
// every scene load, which takes no action yet (it counts). The quality code replaces this
// stand-in; none exists until the start-up adds one. Main thread only.
#pragma once

class QualityController {
public:
    // The controller, or null.
    static QualityController*& Instance();

    void OnValidate() { ++validations; }

    int validations = 0;
};
