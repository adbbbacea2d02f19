#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace VMR::Platform {

// A program's options, each known and its value checked as it is read. Parsing touches nothing but
// the callbacks it was given, and those run only once every argument has passed: a bad command line
// leaves everything as it was.
class CommandLine {
public:
    // Returns what is wrong with a value ("" when it is good); its apply step runs later.
    using Check = std::function<std::string(const std::string& value)>;

    explicit CommandLine(std::string program);
    ~CommandLine();
    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;

    // A switch without a value.
    CommandLine& Flag(std::string name, std::string help, std::function<void()> apply);
    // An option with a value, given at most once (or any number of times when `many`).
    CommandLine& Text(std::string name, std::string valueName, std::string help,
                      std::function<void(const std::string&)> apply, Check check = {}, bool many = false);
    // A decimal number from `min` to `max`, written whole ("2", "0.5", "-30"; never "2s" or "nan").
    CommandLine& Number(std::string name, std::string valueName, std::string help, double min, double max,
                        std::function<void(double)> apply, bool many = false);
    // A whole number from `min` to `max`.
    CommandLine& Count(std::string name, std::string valueName, std::string help, long min, long max,
                       std::function<void(long)> apply);
    // A folder that must already exist.
    CommandLine& Folder(std::string name, std::string valueName, std::string help,
                        std::function<void(const std::string&)> apply);
    // A folder that is made when missing: only something else already in its place is refused.
    CommandLine& FolderToMake(std::string name, std::string valueName, std::string help,
                              std::function<void(const std::string&)> apply);
    // A file to write, whose folder must exist.
    CommandLine& FileToWrite(std::string name, std::string valueName, std::string help,
                             std::function<void(const std::string&)> apply);

    struct Result {
        enum class Outcome { Run, Help, Error };
        Outcome Kind = Outcome::Run;
        // The usage for Help; for Error, one line saying what is wrong, then the usage.
        std::string Text;
        // 0 to run or after the help, 2 for a bad command line.
        int ExitCode() const { return Kind == Outcome::Error ? 2 : 0; }
        bool ShouldRun() const { return Kind == Outcome::Run; }
    };
    // The arguments after the program's name. "--help" (or "-h") anywhere asks for the usage only.
    Result Parse(const std::vector<std::string>& arguments) const;
    Result Parse(int argc, const char* const* argv) const;
    // One line per option.
    std::string Usage() const;

    struct Option;

private:
    CommandLine& Add(Option option);

    std::string _program;
    std::vector<std::unique_ptr<Option>> _options;
};

}  // namespace VMR::Platform
