/*
 * Loads the card view settings by reading a JSON record and resolving the sprite it names through
 * the editor assets. An unreadable record or a failed resolve yields no settings at all, not
 * partial ones.
 */
#include "cards/display/CardViewSettings.h"

#include "assets/libraries/EditorAssets.h"
#include "utils/RecordFile.h"
#include "utils/json/Json.h"

namespace VMR::Core::Services::Cards {

namespace {

namespace Json = Utils::Json;

struct SettingsRecord {
    float Clamp = 0.0f;
    float Sensitivity = 0.0f;
    std::string TransparentSprite;

    // The table is built once, on the first call, and shared by later reads.
    static const Json::RecordTable<SettingsRecord>& JsonTable() {
        static const Json::RecordTable<SettingsRecord> table{Json::Rules::Media, {
            Json::Field<&SettingsRecord::Clamp>("Clamp"),
            Json::Field<&SettingsRecord::Sensitivity>("Sensitivity"),
            Json::Field<&SettingsRecord::TransparentSprite>("TransparentSprite"),
        }};
        return table;
    }
};

}  // namespace

std::shared_ptr<Platform::Sprite> CardViewSettings::MakeTransparentSprite() {
    auto texture = Platform::Texture2D::Create("transparent", 1, 1);
    texture->SetPixels({0, 0, 0, 0});
    return Platform::Sprite::Create("transparent", std::move(texture));
}

std::optional<CardViewSettings> CardViewSettings::Load(const std::string& path, const Addressables::EditorAssets& assets) {
    auto record = Utils::RecordFile::Read<SettingsRecord>(path, LOG);
    if (!record) return std::nullopt;
    CardViewSettings settings;
    // Replaces the struct's own defaults of 12 and 0.15, which therefore last only in settings
    // made without Load.
    settings.Clamp = record->Clamp;
    settings.Sensitivity = record->Sensitivity;
    if (!assets.Resolve(path, record->TransparentSprite, settings.TransparentSprite)) return std::nullopt;
    // Resolve can succeed and still leave the sprite null; the clear one fills in, so loaded
    // settings carry a sprite.
    if (!settings.TransparentSprite) settings.TransparentSprite = MakeTransparentSprite();
    return settings;
}

}  // namespace VMR::Core::Services::Cards
