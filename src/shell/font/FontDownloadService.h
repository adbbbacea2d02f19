#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "contracts/common/CommonEnums.h"
#include "platform/di/Di.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Services::Addressables {
class AddressablesService;
}

namespace VMR::Core::Services::Font {

// The languages that need a font pack, and whether a language's pack is on the device.
class FontDownloadService : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "FontDownloadService";
    static constexpr std::string_view FONT_LABEL_PREFIX = "font-";

    static const std::vector<DTO::TcgCommon::LanguageCode>& ExtraLanguages();

    using Inject = Platform::Deps<Addressables::AddressablesService>;
    explicit FontDownloadService(Addressables::AddressablesService& assets) : _assets(assets) {}
    ~FontDownloadService() override;

    void Initialize() override;
    void Dispose() override;

    // Always true for a language outside ExtraLanguages; otherwise true when its pack needs no download.
    Platform::Task<bool> IsLanguageAvailableAsync(DTO::TcgCommon::LanguageCode language, Platform::CancellationToken token = {});

private:
    Addressables::AddressablesService& _assets;
    std::unique_ptr<Platform::CancellationTokenSource> _token;
};

}  // namespace VMR::Core::Services::Font
