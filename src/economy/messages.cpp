/*
 * Loads a message table from an asset, checking that the lines are numbered without gaps, since a
 * message's number is its index in the result.
 */
#include "economy/messages.h"

#include <sstream>

#include <fmt/format.h>

#include "engine/storage/files.h"

namespace {

std::string WithLineBreaks(std::string text) {
    // Erasing the backslash moves the n to its position, where it is overwritten: the four
    // characters a\nb become three.
    for (size_t at; (at = text.find("\\n")) != std::string::npos;) text.erase(at, 1)[at] = '\n';
    return text;
}

}  // namespace

std::vector<std::string> LoadMessages(std::string_view assetPath) {
    std::istringstream lines(Files::ReadAsset(assetPath));
    std::vector<std::string> messages;
    for (std::string line; std::getline(lines, line);) {
        // The space keeps "1 " from matching a line that starts with "10 ".
        const std::string number = fmt::format("{} ", messages.size());
        // Reading ends at the first line out of order, even a blank one. If 6 follows 4, the error
        // below names message 5.
        if (!line.starts_with(number)) break;
        messages.push_back(WithLineBreaks(line.substr(number.size())));
    }
    if (messages.size() < kMessageCount) {
        throw AssetError(fmt::format("{} lacks message {}.", assetPath, messages.size()));
    }
    return messages;
}
