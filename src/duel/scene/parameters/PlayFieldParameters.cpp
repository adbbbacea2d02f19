/*
 * Loads the field and light settings from a file and picks the light colour for a card element.
 * Load must succeed first, as the colours GetColor chooses from are filled in there.
 */
#include "duel/scene/parameters/PlayFieldParameters.h"

#include "duel/scene/parameters/ParametersReader.h"

namespace VMR::Core::Scenes::Main::Play::Root::Parameters {

std::optional<PlayFieldParameters> PlayFieldParameters::Load(const std::string& path) {
    auto reader = ParametersReader::Open(path, LOG);
    if (!reader) return std::nullopt;
    PlayFieldParameters record;
    reader->Float("FieldDuration", record.FieldDuration);
    reader->Curve("FieldShowEasing", record.FieldShowEasing);
    reader->Curve("FieldHideEasing", record.FieldHideEasing);
    reader->Float("LightDuration", record.LightDuration);
    reader->Curve("LightEasing", record.LightEasing);
    reader->Color("Default", record.Default);
    reader->Color("Air", record.Air);
    reader->Color("Dark", record.Dark);
    reader->Color("Earth", record.Earth);
    reader->Color("Fire", record.Fire);
    reader->Color("Life", record.Life);
    reader->Color("Light", record.Light);
    reader->Color("Water", record.Water);
    // A single failed key rejects the whole record, so no colour is left unread in a record that
    // is handed out.
    if (!reader->Ok()) return std::nullopt;
    return record;
}

// Returns a reference into this record, not a copy, so it is valid only while the record lives.
const Platform::Color& PlayFieldParameters::GetColor(std::optional<DTO::TcgCommon::CardElement> element) const {
    using Element = DTO::TcgCommon::CardElement;
    if (!element) return Default;
    switch (*element) {
        case Element::AIR:
            return Air;
        case Element::DARK:
            return Dark;
        case Element::EARTH:
            return Earth;
        case Element::FIRE:
            return Fire;
        case Element::LIFE:
            return Life;
        case Element::LIGHT:
            return Light;
        case Element::WATER:
            return Water;
        // Keeps an element value without a case of its own from running off the end of the
        // function.
        default:
            return Default;
    }
}

}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters
