#pragma once

#include "support/test_world.h"

// The whole game, started from its boot scene.
class TestGame : public TestWorld {
public:
    enum class Launch { Now, Later };

    // Later leaves the engine empty, so that files and preferences can be put in place first.
    explicit TestGame(Output output = Output::Nothing, int2 screenSize = {1280, 720},
                      Launch launch = Launch::Now);
    explicit TestGame(Launch launch) : TestGame(Output::Nothing, {1280, 720}, launch) {}

    // Starts the game and plays until the player can act: the first town stands and the loading
    // screen has closed, or the game waits for a town to be chosen.
    void Boot();
    // Quits, and starts again on the same data folder and clock.
    void Restart(Launch launch = Launch::Now);

    // The first T in the loaded scenes, active or not. Throws when there is none.
    template <class T>
    T& Find() {
        T* found = root().FindInChildren<T>();
        if (!found) throw std::logic_error(std::string("the game has no ") + typeid(T).name());
        return *found;
    }
};
