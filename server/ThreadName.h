#pragma once

#include <pthread.h>

#include <string>

namespace wagtide::server {

// Names the calling thread as `top`, `ps -T` and profilers show it (at most 15 characters).
inline void NameThisThread(const std::string& name) {
    ::pthread_setname_np(::pthread_self(), name.substr(0, 15).c_str());
}

}  // namespace wagtide::server
