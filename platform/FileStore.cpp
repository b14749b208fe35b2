/*
 * Passes file writes on to the shared text-file helpers, or, in the scripted store, through one
 * routine that counts the call and may cut it short. A scripted failure comes from the kernel
 * inside the real write, so the helpers' own error handling runs too. The size limit and the
 * signal handler belong to the whole process, so both are put back before the routine returns.
 */
#include "platform/FileStore.h"

#include <csignal>
#include <system_error>

#include <sys/resource.h>
#include <sys/stat.h>

#include "platform/TextFile.h"

namespace ink {

bool DiskFileStore::Replace(const std::filesystem::path& path, std::string_view bytes) {
    return WriteFileAtomically(path, bytes);
}

bool DiskFileStore::Append(const std::filesystem::path& path, std::string_view bytes) {
    return AppendToFile(path, bytes);
}

bool DiskFileStore::MakeFolder(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // Asks for the outcome, since create_directories returns false for a folder that already
    // existed.
    return std::filesystem::is_directory(path, ec);
}

bool ScriptedFileStore::Run(const std::filesystem::path& path, std::string_view bytes,
                            bool append) {
    auto write = append ? &AppendToFile : &WriteFileAtomically;
    ++writes_;
    if (failures_ <= 0) {
        return write(path, bytes);
    }
    --failures_;
    // Files may grow only to where half of these bytes would end; past that
    // the kernel refuses the write (EFBIG instead of the signal).
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    const rlim_t start = ec ? 0 : static_cast<rlim_t>(size);
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    rlimit limit = saved;
    // Appending 10 bytes to a 100-byte file allows 105; replacing counts from zero and allows 5.
    limit.rlim_cur = bytes.size() / 2 + (append ? start : 0);
    // Ignored before the limit drops, because the signal's default action ends the process.
    auto* oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const bool ok = write(path, bytes);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    return ok;
}

bool ScriptedFileStore::Replace(const std::filesystem::path& path, std::string_view bytes) {
    return Run(path, bytes, false);
}

bool ScriptedFileStore::Append(const std::filesystem::path& path, std::string_view bytes) {
    return Run(path, bytes, true);
}

}  // namespace ink
