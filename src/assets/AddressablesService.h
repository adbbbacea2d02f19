#pragma once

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
};

}  // namespace VMR::Core::Services::Addressables
