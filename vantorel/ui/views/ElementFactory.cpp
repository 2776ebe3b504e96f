/*
 * Builds a label from the moved-in title, tags it with the shared class and gives the caller
 * ownership.
 */
#include "vantorel/ui/views/ElementFactory.h"

namespace Vantorel::Common::UI {

std::unique_ptr<Platform::Toolkit::Label> ElementFactory::CreateTitleLabel(std::string title) {
    auto label = std::make_unique<Platform::Toolkit::Label>(std::move(title));
    label->AddClass(TitleLabelClass);
    return label;
}

} // namespace Vantorel::Common::UI
