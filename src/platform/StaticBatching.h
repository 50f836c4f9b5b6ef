// The engine's static batching: the geometry of a set of objects is merged once under a batch
// root. Nothing is drawn here, so a combine is recorded (the newest kMaxRecords of them) for
// the checks. Main thread only.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace plaf {

class GameObject;

class StaticBatching {
public:
    struct Record {
        std::string root;                  // the batch root's name
        std::vector<std::string> objects;  // the combined objects' names, in order
    };
    static constexpr size_t kMaxRecords = 256;

    static void Combine(const std::vector<GameObject*>& objects, GameObject* root);
    static const std::vector<Record>& Recorded();
    static void ClearRecords();
};

} // namespace plaf
