#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "assets/StandinContent.h"
#include "assets/components/AddressableFont.h"
#include "assets/components/AddressableSprite.h"
#include "shell/font/AddressablesFontReferencies.h"
#include "contracts/LogCapture.h"
#include "platform/app/Application.h"
#include "platform/engine/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/text/FontLibrary.h"
#include "platform/ui/FontAsset.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextShaderProperties.h"
#include "platform/secrets/SecretBackends.h"
#include "shell/NavigationWorld.h"
#include "shell/ShellDoubles.h"
#include "shell/font/FontDownloadService.h"
#include "shell/font/FontService.h"
#include "shell/localization/LocalizationService.h"
#include "shell/persistance/PersistanceService.h"
#include "support/TempDirectory.h"
#include "systems/persistance/CredentialStore.h"
#include "systems/persistance/PersistanceSystem.h"
#include "utils/TextShaderHolder.h"

namespace {

using namespace VMR;
using namespace VMR::Platform;
using namespace VMR::Core::Services::Addressables;
using DTO::TcgCommon::LanguageCode;

class ContentComponentsTest : public ::testing::Test {
protected:
    ContentComponentsTest() {
        std::string error;
        EXPECT_TRUE(_standin.Start(error)) << error;
        _content = std::make_unique<Tests::StandinContent>(Loop, _standin, _data.Path() / "persistent");
    }
    ~ContentComponentsTest() override { Application::Reset(); }
    std::vector<std::string> Lines(LogLevel level) const { return Log.LinesAt(level); }
    AddressableSprite& Place(GameObject& object, const std::string& key) {
        auto& component = object.AddComponent<AddressableSprite>();
        component.Construct(_content->Assets);
        component.SetReference(ContentReference{key});
        return component;
    }

    TestLoop Loop;
    Tests::LogCapture Log;
    TempDirectory _data;
    Standin::Standin _standin{Loop.Io(), Standin::Standin::Options{}};
    std::unique_ptr<Tests::StandinContent> _content;
    Engine World{Loop.Loop()};
};

TEST_F(ContentComponentsTest, TheSpriteGoesOnTheImageAndTheRendererOnceTheContentIsReady) {
    auto& both = World.CreateGameObject("Both");
    auto& image = both.AddComponent<Image>();
    image.SetColor(Color(1, 1, 1, 0.7f));
    auto& renderer = both.AddComponent<SpriteRenderer>();
    renderer.Tint.a = 0.4f;
    auto& component = Place(both, "border-rare-s2-standard");
    // Hidden from the start.
    EXPECT_FALSE(image.Enabled());
    EXPECT_EQ(image.GetColor().a, 0.0f);
    EXPECT_FALSE(renderer.Enabled());

    auto& sliced = World.CreateGameObject("Sliced");
    auto& slicedRenderer = sliced.AddComponent<SpriteRenderer>();
    slicedRenderer.DrawMode = SpriteDrawMode::Sliced;
    slicedRenderer.SetSize({3.0f, 1.0f});
    Place(sliced, "border-rare-s2-standard");
    auto& simple = World.CreateGameObject("Simple");
    auto& simpleRenderer = simple.AddComponent<SpriteRenderer>();
    simpleRenderer.SetSize({3.0f, 1.0f});
    Place(simple, "border-rare-s2-standard");

    Loop.StepFrames(5);
    EXPECT_EQ(image.GetSprite(), nullptr);
    ASSERT_TRUE(_content->Download(Loop));
    ASSERT_TRUE(Loop.RunUntil([&] { return image.GetSprite() && slicedRenderer.GetSprite() && simpleRenderer.GetSprite(); }, 600));

    EXPECT_EQ(image.SpriteName(), "border-rare-s2-standard");
    EXPECT_EQ(renderer.GetSprite(), image.GetSprite());
    // Both take the renderer's alpha back, the later of the two read.
    EXPECT_FLOAT_EQ(image.GetColor().a, 0.4f);
    EXPECT_FLOAT_EQ(renderer.Tint.a, 0.4f);
    EXPECT_TRUE(image.Enabled());
    EXPECT_TRUE(renderer.Enabled());
    EXPECT_FALSE(component.Enabled());
    EXPECT_EQ(slicedRenderer.Size(), Vector2(3.0f, 1.0f));
    EXPECT_EQ(simpleRenderer.Size(), Vector2(0.04f, 0.04f));
    // Released with the scene.
    EXPECT_EQ(_content->Assets.PendingCount(), 3u);
    EXPECT_TRUE(Lines(LogLevel::Error).empty());
}

TEST_F(ContentComponentsTest, WithoutTargetsOrBeforeReadinessNothingIsLoaded) {
    auto& bare = World.CreateGameObject("Bare");
    Place(bare, "border-rare-s2-standard");
    auto& early = World.CreateGameObject("Early");
    auto& image = early.AddComponent<Image>();
    Place(early, "border-rare-s2-standard");
    auto& wrong = World.CreateGameObject("Wrong");
    wrong.AddComponent<Image>();
    Place(wrong, "no-such-sprite");
    Loop.StepFrames(3);
    World.Destroy(early);
    Loop.StepFrames(3);
    (void)image;
    ASSERT_TRUE(_content->Download(Loop));
    Loop.StepFrames(30);

    const auto errors = Lines(LogLevel::Error);
    ASSERT_EQ(errors.size(), 2u) << errors.front();
    EXPECT_EQ(errors[0], "AddressableSprite | The object Bare has neither an image nor a sprite renderer");
    EXPECT_TRUE(errors[1].starts_with("AddressableSprite | The asset reference of Wrong")) << errors[1];
    // Only the wrong reference was asked for; its failed load is released with the scene.
    EXPECT_EQ(_content->Assets.PendingCount(), 1u);
}

// The fonts of the stand-in's content, behind the font registry, as the composition root binds them.
struct FontsWorld {
    FontsWorld(TestLoop& loop, Tests::StandinContent& content, const std::filesystem::path& data)
        : Credentials("dev1", [data] { return SecretBackends::OpenAsync(data, SecretBackends::Probe::FileOnly); }),
          Store(Credentials, (data / "data").string(), "dev1"),
          Shell(loop, {"InitScene"}) {
        auto& container = Shell.Container;
        container.Bind<AddressablesService>().FromInstance(content.Assets);
        container.Bind<ContentSystem>().FromInstance(content.Content);
        container.Bind<Core::Scenes::Context::Popup::PopupService>().FromInstance(Popups).AlsoAs<VMR::Core::Services::Prompt::IPopupPresenter>();
        container.Bind<Core::Systems::Persistance::CredentialStore>().FromInstance(Credentials);
        container.BindInterfacesAndSelfTo<Core::Systems::Persistance::PersistanceSystem>().FromInstance(Store);
        container.BindInterfacesAndSelfTo<Core::Services::Persistance::PersistanceService>();
        container.Bind<Core::Services::Localization::LocalizationTextSource>().FromInstance(Texts);
        container.BindInterfacesAndSelfTo<Core::Services::Localization::ParseCustomTagService>();
        container.BindInterfacesAndSelfTo<Core::Services::Localization::LocalizationService>();
        container.BindInterfacesAndSelfTo<Core::Services::Font::FontDownloadService>();
        container.BindInterfacesAndSelfTo<Core::Services::Font::FontService>();
    }
    ~FontsWorld() { Shell.Container.Dispose(); }
    Core::Services::Font::FontService& Fonts() { return Shell.Container.Resolve<Core::Services::Font::FontService>(); }

    struct NoTexts final : Core::Services::Localization::LocalizationTextSource {
        bool IsTextReady() const override { return false; }
        std::string GetTextLocalPath(const std::string&) const override { return {}; }
    } Texts;
    Tests::RecordingPopupService Popups;
    Core::Systems::Persistance::CredentialStore Credentials;
    Core::Systems::Persistance::PersistanceSystem Store;
    Tests::NavigationWorld Shell;
};

TEST_F(ContentComponentsTest, FontReferenciesGiveEachTextItsFontAndCountMissingEntriesOnce) {
    ASSERT_TRUE(_content->Download(Loop, LanguageCode::JA_JP));
    FontsWorld fonts(Loop, *_content, _data.Path());
    fonts.Shell.Start("InitScene");
    auto& registry = fonts.Fonts();
    ASSERT_TRUE(Loop.RunUntil([&] { return registry.IsReady(); }, 2000));

    auto& root = World.CreateGameObject("Panel");
    const auto label = [&](const char* name, FontType type) -> AddressableFont& {
        auto& object = World.CreateGameObject(name, &root.GetTransform());
        object.AddComponent<Text>();
        auto& font = object.AddComponent<AddressableFont>();
        font.SetFontType(type);
        return font;
    };
    auto& bold = label("Bold", FontType::Bold);
    auto& roman = label("Roman", FontType::RomanNumber);
    auto& number = label("Number", FontType::Number);
    auto* romanText = roman.GetGameObject().GetComponent<Text>();
    romanText->SetFontSharedMaterial(Material::Create("TextMeshPro/Distance Field"));
    auto& shaders = roman.GetGameObject().AddComponent<Core::Utils::TextShaderHolder>();
    Loop.StepFrames(2);
    shaders.Dilate = 0.4f;
    auto& gone = label("Gone", FontType::Black);
    auto& goneToo = label("GoneToo", FontType::Medium);
    std::vector<Handle<AddressableFont>> list{&bold, &gone, &roman, &goneToo, &number};
    World.DestroyImmediate(gone.GetGameObject());
    World.DestroyImmediate(goneToo.GetGameObject());

    auto& references = root.AddComponent<AddressablesFontReferencies>();
    references.SetReferencies(list);
    references.Construct(registry);
    ASSERT_TRUE(Loop.RunUntil([&] { return bold.AppliedFont() && roman.AppliedFont() && number.AppliedFont(); }, 200));

    EXPECT_EQ(Lines(LogLevel::Error), std::vector<std::string>{"AddressablesFontReferencies | 2 invalid referencies on Panel ()"});
    EXPECT_EQ(bold.AppliedFont(), roman.AppliedFont());
    EXPECT_EQ(romanText->FontName(), "NotoSans-Bold SDF");
    EXPECT_EQ(number.AppliedFont()->Name(), "SofiaSansExtraCondensed-Bold SDF");
    // The new font's material gets the text's outline, glow and shadow settings again.
    EXPECT_FLOAT_EQ(romanText->FontMaterial()->GetFloat(TextShaderProperties::FaceDilate), 0.4f);
}

TEST_F(ContentComponentsTest, ATextGivenAContentFontDrawsWithItsFileAndItsLanguagesFallback) {
    ASSERT_TRUE(_content->Download(Loop, LanguageCode::JA_JP));
    FontsWorld fonts(Loop, *_content, _data.Path());
    fonts.Shell.Start("InitScene");
    auto& registry = fonts.Fonts();
    ASSERT_TRUE(Loop.RunUntil([&] { return registry.IsReady(); }, 2000));

    auto& root = World.CreateGameObject("Panel");
    auto& object = World.CreateGameObject("Number", &root.GetTransform());
    auto& text = object.AddComponent<Text>();
    text.SetText("Hello \u6F22\u5B57");
    auto& number = object.AddComponent<AddressableFont>();
    number.SetFontType(FontType::Number);
    auto& plain = World.CreateGameObject("Plain", &root.GetTransform()).AddComponent<Text>();
    plain.SetText("Hello \u6F22\u5B57");
    auto& references = root.AddComponent<AddressablesFontReferencies>();
    references.SetReferencies({&number});
    references.Construct(registry);
    ASSERT_TRUE(Loop.RunUntil([&] { return number.AppliedFont() != nullptr; }, 200));

    // The file that draws a character: in the stand-in's content, the font of this type is one DejaVu
    // file and its Japanese fallback the bold CJK file; the system fonts are regular ones.
    const auto fileOf = [](const Text& label, size_t character) {
        const TextLayout layout = label.Layout();
        if (character >= layout.Glyphs().size()) return std::string();
        const FontFace* face = FontLibrary::Shared().Face(layout.Glyphs()[character].Face);
        return face ? std::filesystem::path(face->Path()).filename().string() : std::string();
    };
    EXPECT_EQ(fileOf(text, 0), "DejaVuSansCondensed-Bold.ttf");
    EXPECT_EQ(fileOf(text, 6), "NotoSansCJK-Bold.ttc");
    EXPECT_EQ(fileOf(plain, 0), "DejaVuSans.ttf");
    EXPECT_EQ(fileOf(plain, 6), "NotoSansCJK-Regular.ttc");
    EXPECT_TRUE(Lines(LogLevel::Error).empty()) << Lines(LogLevel::Error).front();
}

TEST_F(ContentComponentsTest, AfterAJapaneseDownloadEveryFontOfTheTableHasItsFallbackAndAReadableFile) {
    ASSERT_TRUE(_content->Download(Loop, LanguageCode::JA_JP));
    FontsWorld fonts(Loop, *_content, _data.Path());
    fonts.Shell.Start("InitScene");
    auto& registry = fonts.Fonts();
    ASSERT_TRUE(Loop.RunUntil([&] { return registry.IsReady(); }, 2000));
    for (const auto& [type, name] : AddressablesFontReferencies::Dictionary()) {
        auto task = registry.GetFontAsync(name);
        ASSERT_TRUE(Loop.RunUntil([&] { return task.IsCompleted(); }, 100));
        const auto font = task.Result();
        ASSERT_NE(font, nullptr) << name;
        const auto file = _content->Content.FontFileOf(font.get());
        EXPECT_TRUE(std::filesystem::is_regular_file(file.FilePath)) << name << ": " << file.FilePath;
        ASSERT_EQ(font->FallbackFontAssetTable.size(), 1u) << name;
        const auto& fallback = font->FallbackFontAssetTable.front();
        EXPECT_EQ(fallback->Name(), Core::Services::Font::FontService::FallbackKey(name, "ja-jp"));
        EXPECT_TRUE(std::filesystem::is_regular_file(_content->Content.FontFileOf(fallback.get()).FilePath)) << fallback->Name();
    }
    EXPECT_TRUE(Lines(LogLevel::Error).empty()) << Lines(LogLevel::Error).front();
}

}  // namespace
