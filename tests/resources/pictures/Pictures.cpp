/*
 * Decodes bitmap resources on demand and caches each result by number, failures included, so each
 * file is parsed at most once.
 */
#include "Pictures.h"

#include <map>
#include <optional>

namespace corvex::picturetest {

const BmpImage* Bitmap(int number) {
    static std::map<int, std::optional<BmpImage>> decoded;
    auto found = decoded.find(number);
    if (found == decoded.end()) {
        const auto& bitmaps = LoadPictureResources().bitmaps;
        const auto bytes = bitmaps.find(number);
        found = decoded.emplace(number, bytes == bitmaps.end() ? std::nullopt : ReadBmp(bytes->second)).first;
    }
    // The failure is recorded again on every call for a bad number, not only on the first.
    if (!found->second) {
        ADD_FAILURE() << "picture " << number << " is missing or not a valid bitmap";
        return nullptr;
    }
    return &*found->second;
}

}  // namespace corvex::picturetest
