#include <gtest/gtest.h>

#include "fuzz/fuzz_targets.h"

// Names the target in the test's name, in place of its bytes.
static void PrintTo(const FuzzTarget& target, std::ostream* out) {
    *out << target.name;
}

namespace {

using FuzzSeedsTest = testing::TestWithParam<FuzzTarget>;

TEST_P(FuzzSeedsTest, PassWithoutAFinding) {
    const FuzzTarget::Run run = GetParam().start();
    for (const std::string& seed : GetParam().seeds()) {
        SCOPED_TRACE(testing::PrintToString(seed));
        run(seed);
    }
}

INSTANTIATE_TEST_SUITE_P(Each, FuzzSeedsTest, testing::ValuesIn(FuzzTargets()),
                         testing::PrintToStringParamName());

}  // namespace
