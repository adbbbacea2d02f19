#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace VMR::Core::Utils::Json {

// Appends JSON text to a string. Separators are driven by the caller through a local `first` flag, so
// the writer keeps no stack. Indented output uses two blanks per level and "key": value.
class Writer {
public:
    Writer(std::string& out, bool indent) : _out(out), _indent(indent) {}

    bool Indented() const { return _indent; }
    std::string& Out() { return _out; }

    void BeginObject() {
        _out.push_back('{');
        ++_depth;
    }
    void EndObject(bool empty) {
        --_depth;
        if (_indent && !empty) NewLine();
        _out.push_back('}');
    }
    void BeginArray() {
        _out.push_back('[');
        ++_depth;
    }
    void EndArray(bool empty) {
        --_depth;
        if (_indent && !empty) NewLine();
        _out.push_back(']');
    }
    // Before every member or element.
    void Separate(bool& first) {
        if (!first) _out.push_back(',');
        first = false;
        if (_indent) NewLine();
    }
    // A key already quoted and escaped (the tables render their keys once).
    void QuotedKey(std::string_view quoted) {
        _out.append(quoted);
        _out.push_back(':');
        if (_indent) _out.push_back(' ');
    }
    void Key(std::string_view key) {
        String(key);
        _out.push_back(':');
        if (_indent) _out.push_back(' ');
    }

    void Null() { _out.append("null", 4); }
    void Bool(bool value) { value ? _out.append("true", 4) : _out.append("false", 5); }
    void Int(int64_t value) {
        char buffer[24];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        _out.append(buffer, result.ptr);
    }
    void UInt(uint64_t value) {
        char buffer[24];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        _out.append(buffer, result.ptr);
    }
    // Shortest text that reads back to the same value; a whole number keeps a ".0" so it reads as a
    // float again. JSON has no NaN or infinities: they travel as the strings "NaN", "Infinity" and
    // "-Infinity", which the reader accepts.
    void Double(double value) { Floating(value); }
    void Float(float value) { Floating(value); }

    void String(std::string_view text) {
        _out.push_back('"');
        AppendEscaped(_out, text);
        _out.push_back('"');
    }

    static void AppendEscaped(std::string& out, std::string_view text) {
        static constexpr char hex[] = "0123456789abcdef";
        size_t runStart = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            const auto c = static_cast<unsigned char>(text[i]);
            if (c >= 0x20 && c != '"' && c != '\\') continue;
            out.append(text.data() + runStart, i - runStart);
            runStart = i + 1;
            switch (c) {
                case '"': out.append("\\\"", 2); break;
                case '\\': out.append("\\\\", 2); break;
                case '\n': out.append("\\n", 2); break;
                case '\r': out.append("\\r", 2); break;
                case '\t': out.append("\\t", 2); break;
                case '\b': out.append("\\b", 2); break;
                case '\f': out.append("\\f", 2); break;
                default: {
                    const char escaped[6] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 0xF]};
                    out.append(escaped, 6);
                }
            }
        }
        out.append(text.data() + runStart, text.size() - runStart);
    }

private:
    template <class F>
    void Floating(F value) {
        if (std::isnan(value)) {
            _out.append("\"NaN\"");
            return;
        }
        if (std::isinf(value)) {
            _out.append(value > 0 ? "\"Infinity\"" : "\"-Infinity\"");
            return;
        }
        char buffer[40];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        bool whole = true;
        for (const char* p = buffer; p != result.ptr; ++p)
            if (*p == '.' || *p == 'e' || *p == 'E') {
                whole = false;
                break;
            }
        _out.append(buffer, result.ptr);
        if (whole) _out.append(".0", 2);
    }

    void NewLine() {
        _out.push_back('\n');
        _out.append(static_cast<size_t>(_depth) * 2, ' ');
    }

    std::string& _out;
    bool _indent;
    int _depth = 0;
};

}  // namespace VMR::Core::Utils::Json
