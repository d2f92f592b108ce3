/*
 * Keeps the open town, its name and its file in step through saves, loads and previews. To open a
 * town, its record is read, the present town is saved, and Replace loads the world and then claims
 * the name. Save decides whether to write, and Write settles under which name. A preview sets the
 * town aside in beforePreview_, and ReturnFromPreview loads it again. Each of these loads fills
 * marksAfterLoad_, which Update applies past the graph stage, so marks and block count are final
 * only then.
 */
#include "economy/current_town.h"

#include <algorithm>

#include <fmt/format.h>

#include "economy/btn_manager.h"
#include "economy/game_manager.h"
#include "economy/hint_manager.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "graph/graph.h"
#include "input/focus.h"
#include "ui/text_save_buttons.h"
#include "world/world_master.h"

using Vellmark::SaveData;
using Vellmark::WorldMaster;
using Vellmark::Ui::TextSaveButtons;

// All that a preview changes.
struct CurrentTown::Remembered {
    SaveData record;
    Marks marks;
    std::optional<std::string> name;
    bool anyChange;
    int isBuild;
    bool sample;
    int sampleQuantity, sampleHeight;
};

namespace {

// The town of this name is written by every automatic save, even while it is empty.
constexpr const char* kFirstTown = "Town0.zelb";

GameManager& Game() {
    return *GameManager::Instance();
}

// The length is given because the NUL in the list would otherwise end the literal; a NUL inside a
// name is refused like a separator.
bool IsPlainFileName(const std::string& name) {
    const bool hasSeparator = name.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos;
    return !hasSeparator && !name.empty() && name != "." && name != "..";
}

bool IsTaken(const std::string& name) {
    return Files::Exists(Files::dataFolder() / name);
}

void ShowModes() {
    if (BtnManager* buttons = BtnManager::Instance()) buttons->ShowModes();
}

template <class Visit>
void ForEachBlock(const Vellmark::Graphs::Graph& graph, Visit visit) {
    for (const Vellmark::Graphs::Corner& corner : graph.allCorners()) {
        for (Vellmark::Voxel& voxel : corner.voxels()) visit(voxel, corner.hexPos);
    }
}

}  // namespace

CurrentTown::CurrentTown() = default;
CurrentTown::~CurrentTown() = default;

bool CurrentTown::Is(std::string_view fileName) const {
    return settingsData.lastSave == fileName;
}

bool CurrentTown::hasFile() {
    // A file that has turned up under a name that was only promised is someone else's.
    const std::string name = settingsData.lastSave.value_or("");
    return std::ranges::count(ownedFiles_, name) > 0 && folder.Holds(name);
}

bool CurrentTown::slotFree() {
    return std::ssize(folder.List()) < Game().CardSlot();
}

bool CurrentTown::exists() const {
    return world->state != WorldMaster::State::DoNothing;
}

// True means that the caller may replace the town, not that a file was written: an unchanged town,
// a preview and an unfiled town that `unfiled` gives up all pass.
bool CurrentTown::Save(Unfiled unfiled) {
    if (!world->anyChange || Game().Preview) return true;
    if (world->loadUnderWay()) return false;
    if (!hasFile() && !MayTakeFile(unfiled)) return true;
    if (Write()) return true;
    if (HintManager* hints = HintManager::Instance()) hints->Notify(Message::SaveFailed);
    return false;
}

bool CurrentTown::MayTakeFile(Unfiled unfiled) {
    if (unfiled == Unfiled::Write) return true;
    // An empty town is no town to keep, and would fill a slot with a blank card.
    if (unfiled == Unfiled::WriteIfBlocks) return world->graph->anyVoxels();
    // The first town's name stands in for having blocks, even under Skip, but a free slot is
    // needed on this path either way.
    const bool worthKeeping = unfiled == Unfiled::WriteIfSlotFree && world->graph->anyVoxels();
    return (worthKeeping || Is(kFirstTown)) && slotFree();
}

// A name is kept if it was promised and is still free, or if its file is the town's own; otherwise
// a new one is drawn. It is taken only after the write has succeeded, so a failure leaves the
// town's name and change flag as they were.
bool CurrentTown::Write() {
    std::string name = settingsData.lastSave.value_or("");
    const bool promised = name.ends_with(TownFolder::saveFileExtension) && !IsTaken(name);
    if (!promised && !hasFile()) name = GetUniqueSaveName();

    SaveData record;
    world->PopulateSaveData(record);
    if (!folder.Write(name, record)) return false;
    TakeFile(name);
    world->anyChange = false;
    return true;
}

// Moves a known name to the end and never lists it twice: taking A in [A, B] gives [B, A].
// LastNameWithFile depends on that order.
void CurrentTown::TakeFile(const std::string& name) {
    std::erase(ownedFiles_, name);
    ownedFiles_.push_back(name);
    settingsData.lastSave = name;
}

bool CurrentTown::Open(const std::filesystem::path& townFile, Unfiled unfiled) {
    const std::optional<SaveData> record = TownFolder::Read(townFile);
    if (!record || !Save(unfiled)) return false;
    Replace(*record, townFile, false);
    return true;
}

bool CurrentTown::OpenSample(const std::filesystem::path& sampleFile) {
    const std::optional<SaveData> record = TownFolder::Read(sampleFile);
    if (!record || !Save(Unfiled::WriteIfSlotFree)) return false;
    Replace(*record, sampleFile, true);
    return true;
}

bool CurrentTown::Preview(const std::filesystem::path& sampleFile) {
    std::optional<SaveData> record;
    if (!Is(sampleFile.filename().string())) {
        record = TownFolder::Read(sampleFile);
        if (!record) return false;
    }

    // Moved out first because Replace reaches AdoptUnnamed, which clears beforePreview_ and the
    // Preview flag; both are set again below. When one preview follows another, the town from
    // before the first is kept, so returning skips the samples in between.
    std::unique_ptr<Remembered> before = std::move(beforePreview_);
    if (!before) {
        // While marks still wait for Update, the blocks may carry those of the previous town, and
        // Remember would store them.
        const bool wholeTownShown = exists() && !marksAfterLoad_;
        if (!wholeTownShown || !Save(Unfiled::WriteIfSlotFree)) return false;
        before = Remember();
        TextSaveButtons::Instance()->Button_CopyToClipboard();
    }
    if (record) Replace(*record, sampleFile, true);
    beforePreview_ = std::move(before);
    Game().Preview = true;
    ShowModes();
    return true;
}

std::unique_ptr<CurrentTown::Remembered> CurrentTown::Remember() const {
    const GameManager& game = Game();
    auto town = std::make_unique<Remembered>(Remembered{
        .record = {},
        .marks = ReadMarks(),
        .name = settingsData.lastSave,
        .anyChange = world->anyChange,
        .isBuild = game.IsBuild,
        .sample = game.TemmporaryBool,
        .sampleQuantity = game.TemporaryQuantity,
        .sampleHeight = game.TemporaryHeight,
    });
    world->focus->Save(town->record);
    world->graph->Save(town->record);
    return town;
}

// AdoptUnnamed wipes the name, the marks, IsBuild and the Preview flag, so the remembered values
// go in after it. The town is held in a local since that call also resets beforePreview_.
void CurrentTown::ReturnFromPreview() {
    const std::unique_ptr<Remembered> town = std::move(beforePreview_);
    if (!town) return;

    TextSaveButtons::Instance()->Buyffer.reset();
    world->Load(town->record);
    AdoptUnnamed();
    settingsData.lastSave = town->name;
    marksAfterLoad_ = town->marks;
    world->anyChange = town->anyChange;
    GameManager& game = Game();
    game.Current_Building_Quantity = std::ssize(town->record.voxels);
    game.IsBuild = town->isBuild;
    game.TemmporaryBool = town->sample;
    game.TemporaryQuantity = town->sampleQuantity;
    game.TemporaryHeight = town->sampleHeight;
    ShowModes();
}

void CurrentTown::StayInSample() {
    beforePreview_.reset();
    Game().Preview = false;
    ShowModes();
}

// AdoptUnnamed clears the name and the sample mode, so the file's own come after it. The count
// from the record, say 40 voxels, is provisional until Update counts the graph; for a sample,
// TemporaryQuantity becomes 40 too.
void CurrentTown::Replace(const SaveData& record, const std::filesystem::path& file, bool sample) {
    world->Load(record);
    AdoptUnnamed();
    TakeFile(file.filename().string());
    GameManager& game = Game();
    game.Current_Building_Quantity = std::ssize(record.voxels);
    game.TemmporaryBool = sample;
    if (sample) game.TemporaryQuantity = game.Current_Building_Quantity;
}

void CurrentTown::AdoptUnnamed() {
    settingsData.lastSave.reset();
    beforePreview_.reset();
    // An empty list, not an empty optional: it makes Update clear the marks that kept blocks
    // carry, and count the blocks.
    marksAfterLoad_.emplace();
    GameManager& game = Game();
    game.TemporaryCaler();
    game.Preview = false;
    game.New_Bool = false;
    game.IsBuild = 0;
    game.Hint = nullptr;
    ShowModes();
}

void CurrentTown::LeaveSampleMode() {
    GameManager& game = Game();
    if (!game.TemmporaryBool || game.Preview) return;
    game.TemporaryCaler();
    game.Current_Building_Quantity = world->graph->voxelCount();
    WriteMarks({});
}

CurrentTown::Marks CurrentTown::ReadMarks() const {
    Marks marks;
    ForEachBlock(*world->graph, [&](const Vellmark::Voxel& voxel, int2 hexPos) {
        if (voxel.Set) marks.emplace_back(hexPos, voxel.height);
    });
    return marks;
}

// Clears first, so the result depends on the list alone. A mark whose block is not in the graph is
// passed over.
void CurrentTown::WriteMarks(const Marks& marks) const {
    ForEachBlock(*world->graph, [](Vellmark::Voxel& voxel, int2) { voxel.Set = false; });
    for (const int3& mark : marks) {
        if (Vellmark::Voxel* voxel = world->graph->FindVoxel(int2(mark), mark.z)) voxel->Set = true;
    }
}

// The count is taken after the graph's stage, which drops blocks that stand on no grid vertex.
void CurrentTown::Update() {
    if (!marksAfterLoad_ || world->state <= WorldMaster::State::Graph) return;
    WriteMarks(*marksAfterLoad_);
    marksAfterLoad_.reset();
    Game().Current_Building_Quantity = world->graph->voxelCount();
}

// The counter moves on at each try: at 3, with that file present, it returns number 4 and is left
// at 5. The name of the town set aside by a preview is refused too, as it may have no file yet.
std::string CurrentTown::GetUniqueSaveName() {
    while (true) {
        std::string name = fmt::format("{}{}{}", TownFolder::saveFilePrefix,
                                       settingsData.saveIterator++, TownFolder::saveFileExtension);
        const bool promised = Is(name) || (beforePreview_ && beforePreview_->name == name);
        if (!promised && !IsTaken(name)) return name;
    }
}

bool CurrentTown::Delete(const std::string& fileName) {
    if (!Files::Delete(Files::dataFolder() / fileName)) return false;
    Preferences::DeleteKey(fileName);
    std::erase(ownedFiles_, fileName);
    // Stepping back may lead to a number still in use, which GetUniqueSaveName passes over. With
    // files 0, 1 and 2 and the counter at 3, deleting 0 gives 2, and the next name is number 3.
    if (settingsData.saveIterator > 0) --settingsData.saveIterator;
    if (beforePreview_ && beforePreview_->name == fileName) beforePreview_->name.reset();
    if (Is(fileName)) {
        world->New();
        AdoptUnnamed();
    }
    return true;
}

void CurrentTown::LoadOrCreateSettings() {
    const std::optional<Vellmark::SettingsData> stored = Vellmark::ReadSettingsFile();
    settingsData = stored.value_or(Vellmark::SettingsData());
    if (!stored) std::ignore = Vellmark::WriteSettingsFile(settingsData);
    if (!IsPlainFileName(settingsData.lastSave.value_or(""))) settingsData.lastSave.reset();
}

// Works on a copy, so the counter and name of the running game stay as they are. The stored
// counter is the number of listed files.
void CurrentTown::SaveSettings() {
    Vellmark::SettingsData settings = settingsData;
    settings.saveIterator = folder.List().size();
    if (!hasFile()) settings.lastSave = LastNameWithFile();
    std::ignore = Vellmark::WriteSettingsFile(settings);
}

std::optional<std::string> CurrentTown::LastNameWithFile() {
    const auto last = std::find_if(ownedFiles_.rbegin(), ownedFiles_.rend(),
                                   [&](const std::string& name) { return folder.Holds(name); });
    if (last != ownedFiles_.rend()) return *last;
    // A first file that exists but that the folder does not hold gives no name, and the next start
    // then loads the default town. A stored name that cannot be opened would make
    // FileManager::OnStart offer the listed towns, if there are some.
    const bool unreadable = IsTaken(kFirstTown) && !folder.Holds(kFirstTown);
    if (unreadable) return std::nullopt;
    return kFirstTown;
}
