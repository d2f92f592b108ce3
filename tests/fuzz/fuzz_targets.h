// What reads outside input, as functions of arbitrary bytes. The tests run them on their seeds, and
// scripts/fuzz hands them to libFuzzer. Add whatever that finds to the seeds.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct FuzzTarget {
    // Reports a finding as a test failure, unless it crashes first.
    using Run = std::function<void(std::string_view bytes)>;

    std::string name;
    // Sets up what is too dear to make for each input.
    Run (*start)();
    std::vector<std::string> (*seeds)();
};

std::vector<FuzzTarget> FuzzTargets();
