#pragma once

#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/reflection/Type.h"
#include "vantorel/platform/reflection/Value.h"
#include "vantorel/platform/toolkit/DataBinding.h"
#include "vantorel/platform/toolkit/Element.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vantorel::Common::UI {

/// The input control that suits a value type known only at run time, behind an untyped value:
///
/// | value type                                   | control                  | commit (InputApplied)     |
/// |----------------------------------------------|--------------------------|---------------------------|
/// | int32, int64, float, double (max. 1000 chars)| integer/long/float/double| text input loses focus,   |
/// | string                                       | text field               | or mouse up on its label  |
/// | Float2, Float3, Int2, Int3, engine vectors   | vector field             | the same on an inner part |
/// | bool                                         | toggle                   | every change              |
/// | any enumeration (starts at its value 0)      | enumeration field        | every change              |
/// | anything else, or none                       | none: IsValid() is false |                           |
///
/// Text and number controls honour `isDelayed`. ValueChanged carries the control's value, for every
/// vector type the engine's vector. The value that GetValue reads and bindings move is of the field's
/// own value type, so a `Float2` field reads and writes a `Float2` property (see ConvertingVectorField).
///
/// Built in two phases, since CreateField is for subclasses to replace: construct, then Initialize()
/// once before anyone else sees the field.
class ValueField : public Platform::Toolkit::Element {
public:
    /// Text and number controls take at most this many characters.
    static constexpr std::int32_t MaxLength = 1000;

    /// `valueType` null: no control. Registered types live as long as the program.
    ValueField(const Platform::Type* valueType, bool isDelayed, std::string label);
    ~ValueField() override;

    [[nodiscard]] std::string_view GetTypeName() const override { return "ValueField"; }

    /// The second construction phase: makes the control with the most-derived CreateField and adds it
    /// as the only child. Only the first call does anything.
    void Initialize();
    [[nodiscard]] bool IsInitialized() const { return initialized_; }

    /// Raised with the control's new value at every change.
    [[nodiscard]] Platform::Event<const Platform::Value&>& ValueChanged() { return valueChanged_; }
    /// Raised when an edit is committed.
    [[nodiscard]] Platform::Event<>& InputApplied() { return inputApplied_; }

    /// The control, or null for a type without one. Owned by this field (its child).
    [[nodiscard]] Platform::Toolkit::Element* GetValueFieldConcrete() const { return valueFieldConcrete_; }
    [[nodiscard]] bool IsValid() const { return valueFieldConcrete_ != nullptr; }

    /// The control's "value"; empty without one.
    [[nodiscard]] Platform::Value GetValue() const;
    /// Writes the control's "value" with its change notification, so ValueChanged follows when the
    /// value differs. Nothing without a control or for a value it does not take.
    void SetValue(const Platform::Value& value);
    void SetValueWithoutNotify(const Platform::Value& value);

    /// Binds the control's "value" to the data source's property `sourcePropertyName`, replacing the
    /// binding there was. Nothing without a control.
    void SetValueDataBinding(
        std::string_view sourcePropertyName, Platform::Toolkit::BindingMode bindingMode,
        Platform::Toolkit::UpdateTrigger updateTrigger = Platform::Toolkit::UpdateTrigger::OnSourceChanged);

    void ClearMarginLeft();

protected:
    /// The control for `valueType`, wired to ValueChanged and InputApplied; null for a type without
    /// one. Subclasses supply controls of their own and fall back on this one.
    virtual std::unique_ptr<Platform::Toolkit::Element> CreateField(const Platform::Type* valueType,
                                                                    bool isDelayed, const std::string& label);

    /// Raise the events; nothing without subscribers.
    void RaiseValueChanged(const Platform::Value& newValue);
    void RaiseInputApplied();

private:
    template <class TField>
    std::unique_ptr<Platform::Toolkit::Element> CreateTextField(bool isDelayed, const std::string& label);
    // Raises ValueChanged at each change of a text, number or vector control, InputApplied at its commits.
    template <class TField>
    std::unique_ptr<Platform::Toolkit::Element> RelayChangesAndCommits(std::unique_ptr<TField> field);
    std::unique_ptr<Platform::Toolkit::Element> CreateVectorFieldFor(const Platform::Type& valueType,
                                                                     const std::string& label);
    std::unique_ptr<Platform::Toolkit::Element> CreateToggle(const std::string& label);
    std::unique_ptr<Platform::Toolkit::Element> CreateEnumField(const Platform::Type& valueType,
                                                                const std::string& label);

    const Platform::Type* valueType_;
    bool isDelayed_;
    std::string label_;
    bool initialized_ = false;
    Platform::Toolkit::Element* valueFieldConcrete_ = nullptr;
    Platform::Event<const Platform::Value&> valueChanged_;
    Platform::Event<> inputApplied_;
    std::vector<Platform::Subscription> controlChanged_; // the control's changes and commits
};

} // namespace Vantorel::Common::UI
