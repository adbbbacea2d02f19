/*
 * Tells the page's card details apart from its craft view.
 */
#pragma once

namespace VMR::Core::Scenes::Main::NewCollection::Branches::ItemDetails {

enum class ItemDetailsView { CardDetails = 0, Craft = 1 };

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::ItemDetails
