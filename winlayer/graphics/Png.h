#pragma once
// PNG files through libpng: for saving renders and comparing screenshots.

#include <optional>
#include <string>

#include "winlayer/graphics/Image.h"

namespace winlayer {

bool SavePng(const Image& image, const std::string& path);
std::optional<Image> LoadPng(const std::string& path);

}  // namespace winlayer
