#pragma once

// Counts everything of which a long game could gather more and more.

#include <string>

// One line of "name=count".
std::string TakeCensus();
