#pragma once

#include "vantorel/platform/json/Node.h"
#include "vantorel/platform/toolkit/Style.h"

#include <string>

namespace Vantorel::Platform::Toolkit::Detail {

/// Reads a style object of a style sheet or a template ({"fontStyle": "Bold", "width": 120, ...}) into
/// `style`. False, with the reason in `error`, for an unknown key or a value of the wrong kind.
bool ReadStyle(const Json::Node& node, Style& style, std::string& error);

} // namespace Vantorel::Platform::Toolkit::Detail
