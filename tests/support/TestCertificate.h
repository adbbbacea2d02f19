#pragma once

#include "standin/SelfSignedCertificate.h"

namespace VMR::Tests {

using TestCertificate = Standin::SelfSignedCertificate;

}  // namespace VMR::Tests
