/*
 * Test fixture that wakes versus views by hand, with a fake audio service, a captured log and an
 * engine on a manually stepped loop. A test makes an inactive holder, adds children and components
 * to it, then calls Wake. Texts starts a small container of localisation services on its first
 * call and reuses it afterwards. Sounds, Log and World stay open to the test for checking. On
 * teardown the views are destroyed before the services.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/LogCapture.h"
#include "matchmaking/versus/VersusParameters.h"
#include "overlays/audio/AudioService.h"
#include "platform/di/Di.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/loop/TestLoop.h"
#include "platform/math/Random.h"
#include "platform/secrets/SecretBackends.h"
#include "platform/ui/RectTransform.h"
#include "shell/localization/LocalizationService.h"
#include "shell/localization/LocalizationUtils.h"
#include "shell/localization/ParseCustomTagService.h"
#include "support/TempDirectory.h"
#include "support/WrittenTexts.h"
#include "systems/persistance/CredentialStore.h"
#include "systems/persistance/PersistanceSystem.h"

namespace VMR::Tests::VersusTesting {

using namespace Core::Scenes::Transition::Versus;

// Every sound asked for, by key; a looping one gets a handle that can be stopped.
class VersusSounds final : public Core::Services::Audio::AudioService {
public:
    // Keeps only a flag, so a test can tell whether the code under test disposed its sound.
    class Playing final : public Core::Utils::IVerifiableDisposable {
    public:
        void Dispose() override { Disposed = true; }
        bool IsDisposed() const override { return Disposed; }
        bool Disposed = false;
    };

    // The key is recorded before anything else, so muted requests count too. A request without a
    // transition gets a handle but leaves no entry in Loops. The last argument is ignored.
    Handle PlaySound(const std::string& key, std::optional<Core::Services::Audio::AudioLoopTransition> transition, float) override {
        Keys.push_back(key);
        if (Muted) return nullptr;
        auto playing = std::make_shared<Playing>();
        // The handle is shared with the caller, so Disposed can still be read here after the
        // caller has dropped its own reference.
        if (transition) Loops.push_back(playing);
        return playing;
    }
    // Counts requests, not sounds that got a handle: two requests for one key, the second while
    // Muted, give 2.
    size_t Count(const std::string& key) const { return static_cast<size_t>(std::count(Keys.begin(), Keys.end(), key)); }

    std::vector<std::string> Keys;
    std::vector<std::shared_ptr<Playing>> Loops;
    bool Muted = false;
};

// Views built by hand on a manual clock: each is made under an inactive holder, given its parts and its
// records, then woken, as the scene does after injecting it.
class VersusViewsWorld : public ::testing::Test {
protected:
    // A fixed seed makes random choices repeat from run to run.
    VersusViewsWorld() { Platform::Random::InitState(7); }
    // Holders go first and two frames run afterwards, while the services still exist for whatever
    // the views do on their way out. The container is disposed only if Texts started it.
    ~VersusViewsWorld() override {
        for (auto* object : _made) World.DestroyImmediate(*object);
        Loop.StepFrames(2);
        if (_services.IsStarted()) _services.Dispose();
    }

    // A holder that is woken by Wake.
    Platform::RectTransform& Holder(const std::string& name) {
        Platform::GameObject& object = World.CreateGameObject(name);
        // Inactive from the start, so components added before Wake find their parts and records
        // already set.
        object.SetActive(false);
        // The destructor passes each stored pointer to DestroyImmediate, so a test must not
        // destroy a holder itself.
        _made.push_back(&object);
        return Platform::RectTransform::Ensure(object);
    }
    static void Wake(Platform::RectTransform& holder) { holder.GetGameObject().SetActive(true); }
    static Platform::RectTransform& Child(const std::string& name, Platform::RectTransform& parent) {
        return Platform::RectTransform::Create(name, parent);
    }

    // The localisation service over one text file of the "play" category.
    Core::Services::Localization::LocalizationService& Texts(const std::string& json) {
        // Written on every call and before the language change, so a second call can supply
        // different texts to the same running services.
        _texts.Write("play", json);
        if (!_services.IsStarted()) {
            _services.Bind<Core::Systems::Persistance::CredentialStore>().FromInstance(_credentials);
            _services.Bind<Core::Systems::Persistance::PersistanceSystem>().FromInstance(_persistance);
            _services.Bind<Core::Services::Localization::LocalizationTextSource>().FromInstance(_texts);
            _services.BindInterfacesAndSelfTo<Core::Services::Localization::ParseCustomTagService>();
            _services.BindInterfacesAndSelfTo<Core::Services::Localization::LocalizationService>();
            _services.Start();
            _services.AttachToLoop(Loop.Loop());
        }
        auto& localization = _services.Resolve<Core::Services::Localization::LocalizationService>();
        auto change = localization.ChangeLanguageAsync(DTO::TcgCommon::LanguageCode::EN_EN);
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value. On a timeout the test is marked failed and the service is still returned.
        EXPECT_TRUE(Loop.RunUntil([&] { return change.IsCompleted(); }, 600));
        return localization;
    }

    size_t Errors(std::string_view text) const {
        const auto lines = Log.LinesAt(Platform::LogLevel::Error);
        return static_cast<size_t>(
            std::count_if(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }

    // Runs straight from 0 to 1, so the value equals the time: 0.25 gives 0.25.
    static Platform::AnimationCurve Line() { return Platform::AnimationCurve::Linear(0, 0, 1, 1); }

    // Member order matters from here on: World is built from Loop, and Log, declared first, is
    // destroyed last.
    LogCapture Log;
    Platform::TestLoop Loop;
    Platform::Engine World{Loop.Loop()};
    VersusSounds Sounds;

private:
    std::vector<Platform::GameObject*> _made;
    // Declared above the texts, credentials and persistence because all three take its path when
    // they are built.
    TempDirectory _data;
    // The English texts the versus views read.
    WrittenTexts _texts{_data.Path()};
    Core::Systems::Persistance::CredentialStore _credentials{
        "dev1", [data = _data.Path()] { return Platform::SecretBackends::OpenAsync(data, Platform::SecretBackends::Probe::FileOnly); }};
    Core::Systems::Persistance::PersistanceSystem _persistance{_credentials, (_data.Path() / "data").string(), "dev1"};
    // Last member, hence destroyed first, before the instances that were bound into it by
    // reference.
    Platform::DiContainer _services;
};

}  // namespace VMR::Tests::VersusTesting
