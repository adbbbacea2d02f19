/*
 * Test doubles for shell services that record calls or hold a fixed answer, so a test can look at
 * what was asked of them. Each derives from the real service and overrides a few points; tests
 * read the public fields afterwards or set the callbacks beforehand.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "account/TimeService.h"
#include "account/UserService.h"
#include "assets/AddressablesService.h"
#include "overlays/popup/PopupService.h"
#include "platform/di/Di.h"
#include "platform/rx/ReactiveProperty.h"
#include "support/FakeUserService.h"
#include "systems/video/system/VideosSystem.h"

namespace VMR::Tests {

// Doubles of the neighbouring services, bound through the container as the real ones will be.
// The real popup service with a stand-in for the popup layer: it takes every request and keeps it.
class RecordingPopupService : public Core::Scenes::Context::Popup::PopupService {
public:
    RecordingPopupService() {
        _sub = ShowEvent().Subscribe([this](const Request& request) {
            request->IsShown = true;
            Requests.push_back(request);
            // Title "Info" and message "Bye" are kept as "Info: Bye"; " (buttons)" is added when
            // the request is quitable and also has a button list.
            Shown.push_back(request->Title + ": " + request->Message +
                            (request->IsQuitable && request->Buttons ? " (buttons)" : ""));
        });
    }
    ~RecordingPopupService() override { _sub.Dispose(); }
    std::vector<std::string> Shown;
    std::vector<Request> Requests;

private:
    Platform::Disposable _sub;
};

class RecordingAddressablesService : public Core::Services::Addressables::AddressablesService {
public:
    using Inject = Platform::Deps<Platform::ContentSystem, Core::Services::Addressables::AddressablesLibrary>;
    RecordingAddressablesService(Platform::ContentSystem& content, Core::Services::Addressables::AddressablesLibrary& labels)
        : AddressablesService(content, labels) {}
    bool IsPrepared() const override { return true; }
    void ReleasePendings() override {
        // The count rises first, then the callback runs, then the real release: a callback already
        // sees the new count, but runs before the base class has released anything.
        ++Releases;
        if (OnRelease) OnRelease();
        AddressablesService::ReleasePendings();
    }
    int Releases = 0;
    std::function<void()> OnRelease;
};

class RecordingVideosSystem : public Core::Systems::Video::VideosSystem {
public:
    using Inject = Platform::Deps<Core::Systems::Video::Files::VideoMaterialsLibrary>;
    explicit RecordingVideosSystem(Core::Systems::Video::Files::VideoMaterialsLibrary& library) : VideosSystem(library) {}
    // The base class is not called, so the notice has no effect beyond the optional callback.
    void NotifyMainSceneChange() override {
        if (OnNotice) OnNotice();
    }
    std::function<void()> OnNotice;
};

class FakeTimeService : public Core::Services::Time::TimeService {
public:
    using Inject = Platform::Deps<>;
    FakeTimeService() : TimeService(Platform::Lazy<Core::Services::Network::WebSocketService>(UnusedContainer())) {}
    Core::Utils::DateTime ServerUtcNow() const override { return Now; }
    // Read once at construction and then still; time moves when a test assigns a new value.
    Core::Utils::DateTime Now = Core::Utils::DateTimeFormat::UtcNow();
};

}  // namespace VMR::Tests
