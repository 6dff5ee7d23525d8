#include "PromptBuilder.h"
#include "Note.h"
#include "NoteDigestInput.h"

#include <QTest>

namespace {

DialogueLine line(const QString &speaker, const QString &text)
{
    return DialogueLine { QUuid::createUuid(), speaker, text, 0, 1 };
}

// Eighty words in five sentences of sixteen, so paragraphs of at most 42 words split it in three.
QString longUtterance()
{
    QStringList sentences;
    for (int s = 1; s <= 5; ++s)
        sentences << QStringLiteral(
            "Sentence number %1 talks about the budget and the launch plan for the next quarter "
            "today.")
                         .arg(s);
    return sentences.join(QLatin1Char(' '));
}

} // namespace

class PromptBuilderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qputenv("TZ", "America/Los_Angeles");
        tzset();
    }

    void conversationContext()
    {
        Note note;
        note.setTitle(QStringLiteral("  Weekly sync \n"));
        note.setSpeakerNames({ { "s1", "Ana" } });
        note.setDialogue({ line("s1", "Hello there. How are you?"), line("s2", "Fine, thanks."), line("s1", "   "),
            line("s2", longUtterance()) });

        const QStringList conversation = PromptBuilder::formattedConversation(note);
        QCOMPARE(conversation.size(), 9);
        QCOMPARE(conversation[0], "Ana: Hello there. How are you?");
        QCOMPARE(conversation[1], "");
        QCOMPARE(conversation[2], "Speaker 2: Fine, thanks.");
        QCOMPARE(conversation[3], "");
        QVERIFY(conversation[4].startsWith("Speaker 2: Sentence number 1 "));
        QCOMPARE(conversation[5], "");
        QVERIFY(conversation[6].startsWith("Speaker 2: Sentence number 3 "));
        QCOMPARE(conversation[7], "");
        QVERIFY(conversation[8].startsWith("Speaker 2: Sentence number 5 "));

        const QString context = PromptBuilder::contextBlock(note);
        QVERIFY(
            context.startsWith("Title: Weekly sync\n\nConversation:\nAna: Hello there. How are you?\n\nSpeaker 2: "));
        QVERIFY(!context.endsWith('\n'));
        QCOMPARE(context, "Title: Weekly sync\n\nConversation:\n" + conversation.join('\n'));
    }

    void contextWithoutDialogue_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("bullets");
        QTest::addColumn<QString>("transcript");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("context");

        QTest::newRow("empty transcript: title only") << "Groceries" << QStringList() << ""
                                                      << "A summary"
                                                      << "Title: Groceries";
        QTest::newRow("only the display title") << "" << QStringList() << ""
                                                << ""
                                                << "Title: New note";
        QTest::newRow("display title from a highlight") << "" << QStringList { "Call the bank" } << ""
                                                        << ""
                                                        << "Title: Call the bank";
        QTest::newRow("transcript paragraphs") << "Plan" << QStringList() << "we should ship on friday. then we rest."
                                               << ""
                                               << "Title: Plan\n\nTranscript:\nWe should ship on friday. then we rest.";
    }

    void contextWithoutDialogue()
    {
        QFETCH(QString, title);
        QFETCH(QStringList, bullets);
        QFETCH(QString, transcript);
        QFETCH(QString, summary);
        Note note;
        note.setTitle(title);
        note.setBullets(bullets);
        note.setTranscript(transcript);
        note.setSummary(summary);
        QTEST(PromptBuilder::contextBlock(note), "context");
    }

    void actionBrief()
    {
        Note note;
        note.setTitle("Launch plan");
        note.setSummary(QStringLiteral("  We agreed to launch in June. "));
        note.setTranscript("we launch in june. ana sends the deck.");
        note.setBullets({ "launch in june.", "  ", "ana sends the deck" });
        QCOMPARE(PromptBuilder::prompt(note),
            "I recorded a voice note or conversation. Turn it into a professional action brief.\n"
            "\n"
            "Title: Launch plan\n"
            "\n"
            "Current summary:\n"
            "We agreed to launch in June.\n"
            "\n"
            "Cleaned transcript:\n"
            "We launch in june. ana sends the deck.\n"
            "\n"
            "Candidate key points:\n"
            "- Launch in june\n"
            "- Ana sends the deck\n"
            "\n"
            "What I need from you:\n"
            "1. Write a concise executive summary.\n"
            "2. Pull out only the true highlights: decisions, requirements, risks, commitments, strong feedback, "
            "or important questions.\n"
            "3. Extract action items with owner and due date when they are stated.\n"
            "4. Ignore transcription noise, filler words, repeated acknowledgements, and blank or inaudible audio "
            "markers.\n"
            "5. Suggest concrete next steps. Answer in the same language as the note.");
    }

    void actionBriefWithDialogueAndNothingElse()
    {
        Note note;
        note.setDialogue({ line("a", "Ship it.") });
        QCOMPARE(PromptBuilder::prompt(note),
            "I recorded a voice note or conversation. Turn it into a professional action brief.\n\n"
            "Title: New note\n\n"
            "Cleaned conversation:\n"
            "Speaker 1: Ship it.\n\n"
            "What I need from you:\n"
            "1. Write a concise executive summary.\n"
            "2. Pull out only the true highlights: decisions, requirements, risks, commitments, strong feedback, "
            "or important questions.\n"
            "3. Extract action items with owner and due date when they are stated.\n"
            "4. Ignore transcription noise, filler words, repeated acknowledgements, and blank or inaudible audio "
            "markers.\n"
            "5. Suggest concrete next steps. Answer in the same language as the note.");
    }

    void instructions()
    {
        const QString enrichment = PromptBuilder::enrichmentInstruction();
        QVERIFY(enrichment.startsWith("You are Quimbly, an assistant that turns voice notes"));
        QVERIFY(enrichment.contains(QStringLiteral("nothing else \u2014 no markdown, no code fences, no commentary. "
                                                   "Use this exact shape:\n{\n  \"title\": \"short, specific title "
                                                   "(max 8 words)\",\n")));
        QVERIFY(enrichment.endsWith("Use [] when a field has nothing. Never invent facts."));
        QCOMPARE(enrichment.count('\n'), 8);

        const QString calendar = PromptBuilder::calendarInstruction();
        QVERIFY(calendar.startsWith("You extract calendar-worthy items from a voice note / transcript:"));
        QVERIFY(calendar.contains("    { \"title\": \"short event/reminder title\", \"datetime\": \"ISO 8601 like "
                                  "2026-06-20T15:00, or a date 2026-06-20, or null\""));
        QVERIFY(calendar.endsWith("Never invent dates that were not implied."));

        const QString insights = PromptBuilder::insightsInstruction();
        QVERIFY(insights.startsWith("You are Quimbly's background analyst."));
        QVERIFY(insights.contains("      \"type\": \"digest | followUp | stalledTask | relatedNotes\",\n"));
        QVERIFY(insights.endsWith("Use [] for notes when not applicable. Never invent facts."));

        const QString chat = PromptBuilder::chatInstruction();
        QVERIFY(chat.startsWith("You are Quimbly, a helpful assistant answering questions about a specific voice "
                                "note / call transcript."));
        QVERIFY(chat.endsWith("Be concise and useful.\n\n--- NOTE CONTENT ---\n"));
        QCOMPARE(PromptBuilder::chatContextEnd(), "\n--- END NOTE CONTENT ---");
    }

    void digestLine_data()
    {
        QTest::addColumn<NoteDigestInput>("input");
        QTest::addColumn<QString>("line");

        QTest::newRow("summary and tasks")
            << NoteDigestInput { "A", 2, "Budget review", QDateTime(QDate(2026, 6, 20), QTime(10, 0), Qt::UTC),
                   "Costs are up.", { "Cut travel", "Ask Ana" } }
            << "[2] (2026-06-20) Budget review\n    summary: Costs are up.\n    open tasks: Cut travel; Ask Ana";
        QTest::newRow("title only") << NoteDigestInput { "B", 0, "Idea",
            QDateTime(QDate(2026, 1, 5), QTime(8, 0), Qt::UTC), "", {} }
                                    << "[0] (2026-01-05) Idea";
        QTest::newRow("late evening west of UTC is the next day in UTC")
            << NoteDigestInput { "C", 11, "Late call", QDateTime(QDate(2026, 6, 20), QTime(23, 30)), "", { "Reply" } }
            << "[11] (2026-06-21) Late call\n    open tasks: Reply";
    }

    void digestLine()
    {
        QFETCH(NoteDigestInput, input);
        QTEST(input.promptLine(), "line");
    }
};

QTEST_GUILESS_MAIN(PromptBuilderTest)
#include "PromptBuilderTest.moc"
