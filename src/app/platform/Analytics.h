#pragma once

// What an analytics event carries: values by name, in the order in which they were added.

#include <string>
#include <utility>
#include <variant>
#include <vector>

using AnalyticsValue = std::variant<std::string, int, float>;
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;
