// zellbury_fuzz TARGET CORPUS [libFuzzer's options]: puts the target's seeds into the corpus folder
// and fuzzes from there. With a file in place of the folder, it runs only that input.
#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "fuzz/fuzz_targets.h"

namespace {

FuzzTarget::Run run;

FuzzTarget ChosenTarget(int argc, char** argv) {
    for (const FuzzTarget& target : FuzzTargets()) {
        if (argc > 2 && target.name == argv[1]) return target;
    }
    Log::Error("usage: zellbury_fuzz TARGET CORPUS [options]; see tests/fuzz/fuzz_targets.cpp");
    std::exit(EXIT_FAILURE);
}

void PlantSeeds(const FuzzTarget& target, const Files::Path& corpus) {
    int number = 0;
    for (const std::string& seed : target.seeds()) {
        if (!Files::Write(corpus / fmt::format("seed-{}", number++), seed)) std::exit(EXIT_FAILURE);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const FuzzTarget target = ChosenTarget(*argc, *argv);
    const Files::Path corpus = (*argv)[2];
    // The target's name is no business of libFuzzer's.
    std::copy(*argv + 2, *argv + *argc + 1, *argv + 1);
    --*argc;

    // A failed expectation must crash, for libFuzzer to keep the input.
    GTEST_FLAG_SET(break_on_failure, true);
    run = target.start();
    // Stops the world before the statics that it has brought to life are gone.
    std::atexit([] { run = nullptr; });
    if (std::filesystem::is_directory(corpus)) PlantSeeds(target, corpus);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    run({reinterpret_cast<const char*>(data), size});
    return 0;
}
