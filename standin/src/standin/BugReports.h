#pragma once

#include <optional>
#include <string>
#include <vector>

#include "standin/ServerExchange.h"

namespace VMR::Standin {

struct FormPart {
    std::string Name;
    bool IsFile = false;
    std::string FileName;
    std::string ContentType;
    std::string Bytes;
};

struct BugReport {
    ServerRequest Http;
    std::vector<FormPart> Parts;
    const FormPart* Find(const std::string& name) const;
};

// Receives multipart bug-report uploads and keeps them for the test to look at.
class BugReports {
public:
    // Answers every upload with this status (200 by default).
    void SetStatus(int status) { _status = status; }
    const std::vector<BugReport>& Reports() const { return _reports; }
    size_t Rejected() const { return _rejected; }

    ServerReply Serve(const ServerRequest& request);

    // The parts of a multipart/form-data body, or none when it is malformed.
    static std::optional<std::vector<FormPart>> ParseMultipart(const std::string& contentType, const std::string& body);

private:
    int _status = 200;
    std::vector<BugReport> _reports;
    size_t _rejected = 0;
};

}  // namespace VMR::Standin
