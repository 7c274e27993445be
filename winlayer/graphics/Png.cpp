/*
 * Converts between Image and 8-bit RGB PNG files with libpng's simplified API, going through a
 * packed buffer of three bytes per pixel.
 */
#include "winlayer/graphics/Png.h"

#include <png.h>

namespace winlayer {

bool SavePng(const Image& image, const std::string& path)
{
    // An empty image writes no file.
    if (image.IsEmpty())
        return false;
    std::vector<unsigned char> rgb;
    rgb.reserve(image.Pixels().size() * 3);
    for (Rgb pixel : image.Pixels())
        rgb.insert(rgb.end(), {pixel.r, pixel.g, pixel.b});

    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.Width());
    png.height = static_cast<png_uint_32>(image.Height());
    png.format = PNG_FORMAT_RGB;
    // A row stride of 0 tells libpng the rows are packed, width * 3 bytes each, as the buffer was
    // filled.
    const bool written = png_image_write_to_file(&png, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
    png_image_free(&png);
    return written;
}

std::optional<Image> LoadPng(const std::string& path)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str()))
        return std::nullopt;
    // Asking for RGB once the header is read makes libpng convert palette or grey files to the
    // same three-byte layout.
    png.format = PNG_FORMAT_RGB;
    std::vector<unsigned char> rgb(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, rgb.data(), 0, nullptr)) {
        png_image_free(&png);
        return std::nullopt;
    }
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            // The rows are packed, so pixel (x, y) starts at byte (y * width + x) * 3.
            const unsigned char* p = &rgb[(static_cast<std::size_t>(y) * image.Width() + x) * 3];
            image.Set(x, y, Rgb{p[0], p[1], p[2]});
        }
    return image;
}

}  // namespace winlayer
