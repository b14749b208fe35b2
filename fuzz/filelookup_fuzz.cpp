// Name resolution, fed any bytes as a name that content gives: whatever it
// finds lies inside the program folder. A leading '@' stands for the program
// folder's own path, as the game writes it in front of many names.

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "platform/FileLookup.h"

namespace {

namespace fs = std::filesystem;

struct Folder {
    Folder() {
        base = fs::temp_directory_path() / ("inkwarden-lookup-fuzz-" + std::to_string(::getpid()));
        root = base / "prog";
        fs::create_directories(root / "Items" / "data");
        std::ofstream(root / "Items" / "data" / "K1.htf") << "T\n";
        std::ofstream(root / "Items" / "caf\xC3\xA9.dib") << "BM";
        std::ofstream(base / "outside.htf") << "secret\n";
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(base, ec);
    }
    fs::path base;
    fs::path root;
};

bool Inside(const fs::path& found, const fs::path& root) {
    std::error_code ec;
    const fs::path real = fs::weakly_canonical(found, ec);
    const fs::path top = fs::weakly_canonical(root, ec);
    const std::string r = real.string();
    const std::string t = top.string();
    return r == t || (r.size() > t.size() && r.compare(0, t.size(), t) == 0 && r[t.size()] == '/');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Folder folder;
    static const ink::FileLookup files(folder.root);
    std::string name(reinterpret_cast<const char*>(data), size);
    if (!name.empty() && name.front() == '@') {
        name = folder.root.string() + name.substr(1);
    }
    if (const auto found = files.Find(name)) {
        FUZZ_CHECK(Inside(*found, folder.root));
        FUZZ_CHECK(files.Allows(name));
    }
    if (name.find('\0') != std::string::npos) {
        FUZZ_CHECK(!files.Allows(name));
    }
    return 0;
}
