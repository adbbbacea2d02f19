#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "systems/reachables/structure/ReachablesShelf.h"

namespace VMR::Core::Systems::Reachables::Structure {

// The media server's root document: one shelf per media type.
class ReachablesLibrary {
public:
    std::optional<std::string> Checksum;
    std::map<Utils::MediaType, std::shared_ptr<ReachablesShelf>> Content;

    static std::string GetRemoteFilePath(std::string_view endpoint);

    // Ignored for a null shelf.
    void Add(Utils::MediaType mediaType, std::shared_ptr<ReachablesShelf> shelf);
    void InitializeMediaTypes();

    static const Core::Utils::Json::RecordTable<ReachablesLibrary>& JsonTable();
};

using ReachablesLibraryPtr = std::shared_ptr<ReachablesLibrary>;

}  // namespace VMR::Core::Systems::Reachables::Structure
