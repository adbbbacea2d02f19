/*
 * Reads typed parameters out of a JSON document and reports the first problem found in it. Open
 * yields a reader for the root object; Child and Children yield readers for nested objects that
 * share the document and one failure flag. Once one of them sets the flag, later lookups in the
 * whole family return nothing, so a caller can chain reads and stop at the first false. The prefix
 * handed down makes a message name the full path of a field.
 */
#include "duel/scene/parameters/ParametersReader.h"

#include <boost/json.hpp>

#include <cmath>
#include <utility>

#include "platform/render/Material.h"
#include "utils/RecordFile.h"

namespace VMR::Core::Scenes::Main::Play::Root::Parameters {

std::optional<ParametersReader> ParametersReader::Open(const std::string& path, std::string_view logTag) {
    auto document = Core::Utils::RecordFile::ReadObject(path, logTag);
    if (!document) return std::nullopt;
    // The object pointer points into the document, so the reader also keeps a share of the
    // document. The flag is new for each opened file, so a failure stays within that file's
    // readers.
    return ParametersReader(path, std::string(logTag), "", &document->as_object(), std::make_shared<bool>(false),
                            document);
}

// The object may be null: Child passes null after a failed lookup, and Find then treats the reader
// as having no fields.
ParametersReader::ParametersReader(std::string path, std::string logTag, std::string prefix,
                                   const boost::json::object* object, std::shared_ptr<bool> failed,
                                   std::shared_ptr<const boost::json::value> document)
    : _path(std::move(path)),
      _logTag(std::move(logTag)),
      _prefix(std::move(prefix)),
      _object(object),
      _failed(std::move(failed)),
      _document(std::move(document)) {}

void ParametersReader::Fail(std::string_view reason) {
    // Follow-on failures stay silent, so the report names the cause and not its consequences.
    if (*_failed) return;
    *_failed = true;
    Core::Utils::RecordFile::ReportInvalid(_path, _logTag, reason);
}

// A JSON null counts as missing. A null result means the failure flag is set, so callers just
// return false without reporting again.
const boost::json::value* ParametersReader::Find(std::string_view name) {
    if (*_failed) return nullptr;
    const boost::json::value* value = _object ? _object->if_contains(name) : nullptr;
    if (!value || value->is_null()) {
        Fail(_prefix + std::string(name) + " is missing");
        return nullptr;
    }
    return value;
}

// Accepts whole numbers as well, so 3 reads as 3.0. It reports nothing itself, because the callers
// know which field or entry to name.
bool ParametersReader::NumberAt(const boost::json::value& value, float& out) const {
    if (!value.is_number()) return false;
    const double number = value.to_number<double>();
    if (!std::isfinite(number)) return false;
    out = static_cast<float>(number);
    return true;
}

bool ParametersReader::Float(std::string_view name, float& out) {
    const auto* value = Find(name);
    if (!value) return false;
    if (!NumberAt(*value, out)) {
        Fail(_prefix + std::string(name) + " is not a number");
        return false;
    }
    return true;
}

bool ParametersReader::Int(std::string_view name, int& out) {
    const auto* value = Find(name);
    if (!value) return false;
    // The value must be stored as an integer: 5 passes, 5.0 is refused as a floating-point number,
    // and 3000000000 is refused as too large for the cast below.
    if (!value->is_int64() || value->as_int64() < INT32_MIN || value->as_int64() > INT32_MAX) {
        Fail(_prefix + std::string(name) + " is not a whole number");
        return false;
    }
    out = static_cast<int>(value->as_int64());
    return true;
}

bool ParametersReader::Bool(std::string_view name, bool& out) {
    const auto* value = Find(name);
    if (!value) return false;
    if (!value->is_bool()) {
        Fail(_prefix + std::string(name) + " is not true or false");
        return false;
    }
    out = value->as_bool();
    return true;
}

bool ParametersReader::Text(std::string_view name, std::string& out) {
    const auto* value = Find(name);
    if (!value) return false;
    if (!value->is_string()) {
        Fail(_prefix + std::string(name) + " is not a text");
        return false;
    }
    out = std::string(value->as_string());
    return true;
}

// Needs at least one character other than space, tab or line break, and does not trim the text.
// When the text is blank, out has already been overwritten.
bool ParametersReader::Key(std::string_view name, std::string& out) {
    if (!Text(name, out)) return false;
    if (out.find_first_not_of(" \t\r\n") == std::string::npos) {
        Fail(_prefix + std::string(name) + " is blank");
        return false;
    }
    return true;
}

// A size of 0 accepts a list of any length, even an empty one. On failure out may be left empty or
// partly filled, which is why the fixed-size readers below pass a local vector.
bool ParametersReader::FloatList(std::string_view name, size_t size, std::vector<float>& out) {
    const auto* value = Find(name);
    if (!value) return false;
    out.clear();
    const bool sized = value->is_array() && (size == 0 || value->as_array().size() == size);
    if (sized) {
        for (const auto& entry : value->as_array()) {
            float number = 0.0f;
            if (!NumberAt(entry, number)) break;
            out.push_back(number);
        }
    }
    // The loop stops at the first entry that is not a number, so [1, "x", 3] leaves one value
    // against three entries and fails here. The test of sized comes first because as_array needs
    // the value to be an array.
    if (!sized || out.size() != value->as_array().size()) {
        Fail(_prefix + std::string(name) + (size == 0 ? " is not a list of numbers"
                                                      : " is not a list of " + std::to_string(size) + " numbers"));
        return false;
    }
    return true;
}

bool ParametersReader::Floats(std::string_view name, std::vector<float>& out) { return FloatList(name, 0, out); }

bool ParametersReader::Color(std::string_view name, Platform::Color& out) {
    std::vector<float> channels;
    if (!FloatList(name, 4, channels)) return false;
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

bool ParametersReader::Vector2(std::string_view name, Platform::Vector2& out) {
    std::vector<float> values;
    if (!FloatList(name, 2, values)) return false;
    out = {values[0], values[1]};
    return true;
}

bool ParametersReader::Vector3(std::string_view name, Platform::Vector3& out) {
    std::vector<float> values;
    if (!FloatList(name, 3, values)) return false;
    out = {values[0], values[1], values[2]};
    return true;
}

bool ParametersReader::Curve(std::string_view name, Platform::AnimationCurve& out) {
    const auto* value = Find(name);
    if (!value) return false;
    const std::string field = _prefix + std::string(name);
    if (!value->is_array() || value->as_array().empty()) {
        Fail(field + " is not a curve with keys");
        return false;
    }
    Platform::AnimationCurve curve;
    for (const auto& entry : value->as_array()) {
        const auto* key = entry.if_object();
        Platform::Keyframe frame;
        // An entry that is not an object makes key null, so reading its time fails and the message
        // below covers that case too.
        const auto read = [&](std::string_view part, float& number) {
            const auto* found = key ? key->if_contains(part) : nullptr;
            return found && NumberAt(*found, number);
        };
        if (!read("time", frame.time) || !read("value", frame.value) || !read("inTangent", frame.inTangent) ||
            !read("outTangent", frame.outTangent)) {
            Fail(field + " has a key without time, value, inTangent and outTangent");
            return false;
        }
        curve.AddKey(frame);
    }
    // Handed over only once each key has been read, so a bad key leaves the caller's curve as it
    // was.
    out = std::move(curve);
    return true;
}

bool ParametersReader::Gradient(std::string_view name, Platform::VertexGradient& out) {
    // If the field is missing or not an object, this reader has no object and the flag is set, so
    // the first Color call returns false.
    ParametersReader corners = Child(name);
    Platform::VertexGradient gradient;
    if (!corners.Color("TopLeft", gradient.TopLeft) || !corners.Color("TopRight", gradient.TopRight) ||
        !corners.Color("BottomLeft", gradient.BottomLeft) || !corners.Color("BottomRight", gradient.BottomRight))
        return false;
    out = gradient;
    return true;
}

bool ParametersReader::Material(std::string_view name, std::shared_ptr<const Platform::Material>& out) {
    ParametersReader fields = Child(name);
    std::string shader;
    if (!fields.Key("Shader", shader)) return false;
    auto material = Platform::Material::Create(shader);
    const std::string field = _prefix + std::string(name);
    // Both objects are required; a material without colors still needs an empty "Colors" object.
    for (const char* kind : {"Floats", "Colors"}) {
        const auto* values = fields.Find(kind);
        if (!values) return false;
        if (!values->is_object()) {
            Fail(field + "." + kind + " is not an object");
            return false;
        }
        for (const auto& [property, value] : values->as_object()) {
            const std::string key(property);
            // The first letter tells the two kinds apart; a third kind would need its own branch,
            // or it would be read as colors.
            if (kind[0] == 'F') {
                float number = 0.0f;
                if (!NumberAt(value, number)) {
                    Fail(field + ".Floats." + key + " is not a number");
                    return false;
                }
                material->SetFloat(key, number);
            } else {
                std::vector<float> channels;
                const bool four = value.is_array() && value.as_array().size() == 4;
                // A value that is not a list of four loops over an empty array, and an entry that
                // is not a number is skipped. Either way fewer than four channels remain, so one
                // check below catches both: [1, 0, "x", 1] leaves three.
                for (const auto& channel : four ? value.as_array() : boost::json::array{}) {
                    float number = 0.0f;
                    if (NumberAt(channel, number)) channels.push_back(number);
                }
                if (channels.size() != 4) {
                    Fail(field + ".Colors." + key + " is not [r, g, b, a]");
                    return false;
                }
                material->SetColor(key, {channels[0], channels[1], channels[2], channels[3]});
            }
        }
    }
    out = std::move(material);
    return true;
}

// Returns a reader even on failure, so callers need no check before reading from it. For the name
// "Glow" the prefix grows by "Glow.", and a missing field in it is reported as "Glow.Size is
// missing".
ParametersReader ParametersReader::Child(std::string_view name) {
    const auto* value = Find(name);
    const boost::json::object* object = value ? value->if_object() : nullptr;
    // When the value was not found, Find has already reported it.
    if (value && !object) Fail(_prefix + std::string(name) + " is not an object");
    return ParametersReader(_path, _logTag, _prefix + std::string(name) + ".", object, _failed, _document);
}

// An empty result can mean an empty list or a failure.
std::vector<ParametersReader> ParametersReader::Children(std::string_view name) {
    std::vector<ParametersReader> children;
    const auto* value = Find(name);
    if (!value) return children;
    const std::string field = _prefix + std::string(name);
    if (!value->is_array()) {
        Fail(field + " is not a list");
        return children;
    }
    const auto& list = value->as_array();
    children.reserve(list.size());
    for (size_t index = 0; index < list.size(); ++index) {
        const auto* object = list[index].if_object();
        if (!object) {
            Fail(field + "[" + std::to_string(index) + "] is not an object");
            // Readers already made are dropped, so the caller gets one for each entry or none.
            return {};
        }
        // The index counts from 0, so a field of the third entry is named like "Slots[2].Size".
        children.push_back(ParametersReader(_path, _logTag, field + "[" + std::to_string(index) + "].", object,
                                            _failed, _document));
    }
    return children;
}

}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters
