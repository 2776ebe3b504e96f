#pragma once

#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/core/Object.h"
#include "vantorel/platform/reflection/TypeRegistry.h"
#include "vantorel/platform/reflection/Value.h"
#include "vantorel/platform/toolkit/DataBinding.h"
#include "vantorel/platform/toolkit/Painter.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Vantorel::Platform::Toolkit::Testing {

/// A reflected value type with fields, for nested binding paths.
struct Shape {
    float slope = 0.0f;
    std::int32_t steps = 0;
    bool operator==(const Shape&) const = default;
};

/// An enumeration without a value 0.
enum class Mood : std::int32_t { Calm = 1, Angry = 2 };

inline void RegisterToolkitTestTypes() {
    static const bool registered = [] {
        auto& types = TypeRegistry::Instance();
        types.Struct<Shape>("Tests.Toolkit.Shape")
            .Field("Slope", &Shape::slope)
            .Field("Steps", &Shape::steps);
        types.Enum<Mood>("Tests.Toolkit.Mood")
            .Enumerator("Calm", Mood::Calm)
            .Enumerator("Angry", Mood::Angry);
        return true;
    }();
    (void)registered;
}

/// A data source of named properties. Writes through SetProperty are counted and notified; Change
/// stands for a change made elsewhere (the model under the view model) and notifies only on request.
class FakeSource : public Object, public IPropertySource, public INotifyBindablePropertyChanged {
public:
    std::map<std::string, Value, std::less<>> values;
    std::vector<std::string> writes; // the properties written through SetProperty, in order

    [[nodiscard]] Value GetProperty(std::string_view name) const override {
        auto found = values.find(name);
        return found != values.end() ? found->second : Value();
    }
    bool SetProperty(std::string_view name, const Value& value) override {
        auto found = values.find(name);
        if (found == values.end() || found->second.GetType() != value.GetType()) {
            return false;
        }
        found->second = value;
        writes.emplace_back(name);
        Notify(std::string(name));
        return true;
    }
    template <class T>
    void Change(const std::string& name, T value, bool notify = true) {
        values[name] = Value::From(std::move(value));
        if (notify) {
            Notify(name);
        }
    }
    template <class T>
    [[nodiscard]] const T& Get(const std::string& name) const {
        return values.at(name).Get<T>();
    }
    void Notify(std::string name) {
        propertyChanged_.Raise(*this, BindablePropertyChangedEventArgs{std::move(name)});
    }

    [[nodiscard]] Event<Object&, const BindablePropertyChangedEventArgs&>& PropertyChanged() override {
        return propertyChanged_;
    }

private:
    Event<Object&, const BindablePropertyChangedEventArgs&> propertyChanged_;
};

/// A data source that says it changed only through its view hash.
class HashedSource : public Object, public IPropertySource, public IDataSourceViewHashProvider {
public:
    Value value = Value::From(std::int32_t{0});
    std::int64_t hash = 0;

    [[nodiscard]] Value GetProperty(std::string_view name) const override {
        return name == "count" ? value : Value();
    }
    bool SetProperty(std::string_view /*name*/, const Value& /*value*/) override { return false; }
    [[nodiscard]] std::int64_t GetViewHashCode() const override { return hash; }
};

/// A painter that writes down what it is asked to draw, one line per call.
class RecordingPainter final : public Painter2D {
public:
    std::vector<std::string> calls;

    void SetStrokeColor(const Color& /*color*/) override { calls.emplace_back("stroke color"); }
    void SetFillColor(const Color& /*color*/) override { calls.emplace_back("fill color"); }
    void SetLineWidth(float width) override {
        calls.push_back("line width " + Value::From(width).ToString());
    }
    void SetLineJoin(LineJoin /*join*/) override { calls.emplace_back("line join"); }
    void SetLineCap(LineCap /*cap*/) override { calls.emplace_back("line cap"); }
    void BeginPath() override { calls.emplace_back("begin"); }
    void MoveTo(Vector2 point) override { calls.push_back("move " + Point(point)); }
    void LineTo(Vector2 point) override { calls.push_back("line " + Point(point)); }
    void Arc(Vector2 center, float radius, float /*startDegrees*/, float /*endDegrees*/) override {
        calls.push_back("arc " + Point(center) + " r" + Value::From(radius).ToString());
    }
    void Stroke() override { calls.emplace_back("stroke"); }
    void Fill(FillRule /*rule*/) override { calls.emplace_back("fill"); }

private:
    static std::string Point(Vector2 point) {
        return Value::From(point.x).ToString() + "," + Value::From(point.y).ToString();
    }
};

} // namespace Vantorel::Platform::Toolkit::Testing
