/*
 * Reads the built-in content for the tests; each read problem becomes a test failure, without
 * stopping the test.
 */
#include "CatalogueTestData.h"

#include <gtest/gtest.h>

namespace wagtide::testing_support {

ContentSet LoadBuiltInContent() {
    ContentFolder folder = ReadContentFolder(BuiltInContentFolder());
    for (const auto& problem : folder.problems) ADD_FAILURE() << problem.ToString();
    return folder.set;
}

}  // namespace wagtide::testing_support
