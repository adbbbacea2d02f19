// The session cookie's "Expires=" date as the device keeps it: any text gives an instant or nothing, and
// an instant, written back as a cookie date, reads as itself.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "shell/persistance/SessionCookie.h"
#include "utils/DateTime.h"

using VMR::Core::Services::Persistance::SessionCookie;
using VMR::Core::Utils::DateTimeFormat;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    VMR::Fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto text = VMR::Fuzz::AsText(data, size);
    if (const auto expires = SessionCookie::FindExpires(text)) {
        FUZZ_CHECK(!expires->empty());
        FUZZ_CHECK(expires->data() >= text.data() && expires->data() + expires->size() <= text.data() + text.size());
    }
    (void)SessionCookie::ExpirationOf(text);
    if (const auto date = SessionCookie::ParseDate(text)) {
        const std::string iso = DateTimeFormat::ToIso8601(*date);
        const auto again = SessionCookie::ParseDate(iso);
        FUZZ_CHECK(again && *again == *date, iso);
        FUZZ_CHECK(SessionCookie::ExpirationOf("sid=x; Expires=" + iso + "; Path=/") == date, iso);
    }
    return 0;
}
