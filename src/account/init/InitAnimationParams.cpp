/*
 * Turns the intro's JSON into checked engine values. Load reads the text and hands it to Parse,
 * which first fills plain records through their field tables and then converts curves, colours,
 * tracks and glitch frames in turn. The records keep curves and colours as number lists because
 * their lengths must be checked before they are indexed. The first problem ends the parse with an
 * empty result, so a caller never receives half-filled params.
 */
#include "account/init/InitAnimationParams.h"

#include <boost/json.hpp>

#include <exception>

#include "assets/libraries/EditorAssets.h"
#include "utils/JSON.h"
#include "utils/RecordFile.h"
#include "utils/json/Json.h"

namespace VMR::Core::Scenes::Main::Init::Logic {

// The parameter only picks the overload by type; its value is ignored. The strings are how a
// track's Param is spelled in the file, so renaming one breaks existing records, and a new enum
// member needs a row here to be readable.
constexpr auto JsonEnumTable(VarrowMaterialKeys) {
    using enum VarrowMaterialKeys;
    return Utils::Json::MakeEnumTable<VarrowMaterialKeys>(
        {{FirstProgress, "FirstProgress"}, {SecondProgress, "SecondProgress"}, {ThirdProgress, "ThirdProgress"}, {Disappear, "Disappear"}});
}

namespace {

namespace Json = Utils::Json;
using Curve = std::vector<std::vector<float>>;

// The file's shape; curves, colours and vectors become engine values once checked.
struct GlitchFrameRecord {
    float Delay = 0.0f;
    float Speed = 0.0f;
    float Distortion = 0.0f;
    float Power = 0.0f;
    // Kept as a list so that Parse can tell an absent scale, which is empty, from one with the
    // wrong count.
    std::vector<float> Scale;
    // Absent and empty text mean the same to Parse: a frame without a sprite.
    std::optional<std::string> Sprite;

    // The table is a local static, built at the first call and shared by later ones.
    static const Json::RecordTable<GlitchFrameRecord>& JsonTable() {
        static const Json::RecordTable<GlitchFrameRecord> table{Json::Rules::Media, {
            Json::Field<&GlitchFrameRecord::Delay>("Delay"),
            Json::Field<&GlitchFrameRecord::Speed>("Speed"),
            Json::Field<&GlitchFrameRecord::Distortion>("Distortion"),
            Json::Field<&GlitchFrameRecord::Power>("Power"),
            Json::Field<&GlitchFrameRecord::Scale>("Scale"),
            Json::Field<&GlitchFrameRecord::Sprite>("Sprite"),
        }};
        return table;
    }
};

struct TrackRecord {
    // This default is no fallback for the file: the table marks Param as required, since a track
    // without it would otherwise drive FirstProgress unnoticed.
    VarrowMaterialKeys Param = VarrowMaterialKeys::FirstProgress;
    float Delay = 0.0f;
    float Duration = 0.0f;
    // The outer list holds the keys and each inner list one key's numbers, as in [[0, 0], [1, 1]].
    Curve Easing;

    static const Json::RecordTable<TrackRecord>& JsonTable() {
        static const Json::RecordTable<TrackRecord> table{Json::Rules::Media, {
            Json::Field<&TrackRecord::Param>("Param").Required(),
            Json::Field<&TrackRecord::Delay>("Delay"),
            Json::Field<&TrackRecord::Duration>("Duration"),
            Json::Field<&TrackRecord::Easing>("Easing"),
        }};
        return table;
    }
};

// The whole file as read. A new value needs a member here, a row in the table below, a member in
// InitAnimationParams and a copy or conversion in Parse; leave out the last and the params
// silently keep their default.
struct ParamsRecord {
    bool IsDebug = false;
    std::vector<GlitchFrameRecord> KeyFrames;
    float VarrowDelay = 0.0f;
    float ShakeDelay = 0.0f;
    float ShakeDuration = 0.0f;
    float ShakeWidth = 0.0f;
    float ShakeHeight = 0.0f;
    Curve ShakeEasing;
    Curve ShakeX;
    Curve ShakeY;
    Curve HdrCurve;
    std::vector<float> HdrBlueStart;
    std::vector<float> HdrBlueEnd;
    std::vector<float> HdrOrangeStart;
    std::vector<float> HdrOrangeEnd;
    float VarrowHideDelay = 0.0f;
    float VarrowHideDuration = 0.0f;
    std::vector<TrackRecord> VarrowKeyFrames;
    std::string AudioEvent;
    float AudioDelay = 0.0f;
    float AudioDuration = 0.0f;

    static const Json::RecordTable<ParamsRecord>& JsonTable() {
        static const Json::RecordTable<ParamsRecord> table{Json::Rules::Media, {
            Json::Field<&ParamsRecord::IsDebug>("IsDebug"),
            Json::Field<&ParamsRecord::KeyFrames>("KeyFrames"),
            Json::Field<&ParamsRecord::VarrowDelay>("VarrowDelay"),
            Json::Field<&ParamsRecord::ShakeDelay>("ShakeDelay"),
            Json::Field<&ParamsRecord::ShakeDuration>("ShakeDuration"),
            Json::Field<&ParamsRecord::ShakeWidth>("ShakeWidth"),
            Json::Field<&ParamsRecord::ShakeHeight>("ShakeHeight"),
            Json::Field<&ParamsRecord::ShakeEasing>("ShakeEasing"),
            Json::Field<&ParamsRecord::ShakeX>("ShakeX"),
            Json::Field<&ParamsRecord::ShakeY>("ShakeY"),
            Json::Field<&ParamsRecord::HdrCurve>("HdrCurve"),
            Json::Field<&ParamsRecord::HdrBlueStart>("HdrBlueStart"),
            Json::Field<&ParamsRecord::HdrBlueEnd>("HdrBlueEnd"),
            Json::Field<&ParamsRecord::HdrOrangeStart>("HdrOrangeStart"),
            Json::Field<&ParamsRecord::HdrOrangeEnd>("HdrOrangeEnd"),
            Json::Field<&ParamsRecord::VarrowHideDelay>("VarrowHideDelay"),
            Json::Field<&ParamsRecord::VarrowHideDuration>("VarrowHideDuration"),
            Json::Field<&ParamsRecord::VarrowKeyFrames>("VarrowKeyFrames"),
            Json::Field<&ParamsRecord::AudioEvent>("AudioEvent"),
            Json::Field<&ParamsRecord::AudioDelay>("AudioDelay"),
            Json::Field<&ParamsRecord::AudioDuration>("AudioDuration"),
        }};
        return table;
    }
};

// Each key has two numbers (flat tangents) or four.
bool ToCurve(const Curve& keys, Platform::AnimationCurve& out) {
    // Cleared first, so the result holds these keys alone. No keys gives an empty curve and counts
    // as success. After a failure the keys before the bad one remain in it, so the caller must
    // drop the result.
    out = {};
    for (const auto& key : keys) {
        // This check must come before the indexing below, which reads two or four numbers. Three
        // are refused because a key carries both tangents or neither.
        if (key.size() != 2 && key.size() != 4) return false;
        // For example, [0.5, 1] gives time 0.5, value 1 and both tangents 0, while [0.5, 1, 2, 3]
        // gives an in tangent of 2 and an out tangent of 3.
        out.AddKey(Platform::Keyframe{key[0], key[1], key.size() == 4 ? key[2] : 0.0f, key.size() == 4 ? key[3] : 0.0f});
    }
    return true;
}

// An absent colour is transparent black; otherwise exactly four components.
bool ToColor(const std::vector<float>& values, Platform::Color& out) {
    if (values.empty()) {
        out = {0, 0, 0, 0};
        return true;
    }
    if (values.size() != 4) return false;
    // Copied without clamping, which lets high dynamic range through: [0, 2, 4, 1] keeps its 2 and
    // 4.
    out = {values[0], values[1], values[2], values[3]};
    return true;
}

}  // namespace

// The assets may be null as long as no glitch frame names a sprite. The origin is used just for
// error reports, so text that is not from a file can pass any label that helps to find it.
std::optional<InitAnimationParams> InitAnimationParams::Parse(std::string_view json,
                                                              const Services::Addressables::EditorAssets* assets,
                                                              const std::string& origin) {
    ParamsRecord record;
    try {
        const boost::json::value value = boost::json::parse(json);
        // Text such as [1, 2] is valid JSON and gets past the parser. Throwing here sends it down
        // the same path as malformed text, with one report and an empty result.
        if (!value.is_object()) throw std::runtime_error("not an object");
        Json::FromJson(value, record, Utils::JSON::Context());
    } catch (const std::exception&) {
        Utils::RecordFile::ReportInvalid(origin, LOG);
        return std::nullopt;
    }
    // From here on the record is complete, and what remains is checking the shapes that the field
    // types alone cannot express.
    InitAnimationParams params;
    params.IsDebug = record.IsDebug;
    params.VarrowDelay = record.VarrowDelay;
    params.ShakeDelay = record.ShakeDelay;
    params.ShakeDuration = record.ShakeDuration;
    params.ShakeWidth = record.ShakeWidth;
    params.ShakeHeight = record.ShakeHeight;
    params.VarrowHideDelay = record.VarrowHideDelay;
    params.VarrowHideDuration = record.VarrowHideDuration;
    params.AudioEvent = record.AudioEvent;
    params.AudioDelay = record.AudioDelay;
    params.AudioDuration = record.AudioDuration;
    // The chain stops at the first bad curve, so several bad ones still make a single report. A
    // curve left empty passes.
    if (!ToCurve(record.ShakeEasing, params.ShakeEasing) || !ToCurve(record.ShakeX, params.ShakeX) ||
        !ToCurve(record.ShakeY, params.ShakeY) || !ToCurve(record.HdrCurve, params.HdrCurve)) {
        Utils::RecordFile::ReportInvalid(origin, LOG, "a curve key is not [time, value] or [time, value, in, out]");
        return std::nullopt;
    }
    if (!ToColor(record.HdrBlueStart, params.HdrBlueStart) || !ToColor(record.HdrBlueEnd, params.HdrBlueEnd) ||
        !ToColor(record.HdrOrangeStart, params.HdrOrangeStart) || !ToColor(record.HdrOrangeEnd, params.HdrOrangeEnd)) {
        Utils::RecordFile::ReportInvalid(origin, LOG, "a colour is not [r, g, b, a]");
        return std::nullopt;
    }
    // Tracks keep the file's order, and one bad easing key rejects the whole record, not just its
    // track.
    for (const auto& track : record.VarrowKeyFrames) {
        VarrowAnimationKeyFrame frame{track.Param, track.Delay, track.Duration, {}};
        if (!ToCurve(track.Easing, frame.Easing)) {
            Utils::RecordFile::ReportInvalid(origin, LOG, "a track's easing key is not [time, value] or [time, value, in, out]");
            return std::nullopt;
        }
        params.VarrowKeyFrames.push_back(std::move(frame));
    }
    for (const auto& glitch : record.KeyFrames) {
        // The scale starts at 1 by 1 and the sprite at null; these stand when the record gives
        // neither.
        InitAnimationKeyFrame frame{glitch.Delay, glitch.Speed, glitch.Distortion, glitch.Power, {1.0f, 1.0f}, nullptr};
        if (!glitch.Scale.empty()) {
            // A single number is not spread over both axes: [2] is refused, and an even scale has
            // to be written [2, 2].
            if (glitch.Scale.size() != 2) {
                Utils::RecordFile::ReportInvalid(origin, LOG, "a glitch frame's scale is not [x, y]");
                return std::nullopt;
            }
            frame.Scale = {glitch.Scale[0], glitch.Scale[1]};
        }
        if (glitch.Sprite && !glitch.Sprite->empty()) {
            // The sheet is asked for this late so that records without sprites can be parsed with
            // none.
            if (!assets) {
                Utils::RecordFile::ReportInvalid(origin, LOG, "no sprite sheet for the glitch frame's sprite");
                return std::nullopt;
            }
            // A name that cannot be resolved rejects the whole record, so the intro does not run
            // with a picture missing.
            if (!assets->Resolve(LOG, *glitch.Sprite, frame.Sprite)) return std::nullopt;
        }
        params.KeyFrames.push_back(std::move(frame));
    }
    return params;
}

std::optional<InitAnimationParams> InitAnimationParams::Load(const std::string& path,
                                                             const Services::Addressables::EditorAssets* assets) {
    const auto text = Utils::RecordFile::ReadText(path, LOG);
    if (!text) return std::nullopt;
    // The path doubles as the origin, so that Parse's reports name the file.
    return Parse(*text, assets, path);
}

}  // namespace VMR::Core::Scenes::Main::Init::Logic
