/*
 * Turns a town into XML and back, and judges whether one may be loaded. Each record type has a
 * WriteFields and a ReadFields overload with the same element names, which the list templates pick
 * by type, so a new field has to go into both. Reading settles only whether the fields can be
 * read; the limits on counts, coordinates and kinds are left to IsAcceptable, which TownFromXml
 * does not call.
 */
#include "world/save_data.h"

#include <cstdlib>

#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "world/xml_record.h"

namespace Vellmark {
namespace {

using XmlRecord::Read;
using XmlRecord::Write;

constexpr const char* kRootName = "SaveData";

// Null when there is none.
const char* FindFault(const SaveData& town) {
    // The sum is 64 bits wide, so that many large counts cannot wrap round to a small total.
    int64_t blockCount = 0;
    for (const SaveData::C& corner : town.corners) {
        // Refused before it enters the sum, where it could hide an excess: counts of 5 and -3 add
        // up to 2 and would pass with two blocks.
        if (corner.count < 0) return "a corner has a negative number of blocks";
        // Widened first, because the absolute value of the least 32-bit number does not fit in 32
        // bits.
        const int64_t reach = std::max(std::abs(int64_t{corner.x}), std::abs(int64_t{corner.y}));
        if (reach > SaveData::kMaxCoordinate) return "a corner lies too far out";
        blockCount += corner.count;
    }
    // Blocks left over at the end, which no corner claims, are let through.
    if (blockCount > std::ssize(town.voxels)) return "its corners claim more blocks than it holds";
    for (const SaveData::V& voxel : town.voxels) {
        // Kinds 0 to 14 may stand above the ground; at height 0 any kind passes.
        if (voxel.h > 0 && voxel.t >= SaveData::kGroundKind)
            return "a block above the ground has no colour";
    }
    return nullptr;
}

void WriteFields(pugi::xml_node element, const SaveData::Cam& cam) {
    Write(element, "x", cam.x);
    Write(element, "y", cam.y);
    Write(element, "z", cam.z);
}

void WriteFields(pugi::xml_node element, const SaveData::C& corner) {
    Write(element, "x", corner.x);
    Write(element, "y", corner.y);
    Write(element, "count", corner.count);
}

void WriteFields(pugi::xml_node element, const SaveData::V& voxel) {
    Write(element, "t", voxel.t);
    Write(element, "h", voxel.h);
}

template <class Entry>
void WriteList(pugi::xml_node list, const char* entryName, const std::vector<Entry>& entries) {
    for (const Entry& entry : entries) WriteFields(list.append_child(entryName), entry);
}

bool ReadFields(pugi::xml_node element, SaveData::Cam& cam) {
    return Read(element, "x", cam.x) && Read(element, "y", cam.y) && Read(element, "z", cam.z);
}

bool ReadFields(pugi::xml_node element, SaveData::C& corner) {
    return Read(element, "x", corner.x) && Read(element, "y", corner.y) &&
           Read(element, "count", corner.count);
}

bool ReadFields(pugi::xml_node element, SaveData::V& voxel) {
    return Read(element, "t", voxel.t) && Read(element, "h", voxel.h);
}

template <class Entry>
bool ReadList(pugi::xml_node list, const char* entryName, std::vector<Entry>& entries) {
    // A missing list element has no children, so it gives an empty list and not a failure. A bad
    // entry leaves the list partly filled, which TownFromXml keeps from its caller by returning
    // nothing.
    for (const pugi::xml_node element : list.children(entryName)) {
        if (!ReadFields(element, entries.emplace_back())) return false;
    }
    return true;
}

}  // namespace

void SaveData::Clear() {
    corners.clear();
    voxels.clear();
}

// The text code and both pictures stay as they were, so afterwards they can differ from the
// blocks.
void SaveData::ReadNonImageDataFrom(const SaveData& other) {
    corners = other.corners;
    voxels = other.voxels;
    cam = other.cam;
}

bool SaveData::IsAcceptable() const {
    // Only the first fault found is reported, corners before blocks.
    const char* fault = FindFault(*this);
    if (fault) Log::Error("The town is refused: {}", fault);
    return !fault;
}

std::string TownToXml(const SaveData& town) {
    pugi::xml_document document;
    pugi::xml_node root = XmlRecord::Begin(document, kRootName);
    Write(root, "saveString", town.saveString);
    WriteFields(root.append_child("cam"), town.cam);
    WriteList(root.append_child("corners"), "C", town.corners);
    WriteList(root.append_child("voxels"), "V", town.voxels);
    Write(root, "smallJpg", town.smallJpg);
    Write(root, "bigJpg", town.bigJpg);
    return XmlRecord::ToText(document);
}

std::optional<SaveData> TownFromXml(std::string_view xml) {
    pugi::xml_document document;
    const pugi::xml_node root = XmlRecord::Parse(document, xml, kRootName);
    SaveData town;
    const bool read = root && Read(root, "saveString", town.saveString) &&
                      ReadFields(root.child("cam"), town.cam) &&
                      ReadList(root.child("corners"), "C", town.corners) &&
                      ReadList(root.child("voxels"), "V", town.voxels) &&
                      Read(root, "smallJpg", town.smallJpg) && Read(root, "bigJpg", town.bigJpg);
    if (!read) return std::nullopt;
    return town;
}

bool WriteTownFile(const std::filesystem::path& file, const SaveData& town) {
    return Files::Write(file, TownToXml(town));
}

std::optional<SaveData> ReadTownFile(const std::filesystem::path& file) {
    const std::optional<std::string> xml = Files::Read(file);
    return xml ? TownFromXml(*xml) : std::nullopt;
}

}  // namespace Vellmark
