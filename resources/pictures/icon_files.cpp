// Build-time tool: writes the program's icon files into the folder named on the command
// line, passabanda.ico (16 to 256 pixels, ProgramIconFile) and passabanda-<N>.png for each
// size N named after it. It runs on the build machine, also when
// the program is cross-built.
#include <charconv>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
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
    if (argc < 2) {
        std::cerr << "usage: icon_files <output folder> [size...]\n";
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder);
        Write(folder / "passabanda.ico", resources::ProgramIconFile());
        for (int i = 2; i < argc; ++i) {
            const std::string_view text = argv[i];
            int size = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
            if (error != std::errc() || end != text.data() + text.size() || size < 1 || size > 256)
                throw std::invalid_argument("a size is 1 to 256 pixels, not " + std::string(text));
            Write(folder / ("passabanda-" + std::string(text) + ".png"),
                  resources::PngFile(resources::ScaledIcon(size)));
        }
    } catch (const std::exception& e) {
        std::cerr << "icon_files: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
