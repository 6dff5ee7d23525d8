#pragma once

#include <QList>
#include <QMap>
#include <QStringList>
#include <QVariant>
#include <optional>

#include "DialogueLine.h"
#include "Record.h"

class ActionItem;
Q_MOC_INCLUDE("ActionItem.h")

/** One recording: its transcript, speaker dialogue, AI enrichment and tasks. */
class Note : public Record {
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString transcript READ transcript WRITE setTranscript NOTIFY transcriptChanged)
    Q_PROPERTY(QVariantList dialogue READ dialogueVariant NOTIFY dialogueChanged)
    Q_PROPERTY(QVariantMap speakerNames READ speakerNamesVariant NOTIFY speakerNamesChanged)
    Q_PROPERTY(QStringList bullets READ bullets WRITE setBullets NOTIFY bulletsChanged)
    Q_PROPERTY(QVariant summary READ summaryVariant NOTIFY summaryChanged)
    Q_PROPERTY(QStringList topics READ topics WRITE setTopics NOTIFY topicsChanged)
    Q_PROPERTY(QVariant detectedLanguage READ detectedLanguageVariant NOTIFY detectedLanguageChanged)
    Q_PROPERTY(
        QStringList detectedLanguages READ detectedLanguages WRITE setDetectedLanguages NOTIFY detectedLanguagesChanged)
    Q_PROPERTY(double durationSeconds READ durationSeconds WRITE setDurationSeconds NOTIFY durationSecondsChanged)
    Q_PROPERTY(QList<ActionItem *> actions READ actions NOTIFY actionsChanged)
    // Derived, recomputed on every read.
    Q_PROPERTY(QString displayTitle READ displayTitle NOTIFY displayTitleChanged)
    Q_PROPERTY(QString preview READ preview NOTIFY previewChanged)
    Q_PROPERTY(QString formattedTranscript READ formattedTranscript NOTIFY transcriptChanged)
    Q_PROPERTY(bool hasDialogue READ hasDialogue NOTIFY dialogueChanged)
    Q_PROPERTY(QStringList orderedSpeakerIds READ orderedSpeakerIds NOTIFY dialogueChanged)
    Q_PROPERTY(QStringList displayLanguageCodes READ displayLanguageCodes NOTIFY displayLanguageCodesChanged)
public:
    /** A fresh empty note created now. */
    Note();
    Note(const QUuid &id, const QString &title, const QDateTime &createdAt, const QDateTime &updatedAt,
        const QString &transcript, const QList<DialogueLine> &dialogue = {},
        const QMap<QString, QString> &speakerNames = {}, const QStringList &bullets = {},
        const std::optional<QString> &summary = std::nullopt, const QStringList &topics = {},
        const std::optional<QString> &detectedLanguage = std::nullopt, const QStringList &detectedLanguages = {},
        double durationSeconds = 0, const QDateTime &deletedAt = {}, const QList<ActionItem *> &actions = {});
    ~Note() override;

    [[nodiscard]] Type recordType() const override { return Type::note; }

    [[nodiscard]] QString title() const { return m_title; }
    void setTitle(const QString &title);
    [[nodiscard]] QString transcript() const;
    void setTranscript(const QString &transcript);
    [[nodiscard]] const QList<DialogueLine> &dialogue() const;
    void setDialogue(const QList<DialogueLine> &dialogue);
    [[nodiscard]] QMap<QString, QString> speakerNames() const { return m_speakerNames; }
    void setSpeakerNames(const QMap<QString, QString> &speakerNames);
    [[nodiscard]] QStringList bullets() const { return m_bullets; }
    void setBullets(const QStringList &bullets);
    [[nodiscard]] std::optional<QString> summary() const { return m_summary; }
    void setSummary(const std::optional<QString> &summary);
    [[nodiscard]] QStringList topics() const { return m_topics; }
    void setTopics(const QStringList &topics);
    [[nodiscard]] std::optional<QString> detectedLanguage() const { return m_detectedLanguage; }
    void setDetectedLanguage(const std::optional<QString> &language);
    [[nodiscard]] QStringList detectedLanguages() const { return m_detectedLanguages; }
    void setDetectedLanguages(const QStringList &languages);
    [[nodiscard]] double durationSeconds() const { return m_durationSeconds; }
    void setDurationSeconds(double seconds);
    /** The note's tasks in stored order, trashed ones included. */
    [[nodiscard]] QList<ActionItem *> actions() const { return m_actions; }
    /** Makes the task belong to this note (same as task->setNote(this)). */
    void addAction(ActionItem *action);

    [[nodiscard]] QString displayTitle() const;
    [[nodiscard]] QString preview() const;
    [[nodiscard]] QString formattedTranscript() const;
    [[nodiscard]] bool hasDialogue() const;
    [[nodiscard]] QStringList orderedSpeakerIds() const;
    Q_INVOKABLE QString speakerDisplayName(const QString &speakerId) const;
    [[nodiscard]] QStringList displayLanguageCodes() const;
    /** Tasks not done first, then by creation time; ties keep their stored order. */
    [[nodiscard]] QList<ActionItem *> sortedActions() const;

    /** The dialogue as stored (JSON), without decoding it. */
    [[nodiscard]] QByteArray dialogueJson() const;

Q_SIGNALS:
    void titleChanged();
    void transcriptChanged();
    void dialogueChanged();
    void speakerNamesChanged();
    void bulletsChanged();
    void summaryChanged();
    void topicsChanged();
    void detectedLanguageChanged();
    void detectedLanguagesChanged();
    void durationSecondsChanged();
    void actionsChanged();
    void displayTitleChanged();
    void previewChanged();
    void displayLanguageCodesChanged();

private:
    friend class ActionItem;
    friend class ModelContext;
    friend struct NoteTable;
    friend struct ActionItemTable;

    [[nodiscard]] QVariantList dialogueVariant() const;
    [[nodiscard]] QVariantMap speakerNamesVariant() const;
    [[nodiscard]] QVariant summaryVariant() const;
    [[nodiscard]] QVariant detectedLanguageVariant() const;
    /** Keeps the stored JSON and decodes it on first use (opening a large library stays fast). */
    void setDialogueJson(const QByteArray &json);
    /** The dialogue as it is to be stored; JSON that could not be decoded is kept as it was read. */
    [[nodiscard]] QByteArray storedDialogueJson() const;
    /**
     * Transcript and dialogue are read from the store on first use (opening a large library stays fast). A part
     * that cannot be read stays unloaded: it reads as empty, and saves leave the stored copy alone.
     */
    void ensureBody() const;
    void attachAction(ActionItem *action);
    void detachAction(ActionItem *action);

    QString m_title;
    QString m_transcript;
    mutable bool m_transcriptLoaded = true;
    mutable bool m_dialogueLoaded = true;
    mutable std::optional<QList<DialogueLine>> m_dialogue;
    mutable QByteArray m_dialogueJson;
    QMap<QString, QString> m_speakerNames;
    QStringList m_bullets;
    std::optional<QString> m_summary;
    QStringList m_topics;
    std::optional<QString> m_detectedLanguage;
    QStringList m_detectedLanguages;
    double m_durationSeconds = 0;
    QList<ActionItem *> m_actions;
};
