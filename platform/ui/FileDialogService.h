#pragma once

#include <filesystem>
#include <optional>
#include <string>

class QWidget;

namespace ink {

struct FileDialogRequest {
    std::string title;  // empty: the dialog's usual title
    // Pairs of a shown name and its patterns, every part ended by a bar:
    // "IKW files (*.ikw)|*.ikw|". Several patterns are separated by ";".
    std::string filter;
    std::string defaultExtension;  // added to a typed name without one
    std::string initialName;
    std::filesystem::path startFolder;  // empty: the current directory
    bool mustExist = false;             // open: only existing files
    bool confirmReplace = false;        // save: ask before replacing a file
    QWidget* owner = nullptr;
};

// The standard open and save dialogs. Nothing when the player cancels.
class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    virtual std::optional<std::filesystem::path> Open(const FileDialogRequest& request) = 0;
    virtual std::optional<std::filesystem::path> Save(const FileDialogRequest& request) = 0;
};

}  // namespace ink
