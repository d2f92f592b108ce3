// sample_towns FOLDER [NUMBER...]
//
// Builds the shop's sample towns from their recipes and writes them as town files, "Qmf0.zelb" and
// so on: all thirty, or those with the given numbers. The game's own are in assets/Town.

#include <charconv>
#include <numeric>
#include <stdexcept>

#include "economy/prices.h"
#include "engine/app/engine.h"
#include "engine/base/log.h"
#include "engine/storage/scratch_folder.h"
#include "layout/world_scene.h"
#include "portrait.h"
#include "world/world_master.h"

namespace {

using namespace SampleTowns;

constexpr int kTownCount = kSampleTownPrices.size();
constexpr float kSmallestScale = 0.6f, kLargestScale = 1.8f;
constexpr int kBisections = 8;
constexpr int kNearbyScales = 12;  // on either side
constexpr float kScaleStep = 0.004f;
// Topping up more than the rest would spoil the design.
constexpr float kLeastShareBuilt = 0.93f;

const Recipe& RecipeFor(size_t number) {
    for (const std::span<const Recipe> recipes : {Villages(), Towns(), Cities()}) {
        if (number < recipes.size()) return recipes[number];
        number -= recipes.size();
    }
    throw std::logic_error("a sample town has no recipe");
}

Draft Build(const Chart& chart, const Recipe& recipe, float scale) {
    Draft draft(chart, scale);
    recipe.build(draft);
    return draft;
}

// The scale at which the town comes nearest to that many blocks without exceeding them. The count
// grows by fits and starts, so bisection only finds the neighbourhood.
float FittingScale(const Chart& chart, const Recipe& recipe, int blocks) {
    std::pair<int, float> best{0, 0};
    const auto fits = [&](float scale) {
        const int count = Build(chart, recipe, scale).blockCount();
        if (count <= blocks) best = std::max(best, {count, scale});
        return count <= blocks;
    };
    float low = kSmallestScale, high = kLargestScale;
    for (int i = 0; i < kBisections; ++i) {
        const float middle = (low + high) / 2;
        (fits(middle) ? low : high) = middle;
    }
    for (int i = -kNearbyScales; i <= kNearbyScales; ++i)
        fits(low + static_cast<float>(i) * kScaleStep);
    if (static_cast<float>(best.first) < kLeastShareBuilt * static_cast<float>(blocks))
        throw std::runtime_error(
            fmt::format("{} does not come near {} blocks", recipe.name, blocks));
    return best.second;
}

std::vector<int> ParseNumbers(std::span<const std::string_view> texts) {
    std::vector<int> numbers(texts.empty() ? kTownCount : 0);
    std::iota(numbers.begin(), numbers.end(), 0);
    for (const std::string_view text : texts) {
        int& number = numbers.emplace_back();
        const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
        if (error != std::errc() || end != text.end() || number < 0 || number >= kTownCount) {
            throw std::runtime_error(fmt::format("\"{}\" is no sample town's number", text));
        }
    }
    return numbers;
}

// False when the failure has been logged.
bool Run(std::span<const std::string_view> arguments) {
    if (arguments.empty()) throw std::runtime_error("usage: sample_towns FOLDER [NUMBER...]");
    const std::filesystem::path folder = arguments[0];
    const std::vector<int> numbers = ParseNumbers(arguments.subspan(1));

    const ScratchFolder dataFolder;
    Engine engine({.output = EngineSetup::Output::Offscreen,
                   .dataFolder = dataFolder.path(),
                   .clock = std::make_shared<ScriptedClock>(),
                   .randomSeed = 1});
    Vellmark::WorldMaster& world = Vellmark::StartWorldAlone();
    for (const int number : numbers) {
        const Recipe& recipe = RecipeFor(number);
        const Chart chart(*world.grid, recipe.site);
        const int blocks = kSampleTownPrices[number].blocks;
        const float scale = FittingScale(chart, recipe, blocks);
        Draft draft = Build(chart, recipe, scale);
        fmt::print("{:2} {:24} {:4} blocks at scale {:.2f}, {} of them to top up\n", number,
                   recipe.name, blocks, scale, blocks - draft.blockCount());
        draft.TopUp(blocks);
        const auto name = fmt::format("Qmf{}{}", number, Vellmark::SaveData::kFileExtension);
        if (!WriteTownFile(folder / name, Portray(engine, world, draft, recipe))) return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(std::vector<std::string_view>(argv + 1, argv + argc)) ? 0 : 1;
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
        return 1;
    }
}
