// The package's own file list: the package "version.txt", requested once when the
// component is created. IsLoadFinish turns true once the request has ended, whether it
// succeeded or not.
#pragma once

#include <string>

#include "platform/Component.h"
#include "resources/VersionList.h"

class AndroidApKFiles : public plaf::Component {
public:
    ~AndroidApKFiles() override;
    // The component, or null before it exists.
    static AndroidApKFiles* Instance();

    bool IsLoadFinish() const { return mIsLoadFinish; }
    // True when the list holds exactly that name.
    bool isHasFile(const std::string& fileName) const { return m_LocalResVersion.Contains(fileName); }
    const FileHeadInfoMap& LocalResVersion() const { return m_LocalResVersion; }

protected:
    void OnCreated() override;

private:
    plaf::Task LoadList();

    FileHeadInfoMap m_LocalResVersion;
    bool mIsLoadFinish = false;
};
