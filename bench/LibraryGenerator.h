#pragma once

#include <QRandomGenerator>
#include <QString>

class ModelContext;

/** The benchmarks' library: notes of meeting-like text, one every 50 minutes back from about 400 days ago. */
namespace LibraryGenerator {
/** Words drawn from a small meeting vocabulary until the text is at least `characters` long. */
[[nodiscard]] QString transcript(QRandomGenerator &random, int characters);
/** Inserts noteCount notes (5,000-character transcripts, 20 dialogue lines, 3 tasks each); does not save. */
void fill(ModelContext &context, int noteCount, QRandomGenerator &random);
}
