/*
 * Ties the generic vertical list pool to the inbox's line and model types and adds no behaviour of
 * its own.
 */
#pragma once

#include "missions/inbox/NewInboxMailPreviewModel.h"
#include "missions/inbox/NewInboxMailPreviewPoolEntry.h"
#include "ui/pooling/VerticalListPoolContainer.h"

namespace VMR::Assets::Core::Scenes::Transition::NewInbox::Scene {

// The inbox's pooled list of mail lines.
class NewInboxMailPreviewsPoolContainer
    : public ::VMR::Core::UI::VerticalListPoolContainer<::VMR::Core::Scenes::Transition::NewInbox::Scene::NewInboxMailPreviewPoolEntry,
                                                       ::VMR::Core::Scenes::Transition::NewInbox::Logic::NewInboxMailPreviewModelPtr> {
public:
    NewInboxMailPreviewsPoolContainer() = default;
    // Copying is left to the base's copy constructor; a field added to this class would have to be
    // copied here by hand.
    NewInboxMailPreviewsPoolContainer(const NewInboxMailPreviewsPoolContainer& other) : VerticalListPoolContainer(other) {}
};

}  // namespace VMR::Assets::Core::Scenes::Transition::NewInbox::Scene
