/*
 * Checks the list of transcription languages and how the chosen one is read back from the
 * settings. The list test fixes the count, both ends and the round trip through the stored names,
 * so adding a language means updating it. The settings test writes or removes the key through its
 * own QSettings and then asks for the current language.
 */
#include "TranscriptionLanguage.h"

#include <QSettings>
#include <QTest>

class TranscriptionLanguageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // These names decide where a default QSettings stores its values, so they are set before
        // any test creates one.
        QCoreApplication::setOrganizationName(QStringLiteral("QuimblyTests"));
        QCoreApplication::setApplicationName(QStringLiteral("TranscriptionLanguageTest"));
    }

    void casesInOrder()
    {
        const QList<TranscriptionLanguage> all = TranscriptionLanguages::all();
        QCOMPARE(all.size(), 12);
        QCOMPARE(all.first(), TranscriptionLanguage::automatic);
        QCOMPARE(all.last(), TranscriptionLanguage::dutch);
        for (const auto language : all)
            QCOMPARE(TranscriptionLanguages::fromRawValue(TranscriptionLanguages::rawValue(language)), language);
        QCOMPARE(
            TranscriptionLanguages::title(TranscriptionLanguage::portugueseBR), QStringLiteral("Português (Brasil)"));
        QCOMPARE(TranscriptionLanguages::engineCode(TranscriptionLanguage::automatic), QString());
        QCOMPARE(TranscriptionLanguages::engineCode(TranscriptionLanguage::korean), QStringLiteral("ko"));
    }

    void currentIsReadAfreshEachTime_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<TranscriptionLanguage>("expected");
        QTest::newRow("absent") << QVariant() << TranscriptionLanguage::automatic;
        QTest::newRow("german") << QVariant(QStringLiteral("german")) << TranscriptionLanguage::german;
        QTest::newRow("unknown value") << QVariant(QStringLiteral("klingon")) << TranscriptionLanguage::automatic;
        QTest::newRow("portuguese") << QVariant(QStringLiteral("portugueseBR")) << TranscriptionLanguage::portugueseBR;
    }

    void currentIsReadAfreshEachTime()
    {
        QFETCH(QVariant, stored);
        QFETCH(TranscriptionLanguage, expected);
        QSettings settings;
        // An invalid variant stands for a missing key. It has to be removed, as a value from an
        // earlier row or run may still be stored.
        if (stored.isValid())
            settings.setValue(QLatin1String(TranscriptionLanguages::settingsKey), stored);
        else
            settings.remove(QLatin1String(TranscriptionLanguages::settingsKey));
        // The value need not be on disk yet, since QSettings objects for the same store share
        // changes within a process.
        QCOMPARE(TranscriptionLanguages::current(), expected);
    }
};

QTEST_GUILESS_MAIN(TranscriptionLanguageTest)
#include "TranscriptionLanguageTest.moc"
