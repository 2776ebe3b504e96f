#pragma once

#include "vantorel/platform/core/Vectors.h"
#include "vantorel/platform/toolkit/Controls.h"

#include <array>
#include <cstddef>
#include <string>

namespace Vantorel::Platform::Toolkit {

namespace Detail {
template <class TVector>
struct VectorParts;
template <>
struct VectorParts<Vector2> {
    using Component = float;
    static constexpr std::size_t count = 2;
};
template <>
struct VectorParts<Vector3> {
    using Component = float;
    static constexpr std::size_t count = 3;
};
template <>
struct VectorParts<Vector2Int> {
    using Component = std::int32_t;
    static constexpr std::size_t count = 2;
};
template <>
struct VectorParts<Vector3Int> {
    using Component = std::int32_t;
    static constexpr std::size_t count = 3;
};

template <class TVector>
auto& ComponentOf(TVector& vector, std::size_t index) {
    if constexpr (VectorParts<TVector>::count == 2) {
        return index == 0 ? vector.x : vector.y;
    } else {
        return index == 0 ? vector.x : index == 1 ? vector.y : vector.z;
    }
}
} // namespace Detail

/// A field of a 2D or 3D vector, edited through one number field per component labelled X, Y and Z,
/// laid out in a row. The parts are not delayed; their commits are the field's commits.
template <class TVector>
class VectorField : public BaseField<TVector> {
    using Parts = Detail::VectorParts<TVector>;
    using Component = typename Parts::Component;

public:
    explicit VectorField(std::string label = {})
        : BaseField<TVector>(std::move(label)) {
        static constexpr std::array<const char*, 3> names = {"X", "Y", "Z"};
        this->GetInputElement().GetStyle().flexDirection = FlexDirection::Row;
        for (std::size_t index = 0; index < Parts::count; ++index) {
            auto& part =
                this->GetInputElement().Add(std::make_unique<TextValueField<Component>>(names[index]));
            part.GetStyle().flexGrow = 1.0f;
            parts_[index] = &part;
            partChanged_[index] = part.ValueChanged().Subscribe([this](const auto&) { TakeParts(); });
        }
        ShowParts();
    }

    [[nodiscard]] std::string_view GetTypeName() const override { return TypeNameOf(); }
    [[nodiscard]] TextValueField<Component>& GetPart(std::size_t index) const { return *parts_.at(index); }

protected:
    void OnValueSet() override { ShowParts(); }

private:
    static std::string_view TypeNameOf() {
        if constexpr (std::is_same_v<TVector, Vector2>) {
            return "Vector2Field";
        } else if constexpr (std::is_same_v<TVector, Vector3>) {
            return "Vector3Field";
        } else if constexpr (std::is_same_v<TVector, Vector2Int>) {
            return "Vector2IntField";
        } else {
            return "Vector3IntField";
        }
    }

    void TakeParts() {
        if (showing_) {
            return;
        }
        TVector value = this->GetValue();
        for (std::size_t index = 0; index < Parts::count; ++index) {
            Detail::ComponentOf(value, index) = parts_[index]->GetValue();
        }
        this->SetValue(value);
    }
    void ShowParts() {
        showing_ = true;
        TVector value = this->GetValue();
        for (std::size_t index = 0; index < Parts::count; ++index) {
            if (parts_[index] != nullptr) {
                parts_[index]->SetValueWithoutNotify(Detail::ComponentOf(value, index));
            }
        }
        showing_ = false;
    }

    std::array<TextValueField<Component>*, Parts::count> parts_{};
    std::array<Subscription, Parts::count> partChanged_;
    bool showing_ = false;
};

using Vector2Field = VectorField<Vector2>;
using Vector3Field = VectorField<Vector3>;
using Vector2IntField = VectorField<Vector2Int>;
using Vector3IntField = VectorField<Vector3Int>;

} // namespace Vantorel::Platform::Toolkit
