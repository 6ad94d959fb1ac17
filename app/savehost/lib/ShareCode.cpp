/*
 * Encodes a text as a QR code and returns it as the bytes of a grayscale PNG. libqrencode gives
 * one byte per module; these are blown up into a square pixel buffer with a white margin, and
 * libpng compresses that buffer through a callback that appends to a string, so no file is
 * touched.
 */
#include "app/savehost/lib/ShareCode.h"

#include <png.h>
#include <qrencode.h>

#include <memory>
#include <vector>

namespace SaveHost {

namespace {

constexpr int ShareQuietModules = 4;

void AppendPngBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::string*>(png_get_io_ptr(png));
  out->append(reinterpret_cast<const char*>(data), length);
}

// Nothing is buffered here, yet libpng needs the function: given a null flush callback it falls
// back to its own, which treats the io pointer as a FILE.
void FlushPngBytes(png_structp) {}

} // namespace

std::optional<std::string> MakeShareCodePng(std::string_view text, int moduleSize) {
  const std::string address(text);
  std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
      QRcode_encodeString(address.c_str(), 0, QR_ECLEVEL_M, QR_MODE_8, 1), &QRcode_free);
  if (!code || moduleSize < 1) {
    return std::nullopt;
  }
  // A 21-module code at 8 pixels per module gives (21 + 8) * 8 = 232 pixels a side.
  const int modules = code->width + 2 * ShareQuietModules;
  const int side = modules * moduleSize;
  std::vector<png_byte> pixels(static_cast<size_t>(side) * static_cast<size_t>(side), 255);
  for (int y = 0; y < code->width; ++y) {
    for (int x = 0; x < code->width; ++x) {
      if ((code->data[y * code->width + x] & 1U) == 0) {
        continue; // bit 0 set: a dark module
      }
      for (int py = 0; py < moduleSize; ++py) {
        const size_t row =
            static_cast<size_t>((y + ShareQuietModules) * moduleSize + py) * static_cast<size_t>(side);
        for (int px = 0; px < moduleSize; ++px) {
          pixels[row + static_cast<size_t>((x + ShareQuietModules) * moduleSize + px)] = 0;
        }
      }
    }
  }

  std::string out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return std::nullopt;
  }
  std::vector<png_bytep> rows(static_cast<size_t>(side));
  for (int y = 0; y < side; ++y) {
    rows[static_cast<size_t>(y)] = pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(side);
  }
  // libpng reports errors by jumping back here. The string and the vectors are built above this
  // point, so the jump skips no destructor and the return frees them.
  if (setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_write_struct(&png, &info);
    return std::nullopt;
  }
  png_set_write_fn(png, &out, &AppendPngBytes, &FlushPngBytes);
  png_set_IHDR(png, info, static_cast<png_uint_32>(side), static_cast<png_uint_32>(side), 8,
               PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

} // namespace SaveHost
