/*
 * Holds a failure message and a path that grows from the innermost level outwards, as each call
 * puts a segment in front. The full text is rebuilt after every change, so what() can return a
 * stored string without allocating.
 */
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace VMR::Core::Utils::Json {

// A conversion failure. The member path is collected while the failure unwinds, so the happy path pays
// nothing for it.
class Error : public std::exception {
public:
    explicit Error(std::string message) : _message(std::move(message)) { Rebuild(); }

    const char* what() const noexcept override { return _text.c_str(); }
    const std::string& Message() const { return _message; }
    const std::string& Path() const { return _path; }

    void PrependMember(std::string_view name) {
        std::string segment(name);
        // The dot goes in only before a member name: "Items" ahead of "[2].Hp" gives
        // "Items[2].Hp".
        if (!_path.empty() && _path.front() != '[') segment += '.';
        _path.insert(0, segment);
        Rebuild();
    }
    void PrependIndex(size_t index) {
        std::string segment = "[" + std::to_string(index) + "]";
        if (!_path.empty() && _path.front() != '[') segment += '.';
        _path.insert(0, segment);
        Rebuild();
    }

private:
    void Rebuild() {
        // Restarts from the bare message, so an earlier, shorter path is replaced and not
        // repeated.
        _text = _message;
        if (!_path.empty()) {
            _text += " Path '";
            _text += _path;
            _text += "'.";
        }
    }

    std::string _message;
    std::string _path;
    std::string _text;
};

}  // namespace VMR::Core::Utils::Json
