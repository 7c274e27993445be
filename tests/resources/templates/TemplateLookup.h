#pragma once
// Finding templates and controls of the program's bundle by number.

#include <cmath>

#include <gtest/gtest.h>

#include "winlayer/core/ResourceBundle.h"

namespace corvex::testing {

inline const winlayer::DialogTemplate& DialogById(int id)
{
    for (const winlayer::DialogTemplate& dialog : winlayer::Resources().dialogs)
        if (dialog.id == id) return dialog;
    ADD_FAILURE() << "no dialog template " << id;
    static const winlayer::DialogTemplate none{};
    return none;
}

inline const winlayer::ControlTemplate* ControlById(const winlayer::DialogTemplate& dialog, int id)
{
    for (const winlayer::ControlTemplate& control : dialog.controls)
        if (control.id == id) return &control;
    return nullptr;
}

// Dialog units to pixels at the fixed base units 6 x 13, halves rounded up.
inline int PixelsAcross(int units) { return static_cast<int>(std::floor(units * 6 / 4.0 + 0.5)); }
inline int PixelsDown(int units) { return static_cast<int>(std::floor(units * 13 / 8.0 + 0.5)); }

}  // namespace corvex::testing
