#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/json/value.hpp>

#include "platform/math/AnimationCurve.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace VMR::Core::Scenes::Main::Play::Root::Parameters {

// Reads the fields of one tuning record, each by name and all required: the first field that is missing or
// of the wrong shape gives one error line naming the file and the field, and every read after it fails
// quietly. Curves are lists of keys {"time", "value", "inTangent", "outTangent"} with at least one key,
// colours [r, g, b, a], vectors [x, y] or [x, y, z].
class ParametersReader {
public:
    // Absent, with one error line, when the file is missing or holds no JSON object.
    static std::optional<ParametersReader> Open(const std::string& path, std::string_view logTag);

    bool Ok() const { return !*_failed; }

    bool Float(std::string_view name, float& out);
    bool Int(std::string_view name, int& out);
    bool Bool(std::string_view name, bool& out);
    // Any text, the empty one included.
    bool Text(std::string_view name, std::string& out);
    // A content key or a sprite name: a text that is not blank.
    bool Key(std::string_view name, std::string& out);
    bool Curve(std::string_view name, Platform::AnimationCurve& out);
    bool Color(std::string_view name, Platform::Color& out);
    bool Vector2(std::string_view name, Platform::Vector2& out);
    bool Vector3(std::string_view name, Platform::Vector3& out);
    bool Floats(std::string_view name, std::vector<float>& out);

    // The reader of a nested object, whose failures name "<name>.<field>" and fail this reader too.
    ParametersReader Child(std::string_view name);
    // The readers of a list of objects; empty (and failed) when it is no list or an entry no object.
    std::vector<ParametersReader> Children(std::string_view name);

    // Reports a rule of the record that its fields alone do not show, as the same single line.
    void Fail(std::string_view reason);

private:
    ParametersReader(std::string path, std::string logTag, std::string prefix, const boost::json::object* object,
                     std::shared_ptr<bool> failed, std::shared_ptr<const boost::json::value> document);

    const boost::json::value* Find(std::string_view name);
    bool NumberAt(const boost::json::value& value, float& out) const;
    bool FloatList(std::string_view name, size_t size, std::vector<float>& out);

    std::string _path;
    std::string _logTag;
    std::string _prefix;
    const boost::json::object* _object = nullptr;
    std::shared_ptr<bool> _failed;
    // Children point into the document, so each holds it.
    std::shared_ptr<const boost::json::value> _document;
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Parameters
