// The file of a settings container: read whole from disk, keys that are no setting dropped, every typed
// getter on what was read, then written back and read again. A file that holds no settings is kept
// aside byte for byte, never lost.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "FuzzSupport.h"
#include "platform/loop/TestLoop.h"
#include "systems/device/DeviceQuality.h"
#include "systems/persistance/DeviceSettings.h"
#include "systems/persistance/PersistanceContainer.h"

namespace {

namespace fs = std::filesystem;
using namespace VMR::Core::Systems::Persistance;
using Container = PersistanceContainer<DeviceSettings>;

// One set for the whole process. The members are initialised in the order they are declared, so
// Folder must stay above File, whose path is built from it.
struct Place {
    VMR::Platform::TestLoop Loop;
    fs::path Folder = VMR::Fuzz::ScratchFolder("settings");
    std::string File = (Folder / "device-settings.json").string();
};

// Built on the first call and then shared by every input, so whatever one input leaves in the
// folder is still there for the next.
Place& Here() {
    static Place place;
    return place;
}

std::string ReadWhole(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Steps the shared loop until the task completes, with a bound of 1000 so that a hung task fails
// the check; a task that ended in failure is refused too.
void Await(VMR::Platform::Task<>& task) {
    FUZZ_CHECK(Here().Loop.RunUntil([&] { return task.IsCompleted(); }, 1000), "a settings read or write never ended");
    FUZZ_CHECK(task.IsSucceeded());
}

// Asks for each known key as each type, whatever type the file gave it. The results are dropped,
// apart from the float.
void ReadEveryGetter(const Container& container) {
    for (const auto& entry : VMR::Core::Utils::Json::Detail::EnumTableOf<DeviceSettings>.Names) {
        const auto key = entry.Value;
        (void)container.GetString(key, "default");
        (void)container.GetBool(key, true);
        (void)container.GetInt(key, -7);
        const float number = container.GetFloat(key, 0.5f);
        FUZZ_CHECK(std::isfinite(number));
        (void)container.GetEnum(key, VMR::Core::Systems::Device::DeviceQuality::Medium);
        (void)container.GetEnumNullable<DeviceSettings>(key);
        (void)container.GetDateNullable(key);
    }
    (void)container.ToString();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    VMR::Fuzz::QuietLogs();
    (void)Here();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& here = Here();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::error_code error;
    // A copy kept aside for an earlier input would be mistaken for this one's below. The error
    // code overload makes a missing file no failure.
    fs::remove(here.File + ".corrupt", error);
    VMR::Fuzz::WriteWhole(here.File, data, size);

    Container container;
    auto read = container.ReadAsync(here.File);
    Await(read);
    FUZZ_CHECK(container.IsReady() && container.Entries().has_value());
    // The copy's presence marks an input that held no settings: it must match the input exactly,
    // and the container must then start empty.
    if (fs::exists(here.File + ".corrupt")) {
        FUZZ_CHECK(ReadWhole(here.File + ".corrupt") == bytes, "the file kept aside differs from the one read");
        FUZZ_CHECK(container.Entries()->empty());
    }
    ReadEveryGetter(container);

    // What is in memory is what the next read finds.
    (void)container.Set(DeviceSettings::Music, 0.25f);
    // 0.25 is exact in binary, so the value set just before can be compared for equality after its
    // trip through text.
    auto write = container.WriteAsync();
    Await(write);
    Container reread;
    auto again = reread.ReadAsync(here.File);
    Await(again);
    // A copy from the first read may still be here, so its existence proves nothing; its bytes
    // must still be those of the input.
    FUZZ_CHECK(!fs::exists(here.File + ".corrupt") || ReadWhole(here.File + ".corrupt") == bytes,
               "a written settings file was kept aside: " + ReadWhole(here.File));
    FUZZ_CHECK(*reread.Entries() == *container.Entries(), ReadWhole(here.File));
    FUZZ_CHECK(reread.ToString() == container.ToString());
    return 0;
}
