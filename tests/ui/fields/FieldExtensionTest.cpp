/*
 * Checks when a field reports its input as applied: when the focus leaves its input and, for text
 * and number fields, also when the mouse is released on the label. A field made of parts reports
 * through one callback for as long as the registration lives.
 */
#include "vantorel/ui/fields/FieldExtension.h"
#include "vantorel/platform/toolkit/Controls.h"
#include "vantorel/platform/toolkit/Panel.h"
#include "vantorel/platform/toolkit/VectorFields.h"

#include <gtest/gtest.h>

#include <memory>

namespace Vantorel::Common::UI {
namespace {

namespace Toolkit = Platform::Toolkit;

TEST(FieldExtensionTest, APlainFieldCommitsWhenItsInputAreaLosesTheFocus) {
    Toolkit::Panel panel;
    auto& toggle = panel.GetRoot().Add(std::make_unique<Toolkit::Toggle>("Armed"));
    // Lets the input area take the focus, so that ClearFocus has something to take away.
    toggle.GetInputElement().SetFocusable(true);
    int commits = 0;
    auto registration = FieldExtension::RegisterInputAppliedCallback(toggle, [&commits] { ++commits; });

    toggle.GetInputElement().Focus();
    toggle.GetLabelElement().SendMouseUp({}); // only text and number fields commit on their label
    EXPECT_EQ(commits, 0);
    panel.ClearFocus();
    EXPECT_EQ(commits, 1);
}

TEST(FieldExtensionTest, ACompositeFieldSharesOneCallbackAmongItsPartsWhileTheRegistrationLives) {
    Toolkit::Panel panel;
    auto& field = panel.GetRoot().Add(std::make_unique<Toolkit::Vector3Field>("Offset"));
    int commits = 0;
    // Held by pointer so that the test can end the registration midway while the field lives on.
    auto registration = std::make_unique<FieldExtension::Registration>(
        FieldExtension::RegisterInputAppliedCallback(field, [&commits] { ++commits; }));

    for (std::size_t part = 0; part < 3; ++part) {
        // Focusing a part takes the focus from the one before, which commits parts 0 and 1 inside
        // the loop; ClearFocus commits part 2.
        field.GetPart(part).GetTextInput().Focus();
        field.GetPart(part).GetLabelElement().SendMouseUp({});
    }
    panel.ClearFocus();
    EXPECT_EQ(commits, 6); // three labels released, three inputs left

    registration.reset();
    field.GetPart(0).GetLabelElement().SendMouseUp({});
    EXPECT_EQ(commits, 6);
}

} // namespace
} // namespace Vantorel::Common::UI
