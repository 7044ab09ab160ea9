// vantro_asset_packer <ui/dist> <output.cpp>: writes the embedded asset table.
#include <fstream>
#include <iostream>

#include "assets/packer/packer.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: vantro_asset_packer <dist-dir> <output.cpp>\n";
    return 2;
  }
  try {
    const auto files = vantro::packer::packDirectory(argv[1]);
    const std::string source = vantro::packer::generateSource(files);
    const std::filesystem::path output(argv[2]);
    std::filesystem::create_directories(output.parent_path());
    // Write beside and rename, so an interrupted build never leaves half a table behind.
    const auto temporary = output.string() + ".tmp";
    {
      std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
      out << source;
      if (!out.flush()) throw std::runtime_error("cannot write " + temporary);
    }
    std::filesystem::rename(temporary, output);
    std::cout << "packed " << files.size() << " UI files into " << output.string() << "\n";
  } catch (const std::exception& error) {
    std::cerr << "vantro_asset_packer: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
