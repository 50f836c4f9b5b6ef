/*
 * Resolves a step id to its tutorial_proto row and cuts the row's text into the fields the guides
 * read. The constructor does all of this once; a missing row leaves everything but the id at its
 * default.
 */
#include "hud/guides/GuiderData.h"

#include "app/TextFields.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/rows/TutorialRows.h"
#include "ui/FormRegister.h"

std::vector<std::string> SplitGuideText(const std::string& text, char separator) {
    std::vector<std::string> parts;
    if (text.empty()) return parts;
    for (std::string_view part : SplitText(text, separator)) parts.emplace_back(part);
    return parts;
}

GuiderData::GuiderData(uint32_t stepId) : id(stepId) {
    pTutorialProto = DBMgr::Instance().tblTutorialProto->GetEntry(stepId);
    if (!pTutorialProto) return;
    const std::vector<std::string> command = SplitGuideText(pTutorialProto->command, '|');
    if (!command.empty()) m_command = command[0];
    // "click|Bag/Grid" gives the verb "click", the path "Bag/Grid" and two path parts. A second
    // bar makes three pieces, and then the verb is kept but the path stays empty.
    if (command.size() == 2) {
        goPath = command[1];
        m_paras = SplitGuideText(goPath, '/');
    }
    hints = SplitGuideText(pTutorialProto->hint, '|');
    m_targetFormType = GetTargetFormType(m_paras);
}

CodeShare::FormType GuiderData::GetTargetFormType(const std::vector<std::string>& path) {
    const auto& registry = CodeShare::FormRegister::mapFormNameStr();
    // Searched from the end, so the innermost known window wins when the path passes through
    // several.
    for (auto part = path.rbegin(); part != path.rend(); ++part) {
        if (part->empty()) continue;
        if (auto found = registry.find(*part); found != registry.end()) return found->second;
    }
    return CodeShare::FormType::FORM_TYPE_NONE;
}

bool GuiderData::IsCheckWaitCondition() const {
    if (!pTutorialProto) return false;
    return pTutorialProto->waitcondition == 0 || m_isSetWaitCondition;
}
