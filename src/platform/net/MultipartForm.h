#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace VMR::Platform {

struct HttpRequest;

// A multipart/form-data body: text fields and file parts.
class MultipartForm {
public:
    MultipartForm();
    explicit MultipartForm(std::string boundary);

    void AddText(std::string name, std::string value);
    void AddFile(std::string name, std::string fileName, std::string contentType, std::string bytes);
    // False when the file cannot be read; the form is then unchanged.
    bool AddFileFromPath(std::string name, std::string fileName, std::string contentType,
                         const std::filesystem::path& path);

    const std::string& Boundary() const { return _boundary; }
    std::string ContentType() const;
    std::string Build() const;
    // Sets the request's body and content type.
    void ApplyTo(HttpRequest& request) const;

private:
    struct Part {
        std::string Name;
        bool IsFile = false;
        std::string FileName;
        std::string ContentType;
        std::string Bytes;
    };
    std::string _boundary;
    std::vector<Part> _parts;
};

}  // namespace VMR::Platform
