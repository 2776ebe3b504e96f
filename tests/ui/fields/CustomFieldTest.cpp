/*
 * Checks when a custom field clones its template and where the children added to it end up. Each
 * test builds a CountingField, calls Initialize and compares the field's input area with what the
 * hook recorded. Cloning belongs to Initialize rather than to the constructor, so the hook runs on
 * a fully built object.
 */
#include "vantorel/ui/fields/CustomField.h"
#include "vantorel/platform/toolkit/Controls.h"
#include "vantorel/platform/toolkit/Templates.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Vantorel::Common::UI {
namespace {

namespace Toolkit = Platform::Toolkit;

constexpr std::string_view TemplatePath = "Tests/Fields/CustomFieldInput";

void AddTestTemplate() {
    Toolkit::Resources::Add(std::string(TemplatePath), R"({"elements": [
        {"type": "Label", "name": "First", "text": "one"},
        {"type": "Button", "name": "Second", "text": "two"}
    ]})");
}

/// Counts its hook and notes what it saw of its own construction.
class CountingField final : public CustomField<float> {
public:
    CountingField(std::string label, std::string path)
        : CustomField<float>(std::move(label), std::move(path)) {
        // The body runs after the base class is built, so finding this flag set in the hook shows
        // that the hook was not run during construction.
        constructed_ = true;
    }
    CountingField(std::string label, std::unique_ptr<Toolkit::Element> input, std::string path)
        : CustomField<float>(std::move(label), std::move(input), std::move(path)) {
        constructed_ = true;
    }

    int loaded = 0;
    bool sawConstructorBody = false;
    Toolkit::Element* foundFirst = nullptr;

protected:
    void OnVisualAssetLoaded() override {
        ++loaded;
        sawConstructorBody = constructed_;
        // Looked up inside the hook, to show that the template's elements are already in place
        // when it is called.
        foundFirst = GetContentContainer().Query("First");
    }

private:
    bool constructed_ = false;
};

TEST(CustomFieldTest, ClonesItsTemplateIntoTheInputAreaOnce) {
    AddTestTemplate();
    CountingField field("Curve", std::string(TemplatePath));
    field.Initialize();
    // The second call must do nothing; cloning again would leave four children and a count of two.
    field.Initialize();

    Toolkit::Element* input = field.GetVisualInput();
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input, &field.GetInputElement());
    EXPECT_EQ(input->GetName(), CustomFieldInput::VisualInputName);
    EXPECT_TRUE(input->IsPickingIgnored());
    EXPECT_EQ(input->GetStyle().flexDirection, Toolkit::FlexDirection::Row);
    ASSERT_EQ(input->GetChildCount(), 2u);
    EXPECT_EQ(input->GetChild(0).GetName(), "First");
    EXPECT_EQ(field.GetLabel(), "Curve");
    EXPECT_NE(field.GetVisualAsset(), nullptr);

    EXPECT_EQ(field.loaded, 1);
    EXPECT_TRUE(field.sawConstructorBody);
    EXPECT_EQ(field.foundFirst, &input->GetChild(0));
    EXPECT_EQ(&field.GetContentContainer(), input);

    // Children added to the field go after the template's, in the input area; the field keeps its
    // label and input area as its only children.
    Toolkit::Element& added = field.Add(std::make_unique<Toolkit::Element>("Added"));
    Toolkit::Element& inserted = field.Insert(0, std::make_unique<Toolkit::Element>("Inserted"));
    // The order is now Inserted, First, Second, Added: index 0 of Insert counts within the input
    // area, not among the field's own children.
    ASSERT_EQ(input->GetChildCount(), 4u);
    EXPECT_EQ(&input->GetChild(0), &inserted);
    EXPECT_EQ(&input->GetChild(3), &added);
    EXPECT_EQ(field.GetChildCount(), 2u);
}

TEST(CustomFieldTest, WithoutATemplateTheInputAreaStaysEmpty) {
    // The named path is one that AddTestTemplate does not add, so the outcome does not depend on
    // which tests ran before. The input area exists all the same, but the hook stays silent.
    for (const std::string& path : {std::string(), std::string("Tests/Fields/Nowhere")}) {
        SCOPED_TRACE(path);
        CountingField field("Curve", path);
        field.Initialize();
        ASSERT_NE(field.GetVisualInput(), nullptr);
        EXPECT_EQ(field.GetVisualInput()->GetChildCount(), 0u);
        EXPECT_EQ(field.GetVisualAsset(), nullptr);
        EXPECT_EQ(field.loaded, 0);
    }
}

TEST(CustomFieldTest, AGivenInputElementHoldsTheInputArea) {
    AddTestTemplate();
    auto input = std::make_unique<Toolkit::Element>("Frame");
    // The reference stays good after the move below, which hands over the pointer and leaves the
    // element at its address. The field must find this input area inside the frame instead of
    // making a second one.
    Toolkit::Element& visualInput = input->Add(std::make_unique<CustomFieldInput>());
    CountingField field("Reference", std::move(input), std::string(TemplatePath));
    field.Initialize();
    EXPECT_EQ(field.GetVisualInput(), &visualInput);
    EXPECT_EQ(visualInput.GetChildCount(), 2u);
    EXPECT_EQ(field.loaded, 1);
}

} // namespace
} // namespace Vantorel::Common::UI
