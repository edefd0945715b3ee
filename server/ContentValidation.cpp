#include "server/ContentValidation.h"

#include "game/catalogue/ContentCheck.h"
#include "game/catalogue/ContentSet.h"

namespace wagtide::server {

ContentValidator GameContentValidator() {
    return [](const std::map<std::string, std::string>& texts) {
        std::vector<std::string> problems;
        ContentSet set;
        for (const auto& [name, text] : texts) {
            if (auto error = ReadContentFile(set, name, text))
                problems.push_back(error->ToString());
        }
        if (!problems.empty()) return problems;
        for (const auto& problem : CheckContent(set)) problems.push_back(problem.ToString());
        return problems;
    };
}

}  // namespace wagtide::server
