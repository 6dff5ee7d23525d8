/*
 * Holds one note's fields, reports edits to its context and derives the texts shown for it.
 * Transcript and dialogue may still be in the store, so their accessors first call ensureBody(),
 * which has the context fetch them; the dialogue then stays JSON until dialogue() decodes it. A
 * setter that finds a difference emits the property's signal, marks the record changed and, where
 * needed, then emits the signals of derived values. Links to tasks are made through the task's
 * setNote(), while attachAction() and detachAction() keep the list on this side.
 */
#include "Note.h"
#include "ModelLog.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <algorithm>

#include "ActionItem.h"
#include "ModelContext.h"
#include "TextUnits.h"
#include "TranscriptFormatter.h"

Note::Note()
    : Note(QUuid::createUuid(), QString(), QDateTime::currentDateTimeUtc(), QDateTime::currentDateTimeUtc(), QString())
{
}

Note::Note(const QUuid &id, const QString &title, const QDateTime &createdAt, const QDateTime &updatedAt,
    const QString &transcript, const QList<DialogueLine> &dialogue, const QMap<QString, QString> &speakerNames,
    const QStringList &bullets, const std::optional<QString> &summary, const QStringList &topics,
    const std::optional<QString> &detectedLanguage, const QStringList &detectedLanguages, double durationSeconds,
    const QDateTime &deletedAt, const QList<ActionItem *> &actions)
    : Record(id, createdAt, updatedAt, deletedAt)
    , m_title(title)
    , m_transcript(transcript)
    , m_dialogue(dialogue)
    , m_speakerNames(speakerNames)
    , m_bullets(bullets)
    , m_summary(summary)
    , m_topics(topics)
    , m_detectedLanguage(detectedLanguage)
    , m_detectedLanguages(detectedLanguages)
    , m_durationSeconds(durationSeconds)
{
    for (auto *action : actions)
        addAction(action);
    // Tasks announce isTrashed again whenever the note's deletion date changes, even from one
    // valid date to another, where the note's own isTrashedChanged() stays silent.
    connect(this, &Record::deletedAtChanged, this, [this] {
        for (auto *action : std::as_const(m_actions))
            Q_EMIT action->isTrashedChanged();
    });
}

Note::~Note()
{
    // Clears the tasks' pointers to this note, which would otherwise dangle; the loop deletes no
    // task.
    for (auto *action : std::as_const(m_actions))
        action->m_note = nullptr;
}

void Note::setTitle(const QString &title)
{
    if (assign(m_title, title, &Note::titleChanged))
        Q_EMIT displayTitleChanged();
}

QString Note::transcript() const
{
    ensureBody();
    return m_transcript;
}

void Note::ensureBody() const
{
    // Both flags start true, so a note built in memory never asks for a load. While either is
    // false, each access tries again; without a context the members are used as they are.
    if (m_transcriptLoaded && m_dialogueLoaded)
        return;
    if (auto *context = modelContext())
        context->loadBody(const_cast<Note *>(this));
}

void Note::setTranscript(const QString &transcript)
{
    // Loads first so that assign() compares with the stored text: setting the same text again then
    // emits nothing and marks nothing.
    ensureBody();
    // Even when the stored one could not be read, the transcript given here is the one to keep.
    m_transcriptLoaded = true;
    if (assign(m_transcript, transcript, &Note::transcriptChanged))
        Q_EMIT previewChanged();
}

// The reference points into the note. setDialogue() and setDialogueJson() replace or destroy the
// list behind it, so copy it before calling either.
const QList<DialogueLine> &Note::dialogue() const
{
    ensureBody();
    // Decodes once. Even after a failure the optional holds an (empty) list, so later calls
    // neither parse nor report again until setDialogueJson() resets it.
    if (!m_dialogue) {
        QString error;
        QJsonParseError parseError {};
        const auto document = QJsonDocument::fromJson(m_dialogueJson, &parseError);
        auto lines = document.isArray() ? DialogueLine::fromJsonArray(document.array(), &error) : std::nullopt;
        m_dialogue = lines.value_or(QList<DialogueLine> {});
        // Empty JSON counts as an empty dialogue, not as an error. Otherwise the reason is the
        // line decoder's, else the parser's, else "not a list", as for the valid JSON {}.
        if (lines || m_dialogueJson.isEmpty()) {
            m_dialogueJson.clear();
        } else {
            // The stored JSON stays as read, so that saving the note does not replace it with an empty dialogue.
            if (error.isEmpty())
                error = parseError.error != QJsonParseError::NoError ? parseError.errorString()
                                                                     : QStringLiteral("not a list");
            const auto reason = QStringLiteral("the stored dialogue is not valid: %1").arg(error);
            if (auto *context = modelContext())
                context->reportUnreadableBody(const_cast<Note *>(this), reason);
            else
                qCWarning(lcModel) << "the dialogue of note" << id() << "could not be read:" << reason;
        }
    }
    return *m_dialogue;
}

void Note::setDialogue(const QList<DialogueLine> &dialogue)
{
    ensureBody();
    m_dialogueLoaded = true;
    // A dialogue still held as JSON is not decoded for this comparison, so setting equal lines
    // then counts as a change.
    if (m_dialogue && *m_dialogue == dialogue)
        return;
    m_dialogue = dialogue;
    // Leftover JSON would take precedence in storedDialogueJson(), and the new lines would not be
    // stored.
    m_dialogueJson.clear();
    Q_EMIT dialogueChanged();
    markChanged();
}

void Note::setDialogueJson(const QByteArray &json)
{
    // Without the reset, dialogue() would go on returning the old list. No signal and no change
    // mark here, so reading a row does not make the note pending.
    m_dialogue.reset();
    m_dialogueJson = json;
}

QByteArray Note::dialogueJson() const
{
    ensureBody();
    return storedDialogueJson();
}

QByteArray Note::storedDialogueJson() const
{
    // Bytes not decoded yet, or kept after a failed decoding, are returned as read; otherwise the
    // list is encoded. Unlike dialogueJson(), this does not load the body first.
    if (!m_dialogue || !m_dialogueJson.isEmpty())
        return m_dialogueJson;
    return QJsonDocument(DialogueLine::toJsonArray(*m_dialogue)).toJson(QJsonDocument::Compact);
}

void Note::setSpeakerNames(const QMap<QString, QString> &speakerNames)
{
    assign(m_speakerNames, speakerNames, &Note::speakerNamesChanged);
}

void Note::setBullets(const QStringList &bullets)
{
    // Bullets stand in for a blank title and for an empty transcript, so both derived texts may
    // change with them.
    if (assign(m_bullets, bullets, &Note::bulletsChanged)) {
        Q_EMIT displayTitleChanged();
        Q_EMIT previewChanged();
    }
}

void Note::setSummary(const std::optional<QString> &summary)
{
    assign(m_summary, summary, &Note::summaryChanged);
}

void Note::setTopics(const QStringList &topics)
{
    assign(m_topics, topics, &Note::topicsChanged);
}

void Note::setDetectedLanguage(const std::optional<QString> &language)
{
    if (assign(m_detectedLanguage, language, &Note::detectedLanguageChanged))
        Q_EMIT displayLanguageCodesChanged();
}

void Note::setDetectedLanguages(const QStringList &languages)
{
    if (assign(m_detectedLanguages, languages, &Note::detectedLanguagesChanged))
        Q_EMIT displayLanguageCodesChanged();
}

void Note::setDurationSeconds(double seconds)
{
    assign(m_durationSeconds, seconds, &Note::durationSecondsChanged);
}

void Note::addAction(ActionItem *action)
{
    if (action)
        action->setNote(this);
}

void Note::attachAction(ActionItem *action)
{
    // Keeps a task from being listed or announced twice. The note is not marked changed, because
    // the task list is not one of its columns.
    if (m_actions.contains(action))
        return;
    m_actions.append(action);
    Q_EMIT actionsChanged();
}

void Note::detachAction(ActionItem *action)
{
    if (m_actions.removeOne(action))
        Q_EMIT actionsChanged();
}

QString Note::displayTitle() const
{
    // Trimming serves only the test; the title is returned with its surrounding blanks.
    if (!TextUnits::trimWhiteSpace(m_title).isEmpty())
        return m_title;
    for (const auto &bullet : m_bullets)
        if (!TextUnits::trimSpacesAndTabs(bullet).isEmpty())
            return TextUnits::characterPrefix(bullet, 60);
    return QCoreApplication::translate("Note", "New note");
}

QString Note::preview() const
{
    const auto cleaned = TextUnits::trimWhiteSpace(TranscriptFormatter::cleanTranscript(transcript()));
    if (!cleaned.isEmpty()) {
        const auto first = TranscriptFormatter::firstSentence(cleaned);
        auto rest = cleaned;
        // Every occurrence of the sentence goes: if it is "Yes.", then "Yes. Yes. Go on." becomes
        // "  Go on." before trimming.
        if (!first.isEmpty())
            rest.remove(first);
        rest = TextUnits::trimWhiteSpaceAndPunctuation(rest);
        // If nothing but the first sentence was there, the whole text is shown instead of a blank
        // preview.
        return rest.isEmpty() ? cleaned : rest;
    }
    const auto joined = TextUnits::trimWhiteSpace(m_bullets.join(QStringLiteral(" \u00B7 ")));
    if (!joined.isEmpty())
        return joined;
    return QCoreApplication::translate("Note", "No content yet");
}

QString Note::formattedTranscript() const
{
    const auto paragraphs = TranscriptFormatter::paragraphs(transcript(), 42);
    if (!paragraphs.isEmpty())
        return paragraphs.join(QStringLiteral("\n\n"));
    return TranscriptFormatter::cleanTranscript(transcript());
}

bool Note::hasDialogue() const
{
    // One line with a speaker id is enough; lines without any speaker do not count as a dialogue.
    const auto &lines = dialogue();
    return std::any_of(lines.begin(), lines.end(), [](const DialogueLine &line) { return !line.speakerId.isEmpty(); });
}

QStringList Note::orderedSpeakerIds() const
{
    // Lists ids by first appearance: lines by B, A, B give B, A. speakerDisplayName() numbers
    // speakers by this position, so another order would rename them.
    QStringList ids;
    for (const auto &line : dialogue())
        if (!line.speakerId.isEmpty() && !ids.contains(line.speakerId))
            ids.append(line.speakerId);
    return ids;
}

QString Note::speakerDisplayName(const QString &speakerId) const
{
    if (const auto name = m_speakerNames.constFind(speakerId); name != m_speakerNames.constEnd()) {
        const auto trimmed = TextUnits::trimWhiteSpace(*name);
        if (!trimmed.isEmpty())
            return trimmed;
    }
    // Position goes before the id's own digits: if "7" speaks first and has no name, it is
    // "Speaker 1".
    if (const auto index = orderedSpeakerIds().indexOf(speakerId); index >= 0)
        return QCoreApplication::translate("Note", "Speaker %1").arg(index + 1);
    if (speakerId.isEmpty())
        return QCoreApplication::translate("Note", "Speaker");
    // Anchored to the whole text: "$" alone also matches before a final line break.
    static const QRegularExpression integer(QRegularExpression::anchoredPattern(QStringLiteral("[+-]?[0-9]+")));
    // Only ids absent from the dialogue get here; "007" gives "Speaker 7". The pattern rejects
    // blanks around the digits, which toLongLong() would accept, and a number too large for it
    // falls through to the plain id.
    if (integer.match(speakerId).hasMatch()) {
        bool ok = false;
        const auto number = speakerId.toLongLong(&ok);
        if (ok)
            return QCoreApplication::translate("Note", "Speaker %1").arg(number);
    }
    return speakerId;
}

QStringList Note::displayLanguageCodes() const
{
    if (!m_detectedLanguages.isEmpty())
        return m_detectedLanguages;
    if (m_detectedLanguage)
        return { *m_detectedLanguage };
    return {};
}

QList<ActionItem *> Note::sortedActions() const
{
    // Sorts a copy, so m_actions keeps its stored order.
    auto sorted = m_actions;
    std::stable_sort(sorted.begin(), sorted.end(), [](const ActionItem *a, const ActionItem *b) {
        if (a->isDone() != b->isDone())
            return !a->isDone();
        return a->createdAt() < b->createdAt();
    });
    return sorted;
}

QVariantList Note::dialogueVariant() const
{
    QVariantList list;
    for (const auto &line : dialogue())
        list.append(QVariantMap {
            { QStringLiteral("id"), line.id.toString(QUuid::WithoutBraces) },
            { QStringLiteral("speakerId"), line.speakerId },
            { QStringLiteral("text"), line.text },
            { QStringLiteral("start"), line.start },
            { QStringLiteral("end"), line.end },
        });
    return list;
}

QVariantMap Note::speakerNamesVariant() const
{
    QVariantMap map;
    for (auto it = m_speakerNames.begin(); it != m_speakerNames.end(); ++it)
        map.insert(it.key(), it.value());
    return map;
}

QVariant Note::summaryVariant() const
{
    // An invalid variant means no summary; an empty summary still gives a valid variant with an
    // empty string.
    return m_summary ? QVariant(*m_summary) : QVariant();
}

QVariant Note::detectedLanguageVariant() const
{
    return m_detectedLanguage ? QVariant(*m_detectedLanguage) : QVariant();
}
