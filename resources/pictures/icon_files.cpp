// Build-time tool: writes the program's icon files into the folder named on the command
// line, passabanda.ico (32 × 32 and 16 × 16, in 16 colours and in 32 bits) and
// passabanda-<N>.png for the usual desktop sizes. It runs on the build machine, also when the
// program is cross-built.
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "resources/pictures/icon.h"
#include "resources/pictures/image_files.h"

namespace {

void Write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: icon_files <output folder>\n";
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder);
        Write(folder / "passabanda.ico", resources::ProgramIconFile());
        for (int size : {16, 24, 32, 48, 64, 128, 256})
            Write(folder / ("passabanda-" + std::to_string(size) + ".png"),
                  resources::PngFile(resources::ScaledIcon(size)));
    } catch (const std::exception& e) {
        std::cerr << "icon_files: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
