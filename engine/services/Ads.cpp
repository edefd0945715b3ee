/*
 * Maps the advertising result enums to text spelled like their enumerators. The views point at
 * string literals, so they stay valid for the whole run and callers need not copy them.
 */
#include "engine/services/Ads.h"

namespace engine {

std::string_view ErrorName(AdsInitializationError error) {
    // There is no default label, so a compiler that checks switches can warn when an enumerator is
    // added without a name.
    switch (error) {
        case AdsInitializationError::Unknown:
            return "Unknown";
        case AdsInitializationError::InternalError:
            return "InternalError";
        case AdsInitializationError::InvalidArgument:
            return "InvalidArgument";
        case AdsInitializationError::AdBlockerDetected:
            return "AdBlockerDetected";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer; running
    // off the end would be undefined behaviour.
    return "Unknown";
}

// Some names, such as "InternalError", are also returned by the other overloads, so the text alone
// does not tell which step failed.
std::string_view ErrorName(AdLoadError error) {
    switch (error) {
        case AdLoadError::Unknown:
            return "Unknown";
        case AdLoadError::InitializeFailed:
            return "InitializeFailed";
        case AdLoadError::InternalError:
            return "InternalError";
        case AdLoadError::InvalidArgument:
            return "InvalidArgument";
        case AdLoadError::NoFill:
            return "NoFill";
        case AdLoadError::Timeout:
            return "Timeout";
    }
    return "Unknown";
}

std::string_view ErrorName(AdShowError error) {
    switch (error) {
        case AdShowError::Unknown:
            return "Unknown";
        case AdShowError::NotInitialized:
            return "NotInitialized";
        case AdShowError::NotReady:
            return "NotReady";
        case AdShowError::VideoPlayerError:
            return "VideoPlayerError";
        case AdShowError::InvalidArgument:
            return "InvalidArgument";
        case AdShowError::NoConnection:
            return "NoConnection";
        case AdShowError::AlreadyShowing:
            return "AlreadyShowing";
        case AdShowError::InternalError:
            return "InternalError";
    }
    return "Unknown";
}

std::string_view CompletionName(AdShowCompletion completion) {
    switch (completion) {
        case AdShowCompletion::Completed:
            return "Completed";
        case AdShowCompletion::Skipped:
            return "Skipped";
        case AdShowCompletion::Unknown:
            return "Unknown";
    }
    // Gives an out-of-range value the same text as the Unknown enumerator.
    return "Unknown";
}

}  // namespace engine
