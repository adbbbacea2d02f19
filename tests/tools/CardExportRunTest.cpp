/*
 * Runs the whole export sequence with the outside steps replaced by stubs: fetching, waiting for
 * the extras, mapping and showing cards, and capturing the view. The run and the printer are real,
 * so the names, composed PNGs, manifest and log lines come from the code under test. The fixture
 * builds the stubs, drives the loop until the run's task completes and keeps the file names for
 * the checks. While running, the show stub also records the manifest as it stands at that moment,
 * which proves the order of the writes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "cards/CardModel.h"
#include "contracts/LogCapture.h"
#include "platform/image/ImageCodec.h"
#include "platform/loop/TestLoop.h"
#include "support/TempDirectory.h"
#include "tools/cardexport/CardExportFiles.h"
#include "tools/cardexport/CardExportRun.h"

namespace VMR::Core::Tools::CardExport {
namespace {

using Card = DTO::TcgApi::FGqlCard;
using Services::Cards::CardModel;

// A small view keeps decoding 24 images quick and still leaves background around the drawn card,
// which covers x 2 to 5 and y 2 to 3.
constexpr int EXPORT_WIDTH = 8;
constexpr int EXPORT_HEIGHT = 6;

// A missing file gives an empty string instead of an error.
std::string CardExportRunText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A card drawn over the middle of the view, opaque, on the camera's background.
Platform::RgbaImage FakeView(bool whiteBackground) {
    // Both backgrounds are opaque, so transparency can only come from comparing the two captures.
    // At (0, 0) red is 255 and 0, giving alpha 0. At (3, 2) it is 200 in both, giving alpha 255
    // and the card's own colour.
    Platform::RgbaImage image(EXPORT_WIDTH, EXPORT_HEIGHT);
    const uint8_t background = whiteBackground ? 255 : 0;
    image.Fill({background, background, background, 255});
    for (int y = 2; y < 4; ++y)
        for (int x = 2; x < 6; ++x) image.SetPixel(x, y, {200, 40, 10, 255});
    return image;
}

class CardExportRunTest : public ::testing::Test {
protected:
    // The IAN is the catalogue id up to its first "-"; the rest of the card is fixed.
    static Card Record(std::string catalogId) {
        Card card;
        card.CatalogId = std::move(catalogId);
        return card;
    }

    // Builds the stubs around the given fetch result; an empty optional stands for a failed fetch.
    // Several lambdas are coroutines or capture the fixture, and a coroutine lambda's captures
    // live in the lambda object, not in the coroutine frame. The steps must therefore outlive the
    // task that uses them.
    CardExportSteps Steps(std::optional<std::vector<Card>> cards) {
        CardExportSteps steps;
        steps.Fetch = [cards](Platform::CancellationToken) -> Platform::Task<std::optional<std::vector<Card>>> {
            co_return cards;
        };
        // Says no three times and yes on the fourth call, so the run has to keep asking instead of
        // checking once.
        steps.IsExtrasReady = [this] { return ++ReadyChecks > 3; };
        steps.Map = [](Card card, Platform::CancellationToken) -> Platform::Task<std::shared_ptr<CardModel>> {
            auto model = std::make_shared<CardModel>();
            const auto id = card.CatalogId.value_or("");
            // "1020110001001-0-SOLVANE-AIR-1-C" becomes "1020110001001". An id without a dash is
            // kept whole, since substr then runs to the end.
            model->IAN = id.substr(0, id.find('-'));
            model->Element = DTO::TcgCommon::CardElement::FIRE;
            model->Rank = 3;
            model->Grade = DTO::TcgCommon::CardGrade::S;
            co_return model;
        };
        steps.Show = [this](const CardModel&, Platform::CancellationToken) -> Platform::Task<> {
            // Reads the manifest at the moment a variant is shown, before its image can have been
            // captured. The entries are thus snapshots in variant order.
            ManifestsSeen.push_back(CardExportRunText(Folder() / "manifest.json"));
            co_return;
        };
        return steps;
    }

    std::filesystem::path Folder() const { return Temp.Path() / "CardExports"; }

    // Starts a run and waits for its end, keeping the printer and the run alive as locals until
    // the task is complete. If the wait fails, the assertion leaves only this helper and Names
    // keeps its earlier value.
    void Run(std::optional<std::vector<Card>> cards, CardExportPrinter::Capture capture = FakeView) {
        CardExportPrinter printer(CardExportFiles::OutputFolder(Temp.Path().string()), std::move(capture));
        CardExportRun run(Steps(std::move(cards)), printer);
        auto task = run.RunAsync({});
        ASSERT_TRUE(Loop.RunUntil([&] { return task.IsCompleted(); }));
        Names = run.FileNames();
    }

    // Counts lines containing the text anywhere, so a fixed beginning such as "Processing card : "
    // matches whatever variant follows it.
    size_t LogLines(std::string_view text) const {
        return static_cast<size_t>(std::count_if(Logs.Lines.begin(), Logs.Lines.end(),
                                                 [&](const auto& entry) { return entry.second.find(text) != std::string::npos; }));
    }

    // Searches subfolders as well, so a file written outside the export folder but below the given
    // root is found.
    std::vector<std::filesystem::path> FilesBelow(const std::filesystem::path& root) const {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
            if (entry.is_regular_file()) files.push_back(entry.path());
        return files;
    }

    Tests::LogCapture Logs;
    TempDirectory Temp;
    Platform::TestLoop Loop;
    // Not reset between calls to Run: once the count has passed 3, a later run in the same test
    // finds the extras ready at its first question.
    int ReadyChecks = 0;
    std::vector<std::string> ManifestsSeen;
    std::vector<std::string> Names;
};

// Each card gives two foil states at four animation levels: 3 x 2 x 4 = 24 files. Foil alternates
// fastest, so a name's index within its card is level x 2 + foil; index 7 is the foil card at
// level 3.
TEST_F(CardExportRunTest, ThreeCardsGiveTwentyFourTransparentPngsAndAGrowingManifest) {
    Run(std::vector<Card>{Record("1020110001001-0-SOLVANE-AIR-1-C"), Record("1020110002001-1-SOLVANE-WATER-1-A"),
                          Record("1020110003001-1-SOLVANE-EARTH-1-A")});

    ASSERT_EQ(Names.size(), 24u);
    EXPECT_EQ(Names[0], "1020110001001-0-fire-3-s-0");
    EXPECT_EQ(Names[1], "1020110001001-1-fire-3-s-0");
    EXPECT_EQ(Names[7], "1020110001001-1-fire-3-s-3");
    ASSERT_FALSE(ManifestsSeen.empty());
    // When the first variant is shown, the manifest already names it and nothing else. This shows
    // that the manifest is written before drawing and grows variant by variant instead of being
    // written at the end.
    EXPECT_EQ(boost::json::parse(ManifestsSeen[0]), boost::json::parse(R"(["1020110001001-0-fire-3-s-0"])"));
    const auto manifest = boost::json::parse(CardExportRunText(Folder() / "manifest.json"));
    ASSERT_TRUE(manifest.is_array());
    EXPECT_EQ(manifest.as_array().size(), 24u);

    for (const auto& name : Names) {
        const auto text = CardExportRunText(Folder() / (name + ".png"));
        const auto image = Platform::ImageCodec::DecodePng(
            std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
        ASSERT_TRUE(image) << name;
        EXPECT_EQ(image->Width(), EXPORT_WIDTH);
        EXPECT_EQ(image->Height(), EXPORT_HEIGHT);
        EXPECT_EQ(image->GetPixel(0, 0), (Platform::RgbaImage::Pixel{0, 0, 0, 0})) << name;
        EXPECT_EQ(image->GetPixel(3, 2), (Platform::RgbaImage::Pixel{200, 40, 10, 255})) << name;
    }
    EXPECT_GT(ReadyChecks, 3);
    EXPECT_EQ(LogLines("CardExportManager | Fetched 3 cards."), 1u);
    EXPECT_EQ(LogLines("CardExportManager | GlobalCardExtrasService is ready."), 1u);
    EXPECT_EQ(LogLines("CardExportManager | Processing card : "), 24u);
    EXPECT_EQ(LogLines("CardExportManager | Wrote 24 png files in CardExports folder."), 1u);
}

TEST_F(CardExportRunTest, NoCardsEndTheRunBeforeAnyFile) {
    // A failed fetch and a successful one without cards are treated alike. Both end with the same
    // log line, hence two, and before the export folder is created.
    for (const auto& cards : {std::optional<std::vector<Card>>(), std::optional<std::vector<Card>>(std::vector<Card>{})}) {
        Run(cards);
        EXPECT_TRUE(Names.empty());
    }
    EXPECT_EQ(LogLines("CardExportManager | Card fetch failed."), 2u);
    EXPECT_FALSE(std::filesystem::exists(Folder()));
}

// The IAN here is "../../escape", whose dots and slashes make the name unacceptable. The refusal
// comes per variant, so one card logs 2 x 4 = 8 lines, and not even a manifest is written. The run
// still reaches its closing line with a count of 0.
TEST_F(CardExportRunTest, ACardWhoseIanLeavesTheFolderWritesNothing) {
    Run(std::vector<Card>{Record("../../escape-0-SOLVANE-AIR-1-C")});
    EXPECT_TRUE(Names.empty());
    EXPECT_EQ(LogLines("Skipped a card whose name is not a plain file name"), 8u);
    EXPECT_EQ(LogLines("Wrote 0 png files"), 1u);
    EXPECT_TRUE(FilesBelow(Temp.Path()).empty());
}

TEST_F(CardExportRunTest, TheFirstImageNotRenderedOrNotWrittenEndsTheRunAndOnlyWrittenFilesCount) {
    struct Case {
        const char* What;
        // Breaks the third variant, "1020110001001-0-fire-3-s-1".
        std::function<void()> Break;
        CardExportPrinter::Capture Capture;
    };
    // Index 2 in the card's order, the plain card at level 1. Two variants succeed before it, and
    // five more of this card and all of the next would follow if the run went on.
    const std::string third = "1020110001001-0-fire-3-s-1";
    int captures = 0;
    // Each variant takes two captures, white and black, so the first two variants use up four and
    // the fifth call, for the third variant, returns an empty image. The other case puts a
    // non-empty directory where the third PNG belongs, so no file can be written at that path.
    const std::vector<Case> cases{
        {"a render that gives no image", [] {},
         [&captures](bool white) { return ++captures > 4 ? Platform::RgbaImage() : FakeView(white); }},
        {"a write that fails", [this, &third] { std::filesystem::create_directories(Folder() / (third + ".png") / "x"); },
         FakeView},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        captures = 0;
        Logs.Lines.clear();
        // The folder is emptied before Break, because Break may create the blocking directory
        // inside it. The other order would delete the obstacle, and without the removal the
        // earlier case's images would remain.
        std::filesystem::remove_all(Folder());
        c.Break();
        Run(std::vector<Card>{Record("1020110001001-0-SOLVANE-AIR-1-C"), Record("1020110002001-1-SOLVANE-WATER-1-A")}, c.Capture);
        // The name is recorded before the image is made, so the failed variant is listed in the
        // names and in the manifest. The closing log line counts only files really written, which
        // is why 3 names go with 2 files.
        ASSERT_EQ(Names.size(), 3u) << "nothing after the failed variant";
        EXPECT_EQ(Names.back(), third);
        const auto manifest = boost::json::parse(CardExportRunText(Folder() / "manifest.json"));
        EXPECT_EQ(manifest.as_array().size(), 3u) << "the manifest still names the failed variant";
        EXPECT_EQ(LogLines("Processing card : "), 3u);
        EXPECT_EQ(LogLines("The export stopped at " + third), 1u);
        EXPECT_EQ(LogLines("CardExportManager | Wrote 2 png files in CardExports folder."), 1u);
        EXPECT_TRUE(std::filesystem::is_regular_file(Folder() / "1020110001001-1-fire-3-s-0.png"));
    }
}

}  // namespace
}  // namespace VMR::Core::Tools::CardExport
