#include "hud/guides/GuiderData.h"

#include "app/TextFields.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/rows/TutorialRows.h"
#include "platform/GameObject.h"
#include "ui/Form.h"
#include "ui/FormManager.h"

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
    if (command.size() == 2) {
        goPath = command[1];
        m_paras = SplitGuideText(goPath, '/');
    }
    hints = SplitGuideText(pTutorialProto->hint, '|');
    // The kind of the window the path leads into: the last part that names a window made so far.
    CodeShare::FormManager* manager = CodeShare::FormManager::Instance();
    if (!manager || !manager->GetRoot()) return;
    for (auto part = m_paras.rbegin(); part != m_paras.rend(); ++part) {
        if (CodeShare::Form* form = manager->Find(*part, nullptr); form && form->GetGameObject()->Name() == *part) {
            m_targetFormType = form->GetFormType();
            break;
        }
    }
}

bool GuiderData::IsCheckWaitCondition() const { return pTutorialProto && pTutorialProto->waitcondition == 0; }
