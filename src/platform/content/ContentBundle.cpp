/*
 * Reads a zip bundle and hands out its assets. The Read overloads end in one that opens the
 * archive, streams its index through IndexReader into _entries and refuses the bundle if the index
 * is faulty. Asset then finds an entry, returns the asset made for it earlier if that still lives,
 * or calls Make, which gets files through TextureOf and FileOf. Heavy assets and file bytes are
 * held weakly, so their users decide how long they live; the others stay with the bundle. With
 * Checked::AgainstDigest, pictures and sounds of known size or length put off unzipping the whole
 * file until it is decoded.
 */
#include "platform/content/ContentBundle.h"

#include <boost/json.hpp>
#include <boost/json/basic_parser_impl.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unordered_map>

#include "platform/audio/FfmpegAudioDecoder.h"
#include "platform/content/ContentCatalog.h"
#include "platform/core/PlatformLog.h"
#include "platform/image/ImageCodec.h"
#include "platform/io/MappedFile.h"
#include "platform/zip/ZipArchive.h"
#include "platform/image/RowOrder.h"

namespace VMR::Platform {

namespace json = boost::json;

namespace {

// Built on first use, so templates can be registered from another file's static initialisers,
// whatever order those run in.
std::unordered_map<std::string, ContentTemplate::Builder>& TemplateBuilders() {
    static std::unordered_map<std::string, ContentTemplate::Builder> builders;
    return builders;
}

// An installed font named by the content: relative, plain segments, below the fonts folder.
std::optional<std::filesystem::path> InstalledFont(const std::string& relative) {
    if (relative.empty() || relative.front() == '/') return std::nullopt;
    std::filesystem::path path(ContentBundle::INSTALLED_FONTS);
    size_t start = 0;
    // Runs up to and including the end position, so a trailing slash yields one more, empty
    // segment for the check below. "a/b.ttf" gives "a" from 0 and "b.ttf" from 2; start then
    // becomes 8, past the length of 7, and the loop ends.
    while (start <= relative.size()) {
        size_t end = relative.find('/', start);
        if (end == std::string::npos) end = relative.size();
        const std::string_view segment(relative.data() + start, end - start);
        if (!ContentCatalog::IsPlainFileName(segment)) return std::nullopt;
        path /= std::string(segment);
        start = end + 1;
    }
    return path;
}

// The pixels of a picture file, rows bottom up; empty, with an error line, when it cannot be decoded.
std::vector<uint8_t> DecodedRows(const std::string& encoded, const std::string& name) {
    std::string decodeError;
    const auto* from = reinterpret_cast<const uint8_t*>(encoded.data());
    auto image = ImageCodec::Decode(std::span<const uint8_t>(from, encoded.size()), &decodeError);
    if (!image) {
        PlatformLog::Error("ContentBundle | '" + name + "' could not be decoded: " + decodeError);
        return {};
    }
    return RowsBottomUp(std::move(*image));
}

}  // namespace

// The index's grammar followed event by event, reading what its parsed tree would give: of a member given
// twice the last counts, as the tree keeps the last, and the first faulty entry's error stands only once
// the whole text is found well formed, as the tree is made before any entry is looked at.
struct ContentBundle::IndexReader {
    // The parser requires these four limits of its handler; taking them from the tree's own types
    // keeps the same bounds as a parse into a tree.
    static constexpr std::size_t max_object_size = json::object::max_size();
    static constexpr std::size_t max_array_size = json::array::max_size();
    static constexpr std::size_t max_key_size = json::string::max_size();
    static constexpr std::size_t max_string_size = json::string::max_size();

    // The order matters: IsText, IsNumbers and IsMap test ranges of it, TextOf uses the first six
    // as array positions, and Bit shifts by the value, so there can be at most 32 members.
    enum class Member : uint8_t { Key, Type, File, Installed, Builder, Shader, Rect, Pivot, Border, Floats, Ints, Colors, Vectors, Length, Other };
    // The deepest path is Root, Assets, Entry, Map, Numbers, which is why Levels has five places.
    // Numbers may also stand directly under Entry, as for a rect.
    enum class Level : uint8_t { Root, Assets, Entry, Map, Numbers };
    // NoObject is an element of the list that is no object; Malformed is an entry without key or
    // type, or with a faulty member.
    enum class Fault : uint8_t { None, NoObject, Malformed };
    // Count goes on past the four stored values, so that a list that is too long is told from one
    // that fits.
    struct Numbers {
        float Values[4] = {};
        size_t Count = 0;
        bool Valid = true;
    };

    explicit IndexReader(std::vector<Entry>& entries) : Entries(entries) {}

    // Belongs to the bundle being read and must outlive the parser.
    std::vector<Entry>& Entries;
    // The levels read; anything deeper is a value nobody reads, whose open containers Skip counts.
    Level Levels[5] = {};
    // Position of the innermost level in Levels; -1 before the root opens and after it closes.
    int Top = -1;
    // While this is above 0, keys and values are ignored and only the opening and closing of
    // containers is counted.
    size_t Skip = 0;
    // Pieces of a key or text that the parser delivers in several events; emptied once the whole
    // has been used.
    std::string Part;
    bool RootIsObject = false;
    bool NextIsAssets = false;
    // Whether the last "assets" given is a list.
    bool Assets = false;
    // Only the first fault is kept, with the key its entry had at that time.
    Fault First = Fault::None;
    std::string FaultKey;
    // The entry being read: the member its next value is for, the members whose last value was faulty.
    Member Next = Member::Other;
    uint32_t Invalid = 0;
    // Gathered while the entry is read and copied into it when it closes. A Count of 0 without the
    // member's bit in Invalid means it was not given.
    Numbers RectOf, PivotOf, BorderOf;
    // The map member being read, its next key, and its keys whose last value was faulty.
    Member MapKind = Member::Other;
    // A copy, since the parser's view of the key is not kept beyond its event, while the value
    // arrives in a later one.
    std::string MapKey;
    std::vector<std::string> BadKeys;
    Numbers MapValue;
    // The list of numbers being read and how many it must hold.
    Numbers* Target = nullptr;
    size_t Want = 0;

    // By length first: the names are compared a few times per entry, for thousands of entries.
    static Member MemberOf(std::string_view name) {
        switch (name.size()) {
            case 3:
                return name == "key" ? Member::Key : Member::Other;
            case 4:
                return name == "type" ? Member::Type : name == "file" ? Member::File : name == "rect" ? Member::Rect
                       : name == "ints" ? Member::Ints : Member::Other;
            case 5:
                return name == "pivot" ? Member::Pivot : Member::Other;
            case 6:
                return name == "shader" ? Member::Shader : name == "border" ? Member::Border : name == "floats" ? Member::Floats
                       : name == "colors" ? Member::Colors : name == "length" ? Member::Length : Member::Other;
            case 7:
                return name == "builder" ? Member::Builder : name == "vectors" ? Member::Vectors : Member::Other;
            case 9:
                return name == "installed" ? Member::Installed : Member::Other;
            default:
                return Member::Other;
        }
    }
    static uint32_t Bit(Member member) { return 1u << static_cast<uint32_t>(member); }
    static bool IsText(Member member) { return member <= Member::Shader; }
    static bool IsNumbers(Member member) { return member >= Member::Rect && member <= Member::Border; }
    static bool IsMap(Member member) { return member >= Member::Floats && member <= Member::Vectors; }

    Entry& Current() { return Entries.back(); }
    // The array follows the order of Member from Key to Shader, so this may be called only for a
    // member that passes IsText.
    std::string& TextOf(Member member) {
        Entry& entry = Current();
        std::string* fields[] = {&entry.Key, &entry.Type, &entry.File, &entry.Installed, &entry.Builder, &entry.Shader};
        return *fields[static_cast<size_t>(member)];
    }
    // Anything but Rect and Pivot falls through to the border, so callers test IsNumbers first.
    Numbers& NumbersOf(Member member) { return member == Member::Rect ? RectOf : member == Member::Pivot ? PivotOf : BorderOf; }
    void ClearMap(Member member) {
        Entry& entry = Current();
        if (member == Member::Floats) entry.Floats.clear();
        else if (member == Member::Ints) entry.Ints.clear();
        else if (member == Member::Colors) entry.Colors.clear();
        else entry.Vectors.clear();
    }
    // For Malformed an entry must exist, as its key is copied from the last one.
    void NoteFault(Fault fault) {
        if (First != Fault::None) return;
        First = fault;
        if (fault == Fault::Malformed) FaultKey = Current().Key;
    }
    void BadKey() {
        if (std::find(BadKeys.begin(), BadKeys.end(), MapKey) == BadKeys.end()) BadKeys.push_back(MapKey);
    }
    // A later good value for the same key takes back the earlier fault: in {"a": "x", "a": 1}
    // under "floats", the text marks "a" as bad and the number clears it again.
    void GoodKey() {
        if (!BadKeys.empty()) std::erase(BadKeys, MapKey);
    }
    void Push(Level level) { Levels[++Top] = level; }

    // An entry member's value of a kind it does not take: a text reads as none, anything else is faulty.
    void Mismatch() {
        // A cleared key or type still makes the entry malformed, because End refuses an entry
        // where either is empty; a cleared file or shader merely reads as not given.
        if (IsText(Next)) {
            TextOf(Next).clear();
        } else if (IsNumbers(Next)) {
            NumbersOf(Next) = {};
            Invalid |= Bit(Next);
        } else if (IsMap(Next)) {
            ClearMap(Next);
            Invalid |= Bit(Next);
        } else if (Next == Member::Length) {
            Current().Length = 0;
        }
    }
    // A value that is no container, at the level read.
    void Scalar() {
        // A bare value as the whole document: RootIsObject stays false, and Read refuses the index
        // for that.
        if (Top < 0) return;
        switch (Levels[Top]) {
            case Level::Root:
                // Overrides a list given earlier under the same name, so {"assets": [], "assets":
                // 5} counts as having no list.
                if (NextIsAssets) Assets = false;
                return;
            case Level::Assets:
                NoteFault(Fault::NoObject);
                return;
            case Level::Entry:
                Mismatch();
                return;
            case Level::Map:
                BadKey();
                return;
            case Level::Numbers:
                // Still counted as an element, though its value is unusable; the list is judged
                // when it closes.
                Target->Valid = false;
                ++Target->Count;
                return;
        }
    }

    // Either enters a level it understands or sets Skip to 1 for the container just opened.
    // Containers nested in a skipped one raise Skip and their ends lower it, so reading resumes
    // exactly where the skipped value closes.
    void Begin(bool object) {
        if (Skip > 0) {
            ++Skip;
            return;
        }
        if (Top < 0) {
            RootIsObject = object;
            if (object) Push(Level::Root);
            else Skip = 1;
            return;
        }
        switch (Levels[Top]) {
            case Level::Root:
                if (NextIsAssets && !object) {
                    // A repeated "assets" list replaces the earlier one completely, including any
                    // fault found in it.
                    Entries.clear();
                    First = Fault::None;
                    FaultKey.clear();
                    Assets = true;
                    Push(Level::Assets);
                    return;
                }
                if (NextIsAssets) Assets = false;
                Skip = 1;
                return;
            case Level::Assets:
                if (!object) {
                    NoteFault(Fault::NoObject);
                    Skip = 1;
                    return;
                }
                Entries.emplace_back();
                // The per-entry state is reset here, since one reader goes through all entries and
                // would otherwise carry over the last one's rectangle or faults.
                Next = Member::Other;
                Invalid = 0;
                RectOf = PivotOf = BorderOf = {};
                Push(Level::Entry);
                return;
            case Level::Entry:
                if (IsNumbers(Next) && !object) {
                    // Writing goes through Target from here on, so that Number and Scalar need not
                    // know whether the list belongs to the entry or to a map.
                    Target = &NumbersOf(Next);
                    *Target = {};
                    Want = Next == Member::Pivot ? 2 : 4;
                    // Forgives an earlier faulty value of the same member; End sets the bit again
                    // if this list proves faulty too.
                    Invalid &= ~Bit(Next);
                    Push(Level::Numbers);
                    return;
                }
                if (IsMap(Next) && object) {
                    // A repeated map starts afresh, so neither keys nor faults of the earlier one
                    // remain.
                    ClearMap(Next);
                    BadKeys.clear();
                    MapKind = Next;
                    Invalid &= ~Bit(Next);
                    Push(Level::Map);
                    return;
                }
                Mismatch();
                Skip = 1;
                return;
            case Level::Map:
                if ((MapKind == Member::Colors || MapKind == Member::Vectors) && !object) {
                    // Read into a temporary first, so a faulty list never reaches the entry's map.
                    MapValue = {};
                    Target = &MapValue;
                    Want = 4;
                    Push(Level::Numbers);
                    return;
                }
                BadKey();
                Skip = 1;
                return;
            case Level::Numbers:
                // A nested container counts as one unusable element, and its contents are skipped.
                Target->Valid = false;
                ++Target->Count;
                Skip = 1;
                return;
        }
    }

    void End() {
        if (Skip > 0) {
            --Skip;
            return;
        }
        // The level is popped before the case runs, so Levels[Top] below is already the parent of
        // what has closed.
        switch (Levels[Top--]) {
            case Level::Root:
            case Level::Assets:
                return;
            case Level::Entry: {
                Entry& entry = Current();
                // The faulty entry stays in the list, but Read refuses the whole bundle once a
                // fault is noted, so nobody gets to see it.
                if (entry.Key.empty() || entry.Type.empty() || Invalid != 0) {
                    NoteFault(Fault::Malformed);
                    return;
                }
                const float* r = RectOf.Values;
                const float* p = PivotOf.Values;
                const float* b = BorderOf.Values;
                // With no bit set in Invalid, a full Count means a valid list. Members not given
                // leave the entry's own defaults in place.
                if (RectOf.Count == 4) entry.SpriteRect = Rect(r[0], r[1], r[2], r[3]);
                if (PivotOf.Count == 2) entry.Pivot = Vector2(p[0], p[1]);
                if (BorderOf.Count == 4) entry.Border = Vector4(b[0], b[1], b[2], b[3]);
                return;
            }
            case Level::Map:
                if (!BadKeys.empty()) Invalid |= Bit(MapKind);
                return;
            case Level::Numbers: {
                // For "pivot": [0.5, 0.5, 1] Count is 3 and Want is 2, so the list is faulty
                // although its first two numbers are usable.
                const bool whole = Target->Valid && Target->Count == Want;
                if (Levels[Top] == Level::Map) {
                    if (!whole) {
                        BadKey();
                        return;
                    }
                    const float* v = MapValue.Values;
                    if (MapKind == Member::Colors)
                        Current().Colors[MapKey] = Color(v[0], v[1], v[2], v[3]);
                    else
                        Current().Vectors[MapKey] = Vector4(v[0], v[1], v[2], v[3]);
                    GoodKey();
                    return;
                }
                // Next still names the list's member, since no key of the entry can have come
                // between its start and its end.
                if (!whole) Invalid |= Bit(Next);
                return;
            }
        }
    }

    // A number, converted as the tree's reading converts it: to a double, then to a float.
    void Number(double value, const int64_t* whole) {
        if (Skip > 0) return;
        if (Top < 0 || (Levels[Top] != Level::Entry && Levels[Top] != Level::Map && Levels[Top] != Level::Numbers)) return Scalar();
        if (Levels[Top] == Level::Entry) {
            if (Next == Member::Length) Current().Length = value;
            else Mismatch();
            return;
        }
        if (Levels[Top] == Level::Numbers) {
            // The bound keeps a longer list from writing past Values, while the count still rises.
            if (Target->Count < 4) Target->Values[Target->Count] = static_cast<float>(value);
            ++Target->Count;
            return;
        }
        // Floats take any number. A bare number under colors or vectors ends in the last branch,
        // as those want lists.
        if (MapKind == Member::Floats) {
            Current().Floats[MapKey] = static_cast<float>(value);
            GoodKey();
        } else if (MapKind == Member::Ints && whole) {
            Current().Ints[MapKey] = static_cast<int>(*whole);
            GoodKey();
        } else {
            BadKey();
        }
    }

    void Text(std::string_view text) {
        if (Skip > 0) return;
        // Only here is a text meaningful; for a length, within a map or in a list of numbers it is
        // as wrong as any other scalar.
        if (Top >= 0 && Levels[Top] == Level::Entry && IsText(Next)) {
            TextOf(Next).assign(text.data(), text.size());
            return;
        }
        Scalar();
    }

    void Key(std::string_view name) {
        if (Skip > 0) return;
        // A key can only follow an opened object, so Top is not negative here. Assets and Numbers
        // are lists and get no keys of their own.
        switch (Levels[Top]) {
            case Level::Root:
                NextIsAssets = name == "assets";
                return;
            case Level::Entry:
                Next = MemberOf(name);
                return;
            case Level::Map:
                MapKey.assign(name.data(), name.size());
                return;
            default:
                return;
        }
    }

    // A text given in parts is joined first.
    std::string_view Whole(json::string_view last) {
        // The result may be a view into Part, so the caller has to finish with it before clearing
        // Part.
        if (Part.empty()) return std::string_view(last.data(), last.size());
        Part.append(last.data(), last.size());
        return Part;
    }

    bool on_document_begin(boost::system::error_code&) { return true; }
    bool on_document_end(boost::system::error_code&) { return true; }
    // The comma expression runs the step and then returns true, which tells the parser to go on.
    // Faults are recorded rather than returned, because the rest of the text still has to prove
    // well formed.
    bool on_object_begin(boost::system::error_code&) { return Begin(true), true; }
    bool on_object_end(std::size_t, boost::system::error_code&) { return End(), true; }
    bool on_array_begin(boost::system::error_code&) { return Begin(false), true; }
    bool on_array_end(std::size_t, boost::system::error_code&) { return End(), true; }
    bool on_key_part(json::string_view s, std::size_t, boost::system::error_code&) {
        // Parts of skipped keys are not gathered, so a large ignored value costs no memory here.
        if (Skip == 0) Part.append(s.data(), s.size());
        return true;
    }
    bool on_key(json::string_view s, std::size_t, boost::system::error_code&) {
        if (Skip == 0) Key(Whole(s));
        Part.clear();
        return true;
    }
    bool on_string_part(json::string_view s, std::size_t, boost::system::error_code&) {
        if (Skip == 0) Part.append(s.data(), s.size());
        return true;
    }
    bool on_string(json::string_view s, std::size_t, boost::system::error_code&) {
        if (Skip == 0) Text(Whole(s));
        Part.clear();
        return true;
    }
    // Digits delivered in parts can be dropped: the closing number event carries the complete
    // value.
    bool on_number_part(json::string_view, boost::system::error_code&) { return true; }
    bool on_int64(int64_t i, json::string_view, boost::system::error_code&) { return Number(static_cast<double>(i), &i), true; }
    bool on_uint64(uint64_t u, json::string_view, boost::system::error_code&) { return Number(static_cast<double>(u), nullptr), true; }
    bool on_double(double d, json::string_view, boost::system::error_code&) { return Number(d, nullptr), true; }
    bool on_bool(bool, boost::system::error_code&) { return Skip > 0 || (Scalar(), true); }
    bool on_null(boost::system::error_code&) { return Skip > 0 || (Scalar(), true); }
    bool on_comment_part(json::string_view, boost::system::error_code&) { return true; }
    bool on_comment(json::string_view, boost::system::error_code&) { return true; }
};

// Registering a name again replaces its builder, and templates made earlier use the new one, as
// they look it up on each Instantiate.
void ContentTemplate::Register(std::string name, Builder builder) { TemplateBuilders()[std::move(name)] = std::move(builder); }

bool ContentTemplate::IsRegistered(std::string_view name) { return TemplateBuilders().contains(std::string(name)); }

// Returns null when no builder has the template's name; a caller has to check for it.
GameObject* ContentTemplate::Instantiate(Transform* parent) const {
    auto found = TemplateBuilders().find(_builder);
    if (found == TemplateBuilders().end()) return nullptr;
    // The call binds before the address operator, so this is the address of the object the builder
    // returns by reference.
    return &found->second(parent);
}

ContentBundle::~ContentBundle() = default;

// Copies the bytes into a string of the bundle's own, so the caller's buffer may go once this
// returns.
std::unique_ptr<ContentBundle> ContentBundle::Read(std::string name, std::string_view bytes, std::string& error) {
    return Read(std::move(name), std::make_shared<const std::string>(bytes), error);
}

std::unique_ptr<ContentBundle> ContentBundle::Read(std::string name, std::shared_ptr<const std::string> bytes, std::string& error,
                                                   Checked checked) {
    // A null pointer is read as empty bytes, so it takes the ordinary path for bytes that are no
    // archive.
    if (!bytes) bytes = std::make_shared<const std::string>();
    // Taken before the pointer is moved away. Moving a shared_ptr leaves the string where it is,
    // so the view stays valid as long as the owner lives.
    const std::string_view view = *bytes;
    return Read(std::move(name), std::shared_ptr<const void>(std::move(bytes)), view, error, checked);
}

std::unique_ptr<ContentBundle> ContentBundle::Read(std::string name, std::shared_ptr<const MappedFile> file, std::string& error,
                                                   Checked checked) {
    if (!file) {
        error = "bundle '" + name + "' is no archive: no file";
        return nullptr;
    }
    const std::string_view bytes = file->Bytes();
    // The callback holds its own share of the file, so the mapping exists for as long as the
    // callback can be called.
    auto letGo = [file] { file->LetGoOfPages(); };
    return Read(std::move(name), std::shared_ptr<const void>(file), bytes, error, checked, std::move(letGo));
}

std::unique_ptr<ContentBundle> ContentBundle::Read(std::string name, std::shared_ptr<const void> owner, std::string_view bytes,
                                                   std::string& error, Checked checked) {
    return Read(std::move(name), std::move(owner), bytes, error, checked, {});
}

// All other overloads lead here. The owner keeps the bytes alive for the archive reader, which
// lives on in the bundle and is shared with textures and sounds that have yet to unzip their file.
std::unique_ptr<ContentBundle> ContentBundle::Read(std::string name, std::shared_ptr<const void> owner, std::string_view bytes,
                                                   std::string& error, Checked checked, std::function<void()> afterRead) {
    std::string archiveError;
    std::shared_ptr<const ZipArchive::Reader> archive =
        ZipArchive::Reader::Open(std::move(owner), bytes, MAX_EXPANDED_BYTES, archiveError, std::move(afterRead));
    if (!archive) {
        error = "bundle '" + name + "' is no archive: " + archiveError;
        return nullptr;
    }
    if (!archive->Contains(INDEX)) {
        error = "bundle '" + name + "' has no index";
        return nullptr;
    }
    const auto index = archive->Read(INDEX, archiveError);
    if (!index) {
        error = "bundle '" + name + "' is no archive: " + archiveError;
        return nullptr;
    }
    auto bundle = std::unique_ptr<ContentBundle>(new ContentBundle());
    // Room for as many entries as the text has objects, so that none is moved while the index is read.
    bundle->_entries.reserve(static_cast<size_t>(std::count(index->begin(), index->end(), '{')));
    // The parser builds its IndexReader from the trailing argument, so entries go straight into
    // the bundle without a tree in between.
    json::basic_parser<IndexReader> parser(json::parse_options{}, bundle->_entries);
    boost::system::error_code ec;
    // False says that no more text follows, so an index cut short ends in an error instead of
    // waiting for the rest. Text after the closing brace shows as fewer bytes consumed than given.
    const size_t consumed = parser.write_some(false, index->data(), index->size(), ec);
    const IndexReader& read = parser.handler();
    if (ec || consumed < index->size() || !read.RootIsObject || !read.Assets) {
        error = "bundle '" + name + "' has a malformed index";
        return nullptr;
    }
    // Looked at only after the syntax check above, so broken JSON is reported as such even if a
    // faulty entry came first.
    if (read.First == IndexReader::Fault::NoObject) {
        error = "bundle '" + name + "' has an index entry that is no object";
        return nullptr;
    }
    if (read.First == IndexReader::Fault::Malformed) {
        error = "bundle '" + name + "' has a malformed index entry '" + read.FaultKey + "'";
        return nullptr;
    }
    // One slot for each entry at the same position; Asset relies on the two lists keeping the same
    // length and order.
    bundle->_made.resize(bundle->_entries.size());
    bundle->_name = std::move(name);
    bundle->_archive = std::move(archive);
    bundle->_checked = checked;
    return bundle;
}

// Takes over everything already read, so neither archive nor index is parsed again, but starts
// with empty asset slots: fonts, materials and the like are made anew. Textures still in use
// elsewhere are found again through the weak pointers moved along. The argument must not be null
// and is destroyed on return.
std::unique_ptr<ContentBundle> ContentBundle::Reopen(std::unique_ptr<ContentBundle> released) {
    auto bundle = std::unique_ptr<ContentBundle>(new ContentBundle());
    bundle->_name = std::move(released->_name);
    bundle->_archive = std::move(released->_archive);
    bundle->_files = std::move(released->_files);
    bundle->_entries = std::move(released->_entries);
    bundle->_made.resize(bundle->_entries.size());
    bundle->_textures = std::move(released->_textures);
    bundle->_checked = released->_checked;
    bundle->_sizes = std::move(released->_sizes);
    bundle->_headerReads = released->_headerReads;
    return bundle;
}

// Goes by key and type together, as one key may name, say, both a sprite and a texture. Of two
// equal pairs the first wins.
size_t ContentBundle::IndexOf(std::string_view key, std::string_view type) const {
    for (size_t at = 0; at < _entries.size(); ++at)
        if (_entries[at].Key == key && _entries[at].Type == type) return at;
    return NONE;
}

const ContentBundle::Entry* ContentBundle::Find(std::string_view key, std::string_view type) const {
    const size_t at = IndexOf(key, type);
    return at == NONE ? nullptr : &_entries[at];
}

bool ContentBundle::Contains(std::string_view key, std::string_view type) const { return Find(key, type) != nullptr; }

// Gives a zero border when the bundle has no sprite of that key, the same as for a sprite without
// one.
Vector4 ContentBundle::BorderOf(std::string_view key) const {
    const Entry* entry = Find(key, ContentType<Sprite>::Name);
    return entry ? entry->Border : Vector4();
}

ContentFontFile ContentBundle::FontFileOf(const FontAsset* font) const {
    // Holds compares the bare address and does not read the font, so it has to come before the
    // calls on it.
    if (!font || !Holds(font)) return {};
    return {font->FilePath(), font->FileBytes()};
}

// The address alone is not enough: once a weakly held asset is gone, its memory may be reused for
// something else. The slot therefore counts only while the asset is kept or still alive.
bool ContentBundle::Holds(const void* asset) const {
    for (const Made& made : _made)
        if (made.Address == asset && (made.Kept || !made.Held.expired())) return true;
    return false;
}

size_t ContentBundle::LiveTextures() const {
    size_t live = 0;
    for (const auto& [file, texture] : _textures) live += texture.expired() ? 0 : 1;
    return live;
}

// Repeated requests give the same object while it lives, so a change made to a shared material is
// seen by all its users.
std::shared_ptr<void> ContentBundle::Asset(std::string_view key, std::string_view type, std::string& error) {
    const size_t at = IndexOf(key, type);
    if (at == NONE) {
        error = "bundle '" + _name + "' holds no " + std::string(type) + " '" + std::string(key) + "'";
        return nullptr;
    }
    if (auto asset = _made[at].Lock()) return asset;
    std::shared_ptr<void> asset = Make(_entries[at], error);
    if (!asset) return nullptr;
    Made& made = _made[at];
    // Drops what is left of an asset that has expired before the slot is filled again.
    made = Made{};
    made.Address = asset.get();
    // Pictures and sounds are held weakly, so their memory goes with their last user and a later
    // request makes them again. The other types stay for the bundle's lifetime.
    const bool heavy = type == ContentType<Sprite>::Name || type == ContentType<Texture2D>::Name || type == ContentType<AudioClip>::Name;
    if (heavy)
        made.Held = asset;
    else
        made.Kept = asset;
    return asset;
}

// The cache holds the bytes weakly: assets that use the same file at the same time share one copy,
// and it goes when the last of them does. An expired entry is simply overwritten after the next
// read.
std::shared_ptr<const std::string> ContentBundle::FileOf(const std::string& file, std::string& error) {
    if (auto found = _files.find(file); found != _files.end())
        if (auto bytes = found->second.lock()) return bytes;
    if (!_archive->Contains(file)) {
        error = "bundle '" + _name + "' lacks the file '" + file + "'";
        return nullptr;
    }
    std::string readError;
    auto read = _archive->Read(file, readError);
    if (!read) {
        error = "bundle '" + _name + "': '" + file + "' cannot be read: " + readError;
        return nullptr;
    }
    auto bytes = std::make_shared<const std::string>(std::move(*read));
    _files[file] = bytes;
    return bytes;
}

// Sprites cut from one sheet meet here and share a single texture. The cache is weak, so the sheet
// goes when the last sprite on it does.
std::shared_ptr<Texture2D> ContentBundle::TextureOf(const std::string& file, std::string& error) {
    if (auto found = _textures.find(file); found != _textures.end())
        if (auto texture = found->second.lock()) return texture;
    // With the digest checked, the size is enough to create the texture now. If neither the known
    // sizes nor the header give one, the path below reads the whole file and reports what is wrong
    // with it.
    if (_checked == Checked::AgainstDigest && _archive->Contains(file)) {
        const auto known = _sizes.find(file);
        const auto size = known != _sizes.end() ? std::optional<PictureSize>(known->second) : SizeFromHeader(file);
        if (size) {
            auto texture = CheckedTexture(file, *size);
            _textures[file] = texture;
            return texture;
        }
    }
    const std::shared_ptr<const std::string> encoded = FileOf(file, error);
    if (!encoded) return nullptr;
    const auto data = std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(encoded->data()), encoded->size());
    int width = 0;
    int height = 0;
    std::string sizeError;
    if (!ImageCodec::ReadSize(data, width, height, &sizeError)) {
        error = "bundle '" + _name + "': '" + file + "' is no image: " + sizeError;
        return nullptr;
    }
    auto texture = Texture2D::Create(file, width, height);
    // Decoded when first drawn or read; the encoded bytes stay with the texture, whose bundle may go first.
    texture->SetPixelSource([encoded, name = _name + "/" + file] { return DecodedRows(*encoded, name); });
    _textures[file] = texture;
    return texture;
}

// Unzips only the start of the file. A failure gives no message, because both callers can do
// without the size; the count rises for failed attempts too.
std::optional<ContentBundle::PictureSize> ContentBundle::SizeFromHeader(const std::string& file) {
    ++_headerReads;
    std::string readError;
    const auto start = _archive->ReadStart(file, PICTURE_HEADER_BYTES, readError);
    if (!start) return std::nullopt;
    PictureSize size;
    const auto* from = reinterpret_cast<const uint8_t*>(start->data());
    if (!ImageCodec::ReadSize(std::span<const uint8_t>(from, start->size()), size.Width, size.Height)) return std::nullopt;
    return size;
}

ContentBundle::PictureSizes ContentBundle::MeasurePictures() {
    PictureSizes sizes;
    for (const Entry& entry : _entries) {
        const bool picture = entry.Type == ContentType<Sprite>::Name || entry.Type == ContentType<Texture2D>::Name;
        // Many sprites may share a sheet, so a file already measured is passed over. Files whose
        // size cannot be read are left out of the result without an error.
        if (!picture || entry.File.empty() || sizes.contains(entry.File) || !_archive->Contains(entry.File)) continue;
        if (auto size = SizeFromHeader(entry.File)) sizes.emplace(entry.File, *size);
    }
    return sizes;
}

// Creates the texture from its size alone; nothing has proved yet that the file can be decoded, so
// such an error shows up in the log at the first decode.
std::shared_ptr<Texture2D> ContentBundle::CheckedTexture(const std::string& file, PictureSize size) {
    auto texture = Texture2D::Create(file, size.Width, size.Height);
    // Unzipped at the first decode, then the encoded bytes alone stay: the bundle's may go before the texture.
    texture->SetPixelSource([archive = _archive, file, name = _name + "/" + file,
                             encoded = std::shared_ptr<const std::string>()]() mutable {
        // The lambda is mutable to keep state between calls: the first one unzips, later ones
        // decode the bytes kept. A failed read returns no pixels and keeps the archive, so the
        // next call tries again.
        if (!encoded) {
            std::string error;
            auto read = archive->Read(file, error);
            if (!read) {
                PlatformLog::Error("ContentBundle | '" + name + "' cannot be read: " + error);
                return std::vector<uint8_t>();
            }
            encoded = std::make_shared<const std::string>(std::move(*read));
            archive.reset();
        }
        return DecodedRows(*encoded, name);
    });
    return texture;
}

// Needs a length in the entry, since the clip is created before anything is decoded. A file that
// is no sound is therefore noticed only at playback.
std::shared_ptr<AudioClip> ContentBundle::CheckedSound(const Entry& entry) const {
    // The clip asks its source once, at its first play: the file is unzipped then, and the archive let go.
    const auto decode = [archive = _archive, file = entry.File](std::vector<int16_t>& samples, std::string& decodeError) {
        const auto read = archive->Read(file, decodeError);
        return read && FfmpegAudioDecoder::DecodeBytes(*read, FfmpegAudioDecoder::OutputRate, samples, decodeError);
    };
    return std::make_shared<AudioClip>(entry.Key, entry.Length, _name + "/" + entry.File, decode, FfmpegAudioDecoder::OutputRate, 2);
}

// Makes a new asset on each call, though textures and files may come from their caches; reuse of
// whole assets is left to Asset. Null means failure, with the reason in error.
std::shared_ptr<void> ContentBundle::Make(const Entry& entry, std::string& error) {
    if (entry.Type == ContentType<Sprite>::Name) {
        auto texture = TextureOf(entry.File, error);
        if (!texture) return nullptr;
        // A sprite without a rectangle covers its whole image.
        const Rect rect = entry.SpriteRect.value_or(
            Rect(0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())));
        // In an image 64 wide, x 48 with width 32 reaches 80 and is refused, while x 32 with width
        // 32 ends exactly at 64 and passes.
        if (rect.x < 0 || rect.y < 0 || rect.width <= 0 || rect.height <= 0 ||
            rect.x + rect.width > static_cast<float>(texture->Width()) ||
            rect.y + rect.height > static_cast<float>(texture->Height())) {
            error = "bundle '" + _name + "': sprite '" + entry.Key + "' lies outside its image";
            return nullptr;
        }
        auto sprite = std::make_shared<Sprite>(entry.Key, std::move(texture), rect, entry.Pivot);
        sprite->SetBorder(entry.Border);
        return sprite;
    }
    if (entry.Type == ContentType<Texture2D>::Name) return TextureOf(entry.File, error);
    if (entry.Type == ContentType<FontAsset>::Name) {
        auto font = std::make_shared<FontAsset>(entry.Key);
        // An installed font takes precedence over a file in the bundle, which is then not read at
        // all.
        if (!entry.Installed.empty()) {
            auto path = InstalledFont(entry.Installed);
            if (!path) {
                error = "bundle '" + _name + "': font '" + entry.Key + "' names no installed font";
                return nullptr;
            }
            font->SetFile(path->string());
            return font;
        }
        // The font shares the bytes, so they outlive this call and the weak entry in _files stays
        // usable.
        auto bytes = FileOf(entry.File, error);
        if (!bytes) return nullptr;
        font->SetFile(entry.File, std::move(bytes));
        return font;
    }
    if (entry.Type == ContentType<AudioClip>::Name) {
        // Without a file the clip has just its key and length, and no samples to decode.
        if (entry.File.empty()) return std::make_shared<AudioClip>(entry.Key, entry.Length);
        // Without a length or with the file missing, the sound goes on to the path below, which
        // decodes at once or reports the missing file.
        if (_checked == Checked::AgainstDigest && entry.Length > 0 && _archive->Contains(entry.File)) return CheckedSound(entry);
        auto bytes = FileOf(entry.File, error);
        if (!bytes) return nullptr;
        // Captures the unzipped bytes, so the clip can still decode after the bundle is gone.
        const auto decode = [bytes](std::vector<int16_t>& samples, std::string& decodeError) {
            return FfmpegAudioDecoder::DecodeBytes(*bytes, FfmpegAudioDecoder::OutputRate, samples, decodeError);
        };
        // A sound whose length the index gives is decoded when first played; without it, now.
        if (entry.Length > 0)
            return std::make_shared<AudioClip>(entry.Key, entry.Length, _name + "/" + entry.File, decode,
                                               FfmpegAudioDecoder::OutputRate, 2);
        // The length can be learned only from the samples here, so the cost is paid at once, and a
        // broken file fails now instead of at playback.
        std::vector<int16_t> samples;
        std::string decodeError;
        if (!decode(samples, decodeError)) {
            error = "bundle '" + _name + "': '" + entry.File + "' is no sound: " + decodeError;
            return nullptr;
        }
        return std::make_shared<AudioClip>(entry.Key, std::move(samples), FfmpegAudioDecoder::OutputRate, 2);
    }
    if (entry.Type == ContentType<Material>::Name) {
        // Values are set after creation, so they override whatever the shader's material starts
        // with.
        auto material = Material::Create(entry.Shader.empty() ? "Standard" : entry.Shader);
        material->Name = entry.Key;
        for (const auto& [name, value] : entry.Floats) material->SetFloat(name, value);
        for (const auto& [name, value] : entry.Ints) material->SetInt(name, value);
        for (const auto& [name, value] : entry.Colors) material->SetColor(name, value);
        for (const auto& [name, value] : entry.Vectors) material->SetVector(name, value);
        return material;
    }
    // Templates and scenes carry only the builder's name. It is not looked up here, so an
    // unregistered one shows itself at Instantiate.
    if (entry.Type == ContentType<ContentTemplate>::Name) return std::make_shared<ContentTemplate>(entry.Key, entry.Builder);
    if (entry.Type == ContentType<ContentScene>::Name) return std::make_shared<ContentScene>(ContentScene{entry.Key, entry.Builder});
    // An unknown type does not stop the bundle from being read; it fails only when that asset is
    // asked for.
    error = "bundle '" + _name + "': unknown asset type '" + entry.Type + "'";
    return nullptr;
}

}  // namespace VMR::Platform
