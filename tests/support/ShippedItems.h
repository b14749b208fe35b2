#pragma once

#include <filesystem>

namespace ink::test {

// The content the game ships, in the source tree.
inline std::filesystem::path ShippedItems() {
    return std::filesystem::path(INKWARDEN_FIXTURES).parent_path().parent_path() / "Items";
}

}  // namespace ink::test
