#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdl/SdlDevice.h"

namespace {

// Sets an environment variable for one scope, restoring what was there.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value != nullptr)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    const char* name_;
    std::optional<std::string> old_;
};

// On Linux the system's languages come from the locale variables, as language tags.
TEST(SdlDeviceTest, PreferredLanguagesAreTheSystemsLocalesAsTags) {
    struct Case {
        const char* lang;
        const char* language;
        std::vector<std::string> tags;
    };
    const Case cases[] = {
        {"de_AT.UTF-8", nullptr, {"de-AT"}},
        {"fr_FR.UTF-8", "fr:en", {"fr-FR", "fr", "en"}},
        {nullptr, nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("LANG=") + (c.lang ? c.lang : "(unset)"));
        ScopedEnv all("LC_ALL", nullptr);
        ScopedEnv messages("LC_MESSAGES", nullptr);
        ScopedEnv lang("LANG", c.lang);
        ScopedEnv language("LANGUAGE", c.language);
        engine::SdlDevice device;
        EXPECT_EQ(device.PreferredLanguages(), c.tags);
    }
}

}  // namespace
