#pragma once

#include "vantorel/platform/reflection/Value.h"
#include "vantorel/platform/toolkit/VectorFields.h"

#include <string>
#include <string_view>

namespace Vantorel::Common::UI {

/// A toolkit vector field for a value stored as one of the foundation's vectors (`Float2` and its
/// kin). It edits and reports the engine's vector, as every vector field does, but its bindable
/// "value" is the stored type: a binding reads a `Float2` property into it and writes a `Float2` back,
/// where the engine's vector would not fit the property. Its "value" takes either type.
template <class TVector, class TStored>
class ConvertingVectorField final : public Platform::Toolkit::VectorField<TVector> {
    using Base = Platform::Toolkit::VectorField<TVector>;

public:
    explicit ConvertingVectorField(std::string label = {})
        : Base(std::move(label)) {}

    [[nodiscard]] Platform::Value GetProperty(std::string_view name) const override {
        if (name == "value") {
            return Platform::Value::From(TStored(this->GetValue()));
        }
        return Base::GetProperty(name);
    }
    bool SetProperty(std::string_view name, const Platform::Value& value) override {
        if (const TStored* stored = StoredValue(name, value)) {
            this->SetValue(TVector(*stored));
            return true;
        }
        return Base::SetProperty(name, value);
    }
    bool SetPropertyWithoutNotify(std::string_view name, const Platform::Value& value) override {
        if (const TStored* stored = StoredValue(name, value)) {
            this->SetValueWithoutNotify(TVector(*stored));
            return true;
        }
        return Base::SetPropertyWithoutNotify(name, value);
    }

private:
    static const TStored* StoredValue(std::string_view name, const Platform::Value& value) {
        return name == "value" ? value.TryGet<TStored>() : nullptr;
    }
};

} // namespace Vantorel::Common::UI
