// SPDX-License-Identifier: GPL-2.0-or-later
// Writes the program's icon into an icon theme folder: DIR/scalable/apps/
// morvandia.svg, and DIR/<size>x<size>/apps/morvandia.png for each size
// given. Usage: morvandia_icons DIR SIZE...
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "hosts/window/png_file.h"
#include "tools/icon_picture.h"

namespace {

// Draws the icon once and writes it as one SVG file and as a PNG file for each size asked for.
// Both writers create their folder first and report a failure through Refused, whose false travels
// back to main and becomes exit code 1.
bool Refused(const std::filesystem::path& file) {
  std::fprintf(stderr, "morvandia_icons: no se pudo escribir %s\n", file.c_str());
  return false;
}

bool WriteSvg(const std::filesystem::path& folder, const std::string& svg) {
  std::error_code error;
  // The error is not read: if the folder is missing, opening the file fails and is reported there.
  std::filesystem::create_directories(folder, error);
  const std::filesystem::path file = folder / "morvandia.svg";
  std::ofstream out(file);
  out << svg;
  // Closing flushes the buffered text, so a late write error still shows in the test of the stream
  // below.
  out.close();
  return out ? true : Refused(file);
}

bool WritePng(const std::filesystem::path& folder, const icon::Picture& picture, int size_px) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const std::filesystem::path file = folder / "morvandia.png";
  return hosts::WritePng(file.string(), size_px, size_px, picture) ? true : Refused(file);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("Uso: morvandia_icons CARPETA [TAMAÑO...]\n", stderr);
    return 2;
  }
  const std::filesystem::path theme = argv[1];
  const icon::Picture drawn = icon::DrawIcon();
  bool written = WriteSvg(theme / "scalable" / "apps", icon::SvgOf(drawn, icon::kDrawnSizePx));
  for (int i = 2; i < argc; ++i) {
    const std::string size = argv[i];
    const int size_px = std::stoi(size);
    // With &= the file is written even after an earlier failure, which && would skip.
    written &= WritePng(theme / (size + "x" + size) / "apps",
                        icon::Resample(drawn, icon::kDrawnSizePx, size_px), size_px);
  }
  return written ? 0 : 1;
}
