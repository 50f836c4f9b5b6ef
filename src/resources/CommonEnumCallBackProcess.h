// The completion of the scene add and remove operations: the callback runs while the
// holder still exists.
#pragma once

#include <any>
#include <functional>

#include "platform/GameObject.h"

class CommonEnumCallBackProcess {
public:
    plaf::Ref<plaf::GameObject> _holder;
    std::function<void(const std::any& obj)> _callBack;

    void OnEnumFinished(const std::any& obj) {
        if (_holder && _callBack) _callBack(obj);
    }
};
