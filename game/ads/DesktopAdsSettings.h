#pragma once

namespace wagtide {

// How the desktop build's advertisements behave, so every path a phone's advertising service
// takes can be reached: switched off, failing to load some of the time, a skippable countdown.
struct DesktopAdsSettings {
    bool available = true;          // false: the service never comes up
    float loadFailureRate = 0.0f;   // share of loads that find no advertisement, 0..1
    float loadSeconds = 0.4f;       // time a load takes
    float adSeconds = 6.0f;         // length of an advertisement
    float skipAfterSeconds = 3.0f;  // the skip button shows after this long
};

}  // namespace wagtide
