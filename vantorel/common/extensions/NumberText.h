#pragma once

#include <cstdint>
#include <string>

/// Numbers in their default text form, the same on every device and in every locale: integers in
/// decimal, floats in the shortest form that reads back to the same bits ("0.1", "1e-05", "-0"), and
/// NaN and the infinities as "NaN", "Infinity" and "-Infinity".
namespace Vantorel::Common::Extensions {

void AppendNumber(std::string& text, std::int32_t value);
void AppendNumber(std::string& text, std::uint32_t value);
void AppendNumber(std::string& text, std::int64_t value);
void AppendNumber(std::string& text, float value);
void AppendNumber(std::string& text, double value);

} // namespace Vantorel::Common::Extensions
