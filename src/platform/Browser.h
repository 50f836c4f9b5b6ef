// The platform's web browser. Headless: an opened address is recorded, nothing is shown.
#pragma once

#include <string>
#include <vector>

namespace plaf {

class Browser {
public:
    static void OpenURL(const std::string& url);
    // The addresses opened so far, in order.
    static const std::vector<std::string>& Opened();
    static void ClearOpened();
};

} // namespace plaf
