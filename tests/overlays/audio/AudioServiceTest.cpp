/*
 * Exercises the audio service without a scene to play its readers, on top of the real settings
 * persistence. The fixture subscribes to ReadEvent, so each accepted request lands in Published,
 * and tests compare that list with the returned handles. Volumes are changed through Store, which
 * writes a device setting that the service then applies to its readers. No test steps the loop
 * after the constructor, so the checks rely on the service acting within the call itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "contracts/LogCapture.h"
#include "overlays/audio/AudioService.h"
#include "platform/app/Application.h"
#include "platform/di/Di.h"
#include "platform/loop/TestLoop.h"
#include "platform/secrets/SecretBackends.h"
#include "shell/persistance/PersistanceService.h"
#include "support/TempDirectory.h"
#include "systems/persistance/CredentialStore.h"
#include "systems/persistance/PersistanceSystem.h"

using namespace VMR;
using namespace VMR::Core::Services::Audio;
using Core::Services::Persistance::PersistanceService;
using Core::Systems::Persistance::DeviceSettings;

namespace {

class AudioServiceTest : public ::testing::Test {
protected:
    AudioServiceTest() {
        Container.Bind<Core::Systems::Persistance::CredentialStore>().FromInstance(Credentials);
        Container.BindInterfacesAndSelfTo<Core::Systems::Persistance::PersistanceSystem>().FromInstance(Persistance);
        Container.BindInterfacesAndSelfTo<PersistanceService>();
        Container.BindInterfacesAndSelfTo<AudioService>();
        Container.Start();
        // The settings load asynchronously, and the tests read and write them at once. EXPECT is
        // used because gtest's fatal assertions cannot appear in a constructor.
        EXPECT_TRUE(Loop.RunUntil([&] { return Persistance.DeviceSettingsReady(); }, 200));
        // Runs inside the play call. The disposed flag is taken before the new reader is appended,
        // while back() is still the previous one; the first entry is false because there is none.
        // Holding shared pointers keeps the readers available for later checks.
        _published = Audio().ReadEvent().Subscribe([this](const std::shared_ptr<AudioReader>& reader) {
            // What the player sees: was the previous music already stopped when this one arrived?
            PreviousMusicDisposed.push_back(!Published.empty() && Published.back()->IsDisposed());
            Published.push_back(reader);
        });
    }
    ~AudioServiceTest() override {
        // The callback captures this and writes to the fixture's lists, so it is detached before
        // the container is torn down.
        _published.Dispose();
        Container.Dispose();
        Platform::Application::Reset();
    }
    AudioService& Audio() { return Container.Resolve<AudioService>(); }
    void Store(DeviceSettings setting, const std::string& value) {
        Container.Resolve<PersistanceService>().Set(setting, value, false);
    }
    // Needs a non-null handle, so tests that may get a refusal check for that first. The reference
    // cast throws if the handle is not an AudioReader.
    static AudioReader& Reader(const AudioService::Handle& handle) { return dynamic_cast<AudioReader&>(*handle); }

    // Declaration order matters here: the credentials need the path of Data, the persistence
    // system needs the credentials, and the container is bound to both. Destruction runs in
    // reverse, so the container goes before the objects it was given by reference.
    Platform::TestLoop Loop;
    Tests::LogCapture Logs;
    TempDirectory Data;
    Core::Systems::Persistance::CredentialStore Credentials{
        "dev1", [data = Data.Path()] {
            return Platform::SecretBackends::OpenAsync(data, Platform::SecretBackends::Probe::FileOnly);
        }};
    Core::Systems::Persistance::PersistanceSystem Persistance{Credentials, (Data.Path() / "data").string(), "dev1"};
    Platform::DiContainer Container;
    std::vector<std::shared_ptr<AudioReader>> Published;
    std::vector<bool> PreviousMusicDisposed;

private:
    Platform::Disposable _published;
};

TEST_F(AudioServiceTest, SoundsPlayAtTheStoredEffectsVolumeAndNotAtAll_WhenItIsZero) {
    struct Case {
        const char* Stored;  // null: never stored
        bool Plays;
        float Volume;
    };
    // A volume that was never stored or is not a number falls back to 0.6, while zero and negative
    // values refuse the sound. The null row must come first, since a stored value stays in place
    // for the rows after it.
    const std::vector<Case> cases = {
        {nullptr, true, 0.6f}, {"0.25", true, 0.25f}, {"0", false, 0.0f}, {"-0.5", false, 0.0f}, {"loud", true, 0.6f},
    };
    for (const Case& c : cases) {
        if (c.Stored) Store(DeviceSettings::Effects, c.Stored);
        Published.clear();
        auto handle = Audio().PlaySound("sfx-ui-click", AudioLoopTransition::Raw, 0.5f);
        // A refusal shows in two ways: the handle is null and nothing is published. An accepted
        // sound publishes exactly one reader, the same object as the handle.
        ASSERT_EQ(handle != nullptr, c.Plays) << (c.Stored ? c.Stored : "absent");
        ASSERT_EQ(Published.size(), c.Plays ? 1u : 0u);
        if (!c.Plays) continue;
        EXPECT_EQ(Published[0], handle);
        EXPECT_FLOAT_EQ(Reader(handle).Volume(), c.Volume);
        EXPECT_EQ(Reader(handle).Transition(), AudioLoopTransition::Raw);
        EXPECT_FLOAT_EQ(Reader(handle).Delay(), 0.5f);
        handle->Dispose();
    }
    // A sound refused at 0 does not start when the volume comes back.
    Store(DeviceSettings::Effects, "0");
    Published.clear();
    EXPECT_EQ(Audio().PlaySound("sfx-ui-click"), nullptr);
    Store(DeviceSettings::Effects, "0.8");
    EXPECT_TRUE(Published.empty());
}

TEST_F(AudioServiceTest, BlankKeysLogAndGiveNoHandle) {
    // A key of only spaces is refused like an empty one, and the error line for both says null or
    // empty.
    EXPECT_EQ(Audio().PlaySound(" "), nullptr);
    EXPECT_EQ(Audio().PlayMusic("", AudioLoopTransition::Fade), nullptr);
    EXPECT_TRUE(Published.empty());
    EXPECT_EQ(Logs.LinesAt(Platform::LogLevel::Error),
              (std::vector<std::string>{"AudioService | Cannot play sound with a null or empty key!",
                                        "AudioService | Cannot play music with a null or empty key!"}));
}

TEST_F(AudioServiceTest, TheSameMusicGoesOnAndANewOneStopsTheOldBeforeItIsPublished) {
    // Zero is treated differently for music: a sound would be refused, but the music still gets a
    // reader, which a later change of the setting can make audible.
    Store(DeviceSettings::Music, "0");
    auto menu = Audio().PlayMusic(AudioMusics::bgm_hl_menu, AudioLoopTransition::Fade);
    ASSERT_NE(menu, nullptr);
    // Silent, but played.
    EXPECT_FLOAT_EQ(Reader(menu).Volume(), 0.0f);
    EXPECT_EQ(Reader(menu).Key(), "bgm-hl-menu");
    EXPECT_TRUE(Audio().IsMusicReading());

    // Only the key decides: the other transition and the string form of the same key still count
    // as the music already playing. Null therefore does not always mean an error.
    EXPECT_EQ(Audio().PlayMusic("bgm-hl-menu", AudioLoopTransition::Raw), nullptr);
    EXPECT_EQ(Published.size(), 1u);
    EXPECT_FALSE(menu->IsDisposed());

    auto fight = Audio().PlayMusic(AudioMusics::bgm_hl_fight, AudioLoopTransition::Fade);
    ASSERT_EQ(Published.size(), 2u);
    EXPECT_EQ(Published[1], fight);
    // Entry 1 was recorded while the fight music was being published, so the menu music had to be
    // disposed before the event and not just by the time PlayMusic returned.
    EXPECT_TRUE(PreviousMusicDisposed[1]);
    EXPECT_TRUE(menu->IsDisposed());

    Audio().StopMusic();
    EXPECT_TRUE(fight->IsDisposed());
    EXPECT_FALSE(Audio().IsMusicReading());
}

TEST_F(AudioServiceTest, AMusicDisposedElsewhereCountsAsNoneAndItsKeyPlaysAgain) {
    auto menu = Audio().PlayMusic(AudioMusics::bgm_hl_menu, AudioLoopTransition::Fade);
    // As the player does when the clip is not there yet.
    menu->Dispose();
    // The service goes by the reader's disposed state, not by whether StopMusic was called.
    // Otherwise a music whose clip failed would block its own key.
    EXPECT_FALSE(Audio().IsMusicReading());
    auto again = Audio().PlayMusic(AudioMusics::bgm_hl_menu, AudioLoopTransition::Fade);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, menu);
    EXPECT_EQ(Published.size(), 2u);
    EXPECT_TRUE(Audio().IsMusicReading());
}

TEST_F(AudioServiceTest, EffectsChangesReachEveryLiveSoundAndMusicChangesOnlyTheMusic) {
    // GetSounds gives a value only in editor mode; the end of this test switches it off and gets
    // none.
    Platform::Application::SetEditor(true);
    auto music = Audio().PlayMusic(AudioMusics::bgm_hl_menu, AudioLoopTransition::Fade);
    auto first = Audio().PlaySound(AudioUiSounds::sfx_ui_click);
    auto second = Audio().PlaySound(AudioPlaySounds::sfx_play_card_drop);
    auto ended = Audio().PlaySound(AudioMiscSounds::sfx_reset);
    ended->Dispose();
    ASSERT_TRUE(Audio().GetSounds().has_value());
    // Three sounds were started and one disposed, so two remain. The music is not counted among
    // them.
    EXPECT_EQ(Audio().GetSounds()->size(), 2u);

    Store(DeviceSettings::Effects, "0.2");
    EXPECT_FLOAT_EQ(Reader(first).Volume(), 0.2f);
    EXPECT_FLOAT_EQ(Reader(second).Volume(), 0.2f);
    // The disposed sound keeps the default it started with, which shows that it no longer receives
    // changes.
    EXPECT_FLOAT_EQ(Reader(ended).Volume(), 0.6f);
    EXPECT_FLOAT_EQ(Reader(music).Volume(), 0.6f);

    Store(DeviceSettings::Music, "0.9");
    EXPECT_FLOAT_EQ(Reader(music).Volume(), 0.9f);
    EXPECT_FLOAT_EQ(Reader(first).Volume(), 0.2f);

    // A change to an unrelated setting must leave the volumes alone.
    Store(DeviceSettings::Language, "FR_FR");
    EXPECT_FLOAT_EQ(Reader(first).Volume(), 0.2f);

    Platform::Application::SetEditor(false);
    EXPECT_FALSE(Audio().GetSounds().has_value());
}

TEST_F(AudioServiceTest, AHandleRaisesItsDisposeEventOnce) {
    auto sound = Audio().PlaySound(AudioCraftSounds::sfx_forge_pop_up);
    int raised = 0;
    Reader(sound).DisposeEvent().Subscribe([&](Platform::Unit) { ++raised; });
    sound->Dispose();
    // Both the caller and the player may dispose a handle, so a second call has to pass without
    // raising the event again.
    sound->Dispose();
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(sound->IsDisposed());
}

TEST_F(AudioServiceTest, AMemberAndItsKeyAddressTheSameClip) {
    struct Case {
        AudioService::Handle Handle;
        const char* Key;
    };
    // A member's key is its name with hyphens for underscores, digits included:
    // sfx_craft_power_up_click_5 becomes sfx-craft-power-up-click-5. The first two rows reach one
    // key from both forms. No volume is stored here, so the default applies and none of the
    // handles is null.
    const std::vector<Case> cases = {
        {Audio().PlaySound(AudioUiSounds::sfx_ui_click), "sfx-ui-click"},
        {Audio().PlaySound("sfx-ui-click"), "sfx-ui-click"},
        {Audio().PlaySound(AudioUiSounds::sfx_ui_footer), "sfx-ui-footer"},
        {Audio().PlaySound(AudioMiscSounds::sfx_shop_varrow_opening_3_booster), "sfx-shop-varrow-opening-3-booster"},
        {Audio().PlaySound(AudioCollectionSounds::sfx_collection_select_card), "sfx-collection-select-card"},
        {Audio().PlaySound(AudioCraftSounds::sfx_craft_power_up_click_5), "sfx-craft-power-up-click-5"},
        {Audio().PlaySound(AudioPlaySounds::sfx_play_button_superstart), "sfx-play-button-superstart"},
        {Audio().PlaySound(AudioPlaySounds::sfx_play_affinity_deleted), "sfx-play-affinity-deleted"},
        {Audio().PlayMusic(AudioMusics::bgm_introduction, AudioLoopTransition::Raw), "bgm-introduction"},
    };
    for (const Case& c : cases) EXPECT_EQ(Reader(c.Handle).Key(), c.Key);
}

TEST_F(AudioServiceTest, EveryEnumerationNamesAllItsMembersInValueOrder) {
    using Core::Utils::Json::Detail::EnumIsDense;
    using Core::Utils::Json::Detail::EnumTableOf;
    // Checked while compiling, whereas the counts below are checked when the test runs. Adding or
    // removing a member means updating the count of its enumeration.
    static_assert(EnumIsDense<AudioUiSounds> && EnumIsDense<AudioMiscSounds> && EnumIsDense<AudioCollectionSounds> &&
                  EnumIsDense<AudioCraftSounds> && EnumIsDense<AudioPlaySounds> && EnumIsDense<AudioMusics>);
    EXPECT_EQ(EnumTableOf<AudioUiSounds>.Names.size(), 33u);
    EXPECT_EQ(EnumTableOf<AudioMiscSounds>.Names.size(), 19u);
    EXPECT_EQ(EnumTableOf<AudioCollectionSounds>.Names.size(), 5u);
    EXPECT_EQ(EnumTableOf<AudioCraftSounds>.Names.size(), 31u);
    EXPECT_EQ(EnumTableOf<AudioPlaySounds>.Names.size(), 103u);
    EXPECT_EQ(EnumTableOf<AudioMusics>.Names.size(), 3u);
}

}  // namespace
