#pragma once

#include "AudioSourceDescriptor.h"
#include "RecordingViewModel.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QString>

class ModelDownloadModel;

/**
 * What the recording control, the recording overlay and the processing overlay show, worked out from the window's
 * recording session and its transcriber's published state. The views only draw it; their buttons call back into
 * the window, which decides what happens.
 */
class RecordingOverlayModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /** The window's RecordingViewModel; typed loosely so that QML can hand over the session it holds. */
    Q_PROPERTY(QObject *recorder READ recorderObject WRITE setRecorderObject NOTIFY recorderChanged)
    Q_PROPERTY(bool isStarting READ isStarting WRITE setStarting NOTIFY isStartingChanged)
    Q_PROPERTY(ModelDownloadModel *modelDownload READ modelDownload CONSTANT)
    Q_PROPERTY(Face face READ face NOTIFY changed)
    Q_PROPERTY(bool isRecording READ isRecording NOTIFY changed)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY changed)
    Q_PROPERTY(bool showsRecordingContent READ showsRecordingContent NOTIFY changed)
    Q_PROPERTY(bool isCall READ isCall NOTIFY changed)
    Q_PROPERTY(QString statusWord READ statusWord NOTIFY changed)
    Q_PROPERTY(QString elapsedText READ elapsedText NOTIFY changed)
    Q_PROPERTY(QString caption READ caption NOTIFY changed)
    Q_PROPERTY(bool hasCaption READ hasCaption NOTIFY changed)
    Q_PROPERTY(QList<float> energy READ energy NOTIFY changed)
    Q_PROPERTY(QString sourceSymbol READ sourceSymbol NOTIFY changed)
    Q_PROPERTY(QString sourceHelp READ sourceHelp NOTIFY changed)
    Q_PROPERTY(QString preparingText READ preparingText NOTIFY changed)
    Q_PROPERTY(double transcriptionProgress READ transcriptionProgress NOTIFY changed)
    Q_PROPERTY(QString transcriptionProgressText READ transcriptionProgressText NOTIFY changed)
    Q_PROPERTY(QString listenShortcutText READ listenShortcutText NOTIFY changed)
public:
    /** The face of the top bar's recording control. */
    enum class Face { StartButton, Preparing, Recording };
    Q_ENUM(Face)

    explicit RecordingOverlayModel(QObject *parent = nullptr);
    ~RecordingOverlayModel() override;

    /** The elapsed time as the app writes durations: "mm:ss", minutes not capped (3725 s reads 62:05). */
    [[nodiscard]] static QString elapsedText(double seconds);
    /** The status word of a recording, in capitals: a call is "RECORDING CALL", the microphone "LISTENING". */
    [[nodiscard]] static QString statusWord(bool isCall);
    /** The badge of a recording's source; the microphone's is looked up from the current input device. */
    [[nodiscard]] static AudioSourceDescriptor sourceBadge(bool isCall);

    [[nodiscard]] RecordingViewModel *recorder() const { return m_recorder; }
    [[nodiscard]] QObject *recorderObject() const { return m_recorder; }
    void setRecorder(RecordingViewModel *recorder);
    void setRecorderObject(QObject *recorder);
    [[nodiscard]] bool isStarting() const { return m_isStarting; }
    void setStarting(bool starting);
    [[nodiscard]] ModelDownloadModel *modelDownload() const { return m_download; }

    [[nodiscard]] Face face() const;
    [[nodiscard]] bool isRecording() const { return m_isRecording; }
    [[nodiscard]] bool isSaving() const { return m_isSaving; }
    /** Once the transcriber records, or when no start is under way, the card shows the recording itself. */
    [[nodiscard]] bool showsRecordingContent() const { return !m_isStarting || m_isRecording; }
    [[nodiscard]] bool isCall() const { return m_isCall; }
    [[nodiscard]] QString statusWord() const { return statusWord(m_isCall); }
    [[nodiscard]] QString elapsedText() const { return elapsedText(m_elapsed); }
    /** The live caption, or the hint that nothing has been recognised yet. */
    [[nodiscard]] QString caption() const;
    [[nodiscard]] bool hasCaption() const { return !m_liveText.isEmpty(); }
    [[nodiscard]] QList<float> energy() const { return m_energy; }
    [[nodiscard]] QString sourceSymbol() const { return badge().symbol; }
    [[nodiscard]] QString sourceHelp() const { return badge().label; }
    /** The preparing pill's text: the download's percentage while the model downloads. */
    [[nodiscard]] QString preparingText() const;
    [[nodiscard]] double transcriptionProgress() const { return m_transcriptionProgress; }
    [[nodiscard]] QString transcriptionProgressText() const;
    /** The key hint of the Listen button, in this platform's words. */
    [[nodiscard]] static QString listenShortcutText();

Q_SIGNALS:
    void recorderChanged();
    void isStartingChanged();
    void changed();

private:
    void refresh();
    [[nodiscard]] const AudioSourceDescriptor &badge() const;

    QPointer<RecordingViewModel> m_recorder;
    QList<QMetaObject::Connection> m_connections;
    ModelDownloadModel *m_download;
    bool m_isStarting = false;

    // The last state read from the session and its transcriber.
    bool m_isRecording = false;
    bool m_isSaving = false;
    bool m_isCall = false;
    double m_elapsed = 0;
    QString m_liveText;
    QList<float> m_energy;
    double m_transcriptionProgress = 0;
    mutable AudioSourceDescriptor m_badge;
    mutable bool m_badgeStale = true;
};
