#pragma once
// The window layer's named constants (WS_CHILD, BS_OWNERDRAW, IDOK ...) by
// name, taken from the layer's own list so that script and code agree.

#include <cstdint>
#include <optional>
#include <string_view>

namespace rescomp {

std::optional<std::uint32_t> FindLayerConstant(std::string_view name);

}  // namespace rescomp
