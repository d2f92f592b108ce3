#pragma once

#include <gtest/gtest.h>

namespace Vellmark {
class WorldMaster;
}

// Whether a world at rest shows its blocks rightly: every qube has a module listed for its corner
// values whose sides fit, its decors are allowed, whole and apart, and exactly those pieces are
// built, in the colours of the present blocks. A failure names the first qube that is not so.
testing::AssertionResult IsSolvedSoundly(const Vellmark::WorldMaster& master);
