#pragma once
// The named constants of the window layer, with the values that the Windows
// headers give them. The machinery of the layer uses them too, so they stand
// with it (core/Constants.h); the resource compiler reads the same list.

#include "winlayer/core/Constants.h"
