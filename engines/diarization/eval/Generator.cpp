/*
 * Turns a seed into synthetic test recordings with known speaker turns, by running espeak-ng once
 * per utterance and mixing the results into one sample buffer. A generator draws its voices, then
 * loops: pick a text, synthesise it, add it at the current time, log the turn from its sample
 * positions, and choose the next speaker and start. Noise goes on last, once the length is
 * settled. The draws within a call share one Random, so adding, removing or reordering a draw
 * changes what follows it for the same seed. For varied conversations the cast must be drawn
 * first, because describeSpeakers() replays just that part of the sequence.
 */
#include "diarization/eval/Evaluation.h"

#include "diarization/Diarizer.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves this declaration to the program. It gives the synthesiser the same environment as
// this process.
extern char **environ;

namespace diarization::eval {

namespace {

/** Uniform numbers built from the raw engine output only, so a seed means the same conversation everywhere. */
class Random {
public:
    explicit Random(std::uint64_t seed)
        : m_engine(seed)
    {
    }
    // The top 53 bits of the engine output fill a double's mantissa exactly, and scaling by 2^-53
    // gives a fraction from 0 up to but not including 1.
    double uniform(double low, double high) { return low + (high - low) * double(m_engine() >> 11) * 0x1.0p-53; }
    // Both ends are included: integer(4, 16) has 13 values, so a fraction of 0.5 gives int(6.5) =
    // 6 and the result 10. The modulo keeps the offset inside the range. high must not be below
    // low, since high = low - 1 would divide by zero.
    int integer(int low, int high) { return low + int(uniform(0, 1) * (high - low + 1)) % (high - low + 1); }
    // Uses up one draw whatever p is. Because the fraction stays below 1, p = 1 always succeeds
    // and p = 0 never does.
    bool chance(double p) { return uniform(0, 1) < p; }
    // Box-Muller transform: two uniform draws make one normal value with mean 0 and deviation 1.
    // The sine partner is dropped, so no state is carried between calls.
    double gaussian()
    {
        // The lower bound keeps the logarithm finite when the draw is 0, and limits the result to
        // about 7.4 in size.
        const double u1 = std::max(uniform(0, 1), 1e-12), u2 = uniform(0, 1);
        return std::sqrt(-2 * std::log(u1)) * std::cos(2 * 3.141592653589793 * u2);
    }

private:
    // The C++ standard fixes this engine's output for a given seed, but leaves the algorithms of
    // the library's distributions open, so those would break the promise above.
    std::mt19937_64 m_engine;
};

struct VoiceProfile {
    const char *voice;
    // Handed to espeak-ng as -p, on its scale of 0 to 99.
    int pitch;
    // Words per minute, handed over as -s.
    int speed;
};

// Distinct synthetic voices: different formant variants, pitch and speaking rate.
constexpr VoiceProfile profiles[] = {
    { "en+m3", 30, 165 },
    { "en+f2", 70, 175 },
    { "en-us+m1", 45, 155 },
    { "en+f4", 60, 170 },
    { "en+m7", 38, 160 },
    { "en-us+f3", 82, 180 },
    { "en+m5", 55, 150 },
    { "en+f5", 66, 165 },
};

// Drawn with equal chance per entry, so a word listed twice, such as "went", comes up twice as
// often. Changing the length or order changes the text a seed produces.
constexpr const char *words[] = { "the", "project", "meeting", "we", "should", "review", "budget", "next", "week",
    "customer", "feedback", "was", "really", "positive", "about", "new", "design", "I", "think", "team", "can",
    "finish", "report", "before", "Friday", "maybe", "ask", "Sarah", "numbers", "quarter", "sales", "grew", "slowly",
    "but", "steadily", "need", "more", "time", "for", "testing", "release", "plan", "looks", "good", "to", "me",
    "let's", "schedule", "call", "with", "supplier", "prices", "went", "up", "again", "this", "month", "what", "do",
    "you", "mean", "by", "that", "exactly", "morning", "office", "server", "migration", "went", "smoothly", "marketing",
    "wants", "a", "bigger", "launch", "event", "in", "spring", "our", "users", "keep", "asking", "offline", "mode",
    "honestly", "it", "is", "hard", "estimate", "and", "then", "they", "will", "decide", "tomorrow", "afternoon",
    "lunch", "contract", "signed", "yesterday", "evening" };

// Spoken alone as a whole turn, without the capital letter or end mark that sentence() adds.
constexpr const char *backchannels[] = { "yeah", "right", "okay", "sure", "really", "exactly", "no", "wow", "great" };

// Strings together 4 to 16 random words; grammar plays no part, as the text only has to sound like
// speech.
std::string sentence(Random &random)
{
    const int count = random.integer(4, 16);
    std::string text;
    for (int i = 0; i < count; ++i) {
        // A comma can come before the fifth word at the earliest. The chance is drawn only from
        // there on, so the number of draws depends on the sentence length.
        if (i > 0)
            text += (i > 3 && random.chance(0.08)) ? ", " : " ";
        text += words[random.integer(0, int(std::size(words)) - 1)];
    }
    // At least four words have been added, so there is a first character. The cast matters because
    // toupper() is undefined for negative char values.
    text[0] = char(std::toupper(static_cast<unsigned char>(text[0])));
    return text + (random.chance(0.2) ? "?" : ".");
}

// Runs a program found through PATH and returns everything it writes to standard output. Throws if
// it cannot be started, is killed by a signal or exits with a code other than 0; its error output
// is not captured.
std::vector<std::uint8_t> runAndCapture(const std::vector<std::string> &arguments)
{
    int fds[2];
    if (pipe(fds) != 0)
        throw std::runtime_error("cannot create a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // These actions run in the child in the order added: the write end must be copied to standard
    // output before the original descriptors are closed.
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    // The pointers borrow the strings in arguments, which outlive the spawn call. The list has to
    // end with a null pointer.
    std::vector<char *> argv;
    for (const auto &a : arguments)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    // Returns the error number directly instead of setting errno, which is why strerror() below is
    // given this value.
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its own write end, otherwise the read loop would never see the end of
    // the stream after the child exits.
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        throw std::runtime_error(arguments[0] + " cannot be started: " + std::strerror(spawned));
    }
    // The pipe is drained before waiting for the child. The other way round, a child with more
    // output than the pipe holds would block on writing while the parent blocked on waiting.
    std::vector<std::uint8_t> output;
    std::uint8_t buffer[65536];
    for (;;) {
        const ssize_t got = read(fds[0], buffer, sizeof buffer);
        // A signal that interrupts the read is no end of data, so the read is tried again.
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        output.insert(output.end(), buffer, buffer + got);
    }
    close(fds[0]);
    int status = 0;
    // Collects the exit status, which also keeps the finished child from staying behind as a
    // zombie.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) { }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(arguments[0] + " failed");
    return output;
}

struct Variant {
    const char *name;
    char gender;
    // Has to name an entry that leaves this field null, because voiceOf() follows the link one
    // step and no further.
    const char *sameVoiceAs = nullptr; ///< another variant the synthesiser renders alike, but for its loudness
};

// Every voice variant the synthesiser ships (espeak-ng --voices=variant), by its file name, with its gender. A name
// the synthesiser does not know falls back to its plain voice without a word, which would make two speakers one
// voice ("fast" is that plain voice already). Some variants differ only in settings the synthesiser ignores and
// sound exactly like another; others share another's resonances, pitch and tone and differ only in how loud their
// voiced sounds or consonants are, so that the same sentence comes out as the same waveform scaled (steph2 is steph
// 4 dB louder): one person speaking up, not two people. A conversation never gives two of those to two speakers.
constexpr Variant variants[] = { { "adam", 'm', "klatt" }, { "Alex", 'm' }, { "Alicia", 'f' }, { "Andrea", 'f' },
    { "Andy", 'm' }, { "Annie", 'f' }, { "antonio", 'm' }, { "aunty", 'f' }, { "belinda", 'f' }, { "benjamin", 'm' },
    { "boris", 'm' }, { "caleb", 'm', "klatt" }, { "david", 'm' }, { "Demonic", 'm' }, { "Denis", 'm' },
    { "Diogo", 'm' }, { "ed", 'm' }, { "edward", 'm' }, { "edward2", 'm' }, { "Gene", 'm' }, { "Gene2", 'm' },
    { "gustave", 'm' }, { "announcer", 'm' }, { "Henrique", 'm' }, { "Hugo", 'm' }, { "iven", 'm' }, { "iven2", 'm' },
    { "iven3", 'm', "iven2" }, { "iven4", 'm' }, { "Jacky", 'm' }, { "john", 'm' }, { "kaukovalta", 'm' },
    { "Lee", 'm' }, { "linda", 'f' }, { "marcelo", 'm' }, { "Marco", 'm' }, { "Mario", 'm' }, { "max", 'm' },
    { "Michael", 'm' }, { "michel", 'm' }, { "miguel", 'm' }, { "Mike", 'm' }, { "Mr serious", 'm' }, { "Nguyen", 'm' },
    { "pablo", 'm' }, { "paul", 'm' }, { "pedro", 'm' }, { "quincy", 'm' }, { "RicishayMax", 'm' },
    { "RicishayMax2", 'm' }, { "RicishayMax3", 'm' }, { "rob", 'm' }, { "robert", 'm' }, { "robosoft", 'm' },
    { "robosoft2", 'm' }, { "robosoft3", 'm' }, { "robosoft4", 'm' }, { "robosoft5", 'm' }, { "robosoft6", 'm' },
    { "robosoft7", 'm' }, { "robosoft8", 'm' }, { "steph", 'f' }, { "steph2", 'f', "steph" },
    { "steph3", 'f', "steph" }, { "Storm", 'm' }, { "Tweaky", 'm' }, { "UniRobot", 'm' }, { "zac", 'm' },
    { "anika", 'f' }, { "anikaRobot", 'f' }, { "AnxiousAndy", 'm' }, { "fast", 'm' }, { "f2", 'f' }, { "f3", 'f' },
    { "f4", 'f' }, { "f5", 'f' }, { "whisperf", 'f' }, { "grandpa", 'm' }, { "klatt", 'm' }, { "klatt2", 'm' },
    { "klatt3", 'm' }, { "klatt4", 'm' }, { "klatt5", 'm' }, { "klatt6", 'm', "klatt" }, { "m2", 'm' }, { "m3", 'm' },
    { "m4", 'm' }, { "m5", 'm' }, { "m6", 'm' }, { "m7", 'm' }, { "norbert", 'm' }, { "sandro", 'm' },
    { "shelby", 'm' }, { "travis", 'm' }, { "victor", 'm' }, { "whisper", 'm' }, { "m8", 'm' }, { "f1", 'f' },
    { "croak", 'm' }, { "m1", 'm' }, { "grandma", 'f' } };

// Gives variants that sound alike one common name: "steph2" and "steph3" both become "steph", and
// "steph" stays itself. castConversation() compares these names to keep one of each group.
std::string voiceOf(const Variant &variant)
{
    return variant.sameVoiceAs ? variant.sameVoiceAs : variant.name;
}

struct Language {
    const char *voice;
    std::vector<const char *> words; // empty: the English words
};

// castConversation() relies on the order: the English entries must stay at index 0 and 1 and the
// other languages after them. The list is static, so the pointer kept in a Cast stays valid.
const std::vector<Language> &languages()
{
    static const std::vector<Language> all {
        { "en", {} },
        { "en-us", {} },
        { "de",
            { "wir", "sollten", "das", "Projekt", "morgen", "besprechen", "die", "Zahlen", "sind", "gut", "aber", "ich",
                "glaube", "Kunden", "wollen", "mehr", "Zeit", "für", "Tests", "nächste", "Woche", "Bericht", "fertig",
                "vielleicht", "Büro", "Besprechung", "heute", "Nachmittag", "wirklich", "schwierig" } },
        { "fr",
            { "nous", "devons", "revoir", "le", "budget", "la", "réunion", "de", "demain", "matin", "je", "pense",
                "que", "les", "clients", "sont", "contents", "mais", "il", "faut", "plus", "de", "temps", "pour",
                "tester", "rapport", "vendredi", "bureau", "vraiment", "semaine" } },
        { "es",
            { "tenemos", "que", "revisar", "el", "presupuesto", "la", "reunión", "de", "mañana", "creo", "los",
                "clientes", "están", "contentos", "pero", "necesitamos", "más", "tiempo", "para", "probar", "informe",
                "viernes", "oficina", "semana", "próxima", "realmente", "difícil", "ventas", "equipo", "nuevo" } },
        { "it",
            { "dobbiamo", "rivedere", "il", "bilancio", "la", "riunione", "di", "domani", "penso", "che", "i",
                "clienti", "sono", "contenti", "ma", "serve", "più", "tempo", "per", "provare", "rapporto", "venerdì",
                "ufficio", "settimana", "prossima", "davvero", "difficile", "vendite", "squadra", "nuovo" } },
        { "pt",
            { "precisamos", "rever", "o", "orçamento", "a", "reunião", "de", "amanhã", "acho", "que", "os", "clientes",
                "estão", "contentes", "mas", "falta", "tempo", "para", "testar", "relatório", "sexta", "escritório",
                "semana", "próxima", "realmente", "difícil", "vendas", "equipe", "novo", "projeto" } },
        { "nl",
            { "we", "moeten", "het", "budget", "bekijken", "de", "vergadering", "morgen", "ik", "denk", "dat",
                "klanten", "tevreden", "zijn", "maar", "meer", "tijd", "nodig", "voor", "testen", "rapport", "vrijdag",
                "kantoor", "volgende", "week", "echt", "moeilijk", "verkoop", "team", "nieuw" } },
        { "pl",
            { "musimy", "przejrzeć", "budżet", "spotkanie", "jutro", "rano", "myślę", "że", "klienci", "są",
                "zadowoleni", "ale", "potrzebujemy", "więcej", "czasu", "na", "testy", "raport", "piątek", "biuro",
                "tydzień", "następny", "naprawdę", "trudne", "sprzedaż", "zespół", "nowy", "projekt", "dzisiaj",
                "dobrze" } },
    };
    return all;
}

// The same scheme as sentence(), but in the conversation's language and without a capital at the
// start. Changing one byte would not do for a word like "że", whose first letter takes two bytes
// in UTF-8.
std::string variedSentence(Random &random, const Language &language)
{
    if (language.words.empty())
        return sentence(random);
    const int count = random.integer(4, 16);
    std::string text;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            text += (i > 3 && random.chance(0.08)) ? ", " : " ";
        text += language.words[std::size_t(random.integer(0, int(language.words.size()) - 1))];
    }
    return text + (random.chance(0.2) ? "?" : ".");
}

struct Speaker {
    std::string voice;
    int pitch = 50;
    int speed = 170;
    // Loudness offset of this person, applied as a gain after synthesis and added to a fresh
    // offset for each utterance.
    double levelDb = 0;
};

// Summed in double so that long recordings do not lose precision. Empty input gives 0, so callers
// that divide by the result set a lower bound first.
double rms(const std::vector<float> &samples)
{
    double sum = 0;
    for (float s : samples)
        sum += double(s) * s;
    return samples.empty() ? 0 : std::sqrt(sum / double(samples.size()));
}

/** Pink (1/f) noise by Paul Kellet's economy filter over white noise. */
std::vector<float> pinkNoise(Random &random, std::size_t count)
{
    // The three running sums are low-pass filters with different memory, and together they
    // approximate the 1/f slope. The output level is arbitrary; callers scale it by its measured
    // RMS.
    std::vector<float> out(count);
    double b0 = 0, b1 = 0, b2 = 0;
    for (auto &v : out) {
        const double white = random.gaussian();
        b0 = 0.99765 * b0 + white * 0.0990460;
        b1 = 0.96300 * b1 + white * 0.2965164;
        b2 = 0.57000 * b2 + white * 1.0526913;
        v = float(b0 + b1 + b2 + white * 0.1848);
    }
    return out;
}

/** Brown (1/f^2) noise: leaky integration of white noise. */
std::vector<float> brownNoise(Random &random, std::size_t count)
{
    std::vector<float> out(count);
    double level = 0;
    for (auto &v : out) {
        // The factor 0.998 lets old input fade over roughly 500 samples. A plain sum would drift
        // further and further from zero.
        level = 0.998 * level + 0.05 * random.gaussian();
        v = float(level);
    }
    return out;
}

/** Several voices that are not in the conversation talking at once, looped over the whole length. */
std::vector<float> babble(Random &random, std::size_t count, int rate, const Language &language)
{
    // Holds the mix of all voices, as long as the longest of them; a shorter voice leaves its
    // share of the end silent. If count is above 0, rate must be positive, or the loop stays empty
    // and the modulo at the end has a zero divisor.
    std::vector<float> loop;
    const int voices = random.integer(4, 6);
    for (int v = 0; v < voices; ++v) {
        const auto &variant = variants[random.integer(0, int(std::size(variants)) - 1)];
        std::vector<float> voice;
        while (double(voice.size()) < 20.0 * rate) {
            Audio part = synthesise(std::string(language.voice) + "+" + variant.name, random.integer(15, 85),
                random.integer(125, 225), variedSentence(random, language));
            if (part.sampleRate != rate)
                part.samples = resample(part.samples, part.sampleRate, rate);
            voice.insert(voice.end(), part.samples.begin(), part.samples.end());
            // The added gap separates the sentences and also makes the voice grow when a sentence
            // is trimmed to nothing, so the 20-second loop still ends.
            voice.resize(voice.size() + std::size_t(random.uniform(0.05, 0.4) * rate), 0.0f);
        }
        // Each voice is rotated by a random amount, otherwise all would begin a sentence at the
        // first sample. With 10 samples and a shift of 3, loop[0] takes voice[3] and loop[7] wraps
        // round to voice[0].
        const auto shift = std::size_t(random.uniform(0, 1) * double(voice.size()));
        if (loop.size() < voice.size())
            loop.resize(voice.size(), 0.0f);
        for (std::size_t i = 0; i < voice.size(); ++i)
            loop[i] += voice[(i + shift) % voice.size()];
    }
    std::vector<float> out(count);
    for (std::size_t i = 0; i < count; ++i)
        out[i] = loop[i % loop.size()];
    return out;
}

/** The voices of a varied conversation, drawn first from its random sequence. */
struct Cast {
    // Points into the static list of languages(), so it is not owned here.
    const Language *language = nullptr;
    std::vector<Speaker> speakers;
    bool closeGroup = false;
};

// Draws speaker count, language, variants and voice settings, in that order. maximumSpeakers must
// not exceed the voices left in the pool, as the indexing is unchecked: a female close group
// leaves 16 of them.
Cast castConversation(Random &random, const ConversationOptions &options)
{
    Cast cast;
    const int count = random.integer(options.minimumSpeakers, options.maximumSpeakers);
    // Half of the conversations are English, split evenly between the two English voices; the
    // other seven languages share the rest, about 7% each.
    const auto &language = languages()[std::size_t(
        random.chance(0.5) ? random.integer(0, 1) : random.integer(2, int(languages().size()) - 1))];
    cast.language = &language;
    auto &speakers = cast.speakers;
    std::vector<std::size_t> pool(std::size(variants));
    for (std::size_t i = 0; i < pool.size(); ++i)
        pool[i] = i;
    // Fisher-Yates shuffle. Taking speakers from the front of the shuffled pool gives each a
    // different variant.
    for (std::size_t i = pool.size() - 1; i > 0; --i)
        std::swap(pool[i], pool[std::size_t(random.integer(0, int(i)))]);
    // Of the variants that sound alike, only the first drawn stays in the pool.
    std::vector<std::string> voicesDrawn;
    std::erase_if(pool, [&](std::size_t i) {
        const std::string voice = voiceOf(variants[i]);
        if (std::find(voicesDrawn.begin(), voicesDrawn.end(), voice) != voicesDrawn.end())
            return true;
        voicesDrawn.push_back(voice);
        return false;
    });
    // Two voices do not make a close group. The chance is drawn only for three or more speakers,
    // so the later draws depend on the count.
    cast.closeGroup = count >= 3 && random.chance(options.closeGroupShare);
    if (cast.closeGroup) {
        // Same language, same gender, pitches within a few steps of each other: the hardest voices to tell apart.
        const char gender = random.chance(0.5) ? 'f' : 'm';
        std::erase_if(pool, [&](std::size_t i) { return variants[i].gender != gender; });
        // Keeps the centre far enough from the edges that the pitches stay within 15 to 85: a
        // spread of 6 puts the centre between 21 and 79. A spread above 35 would turn the range
        // around.
        const double centre = random.uniform(15 + options.closePitchSpread, 85 - options.closePitchSpread);
        for (int s = 0; s < count; ++s)
            speakers.push_back({ std::string(language.voice) + "+" + variants[pool[std::size_t(s)]].name,
                int(std::lround(centre + random.uniform(-options.closePitchSpread, options.closePitchSpread))),
                random.integer(125, 225), random.uniform(-3, 3) });
    } else {
        for (int s = 0; s < count; ++s)
            speakers.push_back({ std::string(language.voice) + "+" + variants[pool[std::size_t(s)]].name,
                random.integer(15, 85), random.integer(125, 225), random.uniform(-3, 3) });
    }
    return cast;
}

// The one place that seeds varied conversations, so that generating and describing start from the
// same sequence. The factor is odd, so different seeds stay different after wrapping at 64 bits,
// and the offset differs from those used for plain conversations and noise beds.
Random variedRandom(std::uint64_t seed)
{
    return Random(seed * 0x9E3779B97F4A7C15ULL + 777);
}

Conversation generateVariedConversation(std::uint64_t seed, const ConversationOptions &options)
{
    Random random = variedRandom(seed);
    const Cast cast = castConversation(random, options);
    const auto &language = *cast.language;
    const auto &speakers = cast.speakers;
    Conversation conversation;
    // The number of people cast. In a short conversation someone may never be picked and then has
    // no turn.
    conversation.speakers = int(speakers.size());
    const double target = random.uniform(options.minimumSeconds, options.maximumSeconds);

    auto &samples = conversation.audio.samples;
    // Set by the first utterance; later ones are resampled to it if they differ. A target length
    // below the first start time, at most 1 second, would leave it at 0 and the audio empty.
    int rate = 0;
    int speaker = random.integer(0, conversation.speakers - 1);
    double time = random.uniform(0.3, 1.0);
    bool previousWasBackchannel = false;
    while (time < target) {
        // Two backchannels never follow each other, and a lone speaker gives none.
        const bool backchannel
            = conversation.speakers > 1 && !previousWasBackchannel && random.chance(options.backchannelShare);
        std::string text;
        if (backchannel) {
            // Other languages have no backchannel list, so any single word of theirs serves.
            text = language.words.empty()
                ? backchannels[random.integer(0, int(std::size(backchannels)) - 1)]
                : language.words[std::size_t(random.integer(0, int(language.words.size()) - 1))];
        } else {
            text = variedSentence(random, language);
            if (random.chance(0.4))
                text += " " + variedSentence(random, language);
        }
        // A person's pitch, pace and loudness wander a little from one sentence to the next.
        const auto &voice = speakers[std::size_t(speaker)];
        // The limits are the pitch range espeak-ng accepts, and those on the next line its range
        // of speeds.
        const int pitch = std::clamp(voice.pitch + random.integer(-3, 3), 0, 99);
        const int speed = std::clamp(int(std::lround(voice.speed * random.uniform(0.92, 1.08))), 80, 450);
        Audio utterance = synthesise(voice.voice, pitch, speed, text);
        if (rate == 0)
            rate = utterance.sampleRate;
        if (utterance.sampleRate != rate)
            utterance.samples = resample(utterance.samples, utterance.sampleRate, rate);
        // Decibels to an amplitude factor: a speaker at +3 dB with an offset of -4 dB gets
        // 10^(-1/20), about 0.89.
        const float gain = float(std::pow(10.0, (voice.levelDb + random.uniform(-4, 2)) / 20));
        // An overlap can reach back further than the recording is long, so the start is held at 0
        // before it becomes an unsigned index.
        const auto begin = std::size_t(std::lround(std::max(0.0, time) * rate));
        if (samples.size() < begin + utterance.samples.size())
            samples.resize(begin + utterance.samples.size(), 0.0f);
        // Adds to what is there instead of overwriting it, so overlapping speakers are both heard.
        for (std::size_t i = 0; i < utterance.samples.size(); ++i)
            samples[begin + i] += gain * utterance.samples[i];
        const double end = double(begin + utterance.samples.size()) / rate;
        // Start and end come from sample positions, not from the planned time, so the turns match
        // the audio exactly. They need not be sorted by start: an overlap can be longer than the
        // short backchannel before it.
        conversation.turns.push_back({ "spk" + std::to_string(speaker + 1), double(begin) / rate, end });
        previousWasBackchannel = backchannel;
        const int previous = speaker;
        if (conversation.speakers > 1 && !random.chance(0.1)) {
            // Draws among the others by skipping the current speaker: with four people and speaker
            // 1 talking, the draws 0, 1 and 2 become 0, 2 and 3. With one person the range would
            // be empty, hence the check above.
            int next = random.integer(0, conversation.speakers - 2);
            speaker = next >= speaker ? next + 1 : next;
        }
        // A long silence takes precedence, and an overlap needs a change of speaker, since nobody
        // talks over themselves.
        if (random.chance(options.longSilenceShare))
            time = end + random.uniform(options.minimumLongSilence, options.maximumLongSilence);
        else if (speaker != previous && random.chance(options.overlapShare))
            time = end - random.uniform(0.05, options.maximumOverlap);
        else
            time = end + random.uniform(options.minimumPause, options.maximumPause);
    }
    // Here time is where the next turn would have started, so the last pause becomes a quiet tail,
    // and a long silence drawn last can carry the recording well past the target.
    samples.resize(std::size_t(std::lround((time + 0.5) * rate)), 0.0f);

    // The noise bed, at a level set in dB below full scale.
    const int kind = random.integer(0, 2);
    std::vector<float> bed = kind == 0 ? pinkNoise(random, samples.size())
        : kind == 1                    ? brownNoise(random, samples.size())
                                       : babble(random, samples.size(), rate, language);
    const double level = std::pow(10.0, random.uniform(options.minimumNoiseDbfs, options.maximumNoiseDbfs) / 20);
    // Brings the bed to the chosen RMS whatever its own level: -40 dB means 0.01, so a bed with an
    // RMS of 0.5 is scaled by 0.02. The lower bound avoids dividing by zero for a silent bed.
    const double scale = level / std::max(rms(bed), 1e-12);
    // White noise of about -54 dB is added on top of the bed, so gaps in a babble bed are not
    // digitally silent.
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] += float(scale * bed[i] + 0.002 * random.gaussian());
    conversation.audio.sampleRate = rate;
    return conversation;
}

} // namespace

std::vector<std::string> describeSpeakers(std::uint64_t seed, const ConversationOptions &options)
{
    std::vector<std::string> described;
    if (!options.varied)
        return described;
    // Must seed and draw exactly as generateVariedConversation() does up to the cast, or the
    // descriptions would belong to other voices.
    Random random = variedRandom(seed);
    const Cast cast = castConversation(random, options);
    for (const auto &speaker : cast.speakers) {
        char line[160];
        // A line has the form "en+f2, pitch 40, 170 words/min, +1.5 dB"; one longer than 159
        // characters is cut off, not overrun.
        std::snprintf(line, sizeof line, "%s, pitch %d, %d words/min, %+.1f dB%s", speaker.voice.c_str(), speaker.pitch,
            speaker.speed, speaker.levelDb, cast.closeGroup ? ", close group" : "");
        described.emplace_back(line);
    }
    return described;
}

std::vector<VoiceVariant> voiceVariants()
{
    std::vector<VoiceVariant> all;
    for (const auto &variant : variants)
        all.push_back({ variant.name, voiceOf(variant) });
    return all;
}

Audio synthesise(const std::string &voice, int pitch, int speed, const std::string &text)
{
    // A fixed argument vector, no shell; "--" keeps the text from being read as an option.
    Audio audio = parseWav(runAndCapture({ "espeak-ng", "-v", voice, "-p", std::to_string(pitch), "-s",
        std::to_string(speed), "--stdout", "--", text }));
    // Full scale is 1, so anything quieter than -40 dB at either end counts as silence. The
    // reference turns are taken from the trimmed length, which makes this threshold decide where a
    // turn begins and ends.
    const float threshold = 0.01f;
    std::size_t first = 0, last = audio.samples.size();
    // The samples 0, 0.005, 0.2, -0.3, 0.001 give first = 2 and last = 4, which keeps the two loud
    // ones. Quiet stretches inside the utterance stay. If nothing reaches the threshold, both meet
    // and the result is empty.
    while (first < last && std::abs(audio.samples[first]) < threshold)
        ++first;
    while (last > first && std::abs(audio.samples[last - 1]) < threshold)
        --last;
    audio.samples = std::vector<float>(audio.samples.begin() + long(first), audio.samples.begin() + long(last));
    return audio;
}

// The level is absolute and does not depend on how loud the recording is. Babble runs the
// synthesiser, in English, and so can throw as synthesise() does.
void addNoiseBed(Audio &audio, NoiseBed bed, double dbfs, std::uint64_t seed)
{
    if (audio.samples.empty())
        return;
    Random random(seed * 0x9E3779B97F4A7C15ULL + 4242);
    const std::size_t count = audio.samples.size();
    const std::vector<float> noise = bed == NoiseBed::Pink ? pinkNoise(random, count)
        : bed == NoiseBed::Brown                           ? brownNoise(random, count)
                                                           : babble(random, count, audio.sampleRate, languages()[0]);
    const double scale = std::pow(10.0, dbfs / 20) / std::max(rms(noise), 1e-12);
    for (std::size_t i = 0; i < count; ++i)
        audio.samples[i] += float(scale * noise[i]);
}

// The plain form below uses fixed voice settings per speaker and pauses between turns, without
// overlaps or a noise bed.
Conversation generateConversation(std::uint64_t seed, const ConversationOptions &options)
{
    if (options.varied)
        return generateVariedConversation(seed, options);
    Random random(seed * 0x9E3779B97F4A7C15ULL + 12345);
    Conversation conversation;
    conversation.speakers = random.integer(options.minimumSpeakers, options.maximumSpeakers);
    // Indices into profiles, shuffled so that each speaker gets a different one. maximumSpeakers
    // must therefore be no more than the 8 profiles.
    std::vector<int> pool(std::size(profiles));
    for (std::size_t i = 0; i < pool.size(); ++i)
        pool[i] = int(i);
    for (std::size_t i = pool.size() - 1; i > 0; --i)
        std::swap(pool[i], pool[std::size_t(random.integer(0, int(i)))]);
    const double target = random.uniform(options.minimumSeconds, options.maximumSeconds);

    auto &samples = conversation.audio.samples;
    int rate = 0;
    int speaker = random.integer(0, conversation.speakers - 1);
    double time = random.uniform(0.3, 1.0);
    bool previousWasBackchannel = false;
    while (time < target) {
        const bool backchannel = !previousWasBackchannel && random.chance(options.backchannelShare);
        std::string text;
        if (backchannel) {
            text = backchannels[random.integer(0, int(std::size(backchannels)) - 1)];
        } else {
            text = sentence(random);
            if (random.chance(0.4))
                text += " " + sentence(random);
        }
        const auto &profile = profiles[pool[std::size_t(speaker)]];
        Audio utterance = synthesise(profile.voice, profile.pitch, profile.speed, text);
        if (rate == 0)
            rate = utterance.sampleRate;
        if (utterance.sampleRate != rate)
            utterance.samples = resample(utterance.samples, utterance.sampleRate, rate);
        const float gain = float(std::pow(10.0, random.uniform(-4, 2) / 20));
        const auto begin = std::size_t(std::lround(time * rate));
        if (samples.size() < begin + utterance.samples.size())
            samples.resize(begin + utterance.samples.size(), 0.0f);
        for (std::size_t i = 0; i < utterance.samples.size(); ++i)
            samples[begin + i] += gain * utterance.samples[i];
        const double end = double(begin + utterance.samples.size()) / rate;
        conversation.turns.push_back({ "spk" + std::to_string(speaker + 1), double(begin) / rate, end });
        // Counted from the end of the turn just placed, so with pauses of zero or more the turns
        // stay in order and do not overlap.
        time = end + random.uniform(options.minimumPause, options.maximumPause);
        previousWasBackchannel = backchannel;
        // Mostly the other people answer; now and then the same person goes on after a pause.
        if (conversation.speakers > 1 && !random.chance(0.1)) {
            int next = random.integer(0, conversation.speakers - 2);
            speaker = next >= speaker ? next + 1 : next;
        }
    }
    // The last pause is already part of time, so this adds a quiet tail and cuts off no speech.
    samples.resize(std::size_t(std::lround((time + 0.5) * rate)), 0.0f);
    // A quiet noise floor, as any microphone has.
    for (auto &s : samples)
        s += float(0.002 * random.gaussian());
    conversation.audio.sampleRate = rate;
    return conversation;
}

} // namespace diarization::eval
