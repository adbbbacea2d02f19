/*
 * Builds content bundles from JSON descriptions. For each bundle, AddDescription gathers named
 * file contents in one map: described files, generated tones, the sheet of drawn pictures and,
 * last, the index. It zips the map into the output folder, reads the archive back for its size and
 * digest, and adds a record to the catalogue. One catalogue is passed through all descriptions of
 * a run, and Finish writes it after the last bundle. Failures travel as false with a message in
 * error, and the first one ends the run.
 */
#include "platform/content/ContentBuilder.h"

#include <boost/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

#include "platform/audio/FfmpegAudioDecoder.h"
#include "platform/content/ContentBundle.h"
#include "platform/content/ContentCatalog.h"
#include "platform/content/ContentPictures.h"
#include "platform/content/ContentSystem.h"
#include "platform/image/ImageCodec.h"
#include "platform/zip/ZipArchive.h"
#include "platform/io/FileBytes.h"

namespace VMR::Platform {

namespace fs = std::filesystem;
namespace json = boost::json;

namespace {

// A string under "text" wins and is taken as it is; otherwise a positive whole width and height
// make a PNG of one colour. The bytes land in out, which serves text and binary alike.
bool MakeFile(const std::string& name, const json::value& described, std::string& out, std::string& error) {
    if (!described.is_object()) {
        error = "file '" + name + "' is not described by an object";
        return false;
    }
    const json::object& object = described.as_object();
    if (const json::value* text = object.if_contains("text"); text && text->is_string()) {
        out = std::string(text->as_string());
        return true;
    }
    const json::value* width = object.if_contains("width");
    const json::value* height = object.if_contains("height");
    if (!width || !height || !width->is_int64() || !height->is_int64() || width->as_int64() <= 0 || height->as_int64() <= 0) {
        error = "file '" + name + "' needs a text or an image size";
        return false;
    }
    RgbaImage image(static_cast<int>(width->as_int64()), static_cast<int>(height->as_int64()));
    // Opaque white stands unless a list of exactly four channels is given; a malformed color is
    // passed over here, unlike in ReadColor.
    RgbaImage::Pixel pixel{255, 255, 255, 255};
    if (const json::value* color = object.if_contains("color"); color && color->is_array() && color->as_array().size() == 4) {
        const auto& c = color->as_array();
        // Out-of-range channels are clamped, so 300 becomes 255 and -5 becomes 0; a value that is
        // no whole number counts as 0.
        auto channel = [](const json::value& v) { return static_cast<uint8_t>(v.is_int64() ? std::clamp<int64_t>(v.as_int64(), 0, 255) : 0); };
        pixel = {channel(c[0]), channel(c[1]), channel(c[2]), channel(c[3])};
    }
    image.Fill(pixel);
    const std::vector<uint8_t> png = ImageCodec::EncodePng(image, &error);
    if (png.empty()) return false;
    out.assign(png.begin(), png.end());
    return true;
}

// Strict reading for pictures: an absent member succeeds and leaves out as it was, while a wrong
// type, count or range fails. Channels are gathered aside first, so a failure leaves out untouched
// too.
bool ReadColor(const json::object& object, std::string_view member, RgbaImage::Pixel& out) {
    const json::value* color = object.if_contains(member);
    if (!color) return true;
    if (!color->is_array() || color->as_array().size() != 4) return false;
    std::array<uint8_t, 4> channels{};
    for (size_t i = 0; i < 4; ++i) {
        const json::value& v = color->as_array()[i];
        if (!v.is_int64() || v.as_int64() < 0 || v.as_int64() > 255) return false;
        channels[i] = static_cast<uint8_t>(v.as_int64());
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

// Absent members keep the values ContentPicture starts with. The valid flag carries the first
// failure past the later checks, which then change nothing, and one message covers them all.
bool ReadPicture(const std::string& key, const json::value& described, ContentPicture& picture, std::string& error) {
    const json::object* object = described.if_object();
    bool valid = object != nullptr;
    if (valid) {
        // Both sides must be whole numbers from 1 to 1024, so a picture with a described size fits
        // within one row of the sheet.
        if (const json::value* size = object->if_contains("size")) {
            const json::array* pair = size->if_array();
            valid = pair && pair->size() == 2 && (*pair)[0].is_int64() && (*pair)[1].is_int64() && (*pair)[0].as_int64() > 0 &&
                    (*pair)[1].as_int64() > 0 && (*pair)[0].as_int64() <= 1024 && (*pair)[1].as_int64() <= 1024;
            if (valid) {
                picture.Width = static_cast<int>((*pair)[0].as_int64());
                picture.Height = static_cast<int>((*pair)[1].as_int64());
            }
        }
        valid = valid && ReadColor(*object, "color", picture.Background) && ReadColor(*object, "shapeColor", picture.ShapeColor) &&
                ReadColor(*object, "labelColor", picture.LabelColor);
        if (const json::value* shape = object->if_contains("shape"); valid && shape) {
            valid = shape->is_string() && ContentPicture::IsShape(shape->as_string());
            if (valid) picture.Shape = std::string(shape->as_string());
        }
        if (const json::value* label = object->if_contains("label"); valid && label) {
            valid = label->is_string();
            if (valid) picture.Label = std::string(label->as_string());
        }
    }
    if (!valid) error = "asset '" + key + "' has a malformed picture";
    return valid;
}

// Lays the bundle's pictures out in rows of one image and points each entry at its cell. Texture rows
// run bottom up, and so do sprite rectangles.
bool DrawPictures(const std::string& bundle, std::vector<std::pair<ContentPicture, json::object*>>& pictures,
                  std::map<std::string, std::string>& files, std::string& error) {
    // Leaves before the painter is made, so a bundle without pictures needs no font on the
    // machine.
    if (pictures.empty()) return true;
    if (files.count(std::string(ContentBuilder::PICTURES_FILE))) {
        error = "bundle '" + bundle + "' already has a file '" + std::string(ContentBuilder::PICTURES_FILE) + "'";
        return false;
    }
    constexpr int ROW = 2048;
    std::vector<std::array<int, 2>> places;
    int x = 0, y = 0, rowHeight = 0, width = 0;
    for (const auto& [picture, entry] : pictures) {
        // Starts a new row below the tallest picture of the current one. With three pictures 1024
        // wide, the first two fill 0 to 2048 and the third goes to x 0. The x > 0 test keeps a
        // picture wider than the row from wrapping when it already stands at the row's start.
        if (x > 0 && x + picture.Width > ROW) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        places.push_back({x, y});
        x += picture.Width;
        width = std::max(width, x);
        rowHeight = std::max(rowHeight, picture.Height);
    }
    const int height = y + rowHeight;
    RgbaImage image(width, height);
    // Static, so one painter, made for the first bundle with pictures, serves the later ones too.
    static ContentPainter painter{std::string(ContentBuilder::FONT_FILE)};
    if (!painter.HasFont()) {
        error = "cannot read the pictures' font " + std::string(ContentBuilder::FONT_FILE);
        return false;
    }
    for (size_t i = 0; i < pictures.size(); ++i) {
        auto& [picture, entry] = pictures[i];
        painter.Draw(picture, image, places[i][0], places[i][1]);
        // The index gets an ordinary file and rectangle in place of the picture. Places count from
        // the top, the rectangle from the bottom: in a sheet 64 high, a picture 32 high placed at
        // y 0 gets y 64 - 0 - 32 = 32.
        entry->erase("picture");
        (*entry)["file"] = ContentBuilder::PICTURES_FILE;
        (*entry)["rect"] = json::array{places[i][0], height - places[i][1] - picture.Height, picture.Width, picture.Height};
    }
    const std::vector<uint8_t> png = ImageCodec::EncodePng(image, &error);
    if (png.empty()) return false;
    files[std::string(ContentBuilder::PICTURES_FILE)].assign(png.begin(), png.end());
    return true;
}

// A sound described by its length alone becomes a short tone of its own pitch (from its key), faded in
// and out, so that a run is heard and one sound is told from another.
bool MakeTone(const std::string& key, const json::object& entry, std::map<std::string, std::string>& files,
              json::object& indexed, std::string& error) {
    constexpr int RATE = 22050;
    constexpr double LONGEST = 8.0;
    double seconds = 0.4;
    if (const json::value* length = entry.if_contains("length"); length && length->is_number()) seconds = length->to_number<double>();
    // The clamp bounds the tone alone; the index entry keeps the length it was described with.
    seconds = std::clamp(seconds, 0.05, LONGEST);
    // A pentatonic scale over two octaves, so that no two neighbouring sounds clash.
    static constexpr std::array<double, 10> PITCHES{262, 294, 330, 392, 440, 523, 587, 659, 784, 880};
    // Polynomial hash of the key's bytes, wrapping on overflow, so a key keeps its pitch from
    // build to build. For "a" it is 97, and 97 % 10 picks entry 7, which is 659. The cast to
    // unsigned char gives the same result whether char is signed or not.
    size_t hash = 0;
    for (const char c : key) hash = hash * 31 + static_cast<unsigned char>(c);
    const double pitch = PITCHES[hash % PITCHES.size()];
    const auto count = static_cast<size_t>(seconds * RATE);
    // Fade length in samples: 0.02 s, or a quarter of the tone if that is shorter, so the two
    // fades do not meet. For 0.4 s that is 441 samples out of 8820.
    const double fade = std::min(0.02, seconds / 4) * RATE;
    std::vector<float> samples(count);
    for (size_t i = 0; i < count; ++i) {
        // Rises from 0 at the first sample to 1 and falls back to 0 at the last, which avoids a
        // click at either end.
        const double edge = std::min(1.0, std::min(static_cast<double>(i), static_cast<double>(count - 1 - i)) / fade);
        samples[i] = static_cast<float>(0.25 * edge * std::sin(2.0 * 3.14159265358979 * pitch * static_cast<double>(i) / RATE));
    }
    const std::string file = key + ".wav";
    // Also catches a second sound of the same key without a file, whose tone would take the same
    // name.
    if (files.count(file)) {
        error = "the sound '" + key + "' would overwrite the file '" + file + "'";
        return false;
    }
    if (!FfmpegAudioDecoder::EncodeWav(samples, RATE, files[file], error)) return false;
    indexed["file"] = file;
    return true;
}

// Appends to the catalogue as it goes. After a failure the catalogue may hold assets of an
// unfinished bundle, and archives already written stay on disk, so the caller must not go on to
// Finish.
bool AddDescription(std::string_view description, const fs::path& output, ContentCatalog& catalog, std::string& error) {
    boost::system::error_code ec;
    const json::value root = json::parse(description, ec);
    const json::value* bundles = !ec && root.is_object() ? root.as_object().if_contains("bundles") : nullptr;
    if (!bundles || !bundles->is_array()) {
        error = "a description needs a 'bundles' list";
        return false;
    }
    for (const json::value& item : bundles->as_array()) {
        if (!item.is_object()) {
            error = "a bundle is not an object";
            return false;
        }
        const json::object& bundleDescription = item.as_object();
        const json::value* name = bundleDescription.if_contains("name");
        if (!name || !name->is_string() || !ContentCatalog::IsPlainFileName(name->as_string())) {
            error = "a bundle needs a plain name";
            return false;
        }
        ContentBundleInfo bundle;
        bundle.Name = std::string(name->as_string());
        bundle.File = bundle.Name + ".bundle";
        // Every bundle is part of "all" unless its description says "all": false (another language's
        // fonts, which no start-up of this language fetches).
        const json::value* inAll = bundleDescription.if_contains("all");
        if (!inAll || !inAll->is_bool() || inAll->as_bool()) bundle.Labels.emplace_back(ContentCatalog::ALL_LABEL);
        // Appends the strings of a list, skipping other values and duplicates. Since "all" may
        // already be in Labels, a description that lists it again does not double it.
        auto texts = [&](std::string_view member, std::vector<std::string>& out) {
            if (const json::value* list = bundleDescription.if_contains(member); list && list->is_array())
                for (const json::value& v : list->as_array())
                    if (v.is_string() && std::find(out.begin(), out.end(), v.as_string()) == out.end()) out.emplace_back(v.as_string());
        };
        texts("labels", bundle.Labels);
        texts("dependencies", bundle.Dependencies);

        std::map<std::string, std::string> files;
        if (const json::value* described = bundleDescription.if_contains("files"); described && described->is_object()) {
            for (const auto& [fileName, fileDescription] : described->as_object()) {
                std::string content;
                if (!MakeFile(std::string(fileName), fileDescription, content, error)) return false;
                files[std::string(fileName)] = std::move(content);
            }
        }
        json::array index;
        std::vector<std::pair<ContentPicture, json::object*>> pictures;
        if (const json::value* assets = bundleDescription.if_contains("assets"); assets && assets->is_array()) {
            // The pictures list holds pointers into this array. Reserving room for all entries
            // first keeps push_back from moving them, which would leave those pointers dangling.
            index.reserve(assets->as_array().size());
            for (const json::value& asset : assets->as_array()) {
                const json::object* entry = asset.if_object();
                const json::value* key = entry ? entry->if_contains("key") : nullptr;
                const json::value* type = entry ? entry->if_contains("type") : nullptr;
                if (!key || !type || !key->is_string() || !type->is_string()) {
                    error = "bundle '" + bundle.Name + "' has an asset without key or type";
                    return false;
                }
                catalog.Assets.push_back({std::string(key->as_string()), std::string(type->as_string()), bundle.Name});
                // The index gets a copy that may be rewritten below; entry still points at the
                // parsed description, which stays unchanged.
                index.push_back(asset);
                if (type->as_string() == ContentType<AudioClip>::Name && !entry->contains("file") &&
                    !MakeTone(std::string(key->as_string()), *entry, files, index.back().as_object(), error))
                    return false;
                if (const json::value* described = entry->if_contains("picture")) {
                    ContentPicture picture;
                    if (!ReadPicture(std::string(key->as_string()), *described, picture, error)) return false;
                    pictures.emplace_back(std::move(picture), &index.back().as_object());
                }
            }
        }
        // Has to run before the index is serialized, since it rewrites the picture entries through
        // the stored pointers.
        if (!DrawPictures(bundle.Name, pictures, files, error)) return false;
        // Stored last, so it replaces a described file of the same name.
        files[std::string(ContentBundle::INDEX)] = json::serialize(json::object{{"assets", std::move(index)}});
        const fs::path file = output / bundle.File;
        if (auto written = ZipArchive::CreateFromEntries(files, file.string()); !written) {
            error = written.Error;
            return false;
        }
        // Size and digest are taken from the archive as it stands on disk, not from the contents
        // that went into it.
        const std::string bytes = ReadFileText(file);
        bundle.Bytes = static_cast<int64_t>(bytes.size());
        bundle.Sha256 = ContentSystem::Sha256Hex(bytes);
        catalog.Bundles.push_back(std::move(bundle));
    }
    return true;
}

bool Finish(const ContentCatalog& catalog, const fs::path& output, std::string& error) {
    // The catalogue is read back as the client would, so a bad description fails here.
    std::string text = catalog.ToJson();
    if (!ContentCatalog::Parse(text, error)) return false;
    std::ofstream out(output / ContentSystem::CATALOG_FILE, std::ios::binary | std::ios::trunc);
    out << text;
    // The flush brings out a write error here; otherwise it would first occur when the stream is
    // destroyed, where nobody hears of it.
    if (!out.flush()) {
        error = "cannot write the catalogue";
        return false;
    }
    return true;
}

}  // namespace

bool ContentBuilder::Build(std::string_view description, const std::string& outputFolder, std::string& error) {
    std::error_code ec;
    fs::create_directories(outputFolder, ec);
    ContentCatalog catalog;
    return AddDescription(description, outputFolder, catalog, error) && Finish(catalog, outputFolder, error);
}

bool ContentBuilder::BuildFolder(const std::string& descriptionsFolder, const std::string& outputFolder, std::string& error) {
    return BuildFolder(descriptionsFolder, {}, outputFolder, error);
}

bool ContentBuilder::BuildFolder(const std::string& descriptionsFolder, const std::vector<std::string>& moreDescriptions,
                                 const std::string& outputFolder, std::string& error) {
    std::error_code ec;
    std::vector<fs::path> descriptions;
    for (const auto& entry : fs::directory_iterator(descriptionsFolder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json") descriptions.push_back(entry.path());
    // Checked before create_directories below, which reuses ec and overwrites it.
    if (ec) {
        error = "cannot read " + descriptionsFolder;
        return false;
    }
    // Directory iteration has no fixed order; sorting gives the catalogue the same order on each
    // run.
    std::sort(descriptions.begin(), descriptions.end());
    fs::create_directories(outputFolder, ec);
    ContentCatalog catalog;
    for (const fs::path& path : descriptions) {
        const std::string text = ReadFileText(path);
        if (!AddDescription(text, outputFolder, catalog, error)) {
            error = path.filename().string() + ": " + error;
            return false;
        }
    }
    for (const std::string& text : moreDescriptions)
        if (!AddDescription(text, outputFolder, catalog, error)) return false;
    return Finish(catalog, outputFolder, error);
}

}  // namespace VMR::Platform
