// Looks at the props of a world.
#pragma once

#include <string_view>
#include <vector>

#include <gtest/gtest.h>

class Node;

namespace Vellmark {
class WorldMaster;
}

// The nodes of that name that show: "Window", "Perch" and so on.
std::vector<Node*> ShownProps(const Vellmark::WorldMaster& world, std::string_view name);

// For a world at rest: every node's counts agree with its relations, no two that show claim the
// same room, and the grid lists just the registered boxes, in order.
testing::AssertionResult ArePropsSound(const Vellmark::WorldMaster& world);

// The grid is empty, every instance is in its pool, and no landing is counted.
testing::AssertionResult AreAllPropsPutAway(const Vellmark::WorldMaster& world);
