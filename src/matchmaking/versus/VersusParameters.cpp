/*
 * Reads the overlay's six tuning records from JSON files and works out how long their animations
 * last. VersusRecords::Load goes through the files in turn; each is read as text and handed to its
 * record's Parse, which passes a table of key names and members to one shared parser. That parser
 * picks the reader by the member's type. Reading is strict: an unknown key or a value of the wrong
 * shape rejects the file, and one rejected file rejects the whole set, while a key left out keeps
 * the record's default.
 */
#include "matchmaking/versus/VersusParameters.h"

#include <boost/json.hpp>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <initializer_list>
#include <variant>

#include "utils/RecordFile.h"

namespace VMR::Core::Scenes::Transition::Versus {

namespace {

constexpr std::string_view VERSUS_RECORDS_LOG = "VersusRecords";

// The kinds of member a record can be read into. Another kind needs its own branch in
// ParseVersusRecord, because the last branch there takes whatever is left as a vector of three
// numbers.
template <class T>
using VersusMember = std::variant<float T::*, Platform::AnimationCurve T::*, Platform::Color T::*, Platform::Vector3 T::*>;

// Ties a JSON key to the member it fills. Name is only a view, so the text behind it must outlive
// the parse; the tables below use literals.
template <class T>
struct VersusField {
    std::string_view Name;
    VersusMember<T> Member;
};

// Takes whole and fractional JSON numbers alike, so 1 and 1.0 read the same, and narrows them to
// float. Anything else, a quoted number included, returns false and leaves the target as it was.
bool ReadVersusNumber(const boost::json::value& value, float& out) {
    if (!value.is_number()) return false;
    out = static_cast<float>(value.to_number<double>());
    return true;
}

// Demands an array of exactly count numbers, and out must have room for them. A bad element stops
// the loop with the earlier ones already written, so callers must drop the buffer on false.
bool ReadVersusNumbers(const boost::json::value& value, size_t count, float* out) {
    const auto* array = value.if_array();
    if (!array || array->size() != count) return false;
    for (size_t i = 0; i < count; ++i)
        if (!ReadVersusNumber((*array)[i], out[i])) return false;
    return true;
}

// Each key has two numbers (flat tangents) or four.
bool ReadVersusCurve(const boost::json::value& value, Platform::AnimationCurve& out) {
    const auto* keys = value.if_array();
    if (!keys) return false;
    // Emptied first, so that the file's keys replace the default curve instead of being added to
    // it.
    out = {};
    for (const auto& key : *keys) {
        // The zeros stand in for tangents that are not given: [0.5, 1] becomes {0.5, 1, 0, 0},
        // while [0, 0, 1, 1] fills all four places.
        float numbers[4] = {0, 0, 0, 0};
        const auto* entry = key.if_array();
        // The size is tested before the numbers are read, which keeps the writes within the four
        // places of the buffer. A key with three numbers is refused.
        if (!entry || (entry->size() != 2 && entry->size() != 4) || !ReadVersusNumbers(key, entry->size(), numbers)) return false;
        out.AddKey(Platform::Keyframe{numbers[0], numbers[1], numbers[2], numbers[3]});
    }
    return true;
}

// Builds one record from JSON text, or reports the reason under origin and returns nothing. The
// caller never sees a half-filled record, since the local one is dropped on any failure.
template <class T>
std::optional<T> ParseVersusRecord(std::string_view json, const std::string& origin, std::initializer_list<VersusField<T>> fields) {
    boost::json::value value;
    // Boost.JSON throws on malformed text; the exception is turned into a report and an empty
    // result, like every other failure here.
    try {
        value = boost::json::parse(json);
    } catch (const std::exception&) {
        Utils::RecordFile::ReportInvalid(origin, VERSUS_RECORDS_LOG);
        return std::nullopt;
    }
    const auto* object = value.if_object();
    if (!object) {
        Utils::RecordFile::ReportInvalid(origin, VERSUS_RECORDS_LOG, "not an object");
        return std::nullopt;
    }
    // Starts from the record's own defaults, and the loop below touches only members whose keys
    // are in the file. An empty object therefore yields the defaults unchanged.
    T record{};
    // Walks the file's keys and not the table, which is how a misspelt name gets noticed:
    // "MinDelays" matches no field and rejects the record, where a walk over the table would
    // silently keep the default MinDelay.
    for (const auto& [key, entry] : *object) {
        const auto field = std::find_if(fields.begin(), fields.end(), [&](const VersusField<T>& f) { return f.Name == key; });
        if (field == fields.end()) {
            Utils::RecordFile::ReportInvalid(origin, VERSUS_RECORDS_LOG, "unknown field " + std::string(key));
            return std::nullopt;
        }
        // The visitor is compiled once for each kind of member, and the type of the target selects
        // the reader at compile time. Each branch answers whether the JSON value had the right
        // shape.
        const bool read = std::visit(
            [&](auto member) {
                auto& target = record.*member;
                using Target = std::remove_reference_t<decltype(target)>;
                if constexpr (std::is_same_v<Target, float>) {
                    return ReadVersusNumber(entry, target);
                } else if constexpr (std::is_same_v<Target, Platform::AnimationCurve>) {
                    return ReadVersusCurve(entry, target);
                } else if constexpr (std::is_same_v<Target, Platform::Color>) {
                    // Read into a local array first, so the colour is assigned only when all four
                    // numbers are good. Three numbers without alpha are refused.
                    float c[4];
                    if (!ReadVersusNumbers(entry, 4, c)) return false;
                    target = {c[0], c[1], c[2], c[3]};
                    return true;
                } else {
                    // The remaining kind is Vector3, which needs exactly three numbers.
                    float v[3];
                    if (!ReadVersusNumbers(entry, 3, v)) return false;
                    target = {v[0], v[1], v[2]};
                    return true;
                }
            },
            field->Member);
        if (!read) {
            Utils::RecordFile::ReportInvalid(origin, VERSUS_RECORDS_LOG, "field " + std::string(key) + " has the wrong shape");
            return std::nullopt;
        }
    }
    return record;
}

// Works for any record type that offers FILE_NAME and a static Parse. The target is overwritten
// only after both the reading and the parsing have succeeded.
template <class T>
bool LoadVersusRecord(const std::string& folder, T& out) {
    const std::string path = (std::filesystem::path(folder) / std::string(T::FILE_NAME)).string();
    const auto text = Utils::RecordFile::ReadText(path, VERSUS_RECORDS_LOG);
    if (!text) return false;
    // The path goes along as the origin, so that a report can name the file at fault.
    auto read = T::Parse(*text, path);
    if (!read) return false;
    out = std::move(*read);
    return true;
}

}  // namespace

float VersusBackgroundParameters::ShowTime() const {
    return std::max({ForegroundShowDelay + ForegroundDuration, CenterShowDelay + CenterDuration,
                     BackgroundShowDelay + BackgroundShowDuration});
}

// Same rule with the hide delays. Foreground and centre use one duration for both directions, so
// changing it alters ShowTime too; only the background has a separate hide duration.
float VersusBackgroundParameters::HideTime() const {
    return std::max({ForegroundHideDelay + ForegroundDuration, CenterHideDelay + CenterDuration,
                     BackgroundHideDelay + BackgroundHideDuration});
}

// The explosion itself has no delay and counts from zero. With 0.3 for it, 0.1 + 0.4 for the jump,
// 0.2 + 0.5 for the shake and 0.3 + 0.2 for the board, the shake ends last and the result is 0.7.
float VersusExplosionParameters::Time() const {
    return std::max({ExplosionDuration, JumpDelay + JumpDuration, ShakeDelay + ShakeDuration, BoardDelay + BoardDuration});
}

// Zoom, radial zoom and alpha overlap in the same way; a long delay on a short track can decide
// the result.
float VersusZoomParameters::Time() const {
    return std::max({ZoomDelay + ZoomDuration, RadialZoomDelay + RadialZoomDuration, AlphaDelay + AlphaDuration});
}

// The table is the full list of keys the file may hold, matched exactly and with case. A new
// member needs an entry here, or a file that sets it is rejected as having an unknown field.
std::optional<VersusBackgroundParameters> VersusBackgroundParameters::Parse(std::string_view json, const std::string& origin) {
    using T = VersusBackgroundParameters;
    return ParseVersusRecord<T>(json, origin,
                                {{"ForegroundShowDelay", &T::ForegroundShowDelay},
                                 {"ForegroundHideDelay", &T::ForegroundHideDelay},
                                 {"ForegroundDuration", &T::ForegroundDuration},
                                 {"ForegroundEasing", &T::ForegroundEasing},
                                 {"BackgroundShowDelay", &T::BackgroundShowDelay},
                                 {"BackgroundHideDelay", &T::BackgroundHideDelay},
                                 {"BackgroundShowDuration", &T::BackgroundShowDuration},
                                 {"BackgroundHideDuration", &T::BackgroundHideDuration},
                                 {"BackgroundEasing", &T::BackgroundEasing},
                                 {"CenterShowDelay", &T::CenterShowDelay},
                                 {"CenterHideDelay", &T::CenterHideDelay},
                                 {"CenterDuration", &T::CenterDuration},
                                 {"CenterEasing", &T::CenterEasing}});
}

// The order of the entries does not matter, since keys are looked up by name. Each member's
// declared type decides what shape its value must have, so changing a type also changes what the
// file must contain.
std::optional<VersusExplosionParameters> VersusExplosionParameters::Parse(std::string_view json, const std::string& origin) {
    using T = VersusExplosionParameters;
    return ParseVersusRecord<T>(json, origin,
                                {{"ExplosionDuration", &T::ExplosionDuration},
                                 {"ExplosionEasing", &T::ExplosionEasing},
                                 {"JumpDelay", &T::JumpDelay},
                                 {"JumpDuration", &T::JumpDuration},
                                 {"JumpHeight", &T::JumpHeight},
                                 {"JumpCurve", &T::JumpCurve},
                                 {"ShakeDirection", &T::ShakeDirection},
                                 {"ShakeDelay", &T::ShakeDelay},
                                 {"ShakeDuration", &T::ShakeDuration},
                                 {"ShakeMagnitude", &T::ShakeMagnitude},
                                 {"BoardDelay", &T::BoardDelay},
                                 {"BoardDuration", &T::BoardDuration},
                                 {"BoardEasing", &T::BoardEasing}});
}

// Delays and durations are taken as they are written; no range is checked here, and Time adds them
// up unchanged.
std::optional<VersusZoomParameters> VersusZoomParameters::Parse(std::string_view json, const std::string& origin) {
    using T = VersusZoomParameters;
    return ParseVersusRecord<T>(json, origin,
                                {{"ZoomScale", &T::ZoomScale},
                                 {"ZoomDelay", &T::ZoomDelay},
                                 {"ZoomDuration", &T::ZoomDuration},
                                 {"ZoomEasing", &T::ZoomEasing},
                                 {"AlphaDelay", &T::AlphaDelay},
                                 {"AlphaDuration", &T::AlphaDuration},
                                 {"AlphaEasing", &T::AlphaEasing},
                                 {"RadialZoomDelay", &T::RadialZoomDelay},
                                 {"RadialZoomDuration", &T::RadialZoomDuration},
                                 {"RadialZoomEasing", &T::RadialZoomEasing}});
}

// Gives only the keys for this record; defaults, reports and shape checks all come from the shared
// parser.
std::optional<VersusParticipantsParameters> VersusParticipantsParameters::Parse(std::string_view json, const std::string& origin) {
    using T = VersusParticipantsParameters;
    return ParseVersusRecord<T>(json, origin,
                                {{"SearchingDeltaTime", &T::SearchingDeltaTime},
                                 {"SearchingDuration", &T::SearchingDuration},
                                 {"SearchingShowEasing", &T::SearchingShowEasing},
                                 {"SearchingHideEasing", &T::SearchingHideEasing}});
}

// Values are not compared with each other or limited here. An AppearanceDuration of zero is
// accepted and raised to the minimum when a strike plays, and a drawn pause of zero or less makes
// the lightning loop wait one frame.
std::optional<VersusLightningParameters> VersusLightningParameters::Parse(std::string_view json, const std::string& origin) {
    using T = VersusLightningParameters;
    return ParseVersusRecord<T>(json, origin,
                                {{"TimeBeforeStart", &T::TimeBeforeStart},
                                 {"MinDelay", &T::MinDelay},
                                 {"MaxDelay", &T::MaxDelay},
                                 {"AppearanceDuration", &T::AppearanceDuration},
                                 {"FadeDuration", &T::FadeDuration},
                                 {"StartColor", &T::StartColor},
                                 {"EndColor", &T::EndColor}});
}

// AltitudeMin and AltitudeMax are independent keys: a file may set one and leave the other at its
// default.
std::optional<VersusWiggleParameters> VersusWiggleParameters::Parse(std::string_view json, const std::string& origin) {
    using T = VersusWiggleParameters;
    return ParseVersusRecord<T>(json, origin,
                                {{"Rotation", &T::Rotation},
                                 {"AltitudeMin", &T::AltitudeMin},
                                 {"AltitudeMax", &T::AltitudeMax},
                                 {"Duration", &T::Duration},
                                 {"Shift", &T::Shift}});
}

// All or nothing: the chain stops at the first record that fails, so later files are not read and
// their errors do not show until that one is mended. If only the zoom file is bad, the five
// records already loaded are dropped with it.
std::optional<VersusRecords> VersusRecords::Load(const std::string& folder) {
    VersusRecords records;
    if (!LoadVersusRecord(folder, records.Background) || !LoadVersusRecord(folder, records.Explosion) ||
        !LoadVersusRecord(folder, records.Lightning) || !LoadVersusRecord(folder, records.Participants) ||
        !LoadVersusRecord(folder, records.Wiggle) || !LoadVersusRecord(folder, records.Zoom))
        return std::nullopt;
    return records;
}

}  // namespace VMR::Core::Scenes::Transition::Versus
