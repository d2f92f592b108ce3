#pragma once

#include <gtest/gtest.h>

namespace Vellmark::Graphs {
class Graph;
}

// Whether the graph's records agree with each other and with its blocks; if not, the first fault
// found. This holds between any two steps of the pipeline: EXPECT_TRUE(IsSound(graph)).
testing::AssertionResult IsSound(const Vellmark::Graphs::Graph& graph);
