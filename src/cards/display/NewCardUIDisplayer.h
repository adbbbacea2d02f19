#pragma once

#include "platform/engine/Engine.h"

namespace VMR::Core::Services::Cards {

// The full UI card. Its parts and painting belong to the card painters; until they exist it is the face
// object that card views switch on and off.
class NewCardUIDisplayer : public Platform::Behaviour {};

}  // namespace VMR::Core::Services::Cards
