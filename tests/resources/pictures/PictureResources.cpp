// Reads the pictures from the resources compiled into the program.

#include <set>

#include "PictureResources.h"
#include "winlayer/core/ResourceBundle.h"

namespace corvex::picturetest {
namespace {

// Copies bitmaps first, then icons, into their tables by number. Both lists share one set of seen
// numbers, so a number repeated within a list or across the two lands in repeatedNumbers.
PictureResources Load() {
    const winlayer::ResourceBundle& bundle = winlayer::Resources();
    PictureResources resources;
    std::set<int> seen;
    auto take = [&](const auto& list, std::map<int, Bytes>& table) {
        for (const auto& resource : list) {
            if (!seen.insert(resource.id).second) resources.repeatedNumbers.push_back(resource.id);
            // On a repeat, the later bytes replace the earlier entry, but the number has already
            // been reported.
            table[resource.id] = Bytes(resource.bytes.begin(), resource.bytes.end());
        }
    };
    take(bundle.bitmaps, resources.bitmaps);
    take(bundle.icons, resources.icons);
    return resources;
}

}  // namespace

const PictureResources& LoadPictureResources() {
    // Loaded once, on the first call, and shared by every later caller.
    static const PictureResources resources = Load();
    return resources;
}

}  // namespace corvex::picturetest
