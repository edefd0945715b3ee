/*
 * Reads the texts into one ContentSet and then checks that set as a whole, turning errors into the
 * problem lines a ContentValidator returns.
 */
#include "server/ContentValidation.h"

#include "game/catalogue/ContentCheck.h"
#include "game/catalogue/ContentSet.h"

#include <spdlog/spdlog.h>

namespace wagtide::server {

ContentValidator GameContentValidator() {
    return [](const std::map<std::string, std::string>& texts) {
        std::vector<std::string> problems;
        ContentSet set;
        for (const auto& [name, text] : texts) {
            if (auto error = ReadContentFile(set, name, text))
                problems.push_back(error->ToString());
        }
        // A set with an unreadable file is not checked further.
        if (!problems.empty()) return problems;
        ContentCheckResult check = CheckContentWithWarnings(set);
        // Warnings are only logged and do not keep a set from being served.
        for (const auto& warning : check.warnings)
            spdlog::warn("content check: {}", warning.ToString());
        for (const auto& problem : check.problems) problems.push_back(problem.ToString());
        return problems;
    };
}

}  // namespace wagtide::server
