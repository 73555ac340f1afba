#pragma once
// PNG files written from rows given by the caller (a frame is written from where it was drawn,
// without a copy of it).

#include <cstdint>
#include <functional>
#include <string>

/// Writes a width x height PNG file whose rows, top first, `readRow` puts into `out` (RGB bytes
/// when `opaque`, RGBA otherwise); false with one error line when it cannot.
bool WritePng(const std::string& path, int width, int height, bool opaque,
              const std::function<void(int row, uint8_t* out)>& readRow);
