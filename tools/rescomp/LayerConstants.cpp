/*
 * Builds a name-to-value map once, from the WINLAYER_CONSTANTS list, and searches it by
 * string_view through the transparent std::less<> comparator.
 */
#include "LayerConstants.h"

#include <map>
#include <string>

#include "winlayer/Constants.h"

namespace rescomp {

std::optional<std::uint32_t> FindLayerConstant(std::string_view name)
{
#define RESCOMP_CONSTANT_ENTRY(constantName, value) {#constantName, value},
    static const std::map<std::string, std::uint32_t, std::less<>> table = {
        WINLAYER_CONSTANTS(RESCOMP_CONSTANT_ENTRY)};
#undef RESCOMP_CONSTANT_ENTRY
    auto found = table.find(name);
    if (found == table.end()) return std::nullopt;
    return found->second;
}

}  // namespace rescomp
