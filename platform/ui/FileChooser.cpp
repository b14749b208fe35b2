/*
 * Shows a modal Qt file dialog set up from a request and returns the first chosen path, or nothing
 * on cancel. Open and Save share Run, which differs between them only in accept mode and file
 * mode. Request texts are converted from code page 1252, and the filter is rewritten into Qt's
 * form first.
 */
#include "platform/ui/FileChooser.h"

#include <QDir>
#include <QFileDialog>
#include <QStringList>

#include "platform/TextCodec.h"
#include "platform/ui/DialogColours.h"

namespace ink {

QString FileChooser::QtFilter(std::string_view filter) {
    const QStringList parts = FromCp1252(filter).split(QLatin1Char('|'));
    QStringList entries;
    // The closing bar leaves an empty last part: "A|*.a|" splits into three, and the loop stops
    // after the one full pair.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString name = parts[i].trimmed();
        QString patterns = parts[i + 1].trimmed();
        if (name.isEmpty() && patterns.isEmpty()) {
            break;
        }
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        const QString shown = QStringLiteral("(%1)").arg(patterns);
        // With patterns "*.a;*.b", the name "Art" becomes "Art (*.a *.b)".
        entries << (name.endsWith(shown) ? name : QStringLiteral("%1 %2").arg(name, shown));
    }
    return entries.join(QStringLiteral(";;"));
}

std::optional<std::filesystem::path> FileChooser::Open(const FileDialogRequest& request) {
    return Run(request, false);
}

std::optional<std::filesystem::path> FileChooser::Save(const FileDialogRequest& request) {
    return Run(request, true);
}

std::optional<std::filesystem::path> FileChooser::Run(const FileDialogRequest& request, bool save) {
    QFileDialog dialog(request.owner);
    // A native dialog would not take the palette set next.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    ApplyDialogColours(dialog);
    if (!request.title.empty()) {
        dialog.setWindowTitle(FromCp1252(request.title));
    }
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // When saving, mustExist is ignored, since a new name has to be accepted.
    dialog.setFileMode(!save && request.mustExist ? QFileDialog::ExistingFile
                                                  : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmReplace);
    if (!request.filter.empty()) {
        dialog.setNameFilter(QtFilter(request.filter));
    }
    dialog.setDefaultSuffix(FromCp1252(request.defaultExtension));
    dialog.setDirectory(request.startFolder.empty()
                            ? QDir::currentPath()
                            : QString::fromStdString(request.startFolder.string()));
    if (!request.initialName.empty()) {
        dialog.selectFile(FromCp1252(request.initialName));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return std::filesystem::path(dialog.selectedFiles().front().toStdString());
}

}  // namespace ink
