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

// A trap would end the run without a word from libFuzzer, but an abort has it keep the input.
class AbortOnFailure : public testing::EmptyTestEventListener {
    void OnTestPartResult(const testing::TestPartResult& result) override {
        if (result.failed()) std::abort();
    }
};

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

    // After the printer, which tells what failed.
    testing::UnitTest::GetInstance()->listeners().Append(new AbortOnFailure);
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
