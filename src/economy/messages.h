#pragma once

#include <string>
#include <string_view>
#include <vector>

// The numbers of the dialogs' texts: the questions and notices, and the captions of their buttons.
enum class Message {
    Ok = 0,
    AlreadyOpen = 1,
    AlreadyClaimed = 2,
    Received = 3,
    HeightRaised = 4,
    Saved = 5,
    HeightLimitReached = 6,
    BlockLimitReached = 7,
    NoNetwork = 8,
    TooFewCoins = 9,
    Spin = 10,
    NotNow = 11,
    Unlock = 12,
    SaveFailed = 13,
    ColorOwned = 14,
    Save = 15,
    DontSave = 16,
    AskSave = 17,
    Yes = 18,
    Cancel = 19,
    AskDelete = 20,
    CannotDeleteOpenTown = 21,
    NameHasBadCharacters = 22,
    NameTooLong = 23,
    SignInOver = 24,
    BlocksRaised = 25,
    TooFewShells = 26,
    GetShells = 27,
    AskUnlockTown = 28,
    AskGoToTown = 29,
    Go = 30,
    SlotsFull = 31,
    AskPreviewVideo = 32,
};

constexpr int kMessageCount = 33;

// Reads a table of lines "<number> <text>", in which "\n" breaks a line. Throws AssetError unless
// it holds every message, in order.
std::vector<std::string> LoadMessages(std::string_view assetPath);
