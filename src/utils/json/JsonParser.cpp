/*
 * Turns JSON text into a value tree by feeding parser events to a handler that stacks finished
 * values. Scalars and keys are pushed as they arrive, and the end of an object or array folds its
 * children into one value. After a successful parse the single value left on the stack is the
 * result; a failure leaves as an Error.
 */
#include "utils/json/JsonParser.h"

#include <boost/json/basic_parser_impl.hpp>
#include <boost/json/value_stack.hpp>

#include <charconv>
#include <string>

#include "utils/json/JsonError.h"

namespace VMR::Core::Utils::Json {

namespace {

// Boost.JSON's own DOM builder, except for doubles: its fast conversion can be one unit in the last
// place off, which would break shortest round trips.
struct PreciseHandler {
    // The parser requires these limits of its handler; they match what the library's containers
    // can hold.
    static constexpr std::size_t max_object_size = boost::json::object::max_size();
    static constexpr std::size_t max_array_size = boost::json::array::max_size();
    static constexpr std::size_t max_key_size = boost::json::string::max_size();
    static constexpr std::size_t max_string_size = boost::json::string::max_size();

    boost::json::value_stack Stack;
    // Earlier pieces of a number that arrives in parts; empty between numbers.
    std::string NumberText;

    explicit PreciseHandler(boost::json::storage_ptr storage) : Stack(std::move(storage)) {}

    bool on_document_begin(boost::json::error_code&) { return true; }
    bool on_document_end(boost::json::error_code&) { return true; }
    bool on_object_begin(boost::json::error_code&) { return true; }
    bool on_object_end(std::size_t n, boost::json::error_code&) {
        // Replaces the top n key and value pairs with one object, which is why nothing needs
        // recording when the object begins.
        Stack.push_object(n);
        return true;
    }
    bool on_array_begin(boost::json::error_code&) { return true; }
    bool on_array_end(std::size_t n, boost::json::error_code&) {
        Stack.push_array(n);
        return true;
    }
    bool on_key_part(boost::json::string_view s, std::size_t, boost::json::error_code&) {
        // Partial characters gather on the stack until on_key supplies the last piece and
        // completes the key.
        Stack.push_chars(s);
        return true;
    }
    bool on_key(boost::json::string_view s, std::size_t, boost::json::error_code&) {
        Stack.push_key(s);
        return true;
    }
    bool on_string_part(boost::json::string_view s, std::size_t, boost::json::error_code&) {
        Stack.push_chars(s);
        return true;
    }
    bool on_string(boost::json::string_view s, std::size_t, boost::json::error_code&) {
        Stack.push_string(s);
        return true;
    }
    bool on_number_part(boost::json::string_view s, boost::json::error_code&) {
        NumberText.append(s.data(), s.size());
        return true;
    }
    bool on_int64(std::int64_t i, boost::json::string_view, boost::json::error_code&) {
        // The parser has already computed the integer, so collected text is dropped. Left behind,
        // "12" would turn a following 0.5 into "120.5".
        NumberText.clear();
        Stack.push_int64(i);
        return true;
    }
    bool on_uint64(std::uint64_t u, boost::json::string_view, boost::json::error_code&) {
        NumberText.clear();
        Stack.push_uint64(u);
        return true;
    }
    bool on_double(double d, boost::json::string_view s, boost::json::error_code&) {
        const char* begin = s.data();
        const char* end = s.data() + s.size();
        // Here s is only the last piece: after a part "1.2", a final "5" must be converted as
        // "1.25". With no earlier part, s is the whole number and is read in place without a copy.
        if (!NumberText.empty()) {
            NumberText.append(s.data(), s.size());
            begin = NumberText.data();
            end = NumberText.data() + NumberText.size();
        }
        double precise = 0;
        const auto result = std::from_chars(begin, end, precise);
        // Out of range keeps the parser's own value (an infinity or zero).
        if (result.ec == std::errc() && result.ptr == end) d = precise;
        NumberText.clear();
        Stack.push_double(d);
        return true;
    }
    bool on_bool(bool b, boost::json::error_code&) {
        Stack.push_bool(b);
        return true;
    }
    bool on_null(boost::json::error_code&) {
        Stack.push_null();
        return true;
    }
    bool on_comment_part(boost::json::string_view, boost::json::error_code&) { return true; }
    bool on_comment(boost::json::string_view, boost::json::error_code&) { return true; }
};

}  // namespace

boost::json::value Parse(std::string_view text, boost::json::storage_ptr storage) {
    boost::json::parse_options options;
    // Nesting deeper than this is reported as a parse error, which bounds the memory and work
    // spent on nested input.
    options.max_depth = 128;
    boost::json::basic_parser<PreciseHandler> parser(options, storage);
    // The stack must be reset before the first event. This also sets the storage the resulting
    // tree allocates from, whereas the constructor's storage serves the stack's temporary memory.
    parser.handler().Stack.reset(std::move(storage));
    boost::json::error_code ec;
    // Passing false says no more text follows, so a document cut short is an error and not a
    // pause.
    const auto consumed = parser.write_some(false, text.data(), text.size(), ec);
    // The parser stops after one complete document without an error of its own; for "1 2" the
    // leftover "2" is caught here.
    if (!ec && consumed < text.size()) ec = boost::json::error::extra_data;
    if (ec) throw Error(ec.message());
    return parser.handler().Stack.release();
}

}  // namespace VMR::Core::Utils::Json
