#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/game_manager.h"
#include "economy/messages.h"
#include "economy/panel_ctrl.h"
#include "support/captured_log.h"
#include "support/test_game.h"
#include "world/save_data.h"

class ShellManagwe;
class Text;
class TownCard;

// The whole game with a scripted host, played by its words and buttons. It is in English, today's
// gift is claimed, and the sample towns are small; a test may change any of that before Play.
class EconomyGame : public testing::Test, public TestGame {
protected:
    // Grid vertices of every TownOf: empty pavement, and a cottage of one storey.
    static constexpr int2 kSquare{0, 0}, kCottage{-18, 9};
    // Sample town 0 has the size that costs one shell; the others have this many more than their
    // number.
    static constexpr int kCheapSample = 98, kSampleBlocks = 60;

    struct Host {
        enum Kind { Scripted, Local, Broken } kind = Scripted;
        std::string channel = "Test";
        int videosAsked = 0;
        int fullScreenAdverts = 0;
        bool analyticsFails = false;
        std::string analyticsKey, analyticsChannel;
        std::vector<std::string> events;
    };

    EconomyGame();

    void Play();
    void PlayInTownOf(int blocks);
    void Quit() { Restart(Launch::Later); }
    void QuitAndPlay();

    // The square, the cottage and six towers, seen from above.
    static Vellmark::SaveData TownOf(int blocks);
    void PutTown(const std::string& fileName, int blocks);
    void PutSettings(const std::string& lastSave, uint64_t saveIterator = 0);
    // -1 when there is no such town.
    int BlocksIn(const std::string& fileName);
    // The blocks of every readable town file, by name: "Town0.zelb:15 Town1.zelb:3".
    std::string TownFiles();
    void FailTownWrites(bool fail);

    GameManager& game() { return *GameManager::Instance(); }
    std::string townName();

    // Clicks the middle of it, and lets what follows come to rest.
    void Press(const Node& node, MouseButton button = MouseButton::Left);
    void Press(const Component* control) { Press(control->node()); }
    // The topmost text that reads so.
    void Press(const std::string& words);
    bool Shows(const std::string& words);
    bool Shows(Message message);
    // Expects the dialog, and presses its button.
    void Answer(Message message, const std::string& caption);
    void OpenPanel(Panel panel);
    void ClosePanel(Panel panel);
    bool IsOpen(Panel panel);
    void PressInSideMenu(const std::string& words);
    // Null when no slot shows it.
    TownCard* CardOf(const std::string& fileName);
    void OpenFromPanel(const std::string& fileName);
    void OpenFromBrowser(const std::string& fileName);
    // Opens the gallery and scrolls to the card.
    ShellManagwe& Sample(int number);
    // The host's answer to the last video.
    void FinishVideo(const std::string& answer = "OnReward");
    void Rest();

    // "count/limit".
    std::string BlockLabel();
    std::string HeightLabel();

    Host host;
    // Takes the host's chatter. Errors that a test does not clear fail it.
    CapturedLog log;

    void TearDown() override;

private:
    class ScriptedHost;

    const Text* FindText(const std::string& words);
};
