#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/base/log.h"

int main(int argc, char** argv) {
    // Mesa offers more than the game may count on.
    setenv("MESA_GLES_VERSION_OVERRIDE", "3.0", 0);
    Log::Redirect([](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) ADD_FAILURE() << "unexpected error line: " << line;
    });
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
