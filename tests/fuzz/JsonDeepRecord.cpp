// The generic JSON converter into a deep record: nested records, lists of lists, maps keyed by text, by
// an enumeration and by an integer, optional values, owned and shared pointers, recursion and raw JSON.
#include <boost/json/value.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "FuzzSupport.h"
#include "JsonRoundTrip.h"
#include "utils/DateTime.h"
#include "utils/json/Json.h"

namespace {

namespace Json = VMR::Core::Utils::Json;
using VMR::Core::Utils::DateTime;

// The values have a gap and a negative member, so position in the list and numeric value differ:
// Gamma is third but counts as 5.
enum class EKind { Alpha = 0, Beta = 1, Gamma = 5, Unknown = -1 };
// The unnamed parameter only selects the overload. Standing in the same namespace as its
// enumeration, the function can be found by argument-dependent lookup from the converter's
// templates.
constexpr auto JsonEnumTable(EKind) {
    using enum EKind;
    // Unknown has no text of its own; it is given apart from the named pairs. EShade below has no
    // such fallback, so both kinds of table are exercised.
    return Json::MakeEnumTable<EKind>({{Alpha, "ALPHA"}, {Beta, "BETA"}, {Gamma, "GAMMA"}}).WithUnknown(Unknown);
}

enum class EShade : uint8_t { Light, Dark };
constexpr auto JsonEnumTable(EShade) {
    using enum EShade;
    return Json::MakeEnumTable<EShade>({{Light, "LIGHT"}, {Dark, "DARK"}});
}

struct Leaf {
    int32_t Value = 0;
    std::optional<std::string> Label;
    DateTime At{};
    std::optional<EShade> Shade;
    // A vector of bool packs its elements and hands out proxies instead of bool references, so a
    // converter cannot fill it the way it fills other lists.
    std::vector<bool> Flags;
    static const Json::RecordTable<Leaf>& JsonTable() {
        // Built on the first call and shared afterwards; callers hold a reference to this one
        // table.
        static const Json::RecordTable<Leaf> table{Json::Rules::Contract, {
            Json::Field<&Leaf::Value>("Value"),
            Json::Field<&Leaf::Label>("Label"),
            Json::Field<&Leaf::At>("At"),
            Json::Field<&Leaf::Shade>("Shade"),
            Json::Field<&Leaf::Flags>("Flags"),
        }};
        return table;
    }
};

// Refers to itself through Child and Children, which is possible because a pointer and a vector
// may name a type still being defined. The owned Child also makes the record movable but not
// copyable, so code handling a Node must not copy it.
struct Node {
    std::string Name;
    EKind Kind = EKind::Alpha;
    std::vector<Leaf> Leaves;
    std::map<EKind, std::vector<int64_t>> ByKind;
    // Keyed by an enumeration like ByKind, but its table entry adds KeysByNumber, so a Dark entry
    // goes under 1 and not under DARK.
    std::map<EShade, Leaf> ByShadeNumber;
    std::unordered_map<std::string, Leaf> ByName;
    // The optional value lets a key be present with null, which is different from the key being
    // absent.
    std::map<int32_t, std::optional<double>> ByNumber;
    std::optional<std::vector<std::vector<Leaf>>> Grid;
    std::unique_ptr<Node> Child;
    std::shared_ptr<Leaf> Shared;
    std::vector<Node> Children;
    // Takes any JSON shape as it stands; a fresh record holds null here.
    boost::json::value Extra;
    static const Json::RecordTable<Node>& JsonTable() {
        static const Json::RecordTable<Node> table{Json::Rules::Contract, {
            Json::Field<&Node::Name>("Name"),
            Json::Field<&Node::Kind>("Kind"),
            Json::Field<&Node::Leaves>("Leaves"),
            Json::Field<&Node::ByKind>("ByKind"),
            Json::Field<&Node::ByShadeNumber>("ByShadeNumber").KeysByNumber(),
            Json::Field<&Node::ByName>("ByName"),
            Json::Field<&Node::ByNumber>("ByNumber"),
            Json::Field<&Node::Grid>("Grid"),
            Json::Field<&Node::Child>("Child"),
            Json::Field<&Node::Shared>("Shared"),
            Json::Field<&Node::Children>("Children"),
            Json::Field<&Node::Extra>("Extra"),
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
    VMR::Fuzz::CheckHelperRoundTrip<Node>(VMR::Fuzz::AsText(data, size));
    return 0;
}
