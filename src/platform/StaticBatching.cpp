/*
 * Keeps a process-wide list of combines as copied names, so a record holds no pointer to a scene
 * object and can outlive the objects it names.
 */
#include "platform/StaticBatching.h"

#include "platform/GameObject.h"

namespace plaf {

namespace {
std::vector<StaticBatching::Record>& Records() {
    static std::vector<StaticBatching::Record> records;
    return records;
}
} // namespace

void StaticBatching::Combine(const std::vector<GameObject*>& objects, GameObject* root) {
    Record record;
    record.root = root ? root->Name() : "";
    for (const GameObject* object : objects)
        if (object) record.objects.push_back(object->Name());
    std::vector<Record>& records = Records();
    // With 256 records held, the oldest goes first, so the list never exceeds kMaxRecords.
    if (records.size() >= kMaxRecords) records.erase(records.begin());
    records.push_back(std::move(record));
}

const std::vector<StaticBatching::Record>& StaticBatching::Recorded() { return Records(); }

void StaticBatching::ClearRecords() { Records().clear(); }

} // namespace plaf
