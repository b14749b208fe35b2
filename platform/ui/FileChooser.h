#pragma once

#include <QString>
#include <string_view>

#include "platform/ui/FileDialogService.h"

namespace ink {

// Qt's own file dialog, in the dialog colours.
class FileChooser : public FileDialogService {
public:
    std::optional<std::filesystem::path> Open(const FileDialogRequest& request) override;
    std::optional<std::filesystem::path> Save(const FileDialogRequest& request) override;

    // "IKW files (*.ikw)|*.ikw|" becomes "IKW files (*.ikw)"; a name that
    // does not show its patterns gets them added in brackets.
    static QString QtFilter(std::string_view filter);

private:
    std::optional<std::filesystem::path> Run(const FileDialogRequest& request, bool save);
};

}  // namespace ink
