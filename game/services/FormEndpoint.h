#pragma once

#include <string>
#include <string_view>

namespace wagtide {

// The content server's form endpoint, which takes the statistics snapshots and the feedback
// messages as URL-encoded posts with the fields "event" and "deviceId".
struct FormEndpoint {
    static constexpr std::string_view kPath = "wagtidejsons/phptest/test.php";
    static constexpr const char* kEventField = "event";
    static constexpr const char* kDeviceIdField = "deviceId";

    // contentServerBaseAddress ends in a slash.
    static std::string Address(const std::string& contentServerBaseAddress) {
        return contentServerBaseAddress + std::string(kPath);
    }
};

// The tag after the recovery id in a statistics upload's "deviceId": which build sent it.
struct DeviceTag {
    static constexpr std::string_view kAndroid = " _Android_ ";
    static constexpr std::string_view kIos = " _iOS_ ";
    static constexpr std::string_view kDesktop = " _Desktop_ ";
    // Added after the tag when the player has bought something.
    static constexpr std::string_view kPurchased = " _ IAP PURCHASED ";

    static constexpr std::string_view ForThisBuild() {
#if defined(__ANDROID__)
        return kAndroid;
#elif defined(__APPLE__) && defined(WAGTIDE_IOS)
        return kIos;
#else
        return kDesktop;
#endif
    }
};

}  // namespace wagtide
