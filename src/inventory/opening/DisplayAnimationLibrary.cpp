/*
 * Reads the display products from a JSON record file and turns them into models with generated,
 * single-colour textures. Load parses the file into the record structs below, then checks and
 * converts the entries one by one, with ReadPicture building each texture. Loading is all or
 * nothing: the first invalid entry discards what was converted before it.
 */
#include "inventory/opening/DisplayAnimationLibrary.h"

#include "utils/RecordFile.h"
#include "utils/TextureUtils.h"
#include "utils/json/Json.h"

namespace VMR::Core::Scenes::Transition::DisplayAnimation::Asset {

namespace DisplayAnimationRecords {

namespace Json = Utils::Json;

// Color holds as many channels as the file gives. Their number is checked in ReadPicture, not
// while parsing.
struct Picture {
    std::string Name;
    std::vector<float> Color;

    static const Json::RecordTable<Picture>& JsonTable() {
        // A function-local static is built on the first call and then shared by later reads.
        static const Json::RecordTable<Picture> table{Json::Rules::Media, {
            Json::Field<&Picture::Name>("Name"),
            Json::Field<&Picture::Color>("Color"),
        }};
        return table;
    }
};

// Mirrors one entry of the file. The pictures stay plain data here and become textures in Load.
struct Display {
    std::string Key;
    DisplayAnimationType AnimationType = DisplayAnimationType::DISPLAY_24;
    Picture DisplayTexture;
    Picture Booster1Texture;
    Picture CardBackTexture;

    static const Json::RecordTable<Display>& JsonTable() {
        static const Json::RecordTable<Display> table{Json::Rules::Media, {
            Json::Field<&Display::Key>("Key"),
            Json::Field<&Display::AnimationType>("AnimationType"),
            Json::Field<&Display::DisplayTexture>("DisplayTexture"),
            Json::Field<&Display::Booster1Texture>("Booster1Texture"),
            Json::Field<&Display::CardBackTexture>("CardBackTexture"),
        }};
        return table;
    }
};

struct Displays {
    std::vector<Display> Models;

    static const Json::RecordTable<Displays>& JsonTable() {
        static const Json::RecordTable<Displays> table{Json::Rules::Media, {
            Json::Field<&Displays::Models>("Models"),
        }};
        return table;
    }
};

// A flat picture of the record's colour (three or four channels); none for an unnamed picture.
bool ReadPicture(const std::string& path, const std::string& field, const Picture& record, std::shared_ptr<Platform::Texture>& out) {
    // Success with out left untouched, so the model's texture stays null. The name is tested
    // first, which means the colour of an unnamed picture is not checked.
    if (record.Name.empty()) return true;
    Platform::Color color = Platform::Color::White();
    if (!record.Color.empty()) {
        // An empty list has already been accepted as white. One, two or more than four channels
        // fail the whole load.
        if (record.Color.size() != 3 && record.Color.size() != 4) {
            Utils::RecordFile::ReportInvalid(path, DisplayAnimationLibrary::LOG, field + ".Color needs 3 or 4 channels");
            return false;
        }
        // Three channels give an opaque colour: {1, 0, 0} becomes red with alpha 1.
        color = Platform::Color(record.Color[0], record.Color[1], record.Color[2], record.Color.size() == 4 ? record.Color[3] : 1.0f);
    }
    auto texture = Utils::TextureUtils::CreateTexture2D(8, 8, color);
    texture->Name = record.Name;
    out = std::move(texture);
    return true;
}

}  // namespace DisplayAnimationRecords

std::optional<DisplayAnimationLibrary> DisplayAnimationLibrary::Load(const std::string& path) {
    namespace R = DisplayAnimationRecords;
    auto record = Utils::RecordFile::Read<R::Displays>(path, LOG);
    // Read was given the path and log name for its own report, so no second error line is added
    // here.
    if (!record) return std::nullopt;
    DisplayAnimationLibrary library;
    for (const R::Display& entry : record->Models) {
        if (entry.Key.empty()) {
            Utils::RecordFile::ReportInvalid(path, LOG, "a model has no Key");
            return std::nullopt;
        }
        DisplayAnimationModel model;
        model.Key = entry.Key;
        model.AnimationType = entry.AnimationType;
        // Prefix that locates an error: for the key "A" a bad colour is reported as
        // "Models[A].DisplayTexture.Color needs 3 or 4 channels".
        const std::string at = "Models[" + entry.Key + "].";
        // The chain stops at the first failure, so one invalid entry produces one error line even
        // if its other pictures are wrong too.
        if (!R::ReadPicture(path, at + "DisplayTexture", entry.DisplayTexture, model.DisplayTexture) ||
            !R::ReadPicture(path, at + "Booster1Texture", entry.Booster1Texture, model.Booster1Texture) ||
            !R::ReadPicture(path, at + "CardBackTexture", entry.CardBackTexture, model.CardBackTexture))
            return std::nullopt;
        // Appending keeps the file's order. Keys are not compared with each other, so entries with
        // equal keys all stay in the list.
        library._models.push_back(std::move(model));
    }
    return library;
}

}  // namespace VMR::Core::Scenes::Transition::DisplayAnimation::Asset
