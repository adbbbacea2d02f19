// The generic JSON converter into a flat record of every scalar kind, under the helper's own rules
// (declared names, enumerations as numbers unless the enumeration says otherwise).
#include <cstdint>
#include <optional>
#include <string>

#include "FuzzSupport.h"
#include "JsonRoundTrip.h"
#include "utils/DateTime.h"
#include "utils/json/Json.h"

namespace {

namespace Json = VMR::Core::Utils::Json;
using VMR::Core::Utils::DateTime;

// The signed base type matters for Auto: written as a number, -3 has to come back with its sign.
enum class EMode : int16_t { Off = 0, On = 1, Auto = -3 };
constexpr auto JsonEnumTable(EMode) {
    using enum EMode;
    return Json::MakeEnumTable<EMode>({{Off, "OFF"}, {On, "ON"}, {Auto, "AUTO"}});
}

enum class EBare : uint32_t { Zero, One };  // no name table: numbers only

// A member takes part in the conversion only through its line in JsonTable, so a new one needs
// both. The plain members start from a fixed default, while the optional ones can also tell "no
// value" from zero, false or an empty text.
struct Flat {
    std::string Text;
    std::optional<std::string> MaybeText;
    bool Flag = false;
    std::optional<bool> MaybeFlag;
    // In C++ the two 8-bit types are character types, so the converter has to treat them as
    // numbers, with ranges of -128 to 127 and 0 to 255.
    int8_t Tiny = 0;
    uint8_t Byte = 0;
    int16_t Short = 0;
    uint16_t Word = 0;
    int32_t Int = 0;
    uint32_t UInt = 0;
    // The 64-bit members reach past what a double holds exactly: 9007199254740993 would turn into
    // 9007199254740992 if it went through one.
    int64_t Long = 0;
    uint64_t ULong = 0;
    std::optional<int32_t> MaybeInt;
    // The text written for a float has to read back to a value that writes the same document, so
    // digits lost in writing would show.
    float Single = 0;
    double Double = 0;
    std::optional<double> MaybeDouble;
    DateTime When{};
    std::optional<DateTime> MaybeWhen;
    EMode Mode = EMode::Off;
    // Same type and default as Mode; only ByName() on its table entry differs, so one record
    // covers the number form and the name form of the same enumeration.
    EMode ModeByName = EMode::Off;
    std::optional<EMode> MaybeMode;
    EBare Bare = EBare::Zero;
    static const Json::RecordTable<Flat>& JsonTable() {
        // No rules argument is given, unlike a table built with Rules::Contract, so the defaults
        // of the table apply.
        static const Json::RecordTable<Flat> table{{
            Json::Field<&Flat::Text>("Text"),
            Json::Field<&Flat::MaybeText>("MaybeText"),
            Json::Field<&Flat::Flag>("Flag"),
            Json::Field<&Flat::MaybeFlag>("MaybeFlag"),
            Json::Field<&Flat::Tiny>("Tiny"),
            Json::Field<&Flat::Byte>("Byte"),
            Json::Field<&Flat::Short>("Short"),
            Json::Field<&Flat::Word>("Word"),
            Json::Field<&Flat::Int>("Int"),
            Json::Field<&Flat::UInt>("UInt"),
            Json::Field<&Flat::Long>("Long"),
            Json::Field<&Flat::ULong>("ULong"),
            Json::Field<&Flat::MaybeInt>("MaybeInt"),
            Json::Field<&Flat::Single>("Single"),
            Json::Field<&Flat::Double>("Double"),
            Json::Field<&Flat::MaybeDouble>("MaybeDouble"),
            Json::Field<&Flat::When>("When"),
            Json::Field<&Flat::MaybeWhen>("MaybeWhen"),
            Json::Field<&Flat::Mode>("Mode"),
            Json::Field<&Flat::ModeByName>("ModeByName").ByName(),
            Json::Field<&Flat::MaybeMode>("MaybeMode"),
            Json::Field<&Flat::Bare>("Bare"),
        }};
        return table;
    }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    VMR::Fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    VMR::Fuzz::CheckHelperRoundTrip<Flat>(VMR::Fuzz::AsText(data, size));
    return 0;
}
