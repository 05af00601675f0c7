#include "platform/jpeg.h"

// jpeglib.h needs FILE and size_t declared before it.
#include <csetjmp>
#include <cstdio>
// clang-format off
#include <jpeglib.h>
// clang-format on

#include <algorithm>

namespace tf {
namespace {

/// The library reports a fault by a call that must not return, so Read keeps no local that has a destructor.
class Decoder {
 public:
  Decoder() {
    info.err = jpeg_std_error(&faults);
    info.client_data = &onFault;
    faults.error_exit = [](j_common_ptr failed) { std::longjmp(*static_cast<std::jmp_buf*>(failed->client_data), 1); };
    faults.output_message = [](j_common_ptr) {};
  }
  ~Decoder() { jpeg_destroy_decompress(&info); }
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;

  bool Read(std::string_view bytes, int sizeLimit, Bitmap& picture) {
    if (setjmp(onFault) != 0) return false;
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&info, TRUE);
    if (std::max(info.image_width, info.image_height) > static_cast<JDIMENSION>(sizeLimit)) return false;
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    picture = Bitmap(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
    while (info.output_scanline < info.output_height) {
      auto* row = reinterpret_cast<JSAMPLE*>(&picture.pixels[size_t{info.output_scanline} * info.output_width]);
      jpeg_read_scanlines(&info, &row, 1);
    }
    // A file that was cut short is only a warning.
    return faults.num_warnings == 0;
  }

 private:
  jpeg_decompress_struct info{};
  jpeg_error_mgr faults{};
  std::jmp_buf onFault;
};

}  // namespace

std::optional<Bitmap> DecodeJpeg(std::string_view bytes, int sizeLimit) {
  Bitmap picture;
  if (!Decoder().Read(bytes, sizeLimit, picture)) return std::nullopt;
  return picture;
}

}  // namespace tf
