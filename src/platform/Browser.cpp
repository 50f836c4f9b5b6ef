/*
 * Records opened addresses in one list shared by the whole process; Opened returns a reference to
 * it, so later calls to OpenURL and ClearOpened show through.
 */
#include "platform/Browser.h"

#include "platform/Log.h"

namespace plaf {

namespace {
std::vector<std::string>& OpenedList() {
    static std::vector<std::string> opened;
    return opened;
}
} // namespace

void Browser::OpenURL(const std::string& url) {
    Log::Info("Browser: open " + url);
    OpenedList().push_back(url);
}

const std::vector<std::string>& Browser::Opened() { return OpenedList(); }

void Browser::ClearOpened() { OpenedList().clear(); }

} // namespace plaf
