#pragma once

#include <QString>
#include <QStringList>
#include <optional>

/** What an enrichment proposes for a note, already cleaned; empty values mean "nothing to say". */
struct NoteEnrichment {
    std::optional<QString> title;
    QString summary;
    QStringList highlights; ///< at most five, none empty
    QStringList tasks; ///< none empty
    QStringList topics; ///< none empty
};
