#pragma once

#include <filesystem>
#include <string_view>

namespace ink {

// Writes of the player's files. The game writes only through this, so tests
// can make a write fail and watch that nothing half-written is left.
class FileStore {
public:
    virtual ~FileStore() = default;
    // Replaces the file whole (WriteFileAtomically); false leaves the old
    // file as it was.
    [[nodiscard]] virtual bool Replace(const std::filesystem::path& path,
                                       std::string_view bytes) = 0;
    // Appends in one write, creating the file when missing (AppendToFile).
    [[nodiscard]] virtual bool Append(const std::filesystem::path& path,
                                      std::string_view bytes) = 0;
    // Creates the folder and any missing parents; true when it exists after.
    [[nodiscard]] virtual bool MakeFolder(const std::filesystem::path& path) = 0;
};

class DiskFileStore : public FileStore {
public:
    [[nodiscard]] bool Replace(const std::filesystem::path& path, std::string_view bytes) override;
    [[nodiscard]] bool Append(const std::filesystem::path& path, std::string_view bytes) override;
    [[nodiscard]] bool MakeFolder(const std::filesystem::path& path) override;
};

// For tests: the disk store, whose next writes can be made to fail half-way
// through for real (the process's file-size limit stops the write when half
// the bytes are in).
class ScriptedFileStore : public DiskFileStore {
public:
    [[nodiscard]] bool Replace(const std::filesystem::path& path, std::string_view bytes) override;
    [[nodiscard]] bool Append(const std::filesystem::path& path, std::string_view bytes) override;

    void FailNextWrites(int count) { failures_ = count; }
    int Writes() const { return writes_; }

private:
    bool Run(const std::filesystem::path& path, std::string_view bytes, bool append);

    int failures_ = 0;
    int writes_ = 0;
};

}  // namespace ink
