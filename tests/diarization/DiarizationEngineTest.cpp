#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "diarization/Diarizer.h"
#include "diarization/eval/Evaluation.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

using namespace diarization;

using Turns = std::vector<eval::Turn>;
Q_DECLARE_METATYPE(Turns)

/** One synthetic voice: variant, pitch and speed. */
struct Voice {
    std::string name;
    int pitch;
    int speed;
    float gain = 1.0f;
    /// An echo on everything the voice says (as from the room or line it speaks over): its delay and gain.
    double echoSeconds = 0;
    float echoGain = 0;
};
using Voices = std::vector<Voice>;
Q_DECLARE_METATYPE(Voices)
Q_DECLARE_METATYPE(eval::NoiseBed)

namespace {

const char *const sentences[] = {
    "Good morning, I wanted to talk about the budget for next quarter.",
    "The customer feedback on the new design was really positive this month.",
    "We should finish the report before Friday and send it to the whole team.",
    "Honestly it is hard to estimate how long the server migration will take.",
    "Marketing wants a bigger launch event in spring with all our users.",
    "Let us schedule a call with the supplier, since prices went up again.",
    "I think the release plan looks good, but we need more time for testing.",
    "Sales grew slowly but steadily, and the contract was signed yesterday.",
};

/**
 * The voices take turns sentence by sentence (one voice: a monologue), each sentence a little higher or
 * lower and faster or slower than the last, as people speak, with a pause between, and a noise bed under all.
 */
eval::Audio scripted(const Voices &voices, int sentencesEach, eval::NoiseBed bed, double dbfs,
    double silenceHalfway = 0, Turns *turns = nullptr)
{
    eval::Audio audio;
    audio.sampleRate = 16000;
    double time = 0.5;
    const int total = sentencesEach * int(voices.size());
    for (int i = 0; i < total; ++i) {
        const auto &voice = voices[std::size_t(i) % voices.size()];
        const int wobble = (i * 7) % 5 - 2;
        const auto utterance = eval::synthesise(voice.name, voice.pitch + wobble, voice.speed + 4 * wobble,
            sentences[std::size_t(i) % std::size(sentences)]);
        auto samples = resample(utterance.samples, utterance.sampleRate, 16000);
        if (voice.echoGain > 0) {
            const auto delay = std::size_t(voice.echoSeconds * 16000);
            samples.resize(samples.size() + delay, 0.0f);
            for (std::size_t k = samples.size(); k-- > delay;)
                samples[k] += voice.echoGain * samples[k - delay];
        }
        const auto begin = std::size_t(time * 16000);
        audio.samples.resize(begin + samples.size(), 0.0f);
        const float gain = voice.gain * (i % 3 == 0 ? 0.7f : 1.0f);
        for (std::size_t k = 0; k < samples.size(); ++k)
            audio.samples[begin + k] = gain * samples[k];
        if (turns)
            turns->push_back({ "voice " + std::to_string(std::size_t(i) % voices.size()), double(begin) / 16000,
                double(audio.samples.size()) / 16000 });
        time = double(audio.samples.size()) / 16000 + 0.4 + 0.3 * (i % 3);
        if (i == total / 2 - 1)
            time += silenceHalfway;
    }
    audio.samples.resize(std::size_t((time + 0.5) * 16000), 0.0f);
    eval::addNoiseBed(audio, bed, dbfs, 7);
    return audio;
}

/** What the engine, as the application sets it up, made of the audio: its speaker count and its turns. */
struct Diarized {
    int speakerCount = 0;
    Turns turns;
};

Diarized diarize(const eval::Audio &audio)
{
    DiarizationPipeline pipeline(defaultConfig());
    pipeline.initialize(prepareSpectralTables());
    const auto result = pipeline.performCompleteDiarization(audio.samples, audio.sampleRate);
    Diarized diarized { result.speakerCount, {} };
    for (const auto &s : result.segments)
        diarized.turns.push_back({ s.speakerId, s.start, s.end });
    return diarized;
}

} // namespace

class DiarizationEngineTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void twoVoices()
    {
        // GIVEN a short exchange of two clearly different synthetic voices, with pauses between turns
        struct Utterance {
            const char *speaker;
            const char *voice;
            int pitch;
            const char *text;
        };
        const Utterance script[] = {
            { "low", "en+m3", 30, "Good morning, I wanted to talk about the budget for next quarter." },
            { "high", "en+f2", 70, "Sure, I have the numbers from finance right here with me today." },
            { "low", "en+m3", 30, "Great. Did the sales team send their forecast before the meeting?" },
            { "high", "en+f2", 70, "They did, and it looks better than last year by a wide margin." },
            { "low", "en+m3", 30, "Then let us plan the launch event for the second week of spring." },
        };
        eval::Audio conversation;
        Turns reference;
        double time = 0.5;
        for (const auto &u : script) {
            const auto audio = eval::synthesise(u.voice, u.pitch, 165, u.text);
            const auto samples = resample(audio.samples, audio.sampleRate, 16000);
            const auto begin = std::size_t(time * 16000);
            conversation.samples.resize(begin + samples.size(), 0.0f);
            std::copy(samples.begin(), samples.end(), conversation.samples.begin() + long(begin));
            reference.push_back({ u.speaker, time, time + samples.size() / 16000.0 });
            time = reference.back().end + 0.7;
        }
        conversation.samples.resize(std::size_t((time + 0.5) * 16000), 0.0f);

        // WHEN the engine diarizes it
        DiarizationPipeline pipeline(defaultConfig());
        pipeline.initialize(prepareSpectralTables());
        const auto result = pipeline.performCompleteDiarization(conversation.samples, 16000);

        // THEN it finds two voices, and each reference turn is (almost) all one id, the two voices apart
        QCOMPARE(result.speakerCount, 2);
        std::map<std::string, std::string> idOf;
        for (const auto &turn : reference) {
            std::map<std::string, double> covered;
            for (const auto &s : result.segments)
                covered[s.speakerId]
                    += std::max(0.0, std::min<double>(s.end, turn.end) - std::max<double>(s.start, turn.start));
            auto best = std::max_element(
                covered.begin(), covered.end(), [](const auto &a, const auto &b) { return a.second < b.second; });
            QVERIFY(best != covered.end());
            QVERIFY2(best->second > 0.9 * (turn.end - turn.start), turn.speaker.c_str());
            if (idOf.count(turn.speaker))
                QCOMPARE(idOf[turn.speaker], best->first);
            idOf[turn.speaker] = best->first;
        }
        QVERIFY(idOf["low"] != idOf["high"]);
        std::vector<eval::Turn> hypothesis;
        for (const auto &s : result.segments)
            hypothesis.push_back({ s.speakerId, s.start, s.end });
        QVERIFY(eval::scoreDiarization(reference, hypothesis).errorRate() < 0.05);

        // AND a resampled copy of the same audio gives the same answer
        const auto at44k = resample(conversation.samples, 16000, 44100);
        QCOMPARE(pipeline.performCompleteDiarization(at44k, 44100).speakerCount, 2);
    }

    void speakerCount_data()
    {
        QTest::addColumn<Voices>("voices");
        QTest::addColumn<eval::NoiseBed>("bed");
        QTest::addColumn<double>("dbfs");

        // Monologues in noise: a voice's own sounds and its sentence-to-sentence variation are not new speakers.
        QTest::newRow("monologue, slow high croak over pink noise")
            << Voices { { "en+croak", 70, 135 } } << eval::NoiseBed::Pink << -36.0;
        QTest::newRow("monologue, whispering over brown noise")
            << Voices { { "en+whisperf", 60, 150 } } << eval::NoiseBed::Brown << -38.0;
        QTest::newRow("monologue, slow high male over babble")
            << Voices { { "en+m6", 75, 130 } } << eval::NoiseBed::Babble << -38.0;
        // Two voices of one language and gender at close pitch differ in their spectra, and stay two.
        QTest::newRow("two close male voices over pink noise")
            << Voices { { "en+m3", 45, 165 }, { "en+m5", 49, 155 } } << eval::NoiseBed::Pink << -40.0;
        QTest::newRow("two close female voices over babble")
            << Voices { { "en+f2", 62, 170 }, { "en+f4", 65, 160 } } << eval::NoiseBed::Babble << -40.0;
    }

    void speakerCount()
    {
        QFETCH(Voices, voices);
        QFETCH(eval::NoiseBed, bed);
        QFETCH(double, dbfs);
        // GIVEN about a minute of scripted speech over a noise bed
        const auto audio = scripted(voices, voices.size() == 1 ? 12 : 7, bed, dbfs);

        // WHEN the engine diarizes it
        DiarizationPipeline pipeline(defaultConfig());
        pipeline.initialize(prepareSpectralTables());
        const auto result = pipeline.performCompleteDiarization(audio.samples, audio.sampleRate);

        // THEN it counts exactly the voices that spoke
        QCOMPARE(result.speakerCount, int(voices.size()));
    }

    void speechOverBed_data()
    {
        QTest::addColumn<Voices>("voices");
        QTest::addColumn<eval::NoiseBed>("bed");
        QTest::addColumn<double>("dbfs");
        QTest::addColumn<double>("falseAlarmShare");

        // A bed of far voices lies under a long silence halfway: on its own it must not become speech, nor a
        // speaker. The foreground voices are 15 to 20 dB above it, as in a busy room.
        QTest::newRow("one voice over babble")
            << Voices { { "en+m3", 40, 160 } } << eval::NoiseBed::Babble << -36.0 << 0.05;
        QTest::newRow("two close voices over babble")
            << Voices { { "en+f2", 62, 170 }, { "en+f4", 66, 160 } } << eval::NoiseBed::Babble << -36.0 << 0.05;
        // Far voices only some 8 dB below the speaker rise above the threshold again and again in the silence;
        // their mixed pitches keep most of it out of the speech (a stretch loud enough is still taken).
        QTest::newRow("one voice over close babble")
            << Voices { { "en+m3", 40, 160 } } << eval::NoiseBed::Babble << -33.0 << 0.25;
        // A whisper is quiet and has little voiced energy, yet over a steady bed it is all speech.
        QTest::newRow("whisper over pink noise")
            << Voices { { "en+whisper", 50, 150 } } << eval::NoiseBed::Pink << -42.0 << 0.05;
        // A breathy voice 17 dB below the one it answers stays under a threshold set by the louder voice, yet
        // stands well out of a steady bed: it must be neither missed nor lost as a speaker.
        QTest::newRow("quiet breathy voice answering a loud one over a steady bed") << Voices { { "en+m3", 40, 160 },
            { "en+whisper", 50, 150, 0.14f } } << eval::NoiseBed::Pink << -40.0 << 0.05;
    }

    void speechOverBed()
    {
        QFETCH(Voices, voices);
        QFETCH(eval::NoiseBed, bed);
        QFETCH(double, dbfs);
        QFETCH(double, falseAlarmShare);
        // GIVEN scripted speech over a noise bed, with 25 seconds of the bed alone halfway
        Turns reference;
        const auto audio = scripted(voices, voices.size() == 1 ? 8 : 5, bed, dbfs, 25, &reference);

        // WHEN the engine diarizes it
        const auto diarized = diarize(audio);

        // THEN it counts the voices that spoke, takes little of the bed for speech and misses little speech
        QCOMPARE(diarized.speakerCount, int(voices.size()));
        const auto score = eval::scoreDiarization(reference, diarized.turns);
        QVERIFY2(score.falseAlarm < falseAlarmShare * score.scoredSpeech,
            (std::to_string(score.falseAlarm) + " of " + std::to_string(score.scoredSpeech)).c_str());
        QVERIFY2(score.missed < 0.05 * score.scoredSpeech, std::to_string(score.missed).c_str());
        // Besides the false alarm allowed, a few hundredths of misses and confusion.
        QVERIFY2(score.errorRate() < falseAlarmShare + 0.03, std::to_string(score.errorRate()).c_str());
    }

    void clippedSpeech_data()
    {
        QTest::addColumn<Voices>("voices");
        QTest::newRow("one voice") << Voices { { "en+m3", 40, 160 } };
        QTest::newRow("two voices") << Voices { { "en+f2", 62, 170 }, { "en+m7", 38, 160 } };
    }

    void clippedSpeech()
    {
        QFETCH(Voices, voices);
        // GIVEN scripted speech over a steady bed in which the first voice's every other sentence is far too loud for
        // the recording and clips at full scale
        Turns reference;
        auto audio = scripted(voices, 8, eval::NoiseBed::Pink, -45, 0, &reference);
        for (std::size_t i = 0; i < reference.size(); i += 2 * voices.size()) {
            const auto begin = std::size_t(reference[i].start * 16000), end = std::size_t(reference[i].end * 16000);
            for (std::size_t k = begin; k < end; ++k)
                audio.samples[k] = std::clamp(audio.samples[k] * 12, -1.0f, 1.0f);
        }

        // WHEN the engine diarizes it
        const auto diarized = diarize(audio);

        // THEN the clipped sentences are neither another voice nor lost: they are the speech of the voice that spoke
        QCOMPARE(diarized.speakerCount, int(voices.size()));
        const double errorRate = eval::scoreDiarization(reference, diarized.turns).errorRate();
        QVERIFY2(errorRate < 0.05, std::to_string(errorRate).c_str());
    }

    void echo_data()
    {
        QTest::addColumn<Voices>("voices");
        QTest::addColumn<int>("speakers");
        // An echo on all a voice says is part of that voice: a monologue with one is one speaker.
        QTest::newRow("monologue with an echo") << Voices { { "en+m3", 40, 160, 1.0f, 0.12, 0.1f } } << 1;
        // One voice over two lines, one of them with an echo: the spectra are the same, the echo tells them apart.
        QTest::newRow("one voice, two lines, one with an echo")
            << Voices { { "en+m3", 40, 160 }, { "en+m3", 40, 160, 1.0f, 0.13, 0.06f } } << 2;
        // Two voices the mixtures cannot tell apart (their resonances are the same; they differ in the lowest one, in
        // pitch flutter, and in the echo one of them speaks with; taken for one before).
        QTest::newRow("two voices alike but for an echo")
            << Voices { { "en+aunty", 50, 170 }, { "en+f4", 50, 170 } } << 2;
    }

    void echo()
    {
        QFETCH(Voices, voices);
        QFETCH(int, speakers);
        // GIVEN scripted speech over a steady bed
        Turns reference;
        const auto audio = scripted(voices, speakers == 1 ? 12 : 7, eval::NoiseBed::Pink, -42, 0, &reference);

        // WHEN the engine diarizes it
        const auto diarized = diarize(audio);

        // THEN it counts the voices that spoke and attributes the speech to them
        QCOMPARE(diarized.speakerCount, speakers);
        const double errorRate = eval::scoreDiarization(reference, diarized.turns).errorRate();
        QVERIFY2(errorRate < 0.05, std::to_string(errorRate).c_str());
    }

    void generatedSpeakerCount_data()
    {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<int>("speakers");
        QTest::addColumn<double>("errorBound");
        // Conversations of the harder evaluation set that went wrong before: a three-minute monologue of the kind the
        // mixtures split into several "speakers" by its sounds, two voices over a noise bed counted as four, and
        // three voices counted as two.
        QTest::newRow("monologue split by its sounds") << quint64(eval::monologueSeed(101, 14)) << 1 << 0.05;
        QTest::newRow("two voices, one of them split") << quint64(eval::conversationSeed(101, 11)) << 2 << 0.05;
        // Three voices where the clustering took two for one; the check of every speaker for two voices parts them.
        QTest::newRow("three voices, two of them taken for one")
            << quint64(eval::conversationSeed(101, 21)) << 3 << 0.05;
        // Four voices, one of which says little and only inside segments it shares with another: no stretch of its
        // own, so only the check by blocks of a second finds it (counted as three before, DER 29%). A quieter voice
        // loses some speech to the bed, hence the looser bound.
        QTest::newRow("four voices, one of them saying little")
            << quint64(eval::conversationSeed(606, 20)) << 4 << 0.15;
        // Three voices over babble, one of them some 6 dB quieter than the others: the two-mode fit of the energies
        // put it with the bed, and most of its stretches fell short of the onset (counted as two before, DER 24%).
        QTest::newRow("three voices over babble, one of them quieter")
            << quint64(eval::conversationSeed(404, 12)) << 3 << 0.15;
        // A steady, strongly voiced monologue whose sentences sit at a few slightly different pitches: its harmonics
        // fall into the bands differently, and in full spectral detail it looked like two voices (counted as two
        // before, DER 38%). In their spectral envelopes the two are alike.
        QTest::newRow("monologue parted by the pitch of its sentences")
            << quint64(eval::monologueSeed(404, 12)) << 1 << 0.05;
        // Four close voices of one language, one of them parted in two the same way (counted as five before).
        QTest::newRow("close voices, one parted by pitch") << quint64(eval::conversationSeed(505, 9)) << 4 << 0.05;
        // A steady, strongly voiced monologue the eigenvalues part into two clusters that one Gaussian describes nearly
        // as well as two; a lower penalty on their merge kept them apart (counted as two before, DER 46%).
        QTest::newRow("monologue the eigenvalues part in two") << quint64(eval::monologueSeed(404, 28)) << 1 << 0.05;
        // A quiet monologue over babble little below it: the bed passes for speech and became a second speaker, the
        // quietest, at the bed's level and less voiced than the voice (two speakers before, false alarm 112%). As no
        // one's speech, some of the bed is still taken for the voice's, hence the looser bound.
        QTest::newRow("monologue over babble that passed for a speaker")
            << quint64(eval::monologueSeed(505, 9)) << 1 << 0.15;
        // A monologue whose loudest sentences clip at full scale throughout (a fifth of its frames): in their spectra
        // they sounded like a second voice (counted as two before, DER 31%).
        QTest::newRow("monologue whose loudest sentences clip") << quint64(eval::monologueSeed(404, 49)) << 1 << 0.05;
        // Five close voices, two of them alike in their spectra; one speaks with an echo (counted as four before, DER
        // 13%).
        QTest::newRow("close voices, two alike but for an echo")
            << quint64(eval::conversationSeed(101, 16)) << 5 << 0.05;
        // Five voices, one of them parted into a sixth "speaker" of 1.9 s, a fragment no one would take for a person
        // (counted as six before).
        QTest::newRow("five voices and a fragment of one") << quint64(eval::conversationSeed(505, 15)) << 5 << 0.05;
        // A monologue in a voice that pauses after nearly every word: the mixtures split it by its sounds, a word to
        // each "speaker" (counted as four before, DER 62%), and four voices where one that speaks the same way was two.
        QTest::newRow("monologue paused word by word") << quint64(eval::monologueSeed(707, 49)) << 1 << 0.05;
        QTest::newRow("four voices, one paused word by word") << quint64(eval::conversationSeed(505, 11)) << 4 << 0.05;
        // A monologue in a steady synthetic voice whose sentences sit at two pitches 5% apart: the halves were 5.5
        // apart in their envelopes, 0.74 of their distance in full detail, beyond both limits of the merge before
        // (counted as two, DER 44%).
        QTest::newRow("low monologue parted by the pitch of its sentences")
            << quint64(eval::monologueSeed(909, 29)) << 1 << 0.05;
        // A monologue in a low voice with an echo over babble, whose bed passes for speech in its pauses: the echo
        // check took the bed for a second voice, only 4.1 dB below the one with the echo (counted as two before). The
        // bed is still taken for speech (false alarm 38%), hence the bound: this row is about the count.
        QTest::newRow("monologue with an echo over babble that passes for speech")
            << quint64(eval::monologueSeed(909, 7)) << 1 << 0.45;
        // Four voices, one of which said 9 s, a third of it in a stretch shared with the voice it was taken for: the
        // split kept that stretch whole on the small side, whose mixture it pulled towards the large one, and the
        // halves came out 10.4 apart (counted as three before, DER 6.9%). With the stretch cut, 34.
        QTest::newRow("four voices, one sharing a stretch with the voice it was taken for")
            << quint64(eval::conversationSeed(1010, 18)) << 4 << 0.05;
        // Five voices whose turns the resegmentation's cost per change left broken by short false changes, inside
        // and at their edges (DER 2.0% before the turns were drawn again at a higher cost; 0.01% after).
        QTest::newRow("five voices, their turns drawn without short false changes")
            << quint64(eval::conversationSeed(101, 1)) << 5 << 0.005;
        // Two voices and a third "speaker" of 3 s heard in eight pieces, none as long as a second, most of them where
        // the two overlap (counted as three before).
        QTest::newRow("two voices and a speaker made of their pieces")
            << quint64(eval::conversationSeed(909, 7)) << 2 << 0.05;
        // Five voices, two of them alike in their spectral envelopes but with pitches 10% apart, further than one
        // voice's sentences lie: they were taken for one voice parted by pitch (counted as four before, DER 18%).
        QTest::newRow("five voices, two alike but for their pitch")
            << quint64(eval::conversationSeed(808, 5)) << 5 << 0.05;
        // Five voices, one of which says half its 10 s in a sentence loud enough to clip: in the speech the speakers
        // are modelled on it was left with pieces under 2 s, and went with the fragments (counted as four). The speech
        // detection misses 4% of the speech, hence the looser bound.
        QTest::newRow("five voices, one clipping in its longest sentence")
            << quint64(eval::conversationSeed(808, 18)) << 5 << 0.1;
        // Five close voices, one of which said 14 s but only 3.2 s of it in stretches of its own: the check found it
        // 17.5 from the voice it was taken for, but kept no half under 5 s (counted as four before, DER 10%).
        QTest::newRow("five close voices, one with little speech of its own")
            << quint64(eval::conversationSeed(808, 21)) << 5 << 0.05;
    }

    void generatedSpeakerCount()
    {
        QFETCH(quint64, seed);
        QFETCH(int, speakers);
        QFETCH(double, errorBound);
        // GIVEN a generated conversation with a noise bed, the same for the same seed
        eval::ConversationOptions options;
        options.varied = true;
        options.minimumSpeakers = speakers == 1 ? 1 : 2;
        options.maximumSpeakers = speakers == 1 ? 1 : 5;
        options.minimumSeconds = speakers == 1 ? 60 : 120;
        options.maximumSeconds = speakers == 1 ? 480 : 420;
        const auto conversation = eval::generateConversation(seed, options);
        QCOMPARE(conversation.speakers, speakers);
        // The harness can say which voices these are without synthesising them again.
        QCOMPARE(int(eval::describeSpeakers(seed, options).size()), speakers);
        // As the evaluation set has it: written to a 16-bit file and read back (the rounding alone has moved a
        // close decision before).
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const std::filesystem::path file = folder.filePath(QStringLiteral("conversation.wav")).toStdString();
        eval::writeWav(file, conversation.audio);
        const auto audio = eval::readWav(file);

        // WHEN the engine diarizes it
        const auto diarized = diarize(audio);

        // THEN it counts the voices that spoke, and attributes the speech to them
        QCOMPARE(diarized.speakerCount, speakers);
        const double errorRate = eval::scoreDiarization(conversation.turns, diarized.turns).errorRate();
        QVERIFY2(errorRate < errorBound, std::to_string(errorRate).c_str());
    }

    void voiceVariantsSoundAsListed()
    {
        // A variant the synthesiser does not know falls back to its plain voice without a word, some variants differ
        // only in settings it ignores, and some only in how loud their voiced sounds or consonants are. Two speakers
        // given such variants would be one voice that no engine could tell apart, so every variant whose sentence
        // comes out as another's waveform but for a gain must be listed as that one's voice, and no other.
        const auto variants = eval::voiceVariants();
        QCOMPARE(variants.size(), std::size_t(101));
        // Rendered untrimmed: the trimming of quiet edges would cut a louder copy of a waveform differently.
        std::vector<std::vector<float>> rendered;
        for (const auto &variant : variants) {
            QProcess espeak;
            espeak.start("espeak-ng",
                { "-v", QString::fromStdString("en+" + variant.name), "-p", "50", "-s", "170", "--stdout", "--",
                    "one two three, how are you today, the budget meeting is next week" });
            QVERIFY(espeak.waitForFinished(30000));
            const QByteArray wav = espeak.readAllStandardOutput();
            rendered.push_back(eval::parseWav(std::vector<std::uint8_t>(wav.begin(), wav.end())).samples);
            QVERIFY2(!rendered.back().empty(), variant.name.c_str());
        }
        // What is left of b after the best gain on a, in dB below b: far below for one waveform scaled.
        auto residualDb = [](const std::vector<float> &a, const std::vector<float> &b) {
            if (a.size() != b.size())
                return 0.0;
            double ab = 0, aa = 0, bb = 0;
            for (std::size_t i = 0; i < a.size(); ++i) {
                ab += double(a[i]) * b[i];
                aa += double(a[i]) * a[i];
                bb += double(b[i]) * b[i];
            }
            const double left = bb - (aa > 0 ? ab * ab / aa : 0);
            return 10 * std::log10(std::max(left, 1e-12 * bb) / std::max(bb, 1e-30));
        };
        // The variants listed as one voice are at most -22 dB apart; the closest listed apart, at -17 dB.
        constexpr double sameVoiceDb = -20;
        for (std::size_t i = 0; i < variants.size(); ++i)
            for (std::size_t j = i + 1; j < variants.size(); ++j) {
                const double residual = residualDb(rendered[i], rendered[j]);
                const bool listedAlike = variants[i].voice == variants[j].voice;
                const std::string pair
                    = variants[i].name + " / " + variants[j].name + ": " + std::to_string(residual) + " dB";
                QVERIFY2(listedAlike == (residual < sameVoiceDb), pair.c_str());
            }
    }

    void badInput()
    {
        DiarizationPipeline uninitialised;
        const std::vector<float> second(16000, 0.0f);
        QVERIFY_THROWS_EXCEPTION(Error, (void)uninitialised.performCompleteDiarization(second, 16000));
        DiarizationPipeline pipeline;
        pipeline.initialize(prepareSpectralTables());
        QVERIFY_THROWS_EXCEPTION(Error, (void)pipeline.performCompleteDiarization(second, 0));
        std::vector<float> broken(16000 * 4, 0.1f);
        broken[100] = std::numeric_limits<float>::quiet_NaN();
        QVERIFY_THROWS_EXCEPTION(Error, (void)pipeline.performCompleteDiarization(broken, 16000));
        QVERIFY(pipeline.performCompleteDiarization(std::vector<float>(16000 * 4, 0.0f), 16000).segments.empty());
        QVERIFY(pipeline.performCompleteDiarization(std::vector<float>(), 16000).segments.empty());
    }

    void score_data()
    {
        QTest::addColumn<Turns>("reference");
        QTest::addColumn<Turns>("hypothesis");
        QTest::addColumn<double>("missed");
        QTest::addColumn<double>("falseAlarm");
        QTest::addColumn<double>("confusion");
        QTest::addColumn<double>("scored");

        const Turns ref { { "a", 0, 10 }, { "b", 10, 20 } };
        // Collar 0.25 s around 0, 10 (twice) and 20: 1.0 s of reference speech is not scored.
        QTest::newRow("perfect, other names")
            << ref << Turns { { "x", 0, 10 }, { "y", 10, 20 } } << 0.0 << 0.0 << 0.0 << 19.0;
        QTest::newRow("boundary error inside the collar")
            << ref << Turns { { "x", 0.2, 10.2 }, { "y", 10.2, 20 } } << 0.0 << 0.0 << 0.0 << 19.0;
        QTest::newRow("one speaker for both") << ref << Turns { { "x", 0, 20 } } << 0.0 << 0.0 << 9.5 << 19.0;
        QTest::newRow("mapping by most time, not by name")
            << ref << Turns { { "b", 0, 10 }, { "a", 10, 15 }, { "c", 15, 20 } } << 0.0 << 0.0 << 4.75 << 19.0;
        QTest::newRow("missed and false alarm")
            << Turns { { "a", 0, 10 } } << Turns { { "x", 0, 5 }, { "x", 12, 14 } } << 4.75 << 2.0 << 0.0 << 9.5;
    }

    void score()
    {
        QFETCH(Turns, reference);
        QFETCH(Turns, hypothesis);
        QFETCH(double, missed);
        QFETCH(double, falseAlarm);
        QFETCH(double, confusion);
        QFETCH(double, scored);
        const auto s = eval::scoreDiarization(reference, hypothesis, 0.25);
        QVERIFY2(std::abs(s.missed - missed) < 0.02, std::to_string(s.missed).c_str());
        QVERIFY2(std::abs(s.falseAlarm - falseAlarm) < 0.02, std::to_string(s.falseAlarm).c_str());
        QVERIFY2(std::abs(s.confusion - confusion) < 0.02, std::to_string(s.confusion).c_str());
        QVERIFY2(std::abs(s.scoredSpeech - scored) < 0.02, std::to_string(s.scoredSpeech).c_str());
    }
};

QTEST_GUILESS_MAIN(DiarizationEngineTest)
#include "DiarizationEngineTest.moc"
