// The front end's session-wide services. For now: taking over the update site's version
// record before the resource update goes on.
#pragma once

struct GlobalRes;

class GlobalSession {
public:
    GlobalSession() = delete;

    // Logs the record; refuses a package older than the record's lowest version (a box that
    // only quits); otherwise tells the download manager which resource versions the device
    // holds, from "RawFile.flag", and raises RES_UPDATE.
    static void OnSelectResConfig(const GlobalRes& resConfig);
};
