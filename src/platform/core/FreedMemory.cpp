#include "platform/core/FreedMemory.h"

#if defined(__GLIBC__)
#include <elf.h>
#include <link.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <cstdint>

namespace VMR::Platform {

namespace {
size_t g_returns = 0;
}

void FreedMemory::Return() {
    ++g_returns;
#if defined(__GLIBC__)
    // Whole free pages inside the heap go too, not only its top.
    malloc_trim(0);
#endif
}

void FreedMemory::KeepWorkingHeap() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(MAPPED_BYTES));
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(KEPT_TOP_BYTES));
#endif
}

std::string_view FreedMemory::Relocations() {
#if defined(__GLIBC__)
    struct Found {
        uintptr_t Start = 0;
        size_t Size = 0;
    } found;
    // The first object the loader lists is the program itself.
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            const ElfW(Dyn)* dynamic = nullptr;
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                if (info->dlpi_phdr[i].p_type == PT_DYNAMIC)
                    dynamic = reinterpret_cast<const ElfW(Dyn)*>(info->dlpi_addr + info->dlpi_phdr[i].p_vaddr);
            }
            if (!dynamic) return 1;
            uintptr_t table = 0;
            size_t size = 0;
            for (const ElfW(Dyn)* entry = dynamic; entry->d_tag != DT_NULL; ++entry) {
                if (entry->d_tag == DT_RELA) table = entry->d_un.d_ptr;
                if (entry->d_tag == DT_RELASZ) size = entry->d_un.d_val;
            }
            if (table == 0 || size == 0) return 1;
            // The loader may have moved the entry's address by the load bias already; it then lies in the image.
            const uintptr_t start = table >= info->dlpi_addr && info->dlpi_addr != 0 ? table : info->dlpi_addr + table;
            // Only a table wholly inside one of the program's read-only segments is taken.
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& segment = info->dlpi_phdr[i];
                const uintptr_t from = info->dlpi_addr + segment.p_vaddr;
                if (segment.p_type == PT_LOAD && segment.p_flags == PF_R && start >= from &&
                    start + size <= from + segment.p_filesz) {
                    *static_cast<Found*>(out) = {start, size};
                }
            }
            return 1;
        },
        &found);
    return {reinterpret_cast<const char*>(found.Start), found.Size};
#else
    return {};
#endif
}

void FreedMemory::LetGoOfRelocations() {
#if defined(__GLIBC__)
    const std::string_view table = Relocations();
    const auto page = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
    const uintptr_t first = (reinterpret_cast<uintptr_t>(table.data()) + page - 1) / page * page;
    const uintptr_t end = (reinterpret_cast<uintptr_t>(table.data()) + table.size()) / page * page;
    // Read-only file pages never written: dropping them loses nothing.
    if (!table.empty() && end > first) ::madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
#endif
}

size_t FreedMemory::Returns() { return g_returns; }

}  // namespace VMR::Platform
