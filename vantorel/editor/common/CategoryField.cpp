/*
 * Connects a category text field to its item in both directions. Edits leave through the stored
 * setter, while the item's category comes in either by a one-way binding or by a silent write. The
 * field belongs to its container and is held here by a handle, so each later step first checks
 * that it is still there.
 */
#include "vantorel/editor/common/CategoryField.h"

#include "vantorel/platform/toolkit/DataBinding.h"
#include "vantorel/ui/views/ElementExtension.h"

#include <memory>
#include <utility>

namespace Vantorel::Cognara::UI {

void CategoryField::Build(Platform::Toolkit::Element& container, Setter setter) {
    Adopt(container.Add(std::make_unique<Platform::Toolkit::TextField>("Category")), std::move(setter));
}

void CategoryField::Adopt(Platform::Toolkit::TextField& field, Setter setter) {
    setter_ = std::move(setter);
    // A delayed field reports its text on commit: typing "Move" calls the setter once, not four
    // times, so one edit makes one category change.
    field.SetDelayed(true);
    committed_ =
        field.ValueChanged().Subscribe([this](const Platform::Toolkit::ChangeEvent<std::string>& change) {
            if (setter_) {
                setter_(change.newValue);
            }
        });
    field_ = &field;
}

void CategoryField::ClearBindings() {
    if (Platform::Toolkit::TextField* field = field_.Get()) {
        field->ClearBindings();
    }
}

void CategoryField::Disable() {
    if (Platform::Toolkit::TextField* field = field_.Get()) {
        field->SetEnabled(false);
    }
}

void CategoryField::Bind() {
    if (Platform::Toolkit::TextField* field = field_.Get()) {
        // One way only: the edit already reaches the item through the setter, and a two-way
        // binding would write it a second time.
        Common::UI::Extensions::ElementExtension::SetDataBinding(*field, "value", "Category",
                                                                 Platform::Toolkit::BindingMode::ToTarget);
    }
}

void CategoryField::WriteWithoutNotify(const std::string& category) {
    if (Platform::Toolkit::TextField* field = field_.Get()) {
        field->SetValueWithoutNotify(category);
    }
}

} // namespace Vantorel::Cognara::UI
