#pragma once

#include <QObject>

class FakeProviderServer;

/**
 * What the insights screen tests need beyond a library: an AI key (or none) in the test's own keyring, and an
 * analyst on loopback whose answers they script. Lives as the QuimblyTest `InsightsFixture` singleton.
 */
class InsightsFixture : public QObject {
    Q_OBJECT
public:
    explicit InsightsFixture(QObject *parent = nullptr);

    /** Stores an OpenAI key, or removes every key; every provider then talks to the loopback analyst. */
    Q_INVOKABLE bool useKey(bool withKey);
    /** The analyst's next answer: one digest about the newest note, held back for a moment so the run is seen. */
    Q_INVOKABLE void answerSlowly();
    /** How many analyses reached the analyst so far. */
    Q_INVOKABLE int requestCount() const;

private:
    FakeProviderServer *m_server = nullptr;
};
