/*
 * Turns a card variant into a file name and two captures into a PNG with transparency. The export
 * run builds the variant from a card, names it, checks its parts and lists the name in the
 * manifest; the printer then takes the path, the combined image and the write from here. Nothing
 * is kept between calls, so the one rule of order is the caller's: check the variant before its
 * name goes into a path.
 */
#include "tools/cardexport/CardExportFiles.h"

#include <algorithm>
#include <filesystem>

#include "cards/CardModel.h"
#include "contracts/helpers/StringUtils.h"
#include "platform/image/ImageCodec.h"
#include "utils/CompositeFormat.h"
#include "utils/FileUtils.h"
#include "utils/JSON.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Tools::CardExport {

CardExportVariant CardExportVariant::FromCard(const Services::Cards::CardModel& card) {
    CardExportVariant variant;
    variant.IAN = card.IAN.value_or("");
    variant.IsFoil = card.IsFoil;
    if (card.Element) variant.Element = Utils::StringUtils::SanitizeEnum(*card.Element, true);
    variant.Rank = card.Rank;
    if (card.Grade) variant.Grade = Utils::StringUtils::SanitizeEnum(*card.Grade, true);
    variant.AnimationLevel = card.AnimationLevel;
    return variant;
}

std::string CardExportFiles::VariantName(const CardExportVariant& variant) {
    // IAN ab1 without foil, element fire, rank 2, no grade and level 3 give "ab1-0-fire-2-0-3".
    // Without an element two dashes meet, as in "ab1-0--2-0-3", so the other parts keep their
    // places.
    const std::vector<std::string> values{variant.IAN,
                                          variant.IsFoil ? "1" : "0",
                                          variant.Element,
                                          std::to_string(variant.Rank),
                                          variant.Grade.empty() ? std::string("0") : variant.Grade,
                                          std::to_string(variant.AnimationLevel)};
    return Utils::CompositeFormat::Format(NAME_FORMAT, values).value_or("");
}

bool CardExportFiles::IsSafeNamePart(std::string_view part) {
    return std::all_of(part.begin(), part.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

// An empty part passes the character check, which suits a card without element, so the IAN is
// tested for emptiness on its own. Foil, rank and level are numbers and need no check.
bool CardExportFiles::IsSafeVariant(const CardExportVariant& variant) {
    return !variant.IAN.empty() && IsSafeNamePart(variant.IAN) && IsSafeNamePart(variant.Element) &&
           IsSafeNamePart(variant.Grade);
}

std::string CardExportFiles::OutputFolder(std::string_view workingDirectory) {
    std::string folder(workingDirectory);
    std::replace(folder.begin(), folder.end(), '\\', '/');
    return folder + "/" + std::string(FOLDER) + "/";
}

std::string CardExportFiles::ImagePath(std::string_view folder, std::string_view name) {
    std::string file(name);
    if (!file.ends_with(EXTENSION)) file += EXTENSION;
    std::string path(folder);
    // An empty folder gets no slash, which would turn the relative path into one from the root.
    if (!path.empty() && !path.ends_with('/')) path += '/';
    return path + file;
}

Platform::RgbaImage::Pixel CardExportFiles::ComposePixel(Platform::RgbaImage::Pixel white, Platform::RgbaImage::Pixel black) {
    // A colour c of coverage a shows as a*c + (1-a)*255 on white and as a*c on black, so the two
    // differ by (1-a)*255. Red 191 on white and 64 on black differ by 127, giving alpha 128. A
    // white value below the black one, 10 against 12, would give 257, hence the clamp.
    const int alpha = std::clamp(255 - (static_cast<int>(white.R) - static_cast<int>(black.R)), 0, 255);
    if (alpha == 0) return {0, 0, 0, 0};
    return {black.R, black.G, black.B, static_cast<uint8_t>(alpha)};
}

Platform::RgbaImage CardExportFiles::ComposeAlpha(const Platform::RgbaImage& white, const Platform::RgbaImage& black) {
    if (white.Width() != black.Width() || white.Height() != black.Height()) return {};
    Platform::RgbaImage output(white.Width(), white.Height());
    const auto& w = white.Pixels();
    const auto& b = black.Pixels();
    auto& out = output.Pixels();
    for (size_t i = 0; i + 3 < out.size(); i += Platform::RgbaImage::Channels) {
        const auto pixel = ComposePixel({w[i], w[i + 1], w[i + 2], w[i + 3]}, {b[i], b[i + 1], b[i + 2], b[i + 3]});
        out[i] = pixel.R;
        out[i + 1] = pixel.G;
        out[i + 2] = pixel.B;
        out[i + 3] = pixel.A;
    }
    return output;
}

std::string CardExportFiles::ManifestText(const std::vector<std::string>& names) {
    if (names.empty()) return "[]";
    std::string text;
    Utils::JSON::TrySerialize(names, text, true);
    return text;
}

Platform::Task<> CardExportFiles::WriteManifestAsync(std::string folder, std::vector<std::string> names,
                                                     Platform::CancellationToken token) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // A folder that can't be made is only logged and the write is still tried. The result of that
    // write isn't passed on, so a lost manifest does not stop the export.
    if (error) Utils::Logging::Log::Error("Can't create " + folder + ": " + error.message(), LOG);
    auto path = (std::filesystem::path(folder) / MANIFEST).string();
    auto text = ManifestText(names);
    co_await Utils::FileUtils::TryWriteAsync(std::move(path), std::move(text), token);
}

Platform::Task<bool> CardExportFiles::WritePngAsync(std::string path, Platform::RgbaImage image,
                                                    Platform::CancellationToken token) {
    std::string problem;
    const auto bytes = Platform::ImageCodec::EncodePng(image, &problem);
    if (bytes.empty()) {
        Utils::Logging::Log::Error("Can't encode " + path + ": " + problem, LOG);
        co_return false;
    }
    std::string data(bytes.begin(), bytes.end());
    co_return co_await Utils::FileUtils::TryWriteCheckedAsync(std::move(path), std::move(data), token);
}

}  // namespace VMR::Core::Tools::CardExport
