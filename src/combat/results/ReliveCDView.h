// Stand-in for the revive count-down markers (kind 503) until the combat results land: the
// markers handed to it are only recorded.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "ui/Form.h"

class ReliveCDView : public CodeShare::Form {
public:
    struct Tip {
        plaf::Vector3 pos{};
        int32_t cd = 0;
        bool isworld = false;
        int32_t type = 0;
        std::string txt;
    };

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_WUPA_RELIVE_CD; }
    void AddTip(const plaf::Vector3& pos, int32_t cd, bool isworld, int32_t type, const std::string& txt) {
        tips.push_back({pos, cd, isworld, type, txt});
    }

    std::vector<Tip> tips;  // the markers added so far
};
