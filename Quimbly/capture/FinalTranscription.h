#pragma once

#include "DialogueLine.h"

#include <QList>
#include <QString>
#include <optional>

/** What a finished recording turned into: the cleaned text, its dialogue and the languages heard. */
struct FinalTranscription {
    QString text;
    QList<DialogueLine> dialogue;
    std::optional<QString> detectedLanguage;
    /** Languages of the recognised windows, each once, in order of first appearance. */
    QStringList detectedLanguages;
};
