// One tutorial step as the guides use it, built from its tutorial_proto row: the command's
// verb and path, the hint's elements and the kind of the window the path leads into.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/FormType.h"

class tutorial_proto;

class GuiderData {
public:
    GuiderData() = default;
    explicit GuiderData(uint32_t id);

    uint32_t id = 0;
    const tutorial_proto* pTutorialProto = nullptr;  // null when the id has no row
    std::string m_command;                             // the verb: the command before the first "|"
    std::string goPath;                                // the path after it (exactly two parts only)
    std::vector<std::string> m_paras;                  // the path's "/"-separated parts
    std::vector<std::string> hints;                    // the hint text split at "|"
    CodeShare::FormType m_targetFormType = CodeShare::FormType::FORM_TYPE_NONE;
    bool m_isSetWaitCondition = false;  // the step's wait condition has been met

    // True when the row has no wait condition (waitcondition 0) or it has been met; false
    // without a row.
    bool IsCheckWaitCondition() const;
    // Marks the wait condition met (whatever the value).
    void SetWaitCondition(bool) { m_isSetWaitCondition = true; }
    // The kind of the window a widget path leads into: the last non-empty element that the
    // window registry (FormRegister) knows; FORM_TYPE_NONE without one.
    static CodeShare::FormType GetTargetFormType(const std::vector<std::string>& path);
};

// Splits `text` at every `separator` (empty parts kept; an empty text gives no parts).
std::vector<std::string> SplitGuideText(const std::string& text, char separator);
