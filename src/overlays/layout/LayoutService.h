#pragma once

#include <memory>

namespace VMR::Core::Services::Layout {

struct FooterModel;

// Header and footer of the overlay layer. Built by the overlay subsystem.
class LayoutService {
public:
    virtual ~LayoutService() = default;
    // Publishes the model as the current footer unless it is equivalent to it; absent clears the footer.
    virtual void ShowFooter(std::shared_ptr<const FooterModel> model) = 0;
};

}  // namespace VMR::Core::Services::Layout
