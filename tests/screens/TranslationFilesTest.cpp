// The shipped interface languages: every Linguist file is complete and keeps the placeholders and the product name
// of its source texts, and each language of the picker finds its compiled texts (the system choice through the
// desktop's preferred languages, set for this test to an unshipped language followed by German).
#include "AppLanguage.h"
#include "InterfaceTranslator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// One message element of a Linguist file. A plain message has one form, and a numerus message has
// one for each plural form of the language.
struct Entry {
    QString context;
    QString source;
    bool numerus = false;
    // The type attribute of the translation, such as "unfinished". It is empty when the attribute
    // is absent, which faults() takes as finished.
    QString type;
    QStringList forms;
};

// Reads the messages in file order. The error text is written only on failure, so callers pass in
// an empty string and test it afterwards. After an XML error the entries read up to that point are
// still returned.
QList<Entry> readEntries(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QList<Entry> entries;
    // Kept across messages: a context names itself once, before its messages, and each message
    // copies that name when it starts.
    QString context;
    Entry entry;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("name"))
                context = xml.readElementText();
            else if (name == QLatin1String("message"))
                entry = { context, {}, xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes") };
            else if (name == QLatin1String("source"))
                entry.source = xml.readElementText();
            else if (name == QLatin1String("translation")) {
                // The attribute is read before readElementText(), which moves the reader on to the
                // end tag, where the attributes are gone.
                entry.type = xml.attributes().value(QLatin1String("type")).toString();
                // With numerus the text sits in child elements, and readElementText() raises an
                // error on a child element by default. Those forms are collected by the
                // numerusform branch.
                if (!entry.numerus)
                    entry.forms << xml.readElementText();
            } else if (name == QLatin1String("numerusform"))
                entry.forms << xml.readElementText();
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            // Stored at the end tag, when the source and all the forms have been read.
            entries << entry;
        }
    }
    // atEnd() also turns true on an XML error, so the loop ends the same way for a broken file and
    // only this check tells them apart.
    if (xml.hasError())
        *error = xml.errorString();
    return entries;
}

// Finds markers such as %1, %L1 and %n. Sorting and removing duplicates lets a translation reorder
// or repeat them: "%2 of %1, %2" gives %1 and %2. %L1 and %1 count as different.
QStringList placeholders(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%(?:L?[0-9]+|n)"));
    QStringList found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    found.removeDuplicates();
    return found;
}

/** One line per fault: "context|source: what is wrong". */
QStringList faults(const QList<Entry> &entries)
{
    QStringList found;
    for (const auto &entry : entries) {
        const auto where = entry.context + QLatin1Char('|') + entry.source + QStringLiteral(": ");
        // Any type at all is a fault and the only one reported for that entry, because the forms
        // of an unfinished text say little.
        if (!entry.type.isEmpty()) {
            found << where + entry.type;
            continue;
        }
        // No form at all counts as empty, and so does a single blank one among several plural
        // forms.
        if (entry.forms.isEmpty() || std::any_of(entry.forms.begin(), entry.forms.end(), [](const QString &form) {
                return form.trimmed().isEmpty();
            })) {
            found << where + QStringLiteral("empty");
            continue;
        }
        const auto expected = placeholders(entry.source);
        // Each form is checked by itself, so one message can give several lines, and a form with
        // both faults gives two.
        for (const auto &form : entry.forms) {
            if (placeholders(form) != expected)
                found << where
                        + QStringLiteral("placeholders %1 instead of %2")
                              .arg(placeholders(form).join(QLatin1Char(',')), expected.join(QLatin1Char(',')));
            if (entry.source.contains(QLatin1String("Quimbly")) && !form.contains(QLatin1String("Quimbly")))
                found << where + QStringLiteral("product name dropped");
        }
    }
    return found;
}

// The directory comes from a build macro joined to the literal at compile time, so the test reads
// the source tree and not installed files.
QString translationsDirectory()
{
    return QStringLiteral(QUIMBLY_SOURCE_DIR "/Quimbly/i18n");
}

} // namespace

class TranslationFilesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The installed translator is shared by the whole process, so each row hands English on to the
    // next.
    void cleanup() { InterfaceTranslator::apply(AppLanguage::english); }

    // Tests the checker itself, as a checker that found nothing would let every shipped file pass.
    void checkerFindsEveryKindOfFault()
    {
        QString error;
        const auto entries = readEntries(QStringLiteral(QUIMBLY_TEST_DATA "/i18n/faulty.ts"), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Nine entries but seven expected lines: two entries have to pass without a report.
        QCOMPARE(entries.size(), 9);
        QCOMPARE(faults(entries),
            (QStringList {
                "Sample|Trash: unfinished",
                "Sample|Volume: empty",
                "Sample|Couldn't save %1.: placeholders  instead of %1",
                "Sample|Copied for %1: placeholders %1,%2 instead of %1",
                "Sample|Open Quimbly: product name dropped",
                "Sample|%n pending tasks: placeholders  instead of %n",
                "Sample|%n actions: empty",
            }));
    }

    void everyTextTranslated_data()
    {
        QTest::addColumn<QString>("path");
        const auto files = QDir(translationsDirectory()).entryInfoList({ QStringLiteral("quimbly_*.ts") });
        // Data rows come from the directory, so a wrong path would otherwise leave no rows and
        // nothing checked. The number has to change when a language file is added or removed.
        QCOMPARE(files.size(), 10);
        for (const auto &file : files)
            QTest::newRow(qPrintable(file.fileName())) << file.absoluteFilePath();
    }
    void everyTextTranslated()
    {
        QFETCH(QString, path);
        QString error;
        const auto entries = readEntries(path, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // A file that parses but holds hardly any messages has no faults to find, so the size is
        // checked first.
        QVERIFY(entries.size() > 100);
        const auto found = faults(entries);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

    void everyLanguageFindsItsTexts_data()
    {
        QTest::addColumn<AppLanguage>("language");
        QTest::addColumn<QString>("file");
        QTest::newRow("system: the first shipped preferred language") << AppLanguage::system << "quimbly_de.qm";
        // English has no file of its own: the source texts in the code are shown, and
        // installedFile() is empty.
        QTest::newRow("english") << AppLanguage::english << "";
        QTest::newRow("portugueseBR") << AppLanguage::portugueseBR << "quimbly_pt_BR.qm";
        QTest::newRow("german") << AppLanguage::german << "quimbly_de.qm";
        QTest::newRow("dutch") << AppLanguage::dutch << "quimbly_nl.qm";
        QTest::newRow("french") << AppLanguage::french << "quimbly_fr.qm";
        QTest::newRow("spanish") << AppLanguage::spanish << "quimbly_es.qm";
        QTest::newRow("italian") << AppLanguage::italian << "quimbly_it.qm";
        QTest::newRow("hindi") << AppLanguage::hindi << "quimbly_hi.qm";
        QTest::newRow("chinese (zh-Hans)") << AppLanguage::chinese << "quimbly_zh_CN.qm";
        QTest::newRow("japanese") << AppLanguage::japanese << "quimbly_ja.qm";
        QTest::newRow("korean") << AppLanguage::korean << "quimbly_ko.qm";
    }
    void everyLanguageFindsItsTexts()
    {
        QFETCH(AppLanguage, language);
        QFETCH(QString, file);
        // Start from another language, so each row really replaces what was installed.
        InterfaceTranslator::apply(language == AppLanguage::french ? AppLanguage::spanish : AppLanguage::french);

        InterfaceTranslator::apply(language);
        QCOMPARE(QFileInfo(InterfaceTranslator::installedFile()).fileName(), file);
        // translate() returns the source text when it finds nothing, so a different text proves
        // that the file was loaded and is searched.
        const auto appearance = QCoreApplication::translate("SettingsOverlay", "Appearance");
        if (file.isEmpty())
            QCOMPARE(appearance, QStringLiteral("Appearance"));
        else
            QVERIFY2(appearance != QLatin1String("Appearance"), qPrintable(appearance));
    }

    void desktopPreferencesChooseTheFirstShipped_data()
    {
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QString>("file");
        // "eo" isn't shipped and is passed over; "de-AT" then settles for the general German file.
        QTest::newRow("unshipped, then a regional German") << QStringList { "eo", "de-AT" } << "quimbly_de.qm";
        // English ends the search although no file belongs to it. Passing over it for lack of a
        // file would wrongly choose German.
        QTest::newRow("English first wins over a shipped second") << QStringList { "en-GB", "de" } << "";
        QTest::newRow("a regional French") << QStringList { "fr-CA", "de" } << "quimbly_fr.qm";
        QTest::newRow("Simplified Chinese") << QStringList { "zh-Hans-CN" } << "quimbly_zh_CN.qm";
        // The script decides here: zh-Hant must not fall back to the zh_CN file, so the second
        // choice wins.
        QTest::newRow("Traditional Chinese is not Simplified")
            << QStringList { "zh-Hant-TW", "ja-JP" } << "quimbly_ja.qm";
        QTest::newRow("nothing preferred") << QStringList {} << "";
    }
    void desktopPreferencesChooseTheFirstShipped()
    {
        QFETCH(QStringList, preferred);
        QFETCH(QString, file);
        // Korean is no row's expected result, so a call that leaves the old translator in place is
        // noticed, also where no file is expected.
        InterfaceTranslator::apply(AppLanguage::korean);
        InterfaceTranslator::applyPreferred(preferred);
        QCOMPARE(QFileInfo(InterfaceTranslator::installedFile()).fileName(), file);
    }

    // The return value tells whether the language changed: true for the first call, false for the
    // repeat. English follows the same rule although it has no file.
    void applyingTheSameLanguageAgainChangesNothing()
    {
        QVERIFY(InterfaceTranslator::apply(AppLanguage::german));
        QVERIFY(!InterfaceTranslator::apply(AppLanguage::german));
        QVERIFY(InterfaceTranslator::apply(AppLanguage::english));
        QVERIFY(!InterfaceTranslator::apply(AppLanguage::english));
        QCOMPARE(QCoreApplication::translate("SettingsOverlay", "Appearance"), QStringLiteral("Appearance"));
    }
};

QTEST_GUILESS_MAIN(TranslationFilesTest)
#include "TranslationFilesTest.moc"
