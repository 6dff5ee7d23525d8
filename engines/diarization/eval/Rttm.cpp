/*
 * Converts turns between the start and end times used in memory and RTTM lines, which hold a start
 * and a duration in seconds. Reading splits fields on whitespace, so recording and speaker names
 * must contain none if a written file is to be read back.
 */
#include "diarization/eval/Evaluation.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace diarization::eval {

std::vector<Turn> readRttm(const std::filesystem::path &path)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot open " + path.string());
    std::vector<Turn> turns;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before the type test, so the number in an error message includes blank and
        // skipped lines.
        ++number;
        std::istringstream fields(line);
        std::string type, file, channel, speaker, na;
        double start = 0, duration = 0;
        if (!(fields >> type) || type != "SPEAKER")
            continue;
        // A zero duration is accepted. Start 1.5 with duration 2.5 gives a turn ending at 4.
        if (!(fields >> file >> channel >> start >> duration >> na >> na >> speaker) || duration < 0)
            throw std::runtime_error(path.string() + ":" + std::to_string(number) + ": malformed SPEAKER line");
        turns.push_back({ speaker, start, start + duration });
    }
    return turns;
}

void writeRttm(const std::filesystem::path &path, const std::string &recording, const std::vector<Turn> &turns)
{
    std::ofstream out(path);
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
    char buffer[256];
    for (const auto &t : turns) {
        std::snprintf(buffer, sizeof buffer, "SPEAKER %s 1 %.3f %.3f <NA> <NA> %s <NA> <NA>\n", recording.c_str(),
            t.start, t.end - t.start, t.speaker.c_str());
        out << buffer;
    }
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace diarization::eval
