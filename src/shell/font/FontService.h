#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/di/Di.h"
#include "platform/task/Tasks.h"
#include "platform/ui/FontAsset.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Addressables {
class AddressablesService;
}

namespace VMR::Core::Services::Font {

class FontDownloadService;

// The default fonts, loaded once at start, each given the fallback fonts of the extra languages whose
// packs are on the device, and handed to the text renderer by name. A pack that arrives later in the
// run is attached at the next start. They load once the content is prepared; while its preparation has
// failed, every wait for a font ends with none, and the fonts load after a later preparation succeeds.
class FontService : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "FontService";
    static constexpr std::string_view DEFAULT_FONTS_GROUP = "font-default";
    static constexpr std::string_view SOFIA_PREFIX = "Sofia";
    static constexpr std::string_view SOFIA_FALLBACK_PREFIX = "NotoSans-Bold-";

    using Inject = Platform::Deps<Addressables::AddressablesService, FontDownloadService>;
    FontService(Addressables::AddressablesService& assets, FontDownloadService& language);
    ~FontService() override;

    void Initialize() override;
    void Dispose() override;

    // Waits for the fonts; nothing (and an error line) for a name the default group lacks, or while the
    // content's preparation has failed.
    Platform::Task<std::shared_ptr<Platform::FontAsset>> GetFontAsync(std::string fontName, Platform::CancellationToken token = {});
    bool IsReady() const { return _isReady; }
    // True from a failed content preparation until one succeeds.
    bool IsFaulted() const { return _isFaulted; }

    static std::string FallbackKey(std::string_view fontName, std::string_view fileCode);

private:
    Platform::Task<> StartAsync(Platform::CancellationToken token);
    Platform::Task<> LoadAsync(Platform::CancellationToken token);
    Platform::Task<> WaitForPreparationAsync(Platform::CancellationToken token);

    Addressables::AddressablesService& _assets;
    FontDownloadService& _language;
    std::unordered_map<std::string, std::shared_ptr<Platform::FontAsset>> _dictionnary;
    std::unique_ptr<Platform::CancellationTokenSource> _tokenSource;
    bool _isReady = false;
    bool _isFaulted = false;
    Utils::Logging::Log _log{LOG};
};

}  // namespace VMR::Core::Services::Font
