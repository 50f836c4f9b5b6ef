// The cultivation bead's model: which item type the quick-use bar treats as the bead, and the
// data its window would read. Made on first use, it lives for the run.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class zov_CultivationBeadDataModel {
public:
    struct DataModel {
        uint32_t id = 0;
        uint32_t practiceTime = 0;
        uint32_t key = 0;
        float multipleKey = 0;
        uint64_t addExpKey = 0;
    };
    static constexpr uint32_t kBeadItemType = 1000970;

    static zov_CultivationBeadDataModel& getInstance();
    static uint32_t curFuncId;

    DataModel getDataModel() const { return dModel; }
    void setNotifyUICallback(std::function<void(const DataModel&)> cb) { callback = std::move(cb); }
    // 2 when the text holds "{0}" and "{1}", 1 with "{0}" only, else 0.
    static int32_t checkIsHavePlaceholder(const std::string& txt);

private:
    zov_CultivationBeadDataModel() { dModel.id = kBeadItemType; }
    std::function<void(const DataModel&)> callback;
    DataModel dModel;
};
