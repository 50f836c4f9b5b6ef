/*
 * Publishes the latest created component through a file-level pointer and fills its version list
 * in a task that polls the request once a frame.
 */
#include "resources/AndroidApKFiles.h"

#include "platform/Log.h"
#include "platform/PackageArchive.h"
#include "resources/ResourcePath.h"

namespace {
AndroidApKFiles* gAndroidApKFiles = nullptr;
}

AndroidApKFiles::~AndroidApKFiles() {
    // A newer component may have replaced this one in OnCreated; destroying the older one must
    // then leave the pointer alone.
    if (gAndroidApKFiles == this) gAndroidApKFiles = nullptr;
}

AndroidApKFiles* AndroidApKFiles::Instance() { return gAndroidApKFiles; }

void AndroidApKFiles::OnCreated() {
    gAndroidApKFiles = this;
    // The task cannot run on an inactive object; the list then counts as ended and empty.
    if (!StartTask(LoadList())) mIsLoadFinish = true;
}

plaf::Task AndroidApKFiles::LoadList() {
    std::string uri = ResourcePath::GetUrlHeader() + ResourcePath::GetRawPath() + "version.txt";
    auto request = plaf::PackageRequest::Get(uri);
    while (!request->IsDone()) co_await plaf::NextFrame{};
    if (request->Error().empty()) ParseVersionFile(request->Text(), m_LocalResVersion);
    else plaf::Log::Warning("package file list: " + request->Error());
    mIsLoadFinish = true;
}
