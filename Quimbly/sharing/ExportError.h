#pragma once

#include <QString>

/** Why an export did not reach its destination; `message` is the text shown to the user. */
struct ExportError {
    enum class Kind {
        folderNotWritable, ///< the file could not be created in the chosen folder
        diskFull, ///< the disk ran out of space while writing
        writeFailed, ///< any other failure while writing or replacing the file
        renderFailed, ///< the PDF could not be laid out
        noMailHandler, ///< no application opened the e-mail draft
        draftTooLong, ///< the draft is longer than a mail handler can be given
    };

    Kind kind = Kind::writeFailed;
    QString message;

    [[nodiscard]] static ExportError make(Kind kind, const QString &fileName = {});
};
