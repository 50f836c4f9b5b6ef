// The parameter form the SDK side may use: values joined by "&_&".
#pragma once

#include <map>
#include <string>
#include <vector>

class PlafPluginHelper {
public:
    static inline const std::string PARAM_SEPARATOR = "&_&";

    static PlafPluginHelper& Instance();

    // The values of the keys, in order, joined by the separator; "" (and an error line)
    // when a key is missing.
    std::string FormatParams(const std::map<std::string, std::string>& paramDic,
                             const std::vector<std::string>& paramKeys) const;
    // Split at every separator, empty pieces kept.
    std::vector<std::string> ParseParams(const std::string& paramStr) const;

private:
    PlafPluginHelper() = default;
};

// Platform bridges that hold nothing (Android billing, the iOS SDK).
class ZqBillingAndroid {};
class VQSDK_IOS {};
