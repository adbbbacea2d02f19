/*
 * Builds the world in which the layout bars are tested: the real layout and claim services, a fake
 * user service, and audio and shop doubles that write into one shared journal. The constructor
 * makes the bindings, a test may add its own, and StartLayout then starts the scene. After that
 * the helpers find elements by their path below LayoutCanvas. Sharing one journal lets a test
 * check the order of sounds, clicks and shop calls against each other.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/ClaimableService.h"
#include "overlays/OverlayWorld.h"
#include "overlays/audio/AudioService.h"
#include "overlays/layout/LayoutService.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "shop/NewShopService.h"
#include "support/FakeUserService.h"

namespace VMR::Tests::Overlays {

// What the bars asked of their neighbours, in order: "sound <key>", "click <type>", "shop".
struct LayoutJournal {
    std::vector<std::string> Calls;
};

class RecordingAudio final : public Core::Services::Audio::AudioService {
public:
    explicit RecordingAudio(LayoutJournal& journal) : _journal(journal) {}
    // The loop transition and the float are ignored, and no handle is returned because nothing
    // plays.
    std::shared_ptr<Core::Utils::IVerifiableDisposable> PlaySound(const std::string& key,
                                                                  std::optional<Core::Services::Audio::AudioLoopTransition>,
                                                                  float) override {
        _journal.Calls.push_back("sound " + key);
        return nullptr;
    }

private:
    LayoutJournal& _journal;
};

class RecordingShop final : public Core::Services::Shop::NewShopService {
public:
    explicit RecordingShop(LayoutJournal& journal) : _journal(journal) {}
    void OpenShop() override { _journal.Calls.push_back("shop"); }

private:
    LayoutJournal& _journal;
};

// The overlay world with the layout context scene, the bars' neighbours as doubles and a placeholder main
// scene for each tab that navigates.
class LayoutWorld : public OverlayWorld {
protected:
    static constexpr const char* SCENE = "LayoutScene";

    LayoutWorld() {
        for (const char* scene : {"NewCollectionRootScene", "InventoryScene", "DashboardV2Scene"})
            RegisterMainScene(std::string("Scenes/Main/") + scene + ".scene");
        auto& container = World.Container;
        // The doubles are members and so already exist when this body binds them. AlsoAs makes the
        // same object available under a second type.
        container.Bind<Core::Services::User::UserService>().FromInstance(Users).AlsoAs<Core::Services::User::ICurrentUser>();
        container.BindInterfacesAndSelfTo<Core::Services::Claimable::ClaimableService>().AsSingle().AlsoAs<Core::Services::Layout::IFreeClaims>();
        container.BindInterfacesAndSelfTo<Core::Services::Layout::LayoutService>().AsSingle();
        container.Bind<Core::Services::Audio::AudioService>().FromInstance(Audio);
        container.Bind<Core::Services::Shop::NewShopService>().FromInstance(Shop).AlsoAs<Core::Services::Layout::IShopOpener>();
    }

    void StartLayout() { Start({"Scenes/Context/LayoutScene.scene"}); }

    Core::Services::Layout::LayoutService& Layout() { return Resolve<Core::Services::Layout::LayoutService>(); }
    Core::Services::Claimable::ClaimableService& Claims() { return Resolve<Core::Services::Claimable::ClaimableService>(); }
    Platform::GameObject& Bar(const std::string& path) { return Get(SCENE, "LayoutCanvas/" + path); }
    // The path has to name a UI element, meaning one whose transform is a RectTransform.
    Platform::RectTransform& Rect(const std::string& path) {
        return *dynamic_cast<Platform::RectTransform*>(&Bar(path).GetTransform());
    }
    // Throws with the path when the component is absent, so a wrong path or type shows up in the
    // test's failure message.
    template <class T>
    T& Part(const std::string& path) {
        T* found = Bar(path).GetComponent<T>();
        if (!found) throw std::runtime_error("no such component at " + path);
        return *found;
    }
    // Records every click the bars raise into the journal.
    void JournalClicks() {
        // The entry uses the enum's name, as in "click BuyArk". The subscription is kept in a
        // member because the destructor has to end it.
        _clicks = Layout().ClickEvent().Subscribe([this](const Core::Services::Layout::LayoutClickType& type) {
            Journal.Calls.push_back("click " + std::string(Core::Utils::Json::EnumToName(type)));
        });
    }
    void TapBar(const std::string& path) { Tap(Bar(path)); }

    // The scenes go before the doubles they hold.
    ~LayoutWorld() override {
        // The click handler writes into Journal, so it is detached first. The container belongs to
        // the base class and would outlive Users, Audio and Shop, which is why it is disposed here
        // while they still exist.
        _clicks.Dispose();
        if (World.Container.IsStarted()) World.Container.Dispose();
    }

    // Has to be declared before Audio and Shop: both take a reference to it when they are built,
    // and members are destroyed in reverse order, so it also outlives them.
    LayoutJournal Journal;
    FakeUserService Users;
    RecordingAudio Audio{Journal};
    RecordingShop Shop{Journal};

private:
    Platform::Disposable _clicks;
};

}  // namespace VMR::Tests::Overlays
