#pragma once

// icu::Locale without the rest of ICU: headers that only pass a culture along include this, and the
// .cpp files that build or read one include <unicode/locid.h>.
#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class Locale;
U_NAMESPACE_END
