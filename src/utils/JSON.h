#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "utils/json/Json.h"

namespace VMR::Core::Utils {

// Records and values to JSON text and back through the generic converter. Failures never throw: they
// give false with an empty or default result and one error line with the prefix "JSON".
class JSON {
public:
    static constexpr std::string_view LOG = "JSON";

    // Omit leaves empty optional members out (the helper's setting); Include writes them as null (the
    // form of GraphQL requests). indent asks for the multi-line layout.
    template <class T>
    static bool TrySerialize(const T& obj, std::string& json, bool indent = false,
                             Json::NullHandling nulls = Json::NullHandling::Omit) {
        json.clear();
        if (Json::Detail::IsEmptyValue(obj)) return false;
        try {
            Json::SerializeTo(json, obj, indent, nulls);
        } catch (const std::exception& error) {
            ReportError(error.what());
            json.clear();
            return false;
        }
        if (IsBlank(json)) {
            json.clear();
            return false;
        }
        return true;
    }

    // A blank text or a JSON null gives false without a line; a failure logs its message.
    template <class T>
    static bool TryDeserialize(std::string_view json, T& result) {
        result = T{};
        if (IsBlank(json)) return false;
        try {
            Json::ScratchArena arena(json.size());
            boost::json::monotonic_resource resource(arena.Data(), arena.Size());
            const auto value = Json::Parse(json, &resource);
            if (value.is_null()) return false;
            Json::FromJson(value, result, Context());
        } catch (const std::exception& error) {
            ReportError(error.what());
            result = T{};
            return false;
        }
        return true;
    }

    // Through the text: members of the same wire name are copied, the others keep their defaults.
    template <class T, class U>
    static bool TryRemap(const U& input, T& remapped) {
        remapped = T{};
        std::string json;
        if (!TrySerialize(input, json, false)) return false;
        return TryDeserialize(json, remapped);
    }

    static const Json::ReadContext& Context();
    static bool IsBlank(std::string_view text);

private:
    static void ReportError(std::string_view message);
};

}  // namespace VMR::Core::Utils
