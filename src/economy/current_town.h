#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/town_folder.h"
#include "engine/base/sole_instance.h"
#include "engine/math/vectors.h"
#include "engine/scene/component.h"
#include "world/settings_data.h"

namespace Vellmark {
class WorldMaster;
}

// Which town is open and which file is its own. The panel, the browser, the text-code controls and
// the gallery all save and replace the town through this one component, which holds these rules:
//
//  - There is one name for the town, and a write never takes the name of another file.
//  - A town is replaced only after its successor has been read and it has itself been saved.
//  - A failed write keeps the change flag and shows a notice.
//  - Nothing is written during a preview or a load.
//  - The block count and the sample-town mode change together with the town.
class CurrentTown final : public UniqueComponent, public SoleInstance<CurrentTown> {
public:
    // What becomes of a changed town that has no file yet.
    enum class Unfiled {
        Skip,
        WriteIfSlotFree,  // and if it holds blocks: the panel's way
        WriteIfBlocks,    // in any slot: the browser's way
        Write,            // as the player asked
    };

    Vellmark::WorldMaster* world = nullptr;
    // The record of the settings file; `lastSave` is the town's name.
    Vellmark::SettingsData settingsData;
    TownFolder folder;

    CurrentTown();
    ~CurrentTown() override;

    bool Is(std::string_view fileName) const;
    bool hasFile();
    bool slotFree();
    // False until the first town has been chosen.
    bool exists() const;

    // Writes the town if it has changes. False when it should have been written and was not: the
    // caller must then leave the town in place.
    [[nodiscard]] bool Save(Unfiled unfiled);

    // Each of these returns false, with nothing changed, when the file cannot be read or the
    // present town cannot be saved.
    bool Open(const std::filesystem::path& townFile, Unfiled unfiled);
    bool OpenSample(const std::filesystem::path& sampleFile);
    // The sample that is open already is looked at where it stands, without a load.
    bool Preview(const std::filesystem::path& sampleFile);

    // Brings back the town from before the preview, as it was.
    void ReturnFromPreview();
    // Ends a preview by making the previewed town the one to build on.
    void StayInSample();
    // The world has just been told to load a town that has no file: an empty one, the default one
    // or a text code. Forgets the name and ends the preview and the sample-town mode.
    void AdoptUnnamed();
    // The sample's blocks become the player's own, and its allowances end.
    void LeaveSampleMode();

    // A name that no file has and no open town has been promised.
    std::string GetUniqueSaveName();
    // Gives the town such a name ahead of its first write.
    void PromiseName() { settingsData.lastSave = GetUniqueSaveName(); }
    // Deletes a town file and its display name. For the open town an empty one takes its place.
    bool Delete(const std::string& fileName);

    void LoadOrCreateSettings();
    void SaveSettings();

    void Update() override;

private:
    struct Remembered;

    // A block's hex position, and its height.
    using Marks = std::vector<int3>;

    bool MayTakeFile(Unfiled unfiled);
    bool Write();
    void TakeFile(const std::string& name);
    std::optional<std::string> LastNameWithFile();
    void Replace(const Vellmark::SaveData& record, const std::filesystem::path& file, bool sample);
    std::unique_ptr<Remembered> Remember() const;
    Marks ReadMarks() const;
    void WriteMarks(const Marks& marks) const;

    std::unique_ptr<Remembered> beforePreview_;
    // A load keeps the blocks that both towns have, and their marks. These replace them after it.
    std::optional<Marks> marksAfterLoad_;
    // The files that towns were opened from or written to in this run, the latest last.
    std::vector<std::string> ownedFiles_;
};
