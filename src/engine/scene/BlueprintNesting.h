#pragma once

#include "engine/resources/Element.h"

// Resolves a blueprint's <use>, <param>, <edit> and <slot>, leaving nothing but nodes and behaviours. Throws a Failure
// with file and line when it cannot.
Element ResolveNesting(const Element& source);
