#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "account/TimeService.h"
#include "account/UserService.h"
#include "assets/AddressablesService.h"
#include "overlays/popup/PopupService.h"
#include "platform/rx/ReactiveProperty.h"
#include "support/FakeUserService.h"
#include "systems/video/system/VideosSystem.h"

namespace VMR::Tests {

// Doubles of the neighbouring services, bound through the container as the real ones will be.
class RecordingPopupService : public Core::Services::Popup::PopupService {
public:
    void Display(const std::string& message, const std::string& title, const std::vector<Core::Services::Popup::PopupButton>&) override {
        Shown.push_back(title + ": " + message);
    }
    void Display(const std::string& message, const std::string& title, const std::string&, std::function<void()>) override {
        Shown.push_back(title + ": " + message);
    }
    void DisplayQuitable(const std::string& message, const std::string& title, std::function<void()>,
                         const std::vector<Core::Services::Popup::PopupButton>& buttons) override {
        Shown.push_back(title + ": " + message + (buttons.empty() ? "" : " (buttons)"));
    }
    std::vector<std::string> Shown;
};

class RecordingAddressablesService : public Core::Services::Addressables::AddressablesService {
public:
    using Inject = Platform::Deps<Platform::ContentSystem, Core::Services::Addressables::AddressablesLibrary>;
    RecordingAddressablesService(Platform::ContentSystem& content, Core::Services::Addressables::AddressablesLibrary& labels)
        : AddressablesService(content, labels) {}
    bool IsPrepared() const override { return true; }
    void ReleasePendings() override {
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
    void NotifyMainSceneChange() override {
        if (OnNotice) OnNotice();
    }
    std::function<void()> OnNotice;
};

class FakeTimeService : public Core::Services::Time::TimeService {
public:
    Core::Utils::DateTime ServerUtcNow() const override { return Now; }
    Core::Utils::DateTime Now = Core::Utils::DateTimeFormat::UtcNow();
};

}  // namespace VMR::Tests
