/*
 * Turns a list of arguments into callback runs, with Boost.Program_options doing the splitting and
 * this code the value checks. The adders fill a list of options in chained calls; the ones for
 * numbers, folders and files build a checker and hand over to Text. Parse then goes through that
 * list in stages: split the words, answer a help request, check the values, and only then run the
 * callbacks. Errors come back as a Result with the usage attached, so options have to be added
 * before Parse or Usage is called.
 */
#include "platform/app/CommandLine.h"

#include <boost/program_options/options_description.hpp>
#include <boost/program_options/parsers.hpp>
#include <boost/program_options/variables_map.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <system_error>

namespace VMR::Platform {

namespace po = boost::program_options;
namespace fs = std::filesystem;

// One registered option. Flag fills ApplyFlag and Text fills Apply, and Parse tells a switch from
// a valued option by whether ApplyFlag is set, so a switch needs a non-empty callback.
struct CommandLine::Option {
    // Without the leading dashes, which Usage and the messages put in front.
    std::string Name;
    std::string ValueName;
    std::string Help;
    // Lets the option be repeated; its values are then checked and applied one by one, in the
    // order given.
    bool Many = false;
    // May be empty, in which case any non-empty text is accepted.
    Check Checker;
    std::function<void(const std::string&)> Apply;
    // Set for a switch, which takes no value.
    std::function<void()> ApplyFlag;
};

namespace {

std::string Quoted(const std::string& value) { return "'" + value + "'"; }

// The whole text is the number: "2s", " 2" and "0x10" are not numbers here.
template <class T>
bool Whole(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    // from_chars skips no leading blank and stops at the first character that does not fit: for
    // "2s" it reads 2 and stops at the "s", short of the end, so the text is refused.
    const auto [stop, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && stop == end;
}

std::string Range(double min, double max) {
    // A stream drops trailing zeros, so 0.5 and 30 print as "0.5 to 30"; std::to_string would give
    // "0.500000 to 30.000000".
    std::ostringstream text;
    text << min << " to " << max;
    return text.str();
}

}  // namespace

CommandLine::CommandLine(std::string program) : _program(std::move(program)) {}

// Defined here because destroying the unique_ptr list needs the full Option type, which the header
// only declares.
CommandLine::~CommandLine() = default;

CommandLine& CommandLine::Add(Option option) {
    // Each option has its own allocation, so its address stays the same when the list grows.
    _options.push_back(std::make_unique<Option>(std::move(option)));
    return *this;
}

CommandLine& CommandLine::Flag(std::string name, std::string help, std::function<void()> apply) {
    Option option;
    option.Name = std::move(name);
    option.Help = std::move(help);
    option.ApplyFlag = std::move(apply);
    return Add(std::move(option));
}

CommandLine& CommandLine::Text(std::string name, std::string valueName, std::string help,
                               std::function<void(const std::string&)> apply, Check check, bool many) {
    Option option;
    option.Name = std::move(name);
    option.ValueName = std::move(valueName);
    option.Help = std::move(help);
    option.Many = many;
    option.Checker = std::move(check);
    option.Apply = std::move(apply);
    return Add(std::move(option));
}

CommandLine& CommandLine::Number(std::string name, std::string valueName, std::string help, double min, double max,
                                 std::function<void(double)> apply, bool many) {
    // Copied into the message prefix now, since name is moved away in the last statement and the
    // checker outlives this call.
    const std::string flag = "--" + name;
    auto check = [flag, min, max](const std::string& value) -> std::string {
        double number = 0;
        // from_chars also reads "inf" and "nan". The finite test refuses both, even where a bound
        // is itself infinite.
        if (Whole(value, number) && std::isfinite(number) && number >= min && number <= max) return {};
        return flag + " takes a number from " + Range(min, max) + ", not " + Quoted(value);
    };
    // Parses the text a second time and ignores the outcome: Parse runs the checker on the same
    // text first, so a value that gets here is known to read.
    auto read = [apply = std::move(apply)](const std::string& value) {
        double number = 0;
        Whole(value, number);
        apply(number);
    };
    return Text(std::move(name), std::move(valueName), std::move(help), std::move(read), std::move(check), many);
}

CommandLine& CommandLine::Count(std::string name, std::string valueName, std::string help, long min, long max,
                                std::function<void(long)> apply) {
    const std::string flag = "--" + name;
    auto check = [flag, min, max](const std::string& value) -> std::string {
        long number = 0;
        // A value too large for long makes from_chars report an error, so it is refused here like
        // any other bad text instead of wrapping round.
        if (Whole(value, number) && number >= min && number <= max) return {};
        return flag + " takes a whole number from " + std::to_string(min) + " to " + std::to_string(max) + ", not " +
               Quoted(value);
    };
    auto read = [apply = std::move(apply)](const std::string& value) {
        long number = 0;
        Whole(value, number);
        apply(number);
    };
    return Text(std::move(name), std::move(valueName), std::move(help), std::move(read), std::move(check));
}

CommandLine& CommandLine::Folder(std::string name, std::string valueName, std::string help,
                                 std::function<void(const std::string&)> apply) {
    const std::string flag = "--" + name;
    auto check = [flag](const std::string& value) -> std::string {
        std::error_code ec;
        // With an error code the test does not throw; a path that cannot be looked up counts as no
        // folder. A relative path is resolved against the current directory.
        if (fs::is_directory(value, ec)) return {};
        return flag + ": no folder " + Quoted(value);
    };
    return Text(std::move(name), std::move(valueName), std::move(help), std::move(apply), std::move(check));
}

CommandLine& CommandLine::FolderToMake(std::string name, std::string valueName, std::string help,
                                       std::function<void(const std::string&)> apply) {
    const std::string flag = "--" + name;
    auto check = [flag](const std::string& value) -> std::string {
        std::error_code ec;
        // A missing path passes and nothing is created at this point, so a later bad argument
        // leaves no stray folder behind.
        if (!fs::exists(value, ec) || fs::is_directory(value, ec)) return {};
        return flag + ": " + Quoted(value) + " is not a folder";
    };
    return Text(std::move(name), std::move(valueName), std::move(help), std::move(apply), std::move(check));
}

CommandLine& CommandLine::FileToWrite(std::string name, std::string valueName, std::string help,
                                      std::function<void(const std::string&)> apply) {
    const std::string flag = "--" + name;
    auto check = [flag](const std::string& value) -> std::string {
        std::error_code ec;
        // Made absolute so that a bare name has a parent to test: "out.txt" run from /tmp becomes
        // /tmp/out.txt with the parent /tmp, whereas the bare name's parent would be empty. A file
        // that already exists passes.
        const fs::path path = fs::absolute(value, ec);
        if (ec || fs::is_directory(path, ec)) return flag + ": " + Quoted(value) + " is not a file name";
        if (!fs::is_directory(path.parent_path(), ec)) return flag + ": no folder " + Quoted(path.parent_path().string());
        return {};
    };
    return Text(std::move(name), std::move(valueName), std::move(help), std::move(apply), std::move(check));
}

CommandLine::Result CommandLine::Parse(int argc, const char* const* argv) const {
    std::vector<std::string> arguments;
    // Starts at 1 to leave out the program's name.
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
    return Parse(arguments);
}

CommandLine::Result CommandLine::Parse(const std::vector<std::string>& arguments) const {
    const auto failure = [this](const std::string& line) {
        return Result{Result::Outcome::Error, _program + ": " + line + "\n" + Usage()};
    };
    po::options_description description;
    // Registered for the parser only; it is not in _options, which is why Usage adds its line by
    // hand.
    description.add_options()("help,h", "");
    for (const auto& option : _options) {
        if (option->ApplyFlag) {
            description.add_options()(option->Name.c_str(), "");
        } else if (option->Many) {
            // A vector value collects the repeats. The plain string below makes Boost throw when
            // the option is given twice.
            description.add_options()(option->Name.c_str(), po::value<std::vector<std::string>>()->composing());
        } else {
            description.add_options()(option->Name.c_str(), po::value<std::string>());
        }
    }
    po::variables_map values;
    try {
        // No abbreviations: "--quit" must not quietly mean "--quit-after".
        const auto style = po::command_line_style::unix_style ^ po::command_line_style::allow_guessing;
        const auto parsed = po::command_line_parser(arguments).options(description).style(style).run();
        // No option takes a word of its own.
        for (const auto& option : parsed.options) {
            // Named options have a position_key of -1, stray words 0 or more. Without this test
            // store would pass over the stray words in silence.
            if (option.position_key >= 0) return failure("unexpected argument '" + option.value.front() + "'");
        }
        po::store(parsed, values);
    } catch (const po::error& error) {
        // Unknown options, missing values and forbidden repeats arrive here as exceptions and
        // leave as an ordinary Error result.
        return failure(error.what());
    }
    // Comes before the value checks, so "--help" next to an out-of-range number still prints the
    // usage. No callback has run.
    if (values.count("help")) return Result{Result::Outcome::Help, Usage()};

    // Every value is checked before any is applied.
    std::vector<std::pair<const Option*, std::vector<std::string>>> given;
    // Follows the order of registration, not that of the command line, so callbacks run in the
    // same order however the arguments are arranged.
    for (const auto& option : _options) {
        if (!values.count(option->Name)) continue;
        std::vector<std::string> texts;
        if (option->Many) {
            texts = values[option->Name].as<std::vector<std::string>>();
        } else if (!option->ApplyFlag) {
            texts.push_back(values[option->Name].as<std::string>());
        }
        for (const auto& text : texts) {
            if (text.empty()) return failure("--" + option->Name + " needs a value");
            if (option->Checker) {
                // The first bad value ends the parse, so one problem is reported at a time.
                if (auto wrong = option->Checker(text); !wrong.empty()) return failure(wrong);
            }
        }
        // A switch is recorded with no texts. The raw pointer holds because _options owns the
        // object and does not change during Parse.
        given.emplace_back(option.get(), std::move(texts));
    }
    for (const auto& [option, texts] : given) {
        // For a switch the loop below has nothing to do; for a valued option this test fails and
        // Apply runs once per text.
        if (option->ApplyFlag) option->ApplyFlag();
        for (const auto& text : texts) option->Apply(text);
    }
    return Result{};
}

std::string CommandLine::Usage() const {
    std::vector<std::pair<std::string, std::string>> lines;
    for (const auto& option : _options) {
        std::string left = "--" + option->Name;
        if (!option->ValueName.empty()) left += " " + option->ValueName;
        lines.emplace_back(std::move(left), option->Help + (option->Many ? " (may be given again)" : ""));
    }
    lines.emplace_back("--help, -h", "prints this and exits");
    // The longest left part sets the column. If it is 20 characters, "--help, -h" with its 10 gets
    // 20 + 2 - 10 = 12 spaces, so the help texts line up.
    size_t width = 0;
    for (const auto& [left, help] : lines) width = std::max(width, left.size());
    std::string text = "usage: " + _program + " [options]\n";
    for (const auto& [left, help] : lines) text += "  " + left + std::string(width + 2 - left.size(), ' ') + help + "\n";
    return text;
}

}  // namespace VMR::Platform
