#include "utils/ScreenMotion.h"

namespace VMR::Core::Utils {

namespace {
// The frame loop's thread alone runs the animations.
int running = 0;
}  // namespace

ScreenMotion::Scope::Scope() { ++running; }

ScreenMotion::Scope::~Scope() { --running; }

bool ScreenMotion::Running() { return running > 0; }

}  // namespace VMR::Core::Utils
