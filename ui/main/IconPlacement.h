#pragma once
// Where an icon goes to stand centred in a client area: when the margin is
// odd, the extra pixel goes to the left (top). Signed integer division, so a
// client smaller than the icon gives a negative corner rounded toward zero.

#include "winlayer/Types.h"

namespace corvex {

constexpr POINT CentredIconCorner(int clientWidth, int clientHeight, int iconWidth, int iconHeight)
{
    return {(clientWidth - iconWidth + 1) / 2, (clientHeight - iconHeight + 1) / 2};
}

}  // namespace corvex
