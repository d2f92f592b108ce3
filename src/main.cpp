/*
 * Starts the engine, boots the game and runs it; an exception that reaches this point is logged
 * and gives exit code 1.
 */
#include "engine/app/engine.h"
#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "layout/scenes.h"

int main() {
    try {
        Engine engine({.title = "Zellbury", .dataFolder = Files::UserDataFolder("Zellbury")});
        Vellmark::BootGame();
        engine.Run();
        return 0;
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
        return 1;
    }
}
