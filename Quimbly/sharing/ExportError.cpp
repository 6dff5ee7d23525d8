/*
 * Turns a failure kind, and for the three file failures a file name, into the translated sentence
 * shown to the user, returned together with the kind so that callers can still branch on it.
 */
#include "ExportError.h"

#include <QCoreApplication>

ExportError ExportError::make(Kind kind, const QString &fileName)
{
    // Used by the three file messages; the others name no file, so the default empty name does
    // them no harm.
    const auto quoted = QCoreApplication::translate("ExportError", "“%1”").arg(fileName);
    switch (kind) {
    case Kind::folderNotWritable:
        return { kind,
            QCoreApplication::translate(
                "ExportError", "Couldn't save %1: the folder can't be written to. Choose another folder.")
                .arg(quoted) };
    case Kind::diskFull:
        return { kind,
            QCoreApplication::translate("ExportError", "Couldn't save %1: there isn't enough space on the disk.")
                .arg(quoted) };
    case Kind::writeFailed:
        return { kind, QCoreApplication::translate("ExportError", "Couldn't save %1.").arg(quoted) };
    case Kind::renderFailed:
        return { kind, QCoreApplication::translate("ExportError", "Couldn't create the PDF of this note.") };
    case Kind::noMailHandler:
        return { kind,
            QCoreApplication::translate("ExportError", "No e-mail application is set up to open the draft.") };
    case Kind::draftTooLong:
        return { kind,
            QCoreApplication::translate("ExportError",
                "This note is too long for an e-mail draft. Download it as Markdown or PDF and attach the file "
                "instead.") };
    }
    // Reached when the value matches no enumerator. Leaving out a default case lets compilers warn
    // about a kind without a message.
    return { kind, QString() };
}
