/*
 * Splits an uploaded multipart/form-data body into its parts and keeps each upload that parses,
 * together with its request. Serve reads the Content-Type header, ParseMultipart takes the
 * boundary from it and walks the body from delimiter to delimiter, and Parameter reads the
 * boundary as well as each part's name and file name. One malformed part makes the whole body
 * count as malformed, so a kept report holds the complete list of parts.
 */
#include "standin/BugReports.h"

#include <cctype>

namespace VMR::Standin {

namespace {
// The cast to unsigned char is needed because tolower is undefined for negative values, which a
// plain char above 127 can be.
std::string Lower(std::string text) {
    for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string Trim(const std::string& text) {
    const auto begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos) return {};
    const auto end = text.find_last_not_of(" \t");
    return text.substr(begin, end - begin + 1);
}

// The value of `key=` in a header's parameters ("; name=\"file\""), unquoted.
std::optional<std::string> Parameter(const std::string& header, const std::string& key) {
    // The search begins at the first semicolon, so the leading value is skipped: in `form-data;
    // name="log"` the text `form-data` is never taken for a parameter.
    size_t position = 0;
    while ((position = header.find(';', position)) != std::string::npos) {
        ++position;
        const size_t equals = header.find('=', position);
        if (equals == std::string::npos) return std::nullopt;
        // Only the header's side is lowered, so callers must pass the key in lower case. The value
        // keeps its case, which matters for a boundary because it is matched exactly against the
        // body.
        if (Lower(Trim(header.substr(position, equals - position))) != key) continue;
        size_t start = equals + 1;
        if (start < header.size() && header[start] == '"') {
            const size_t close = header.find('"', start + 1);
            if (close == std::string::npos) return std::nullopt;
            return header.substr(start + 1, close - start - 1);
        }
        const size_t end = header.find(';', start);
        return Trim(header.substr(start, end == std::string::npos ? std::string::npos : end - start));
    }
    return std::nullopt;
}
}  // namespace

// The first part of that name wins when a name repeats. The pointer leads into Parts, so it must
// not outlive the report.
const FormPart* BugReport::Find(const std::string& name) const {
    for (const auto& part : Parts) {
        if (part.Name == name) return &part;
    }
    return nullptr;
}

std::optional<std::vector<FormPart>> BugReports::ParseMultipart(const std::string& contentType, const std::string& body) {
    if (Lower(contentType).rfind("multipart/form-data", 0) != 0) return std::nullopt;
    const auto boundary = Parameter(contentType, "boundary");
    if (!boundary || boundary->empty()) return std::nullopt;
    const std::string delimiter = "--" + *boundary;
    // Text before the first delimiter is ignored, and this first delimiter needs no line break
    // before it, unlike the later ones.
    size_t position = body.find(delimiter);
    if (position == std::string::npos) return std::nullopt;
    std::vector<FormPart> parts;
    for (;;) {
        position += delimiter.size();
        // Two dashes after a delimiter close the body, and anything behind them is ignored. A body
        // that ends right at the delimiter fails both comparisons without throwing, since position
        // then equals the size.
        if (body.compare(position, 2, "--") == 0) return parts;
        if (body.compare(position, 2, "\r\n") != 0) return std::nullopt;
        position += 2;
        const size_t headersEnd = body.find("\r\n\r\n", position);
        if (headersEnd == std::string::npos) return std::nullopt;
        FormPart part;
        // Tells a part without a Content-Disposition header, which is refused, from one whose
        // header merely lacks a name, which is kept with an empty Name.
        bool disposition = false;
        size_t line = position;
        while (line < headersEnd) {
            size_t lineEnd = body.find("\r\n", line);
            if (lineEnd == std::string::npos || lineEnd > headersEnd) lineEnd = headersEnd;
            const std::string header = body.substr(line, lineEnd - line);
            const size_t colon = header.find(':');
            if (colon != std::string::npos) {
                const std::string name = Lower(Trim(header.substr(0, colon)));
                const std::string value = Trim(header.substr(colon + 1));
                if (name == "content-disposition") {
                    disposition = true;
                    part.Name = Parameter(value, "name").value_or("");
                    // The mere presence of a file name marks a file, so `filename=""` still sets
                    // IsFile.
                    if (auto fileName = Parameter(value, "filename")) {
                        part.IsFile = true;
                        part.FileName = *fileName;
                    }
                } else if (name == "content-type") {
                    part.ContentType = value;
                }
            }
            line = lineEnd + 2;
        }
        if (!disposition) return std::nullopt;
        const size_t contentStart = headersEnd + 4;
        // The delimiter counts only after a line break, so the same characters in the middle of a
        // content line stay content. That line break belongs to the delimiter and is left out of
        // Bytes.
        const size_t next = body.find("\r\n" + delimiter, contentStart);
        if (next == std::string::npos) return std::nullopt;
        part.Bytes = body.substr(contentStart, next - contentStart);
        parts.push_back(std::move(part));
        // Steps over the line break to land on the delimiter itself, whose length the next round
        // adds.
        position = next + 2;
    }
}

ServerReply BugReports::Serve(const ServerRequest& request) {
    if (request.Method != "POST") return ServerReply::Json(R"({"error":"method-not-allowed"})", 405);
    auto parts = ParseMultipart(request.Headers.Get("Content-Type").value_or(""), request.Body);
    if (!parts) {
        ++_rejected;
        return ServerReply::Json(R"({"error":"bad-multipart"})", 400);
    }
    // Stored before the scripted status is looked at, so an upload answered with, say, 500 is
    // still among the reports and is not counted as rejected.
    _reports.push_back(BugReport{request, std::move(*parts)});
    if (_status < 200 || _status > 299) return ServerReply::Json(R"({"error":"scripted"})", _status);
    return ServerReply::Json(R"({"ok":true})", _status);
}

}  // namespace VMR::Standin
