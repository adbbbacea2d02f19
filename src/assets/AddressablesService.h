#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/task/Tasks.h"
#include "platform/ui/FontAsset.h"

namespace VMR::Core::Services::Addressables {

// Remote assets by key and label. Built by the remote-assets subsystem.
class AddressablesService {
public:
    virtual ~AddressablesService() = default;
    // True once the remote content delivery was initialised and sized in the sign-in scene.
    virtual bool IsPrepared() const = 0;
    // Releases every asset loaded to be released on navigation (logs "Releasing {0} asset(s) !"); with
    // none pending it does nothing. Called on every main-scene change.
    virtual void ReleasePendings() = 0;

    // Fonts and download sizes, for the font service. A store that serves no fonts keeps these: no group,
    // no font, nothing to download.
    // Every font of a content label, the callback called once per loaded font; releaseOnNavigate false
    // keeps them loaded across main-scene changes.
    virtual Platform::Task<std::vector<std::shared_ptr<Platform::FontAsset>>> GetFontGroupAsync(
        std::string groupName, std::function<void(const Platform::FontAsset&)> progressionCallback,
        Platform::CancellationToken token, bool releaseOnNavigate) {
        (void)groupName, (void)progressionCallback, (void)token, (void)releaseOnNavigate;
        co_return std::vector<std::shared_ptr<Platform::FontAsset>>{};
    }
    // One font by key; nothing (and "Addressable invalid key " + key logged) for a key the store lacks.
    virtual Platform::Task<std::shared_ptr<Platform::FontAsset>> GetFontAsync(std::string key, bool releaseOnNavigate) {
        (void)key, (void)releaseOnNavigate;
        co_return nullptr;
    }
    // Bytes still to download for a content label; 0 when its content is on the device.
    virtual Platform::Task<int64_t> GetDownloadSizeAsync(std::string label, Platform::CancellationToken token) {
        (void)label, (void)token;
        co_return 0;
    }
};

}  // namespace VMR::Core::Services::Addressables
