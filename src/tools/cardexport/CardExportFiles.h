#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/image/RgbaImage.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Services::Cards {
class CardModel;
}

namespace VMR::Core::Tools::CardExport {

// What names one exported image: the card's IAN, foil, element, rank, grade and animation level.
struct CardExportVariant {
    std::string IAN;
    bool IsFoil = false;
    // Lower case, empty for a card without element.
    std::string Element;
    int Rank = 0;
    // Lower case, "0" for a card without grade.
    std::string Grade = "0";
    int AnimationLevel = 0;

    static CardExportVariant FromCard(const Services::Cards::CardModel& card);
};

// The file side of the card export: names, the manifest, the alpha rebuild and the PNG.
class CardExportFiles {
public:
    static constexpr std::string_view LOG = "CardExportFiles";
    static constexpr std::string_view NAME_FORMAT = "{0}-{1}-{2}-{3}-{4}-{5}";
    static constexpr std::string_view EXTENSION = ".png";
    static constexpr std::string_view FOLDER = "CardExports";
    static constexpr std::string_view MANIFEST = "manifest.json";

    // The variant's file name without extension.
    static std::string VariantName(const CardExportVariant& variant);
    // Each part of a name comes from server data: only letters, digits, "_" and "-" may reach a path,
    // so no name can leave the export folder.
    static bool IsSafeNamePart(std::string_view part);
    static bool IsSafeVariant(const CardExportVariant& variant);

    // The working directory with every "\" written "/", then "/CardExports/".
    static std::string OutputFolder(std::string_view workingDirectory);
    // The name with ".png" appended unless it already ends with it, joined to the folder.
    static std::string ImagePath(std::string_view folder, std::string_view name);

    // One RGBA pixel from the same pixel captured on a white and on a black background: alpha is
    // 255 - (white.r - black.r), clamped to 0..255; the colour is the black capture's, as it is; a pixel of
    // alpha 0 is (0, 0, 0, 0). Only the red channels measure the coverage.
    static Platform::RgbaImage::Pixel ComposePixel(Platform::RgbaImage::Pixel white, Platform::RgbaImage::Pixel black);
    // The whole image; empty when the captures differ in size.
    static Platform::RgbaImage ComposeAlpha(const Platform::RgbaImage& white, const Platform::RgbaImage& black);

    // The names as an indented JSON array of strings.
    static std::string ManifestText(const std::vector<std::string>& names);
    // Replaces "<folder>/manifest.json" whole, creating the folder when missing.
    static Platform::Task<> WriteManifestAsync(std::string folder, std::vector<std::string> names,
                                               Platform::CancellationToken token);
    // Encodes the image as PNG and replaces the file whole; false, with an error line, when encoding fails.
    static Platform::Task<bool> WritePngAsync(std::string path, Platform::RgbaImage image, Platform::CancellationToken token);
};

}  // namespace VMR::Core::Tools::CardExport
