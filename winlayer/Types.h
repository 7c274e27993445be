#pragma once
// The plain types of the Windows programming model, as the program's code
// spells them. The machinery of the layer is written in the same words, so
// they stand with it (core/Types.h).

#include "winlayer/core/Types.h"
