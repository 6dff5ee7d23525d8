/*
 * Runs a language detector over short texts and compares the code it returns with the expected
 * one. Qt Test calls dominantLanguage once for each row that dominantLanguage_data adds, and the
 * columns are fetched by name, so the names in addColumn and QFETCH must stay the same. Rows with
 * an empty expected language are texts for which no language may be reported.
 */
#include <QTest>

#include "LanguageRecognizer.h"

class LanguageRecognizerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void dominantLanguage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("language");
        QTest::newRow("english") << "We agreed to move the product launch to next Thursday and to send the revised "
                                    "budget to the finance team before the end of the week."
                                 << "en";
        QTest::newRow("portuguese") << "Combinámos adiar o lançamento do produto para a próxima quinta-feira e enviar "
                                       "o orçamento revisto à equipa financeira antes do fim da semana."
                                    << "pt";
        QTest::newRow("german") << "Wir haben vereinbart, die Produkteinführung auf nächsten Donnerstag zu verschieben "
                                   "und das überarbeitete Budget noch vor Ende der Woche an die Finanzabteilung zu "
                                   "schicken."
                                << "de";
        // Two French words among more than twenty English ones must not change the answer.
        QTest::newRow("mostly english with a foreign phrase")
            << "The meeting went well and everyone agreed on the plan for the next quarter, merci beaucoup, and then "
               "we talked about hiring two more engineers for the mobile team."
            << "en";
        // The expected code is he; the older code for Hebrew, iw, would fail this row.
        QTest::newRow("hebrew, current code") << "אנחנו נפגשים מחר בבוקר כדי לדבר על התקציב של הרבעון הבא ועל גיוס "
                                                 "עובדים חדשים לצוות."
                                              << "he";
        QTest::newRow("two letters") << "ok"
                                     << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("digits and marks") << "12 34, 56!"
                                          << "";
    }

    void dominantLanguage()
    {
        QFETCH(QString, text);
        QFETCH(QString, language);
        // A missing answer becomes an empty string here, so "ok" passes both for an empty optional
        // and for one that holds an empty string.
        QCOMPARE(LanguageRecognizer::dominantLanguage(text).value_or(QString()), language);
    }
};

QTEST_GUILESS_MAIN(LanguageRecognizerTest)
#include "LanguageRecognizerTest.moc"
