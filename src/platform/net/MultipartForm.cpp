/*
 * Collects text and file parts in memory and serialises them, in the order they were added, into
 * one multipart/form-data body. One boundary, fixed at construction, goes into both the body and
 * the content type, which is how a receiver finds the parts. Names and content types are made
 * harmless to the header lines, while part bytes are copied as they are.
 */
#include "platform/net/MultipartForm.h"

#include <random>
#include <sstream>

#include "platform/net/HttpRequest.h"
#include "platform/io/FileBytes.h"

namespace VMR::Platform {

namespace {
// Appends 24 random hex digits (96 bits) to a 19-character prefix, giving 43 characters, within
// the 70 that multipart allows. Build does not search the parts for the boundary, so this
// randomness is what keeps it from occurring in their bytes.
std::string RandomBoundary() {
    static constexpr char Digits[] = "0123456789abcdef";
    std::random_device device;
    std::string boundary = "----VmrFormBoundary";
    for (int i = 0; i < 24; ++i) boundary += Digits[device() % 16];
    return boundary;
}

// Quotes and line breaks inside a disposition parameter would let a name forge headers; encode them the
// way browsers do.
std::string QuoteParameter(const std::string& value) {
    // For example, a"b becomes "a%22b" with the outer quotes included; a percent sign passes
    // unchanged.
    std::string quoted;
    quoted.reserve(value.size() + 2);
    quoted += '"';
    for (char c : value) {
        if (c == '"') {
            quoted += "%22";
        } else if (c == '\r') {
            quoted += "%0D";
        } else if (c == '\n') {
            quoted += "%0A";
        } else {
            quoted += c;
        }
    }
    quoted += '"';
    return quoted;
}

std::string HeaderValue(const std::string& value) {
    std::string clean;
    for (char c : value) {
        // Without its line breaks a content type stays on one header line.
        if (c != '\r' && c != '\n') clean += c;
    }
    return clean;
}
}  // namespace

MultipartForm::MultipartForm() : _boundary(RandomBoundary()) {}
MultipartForm::MultipartForm(std::string boundary) : _boundary(std::move(boundary)) {}

void MultipartForm::AddText(std::string name, std::string value) {
    // Part is filled by position: swapping its string members would still compile but mix up the
    // values.
    _parts.push_back(Part{std::move(name), false, {}, {}, std::move(value)});
}

void MultipartForm::AddFile(std::string name, std::string fileName, std::string contentType, std::string bytes) {
    _parts.push_back(Part{std::move(name), true, std::move(fileName), std::move(contentType), std::move(bytes)});
}

bool MultipartForm::AddFileFromPath(std::string name, std::string fileName, std::string contentType,
                                    const std::filesystem::path& path) {
    std::string bytes;
    // The whole file is read now, so Build later uses these bytes even if the file changes.
    if (!ReadFileInto(path, bytes)) return false;
    AddFile(std::move(name), std::move(fileName), std::move(contentType), std::move(bytes));
    return true;
}

std::string MultipartForm::ContentType() const { return "multipart/form-data; boundary=" + _boundary; }

std::string MultipartForm::Build() const {
    // A text part a=1 with boundary B gives --B, the disposition line, an empty line, 1, and then
    // --B--, each ended by CRLF. A form without parts gives just the closing line.
    std::string body;
    for (const auto& part : _parts) {
        body += "--" + _boundary + "\r\n";
        body += "Content-Disposition: form-data; name=" + QuoteParameter(part.Name);
        if (part.IsFile) {
            body += "; filename=" + QuoteParameter(part.FileName) + "\r\n";
            body += "Content-Type: " +
                    HeaderValue(part.ContentType.empty() ? "application/octet-stream" : part.ContentType) + "\r\n";
        } else {
            body += "\r\n";
        }
        body += "\r\n";
        body += part.Bytes;
        body += "\r\n";
    }
    body += "--" + _boundary + "--\r\n";
    return body;
}

void MultipartForm::ApplyTo(HttpRequest& request) const {
    request.Body = Build();
    request.Headers.Set("Content-Type", ContentType());
}

}  // namespace VMR::Platform
